#include "window/platform/Twips.h"

#include "grid/Numeri.h"

#include <QVariant>
#include <QWidget>

namespace selvra::twips {

namespace {
double fattore = 15.0;
constexpr const char* proprieta = "selvraTwips";
} // namespace

void impostaPerPixel(double twipsPerPixel) {
    if (twipsPerPixel > 0) fattore = twipsPerPixel;
}

double perPixel() {
    return fattore;
}

int aPixel(double t) {
    return static_cast<int>(arrotonda(t / fattore));
}
int daPixel(double p) {
    return static_cast<int>(arrotonda(p * fattore));
}

QRect di(const QWidget* w) {
    const QVariant v = w->property(proprieta);
    if (v.isValid()) return v.toRect();
    const QRect g = w->geometry();
    return {daPixel(g.x()), daPixel(g.y()), daPixel(g.width()), daPixel(g.height())};
}

void imposta(QWidget* w, int left, int top, int width, int height) {
    w->setProperty(proprieta, QRect(left, top, width, height));
    // Edges are converted, not sizes, so that neighbours placed in twips stay flush.
    const int x = aPixel(left), y = aPixel(top);
    w->setGeometry(x, y, std::max(0, aPixel(left + width) - x), std::max(0, aPixel(top + height) - y));
}

void sinistra(QWidget* w, int left) {
    const QRect r = di(w);
    imposta(w, left, r.y(), r.width(), r.height());
}
void alto(QWidget* w, int top) {
    const QRect r = di(w);
    imposta(w, r.x(), top, r.width(), r.height());
}
void larghezza(QWidget* w, int width) {
    const QRect r = di(w);
    imposta(w, r.x(), r.y(), width, r.height());
}
void altezza(QWidget* w, int height) {
    const QRect r = di(w);
    imposta(w, r.x(), r.y(), r.width(), height);
}

} // namespace selvra::twips
