/*
 * Gives the window's parts their common operations on the toolbar, the caption, the length buttons
 * and the layout measure.
 */
#include "window/Contesto.h"

#include "grid/Numeri.h"
#include "window/platform/Servizi.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStrumenti.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace selvra {

QAction* Contesto::pulsante(const QString& chiave) const {
    return Tlb1->pulsante(chiave);
}

void Contesto::impostaDidascalia(const QString& nome) const {
    // Qt shows its unsaved mark in place of "[*]" while the window is flagged as modified.
    finestra->setWindowTitle(titoloFinestra + nome + QStringLiteral("[*]"));
}

void Contesto::abilitaModificatori(bool si) const {
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(si);
}

QSize Contesto::misuraTwips() const {
    const QSize finestraTwips(twips::daPixel(finestra->width()), twips::daPixel(finestra->height()));
    // Width and height are bounded separately.
    return servizi.schermoTwips().boundedTo(finestraTwips);
}

// A measure 12000 twips wide gives 360.
int Contesto::latoOriginale() const {
    return static_cast<int>(arrotonda(misuraTwips().width() * 0.03));
}

} // namespace selvra
