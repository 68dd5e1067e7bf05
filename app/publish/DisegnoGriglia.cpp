#include "publish/DisegnoGriglia.h"

#include "grid/Numerazione.h"
#include "publish/Caratteri.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace selvra::disegno_griglia {

namespace {

// A font `pixel` device pixels high; rounded up, so that a least size stays reached.
QFont carattere(const QString& famiglia, double pixel, bool grassetto) {
    QFont f(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(std::ceil(pixel - 1e-6))));
    f.setBold(grassetto);
    return f;
}

} // namespace

double corpoNumeri(double lato, double dpi) {
    return std::min(std::max(lato * 0.27, corpoMinimo * dpi / 72.0), lato * 0.4);
}

void disegna(QPainter& p, const Schema& g, QPointF origine, double lato, double dpi, bool soluzione,
             const Segni& segni) {
    const double mm = dpi / 25.4;
    const double pixel = 1; // raster images: no line thinner than a dot
    const std::vector<int> numeri = numeriDefinizioni(g);
    const QFont numero = carattere(caratteri::testo, corpoNumeri(lato, dpi), false);
    // A letter is centered in the room under the numbers' baseline, and smaller when its
    // capital would not fit there with some air.
    const double sottoNumero = lato * 0.02 + QFontMetricsF(numero, p.device()).ascent();
    const double alto = lato - sottoNumero;
    QFont lettera = carattere(caratteri::lettere, lato * 0.62, true);
    if (const double maiuscola = QFontMetricsF(lettera, p.device()).capHeight(); maiuscola > alto * 0.7)
        lettera = carattere(caratteri::lettere, lato * 0.62 * alto * 0.7 / maiuscola, true);
    const QFontMetricsF misuraLettera(lettera, p.device());

    // Drawn in passes, one pen or font each, so that a vector file groups what is alike.
    struct Testo {
        QPointF dove;
        QString testo;
    };
    std::vector<QRectF> nere, bianche, ombre, cerchi;
    std::vector<Testo> numeriCelle, lettere;
    for (int r = 0; r < g.nRighe; ++r) {
        for (int c = 0; c < g.nColonne; ++c) {
            const QRectF cella(origine.x() + c * lato, origine.y() + r * lato, lato, lato);
            const char b = g.cella(r, c);
            if (Schema::eNera(b)) {
                nere.push_back(cella);
                continue;
            }
            bianche.push_back(cella);
            if (segni.ombreggiata(r, c)) ombre.push_back(cella);
            if (segni.cerchiata(r, c)) {
                const double d = lato * diametroCerchio;
                cerchi.emplace_back(cella.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
            }
            if (const int n = numeri[static_cast<std::size_t>(r * g.nColonne + c)]; n > 0)
                numeriCelle.push_back(
                    {cella.topLeft() + QPointF(lato * 0.06, lato * 0.02), QString::number(n)});
            if (soluzione && b != Schema::vuota && b != ' ' && static_cast<unsigned char>(b) >= 32) {
                const QString testo(QChar::fromLatin1(b));
                lettere.push_back(
                    {QPointF(cella.center().x() - misuraLettera.horizontalAdvance(testo) / 2,
                             cella.top() + sottoNumero + (alto + misuraLettera.capHeight()) / 2),
                     testo});
            }
        }
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRects(nere.data(), static_cast<int>(nere.size()));
    // The shade behind the lines and the text, the circle under the number and the letter.
    p.setBrush(QColor(grigioOmbra, grigioOmbra, grigioOmbra));
    p.drawRects(ombre.data(), static_cast<int>(ombre.size()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, std::max(lato * tratto, pixel)));
    for (const QRectF& cerchio : cerchi)
        p.drawEllipse(cerchio);
    p.setPen(QPen(Qt::black, std::max(0.2 * mm, pixel)));
    p.setBrush(Qt::NoBrush);
    p.drawRects(bianche.data(), static_cast<int>(bianche.size()));
    p.setFont(numero);
    const QFontMetricsF misuraNumero(numero, p.device());
    for (const Testo& t : numeriCelle)
        p.drawText(t.dove + QPointF(0, misuraNumero.ascent()), t.testo);
    p.setFont(lettera);
    for (const Testo& t : lettere)
        p.drawText(t.dove, t.testo);
    p.setPen(QPen(Qt::black, std::max(0.5 * mm, pixel)));
    p.drawRect(QRectF(origine, QSizeF(lato * g.nColonne, lato * g.nRighe)));
    p.restore();
}

} // namespace selvra::disegno_griglia
