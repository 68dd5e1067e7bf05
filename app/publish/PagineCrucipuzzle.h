#pragma once

#include "fill/Crucipuzzle.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace selvra {

/// A crucipuzzle drawn for print, as vectors: under its title, the grid of letters (a square
/// grid, no black cells), the word list in columns (`Crucipuzzle::elenco`, alphabetical or by
/// length under "4 lettere", ...), and "LA CHIAVE" with one box for each letter of the key, a
/// gap where the key has a blank or an apostrophe. The solution: the same grid with a rounded
/// outline along the cells of each word, in any of the eight directions, and the key's boxes
/// filled. The drawing is as wide as the printable area of an A4 page (`larghezza`); a grid of
/// many rows gets smaller cells, so that all of it stays on the page.
/// Qt Gui and Qt SVG; needs a QGuiApplication (fonts), may be drawn on any thread.
namespace pagine_crucipuzzle {

/// The width of the drawing, in millimetres: A4 inside margins of 15.
inline constexpr double larghezza = 180;

/// The drawing's size in millimetres.
QSizeF dimensione(const Crucipuzzle& c, bool soluzione, bool perLunghezza);

/// Draws it with its top left at `origine`, `dpi` device dots per inch.
void disegna(QPainter& p, QPointF origine, double dpi, const Crucipuzzle& c, bool soluzione,
             bool perLunghezza);

/// The drawing as a picture at `dpi` (white background); a null image for a puzzle not
/// composed, a resolution outside 72-1200, no usable font or no memory.
QImage immagine(const Crucipuzzle& c, bool soluzione, bool perLunghezza, int dpi);

/// The PDF (A4): the puzzle on the first page, the solution on the second. The SVG and the PNG
/// hold the puzzle, or with `soluzione` its solution. Each written as every output is (a
/// temporary file renamed over the target). False, with an Italian `errore` naming the file
/// and the reason (a puzzle not composed, no usable font, a resolution out of range, a file
/// that cannot be written), nothing written then.
bool scriviPdf(const QString& percorso, const Crucipuzzle& c, bool perLunghezza, QString* errore = nullptr);
bool scriviSvg(const QString& percorso, const Crucipuzzle& c, bool soluzione, bool perLunghezza,
               QString* errore = nullptr);
bool scriviPng(const QString& percorso, const Crucipuzzle& c, bool soluzione, bool perLunghezza, int dpi,
               QString* errore = nullptr);

} // namespace pagine_crucipuzzle
} // namespace selvra
