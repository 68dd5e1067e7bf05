#pragma once

#include "grid/Schema.h"

#include <optional>
#include <string>

namespace selvra {

/// The cells dragged over along a row or a column: the first and the last index along it.
struct Banda {
    int primo = 0;
    int ultimo = 0;
};

/// The request a click on a row or a column makes: the pattern to search (`richiesta`), the
/// whole run of white cells through the click (`testom`), and the span it covers (`ini` to
/// `fin`, indices along the line).
struct Parola {
    std::string richiesta;
    std::string testom;
    int ini = 0;
    int fin = 0;
};

/// The run of non-black cells through (riga, colonna), across or down; a blank or a missing
/// cell reads '?'. Only byte 16 ends the run: '@' reads as a letter here. A band keeps the
/// run from going back past its first cell and cuts the request after its last one, while
/// `testom` still runs to the black cell.
Parola estraiParola(const Schema& g, bool orizzontale, int riga, int colonna, std::optional<Banda> banda);

/// The two runs through an empty cell for the crossing suggestions, the cell itself read as
/// '#': `riga` from column `colIni` to `colFin`, `colonna` from row `rigaIni` to `rigaFin`.
/// Not `valido` when either run is shorter than 2 or holds nothing but '?' and '#'.
struct PatternIncrocio {
    std::string riga, colonna;
    int colIni = 0, colFin = 0, rigaIni = 0, rigaFin = 0;
    bool valido = false;
};

PatternIncrocio estraiIncrocio(const Schema& g, int riga, int colonna);

} // namespace selvra
