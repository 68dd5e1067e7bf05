#include "grid/Schema.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

TEST(Schema, NewGridHasASpareRowAndEmptyCells) {
    Schema g;
    g.nuovo(25, 35);
    EXPECT_EQ(g.nRighe, 25);
    EXPECT_EQ(g.nColonne, 35);
    EXPECT_EQ(g.maxRC, 35);
    ASSERT_EQ(g.schema.size(), 26u);
    for (const auto& riga : g.schema)
        EXPECT_EQ(riga, std::string(35, '?'));
}

TEST(Schema, CellsOutsideTheGridReadAsZeroAndIgnoreWrites) {
    Schema g;
    g.nuovo(2, 3);
    g.scrivi(1, 2, 'Z');
    EXPECT_EQ(g.cella(1, 2), 'Z');
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {99, 99}}) {
        EXPECT_EQ(g.cella(r, c), 0);
        g.scrivi(r, c, 'X');
    }
    EXPECT_EQ(g.schema[0], "???");
    EXPECT_EQ(g.schema[1], "??Z");
    g.schema[0].clear(); // a row not filled yet reads as nothing
    EXPECT_EQ(g.cella(0, 1), 0);
}

} // namespace
} // namespace selvra
