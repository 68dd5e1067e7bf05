#pragma once

#include "grid/Schema.h"
#include "grid/Segni.h"

#include <QPointF>

class QPainter;

namespace selvra {

/// The grid as the pages and the images draw it, as the screen shows it: white cells framed
/// by thin lines, black cells filled, a shaded cell grey behind everything, a circled cell's
/// thin circle inside it under the number and the letter, the clue numbers at the top left of
/// their cells, the letters when a solution, a thicker frame around the whole grid. Qt Gui only.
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
/// `segni` marks white cells only: a black cell stays black.
void disegna(QPainter& p, const Schema& g, QPointF origine, double lato, double dpi, bool soluzione,
             const Segni& segni = {});

/// The grey of a shaded cell, as a level from 0 (black) to 255: light enough for a letter over it.
inline constexpr int grigioOmbra = 0xDC;
/// A circled cell's circle, as a share of the cell's side: its diameter, and its line's width.
inline constexpr double diametroCerchio = 0.92;
inline constexpr double tratto = 0.025;

} // namespace disegno_griglia
} // namespace selvra
