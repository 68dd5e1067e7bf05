#include "window/commands/VociSegni.h"

#include "grid/Segni.h"
#include "window/Contesto.h"

#include <QAction>
#include <QMenu>

#include <cstdint>

namespace selvra {

void aggiungiVociSegni(QMenu* menu, Contesto& c, int riga, int colonna) {
    const Schema& g = c.documento.griglia();
    if (riga < 0 || colonna < 0 || riga >= g.nRighe || colonna >= g.nColonne ||
        Schema::eNera(g.cella(riga, colonna)))
        return;
    if (!menu->isEmpty()) menu->addSeparator();
    const std::uint8_t segno = c.documento.segni().segno(riga, colonna);
    auto voce = [&](std::uint8_t bit, const char* nome, const QString& metti, const QString& togli) {
        const bool ha = (segno & bit) != 0;
        QAction* a = menu->addAction(ha ? togli : metti);
        a->setObjectName(QString::fromLatin1(nome));
        QObject::connect(a, &QAction::triggered, menu, [&c, riga, colonna, bit] {
            const std::uint8_t ora = c.documento.segni().segno(riga, colonna);
            if (c.documento.impostaSegno(riga, colonna, static_cast<std::uint8_t>(ora ^ bit))) c.rinfresca();
        });
    };
    voce(Segni::cerchio, "CerchiaCasella", QStringLiteral("Cerchia Casella"),
         QStringLiteral("Togli Cerchio"));
    voce(Segni::ombra, "OmbreggiaCasella", QStringLiteral("Ombreggia Casella"),
         QStringLiteral("Togli Ombra"));
}

} // namespace selvra
