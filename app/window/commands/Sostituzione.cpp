#include "window/commands/Sostituzione.h"

#include "window/platform/Servizi.h"

#include <QFileInfo>

namespace selvra {

bool confermaSostituzione(Servizi& servizi, const QString& percorso) {
    const QFileInfo file(percorso);
    if (!file.exists() && !file.isSymLink()) return true;
    return servizi.messaggio(QStringLiteral("Il file ") + percorso +
                                 QStringLiteral(" esiste già.\r\nSostituirlo con questo cruciverba?"),
                             QStringLiteral("ATTENZIONE !"), Servizi::Icona::Domanda,
                             Servizi::Pulsanti::SiNo) == Servizi::Risposta::Si;
}

} // namespace selvra
