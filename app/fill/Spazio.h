#pragma once

#include <string>
#include <vector>

namespace selvra {

class Schema;

/// A slot of the grid: a run of two or more non-black cells across or down, the runs the clue
/// numbering counts. A single cell between blacks belongs only to its other direction.
struct Spazio {
    int numero = 0; ///< its clue number
    bool verticale = false;
    std::vector<int> caselle; ///< cells in order, as r * nColonne + c

    int lunghezza() const { return static_cast<int>(caselle.size()); }
    /// "12 Orizzontale", "12 Verticale".
    std::string nome() const;

    /// Every slot of a grid, by clue number, across before down.
    static std::vector<Spazio> di(const Schema& griglia);
};

} // namespace selvra
