/*
 * Small helpers of the shared window state, usable once its control pointers are set.
 */
#include "window/Contesto.h"

#include "window/widgets/BarraStrumenti.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace selvra {

QAction* Contesto::pulsante(const QString& chiave) const {
    return Tlb1->pulsante(chiave);
}

void Contesto::impostaDidascalia(const QString& nome) const {
    // Qt shows "[*]" as the unsaved-changes mark while the window is flagged modified, and hides
    // it otherwise.
    finestra->setWindowTitle(titoloFinestra + nome + QStringLiteral("[*]"));
}

void Contesto::abilitaModificatori(bool si) const {
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(si);
}

} // namespace selvra
