#pragma once

#include "archivio/Archivio.h"

#include <string>
#include <vector>

namespace selvra {

/// What to look for in the archive; an empty member asks nothing. `parola` is a whole entry
/// (A-Z), `schema` an entry with '?' for any letter (C?S?), `testo` a piece of a clue (any
/// case), `rivista` a magazine (any case), `dal` and `al` the first and last day (AAAA-MM-GG).
struct FiltroArchivio {
    std::string parola{}, schema{}, testo{}, rivista{}, dal{}, al{};
    /// Whether it asks about entries (word, pattern or clue), not only crosswords.
    bool perVoci() const { return !parola.empty() || !schema.empty() || !testo.empty(); }
};

/// One crossword found, or one entry of it when the filter asks about entries.
struct Ritrovamento {
    SchedaArchivio scheda;
    std::string parola; ///< empty for a crossword found by magazine and date alone
    int numero = 0;
    bool verticale = false;
    std::string definizione;
};

/// Why the filter cannot be asked (a pattern of other than letters and '?', a bad date);
/// empty when it can.
std::string difettoFiltro(const FiltroArchivio& f);

/// What the archive holds for `f`, newest crossword first, at most `massimo` rows; empty, with
/// the reason in `errore`, when the filter is refused or the archive fails.
std::vector<Ritrovamento> cercaArchivio(Archivio& a, const FiltroArchivio& f, std::string* errore = nullptr,
                                        int massimo = 1000);

} // namespace selvra
