#pragma once

#include <QAction>
#include <QMenu>

#include <functional>

namespace selvra {

/// Makes `voce` a menu switch whose check mark only `procedura` moves: the toggle Qt has
/// already made is taken back first, so a switch refused (while a search runs) stays as it was.
inline void collegaInterruttore(QAction* voce, QObject* destinatario, std::function<void()> procedura) {
    voce->setCheckable(true);
    QObject::connect(voce, &QAction::triggered, destinatario, [voce, procedura = std::move(procedura)](bool) {
        voce->setChecked(!voce->isChecked());
        procedura();
    });
}

/// A new entry of `menu` named `nome` (its object name, by which tests and parts find it).
inline QAction* voceMenu(QMenu* menu, const char* nome, const QString& testo) {
    QAction* a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

} // namespace selvra
