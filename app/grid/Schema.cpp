/*
 * Allocates the grid and gives bounds-checked access to its cells, so a caller may probe
 * neighbours past an edge.
 */
#include "grid/Schema.h"

#include <algorithm>

namespace selvra {

void Schema::nuovo(int righe, int colonne) {
    nRighe = righe;
    nColonne = colonne;
    maxRC = std::max(righe, colonne);
    schema.assign(static_cast<std::size_t>(righe) + 1, std::string(static_cast<std::size_t>(colonne), vuota));
}

char Schema::cella(int r, int c) const {
    // Tests the stored rows rather than nRighe, so the spare row can be read; the 0 given outside
    // is not black.
    if (r < 0 || c < 0 || r >= static_cast<int>(schema.size())) return 0;
    const std::string& riga = schema[static_cast<std::size_t>(r)];
    return c < static_cast<int>(riga.size()) ? riga[static_cast<std::size_t>(c)] : 0;
}

void Schema::scrivi(int r, int c, char carattere) {
    if (r < 0 || c < 0 || r >= static_cast<int>(schema.size())) return;
    std::string& riga = schema[static_cast<std::size_t>(r)];
    if (c < static_cast<int>(riga.size())) riga[static_cast<std::size_t>(c)] = carattere;
}

} // namespace selvra
