#include "window/platform/Immagini.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library: pull them in before the first use.
static void caricaRisorse() {
    static const bool fatto = [] {
        Q_INIT_RESOURCE(icone);
        return true;
    }();
    (void)fatto;
}

namespace selvra::immagini {

QPixmap disegna(const QString& nome, QSize dimensione) {
    caricaRisorse();
    QSvgRenderer svg(QStringLiteral(":/icone/%1.svg").arg(nome));
    const qreal densita = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(dimensione * densita);
    pixmap.setDevicePixelRatio(densita);
    pixmap.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter pittore(&pixmap);
        svg.render(&pittore, QRectF(QPointF(0, 0), QSizeF(dimensione)));
    }
    return pixmap;
}

} // namespace selvra::immagini
