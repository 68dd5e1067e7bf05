#pragma once

// Grids for tests, written as rows.
#include "grid/Schema.h"

#include <string>
#include <vector>

namespace selvra::test {

/// A grid from rows written with '#' for black cells and '?' for empty ones.
inline Schema griglia(const std::vector<std::string>& righe) {
    Schema g;
    g.nuovo(static_cast<int>(righe.size()), static_cast<int>(righe.at(0).size()));
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            const char b = righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            g.scrivi(r, c, b == '#' ? Schema::nera : b);
        }
    return g;
}

} // namespace selvra::test
