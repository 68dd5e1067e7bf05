#pragma once

#include <QRect>

class QWidget;

namespace selvra::twips {

/// Twips per device-independent pixel (15 at 96 DPI). Set once at start-up from the
/// screen; tests may set it to fix the conversion.
void impostaPerPixel(double twipsPerPixel);
double perPixel();

int aPixel(double twips);
int daPixel(double pixel);

/// Places a widget by its geometry in twips and remembers those twips, so reading the
/// layout back gives exactly what was set, free of pixel rounding.
void imposta(QWidget* w, int left, int top, int width, int height);
void sinistra(QWidget* w, int left);
void alto(QWidget* w, int top);
void larghezza(QWidget* w, int width);
void altezza(QWidget* w, int height);

/// The geometry last set in twips, or the pixel geometry converted when none was set.
QRect di(const QWidget* w);

} // namespace selvra::twips
