/*
 * Small hand-numbered grids are compared with what numeriDefinizioni returns. Each case is written
 * as text, turned into a Schema by griglia, and checked as one flat list of numbers, row after
 * row, with 0 for a cell that has none.
 */
#include "grid/Numerazione.h"
#include "grid/Schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvra {
namespace {

// Rows written with '#' for a black cell (byte 16) and '.' for an empty one.
Schema griglia(std::vector<std::string> righe) {
    Schema g;
    // The first row sets the width, so the rows must all be of its length; an empty list makes
    // at(0) throw.
    g.nuovo(static_cast<int>(righe.size()), static_cast<int>(righe.at(0).size()));
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < righe[r].size(); ++c) {
            char ch = righe[r][c];
            if (ch == '#') ch = Schema::nera;
            if (ch == '.') ch = Schema::vuota;
            g.scrivi(static_cast<int>(r), static_cast<int>(c), ch);
        }
    return g;
}

// A cell takes the next number when a run of two or more starts there, across or down, and just
// one number if both do. In ".#." over two white rows, the top right cell gets 2 for its down run
// alone, and the cell under the black one gets 4.
TEST(Numerazione, NumbersCellsThatStartAWordOfTwoOrMore) {
    const struct {
        const char* nome;
        std::vector<std::string> righe;
        std::vector<int> numeri;
    } casi[] = {
        {"empty 3x3", {"...", "...", "..."}, {1, 2, 3, 4, 0, 0, 5, 0, 0}},
        {"letters count as white", {"CA.", "...", "..."}, {1, 2, 3, 4, 0, 0, 5, 0, 0}},
        {"white cell boxed in by black gets none", {".#", "#."}, {0, 0, 0, 0}},
        {"last column after black: down only", {".#.", "...", "..."}, {1, 0, 2, 3, 4, 0, 5, 0, 0}},
        {"last column after black, black below: none", {"..#.", "...#"}, {1, 2, 0, 0, 3, 0, 0, 0}},
        {"old black notation counts as black", {".@.", "..."}, {1, 0, 2, 3, 0, 0}},
        {"across after a black cell", {"#..", "###"}, {0, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : casi) {
        Schema g = griglia(c.righe);
        for (std::size_t r = 0; r < c.righe.size(); ++r)
            for (std::size_t k = 0; k < c.righe[r].size(); ++k)
                if (c.righe[r][k] == '@') g.scrivi(static_cast<int>(r), static_cast<int>(k), '@');
        EXPECT_EQ(numeriDefinizioni(g), c.numeri) << c.nome;
    }
}

} // namespace
} // namespace selvra
