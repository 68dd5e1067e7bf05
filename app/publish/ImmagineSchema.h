#pragma once

#include "grid/Schema.h"
#include "grid/Segni.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace selvra {

/// The grid alone as an image, for a magazine's own layout: the empty grid with its clue
/// numbers, or the solution with its letters, drawn as on the pages (`disegno_griglia`) with the
/// cells' marks (a circle is a `<circle>` of the SVG, a shade a grey rectangle), cells of
/// `lato` mm, the thick frame whole inside the image and nothing around it. As SVG (vectors,
/// its size in millimetres, a viewBox in tenths of a millimetre, the numbers and letters as
/// text) or as PNG (white background, black cells, grey levels, its resolution recorded).
/// Qt Gui and Qt SVG only; needs a QGuiApplication (fonts).
namespace immagine_schema {

/// The side of a cell, in millimetres.
inline constexpr double lato = 8;
/// The resolutions a PNG may have, in dots per inch.
inline constexpr int dpiMinimo = 72;
inline constexpr int dpiMassimo = 1200;
inline constexpr int dpiPredefinito = 300;

/// The image's size in millimetres: the cells (`latoMm` each) and the frame's outer half.
QSizeF dimensione(const Schema& g, double latoMm = lato);

/// The SVG document of the grid, cells of `latoMm`, its <title> `titolo` (by default "Schema" or
/// "Soluzione"); empty for a grid without cells or when the system has no usable font
/// (`caratteri::utilizzabili`).
QByteArray svg(const Schema& g, const Segni& segni, bool soluzione, double latoMm = lato,
               const QString& titolo = {});

/// The picture of the grid at `dpi` dots per inch (its size: `dimensione` in dots, rounded), in
/// grey levels; a null image for a grid without cells, a resolution outside `dpiMinimo` to
/// `dpiMassimo`, no usable font, or when memory is short.
QImage immagine(const Schema& g, const Segni& segni, bool soluzione, int dpi = dpiPredefinito);

/// Writes the SVG or the PNG at `percorso` as every output is written: a temporary file in the
/// same folder renamed over the target when complete, a symbolic link's target written and the
/// link kept, a replaced file's permission bits kept. False, with an Italian `errore` naming
/// the file and the reason, when the grid has no cells, the resolution is out of its range, the
/// system has no usable font or the file cannot be written (nothing written then, any earlier
/// file whole).
bool scriviSvg(const QString& percorso, const Schema& g, const Segni& segni, bool soluzione,
               QString* errore = nullptr, double latoMm = lato, const QString& titolo = {});
bool scriviPng(const QString& percorso, const Schema& g, const Segni& segni, bool soluzione,
               int dpi = dpiPredefinito, QString* errore = nullptr);

/// The resolution of the SVG documents: a unit a tenth of a millimetre.
inline constexpr int dpiSvg = 254;
/// An SVG document `mm` millimetres wide and high, titled, drawn by `disegna` on a painter at
/// `dpiSvg`; empty when it cannot be drawn.
QByteArray documentoSvg(const QSizeF& mm, const QString& titolo,
                        const std::function<void(QPainter&)>& disegna);

/// What the pictures of the other puzzle kinds share: `dati` written at `percorso` as every
/// output is (see above); empty, or the Italian reason it could not be.
QString scriviDati(const QString& percorso, const QByteArray& dati);
/// A drawn picture written as a PNG file at `percorso`; false, with an Italian `errore` naming
/// the file, when the picture is null (out of memory), cannot be encoded or cannot be written.
bool scriviImmaginePng(const QString& percorso, const QImage& im, QString* errore = nullptr);

} // namespace immagine_schema
} // namespace selvra
