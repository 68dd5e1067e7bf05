#pragma once

#include "grid/Schema.h"

#include <QPointF>

class QPainter;

namespace selvra {

/// The grid as the pages and the images draw it, as the screen shows it: white cells framed
/// by thin lines, black cells filled, the clue numbers at the top left of their cells, the
/// letters when a solution, a thicker frame around the whole grid. Qt Gui only.
namespace disegno_griglia {

/// The least size of a clue number, in points: legible on paper.
inline constexpr double corpoMinimo = 6;
/// The smallest cell, in millimetres, whose corner holds a number of three digits at
/// `corpoMinimo` (2.1 mm high, 3.5 mm wide).
inline constexpr double latoMinimo = 6;

/// The size of the clue numbers for cells `lato` wide, both in device pixels at `dpi`:
/// 27 % of the cell, never under `corpoMinimo` points, never over 40 % of the cell (so that on
/// a cell too small for `corpoMinimo` the number still stays inside its cell).
double corpoNumeri(double lato, double dpi);

/// Draws `g` with its top-left corner at `origine` and cells `lato` device pixels wide, on a
/// painter whose device has `dpi` pixels per inch (for the lines' widths and the numbers'
/// least size). With `soluzione` the cells show their letters (the grid bytes, Latin-1).
void disegna(QPainter& p, const Schema& g, QPointF origine, double lato, double dpi, bool soluzione);

} // namespace disegno_griglia
} // namespace selvra
