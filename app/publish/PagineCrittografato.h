#pragma once

#include "fill/Crittografato.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace selvra {

/// The crittografato on paper and as images: the grid with each white cell's number small at
/// its top left (a given cell with its letter too, as every cell of the solution), and under it
/// the key strip, boxes 1 to N with their numbers, the given letters written in. The pages (PDF,
/// A4, margins of 15 mm): the puzzle with its title and a line that says how it is solved,
/// then the solution. The images (SVG in millimetres, PNG in grey levels) hold the grid and the
/// strip. Qt Gui and Qt SVG only; needs a QGuiApplication (fonts).
namespace pagine_crittografato {

/// The side of a cell of the images, in millimetres.
inline constexpr double lato = 8;

/// Between the grid and the strip, in cells.
inline constexpr double stacco = 0.6;
/// The boxes of a row of the key strip: the rows are as few as a strip as wide as the grid
/// (thirteen boxes at least: a narrower one would wrap too often) needs, and as even as can be,
/// so that no box stands alone on a row of its own.
int perRiga(const Crittografato& k);

/// The size of grid and strip with cells of `latoMm`, in millimetres.
QSizeF dimensione(const Crittografato& k, double latoMm = lato);

/// Draws grid and strip with their top-left corner at `origine`, cells `latoPixel` device pixels
/// wide, on a device of `dpi` pixels per inch. The strip wraps to the grid's width (or to
/// thirteen boxes at least).
void disegna(QPainter& p, const Crittografato& k, QPointF origine, double latoPixel, double dpi,
             bool soluzione);

/// The SVG document; empty for a puzzle without cells or without a usable font.
QByteArray svg(const Crittografato& k, bool soluzione, const QString& titolo = {});
/// The picture at `dpi` (72 to 1200); a null image when it cannot be drawn.
QImage immagine(const Crittografato& k, bool soluzione, int dpi = 300);

/// Write the file as every output is written (a temporary file renamed). False, with an
/// Italian `errore` naming the file and the reason, when nothing could be written.
bool scriviSvg(const QString& percorso, const Crittografato& k, bool soluzione, QString* errore = nullptr,
               const QString& titolo = {});
bool scriviPng(const QString& percorso, const Crittografato& k, bool soluzione, int dpi = 300,
               QString* errore = nullptr);
/// The pages: the puzzle, then (with `soluzione`) the solution. `titolo` heads the first page
/// ("Cruciverba crittografato" when empty).
bool scriviPdf(const QString& percorso, const Crittografato& k, const QString& titolo, bool soluzione = true,
               QString* errore = nullptr);

} // namespace pagine_crittografato
} // namespace selvra
