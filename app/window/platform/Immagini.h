#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace selvra::immagini {

/// Renders one of the program's vector pictures (resources/icons/NAME.svg) at the given
/// size in device-independent pixels, sharp on high-density screens too.
QPixmap disegna(const QString& nome, QSize dimensione);

} // namespace selvra::immagini
