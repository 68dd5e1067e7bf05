// The typing cursor's step: the grid reads as one line in the direction of typing.
#include "grid/Cursore.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

// Each row is a start cell, a step, the grid's size, then the cell and flag expected. Rightwards
// the rows join end to end: on 3 x 4, (1,3) goes on to (2,0), and the last cell (2,3) goes round
// to (0,0). Downwards the columns join the same way, so (2,1) goes on to (0,2).
TEST(Cursore, StepsAndWrapsRoundTheEdges) {
    const struct {
        const char* nome;
        // The table is filled by position, so these fields must keep the order of the values in
        // the rows below: start, step, size.
        int riga, colonna, dRiga, dColonna, nRighe, nColonne;
        int rigaDopo, colonnaDopo;
        // True when the step crosses an edge, even if it only reaches the next row or column. A
        // start outside the grid that is merely brought back does not count: row 5, column 1
        // stepping right gives (0,2) with false.
        bool giro;
    } casi[] = {
        // Across on a 3 x 4 grid.
        {"right", 1, 1, 0, 1, 3, 4, 1, 2, false},
        {"right past the last column: next row", 1, 3, 0, 1, 3, 4, 2, 0, true},
        {"right past the last cell: first cell", 2, 3, 0, 1, 3, 4, 0, 0, true},
        {"right on the top row's end", 0, 3, 0, 1, 3, 4, 1, 0, true},
        {"left", 1, 2, 0, -1, 3, 4, 1, 1, false},
        {"left past the first column: previous row", 1, 0, 0, -1, 3, 4, 0, 3, true},
        {"left past the first cell: last cell", 0, 0, 0, -1, 3, 4, 2, 3, true},
        {"left on the bottom row's start", 2, 0, 0, -1, 3, 4, 1, 3, true},
        // Down.
        {"down", 0, 1, 1, 0, 3, 4, 1, 1, false},
        {"down past the bottom: next column", 2, 1, 1, 0, 3, 4, 0, 2, true},
        {"down past the last cell: first cell", 2, 3, 1, 0, 3, 4, 0, 0, true},
        {"down on the first column's end", 2, 0, 1, 0, 3, 4, 0, 1, true},
        {"up", 1, 1, -1, 0, 3, 4, 0, 1, false},
        {"up past the top: previous column", 0, 2, -1, 0, 3, 4, 2, 1, true},
        {"up past the first cell: last cell", 0, 0, -1, 0, 3, 4, 2, 3, true},
        {"up on the last column's top", 0, 3, -1, 0, 3, 4, 2, 2, true},
        // A 2 x 2 grid, where every wrap also meets the other edge.
        {"2x2 right", 0, 1, 0, 1, 2, 2, 1, 0, true},
        {"2x2 right from the last cell", 1, 1, 0, 1, 2, 2, 0, 0, true},
        {"2x2 left", 1, 0, 0, -1, 2, 2, 0, 1, true},
        {"2x2 left from the first cell", 0, 0, 0, -1, 2, 2, 1, 1, true},
        {"2x2 down", 1, 0, 1, 0, 2, 2, 0, 1, true},
        {"2x2 down from the last cell", 1, 1, 1, 0, 2, 2, 0, 0, true},
        {"2x2 up", 0, 1, -1, 0, 2, 2, 1, 0, true},
        {"2x2 up from the first cell", 0, 0, -1, 0, 2, 2, 1, 1, true},
        {"2x2 inside", 0, 0, 0, 1, 2, 2, 0, 1, false},
        // Inputs the window does not make: a cursor left outside the grid, no step, both steps.
        {"a row outside the grid comes back at the top", 5, 1, 0, 1, 3, 4, 0, 2, false},
        {"a column outside the grid comes back at the right", 1, -3, 1, 0, 3, 4, 2, 3, false},
        {"no step", 1, 1, 0, 0, 3, 4, 1, 1, false},
        {"the vertical step decides", 2, 3, 1, 1, 3, 4, 0, 0, true},
    };
    for (const auto& c : casi) {
        const Passo p = passoCursore(c.riga, c.colonna, c.dRiga, c.dColonna, c.nRighe, c.nColonne);
        EXPECT_EQ(p.riga, c.rigaDopo) << c.nome;
        EXPECT_EQ(p.colonna, c.colonnaDopo) << c.nome;
        EXPECT_EQ(p.giro, c.giro) << c.nome;
    }
}

// The position is measured in cells, so its whole part is the index, held between 0 and celle - 1.
// With 5 cells, 4.5 gives 4, 72.3 also gives 4 and -3.0 gives 0.
TEST(Cursore, ThePointerPicksTheNearestCell) {
    struct Caso {
        double posizione;
        int celle;
        int cella;
    };
    // 0.99 and 1.0 sit on either side of a border: a position exactly on it belongs to the cell
    // that starts there.
    const Caso casi[] = {
        {0.0, 5, 0},   {0.99, 5, 0}, {1.0, 5, 1}, {4.5, 5, 4}, // inside
        {5.0, 5, 4},   {72.3, 5, 4},                           // past the far edge
        {-0.01, 5, 0}, {-3.0, 5, 0},                           // before the first cell
    };
    for (const auto& c : casi)
        EXPECT_EQ(cellaSotto(c.posizione, c.celle), c.cella) << c.posizione;
}

} // namespace
} // namespace selvra
