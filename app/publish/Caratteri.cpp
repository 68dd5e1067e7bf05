#include "publish/Caratteri.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace selvra::caratteri {

bool utilizzabili() {
    const QString segni = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const QLatin1String famiglia : {testo, lettere}) {
        const QFontMetricsF misura{QFont(famiglia)};
        for (const QChar c : segni)
            if (!misura.inFont(c)) return false;
    }
    return true;
}

} // namespace selvra::caratteri
