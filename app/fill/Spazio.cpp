/*
 * Turns a grid into its list of slots: the clue numbers pick the candidate start cells, and from
 * each start the white cells are followed to the next black cell or edge.
 */
#include "fill/Spazio.h"

#include "grid/Numerazione.h"
#include "grid/Schema.h"

namespace selvra {

std::string Spazio::nome() const {
    return std::to_string(numero) + (verticale ? " Verticale" : " Orizzontale");
}

std::vector<Spazio> Spazio::di(const Schema& g) {
    const std::vector<int> numeri = numeriDefinizioni(g);
    const int righe = g.nRighe, colonne = g.nColonne;
    auto bianca = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < righe && c < colonne && !Schema::eNera(g.cella(r, c));
    };
    std::vector<Spazio> spazi;
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < colonne; ++c) {
            const int n = numeri[static_cast<std::size_t>(r * colonne + c)];
            if (n == 0) continue;
            for (const bool verticale : {false, true}) {
                const int dr = verticale ? 1 : 0, dc = verticale ? 0 : 1;
                // A slot starts here only if the cell before it is black or off the grid and the
                // next one is white, so a cell numbered for its down word alone gives no across
                // slot.
                if (bianca(r - dr, c - dc) || !bianca(r + dr, c + dc)) continue;
                Spazio s{n, verticale, {}};
                for (int i = r, j = c; bianca(i, j); i += dr, j += dc)
                    s.caselle.push_back(i * colonne + j);
                spazi.push_back(std::move(s));
            }
        }
    }
    return spazi;
}

} // namespace selvra
