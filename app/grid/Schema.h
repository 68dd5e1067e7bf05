#pragma once

#include <string>
#include <vector>

namespace selvra {

/// The crossword grid: one string per row, one byte per cell.
///
/// Cell coding: '?' empty white cell, byte 16 black cell, '@' black cell in an older
/// notation (turned into 16 by the first full redraw), anything else a letter.
/// `schema` holds `nRighe` + 1 rows: the last one is a spare that is never shown or saved.
/// Every row holds exactly `nColonne` bytes once a grid exists; reading outside the grid,
/// or from a row that is shorter, gives the byte 0, which counts as neither empty nor black.
class Schema {
  public:
    static constexpr char vuota = '?';
    static constexpr char nera = '\x10';
    static constexpr char neraVecchia = '@';
    static constexpr int maxRighe = 25;
    static constexpr int maxColonne = 35;

    std::vector<std::string> schema;
    int nRighe = 0;
    int nColonne = 0;
    int maxRC = 0;

    /// A fresh grid of `righe` x `colonne` empty cells (spare row included).
    /// The caller has checked the limits.
    void nuovo(int righe, int colonne);

    char cella(int r, int c) const;
    /// Replaces one cell in place; a write outside the grid does nothing.
    void scrivi(int r, int c, char carattere);

    /// Black in either notation.
    static bool eNera(char carattere) { return carattere == nera || carattere == neraVecchia; }
};

} // namespace selvra
