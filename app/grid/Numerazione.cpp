/*
 * Scans the grid once in reading order and numbers the white cells where a word can begin.
 */
#include "grid/Numerazione.h"

#include "grid/Schema.h"

namespace selvra {

std::vector<int> numeriDefinizioni(const Schema& g) {
    const int righe = g.nRighe, colonne = g.nColonne;
    std::vector<int> numeri(static_cast<std::size_t>(righe > 0 && colonne > 0 ? righe * colonne : 0), 0);
    auto nera = [&](int r, int c) { return Schema::eNera(g.cella(r, c)); };
    int n = 0;
    for (int i = 0; i < righe; ++i) {
        for (int j = 0; j < colonne; ++j) {
            if (nera(i, j)) continue;
            // A word starts after an edge or a black cell and needs a white cell next: in a white
            // 1 x 2 grid only the first cell gets 1.
            const bool orizzontale = (j == 0 || nera(i, j - 1)) && j < colonne - 1 && !nera(i, j + 1);
            const bool verticale = (i == 0 || nera(i - 1, j)) && i < righe - 1 && !nera(i + 1, j);
            if (orizzontale || verticale) numeri[static_cast<std::size_t>(i * colonne + j)] = ++n;
        }
    }
    return numeri;
}

} // namespace selvra
