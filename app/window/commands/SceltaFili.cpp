#include "window/commands/SceltaFili.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <thread>

namespace selvra {

int SceltaFili::processori() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void SceltaFili::costruisci(QMenu* strumenti) {
    QMenu* menu = strumenti->addMenu(QStringLiteral("Ricerche in Parallelo"));
    menu->setObjectName(QStringLiteral("Fili"));
    auto* gruppo = new QActionGroup(menu);
    auto voce = [&](const QString& testo, const QString& nome, int fili) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(nome);
        a->setCheckable(true);
        a->setChecked(fili == 0);
        gruppo->addAction(a);
        connect(a, &QAction::triggered, this, [this, fili] { fili_ = fili > 0 ? fili : processori(); });
    };
    voce(QStringLiteral("Tutti i Processori (%1)").arg(processori()), QStringLiteral("filiTutti"), 0);
    for (const int n : {1, 2, 4, 8})
        voce(n == 1 ? QStringLiteral("1 Ricerca") : QStringLiteral("%1 Ricerche").arg(n),
             QStringLiteral("fili%1").arg(n), n);
}

} // namespace selvra
