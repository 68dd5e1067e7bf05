#pragma once

class QMenu;

namespace selvra {

struct Contesto;

/// The entries of a white cell's right-click menu that circle and shade it: "Cerchia Casella"
/// or "Togli Cerchio", "Ombreggia Casella" or "Togli Ombra", as the cell is. Each sets the
/// document's marks (an unsaved change, which no undo takes back) and redraws the grid.
/// Nothing is added for a black cell or a cell outside the grid.
void aggiungiVociSegni(QMenu* menu, Contesto& contesto, int riga, int colonna);

} // namespace selvra
