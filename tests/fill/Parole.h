#pragma once

// The small word lists the fill tests share: a main list and a second one, with marks,
// comments, folded accents, apostrophes, lower case, a line that gives no word, and
// duplicates across the lists.
#include "DizionariProva.h"

#include <set>
#include <string>

namespace selvra::test {

inline Dizionari dizionariRiempimento() {
    return dizionari({{"' un commento", "ALA", "ARE", "BELL!", "CAS(", "ERA", "LE", "ORE", "RE", "SALA"},
                      {"# altro commento", "ALE", "L'ARA", "ore", "s\xE0la",
                       "\xC8"
                       "BRO",
                       "X-RAY", " RE "}});
}

/// The words those lists stand for.
inline const std::set<std::string> paroleRiempimento{"ALA",  "ALE", "ARE",  "BELLA", "BELLE", "CASE", "CASO",
                                                     "EBRO", "ERA", "LARA", "LE",    "ORE",   "RE",   "SALA"};

} // namespace selvra::test
