#pragma once

namespace selvra {

/// Where the typing cursor lands, and whether it wrapped round an edge (the window beeps).
struct Passo {
    int riga = 0;
    int colonna = 0;
    bool giro = false;
};

/// One step of the typing cursor by (dRiga, dColonna) on a grid of nRighe x nColonne. The
/// grid reads as one line in the direction of the step: across past the last column goes to
/// the first column of the next row, down past the bottom to the top of the next column, and
/// past the last cell back to the first (backwards alike). A vertical step decides the
/// direction when both are given; a cursor left outside the grid comes back at the far side.
Passo passoCursore(int riga, int colonna, int dRiga, int dColonna, int nRighe, int nColonne);

/// The cell (0 to celle - 1) at a position in cell units along one side of the grid, as the
/// mouse gives it; a position off the grid gives the nearest cell.
int cellaSotto(double posizione, int celle);

} // namespace selvra
