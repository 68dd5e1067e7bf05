#pragma once

// The kinds of the proper names of the lists (nomi.txt), for the clue drafts.

#include "Elenchi.h"
#include "Fonti.h"

#include <filesystem>
#include <vector>

namespace selvra::dizionari {

// Writes nomi.txt: one "NOME<TAB>TIPO" line per proper name of the lists whose kind iso-codes
// gives (see NomiIso.h), or the lists ("Nome di persona", "Sigla": see `leggiParole`),
// byte-sorted.
bool scriviNomi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi, const char* iso,
                const char* isoItaliano, const Fonti& fonti);

} // namespace selvra::dizionari
