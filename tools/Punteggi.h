#pragma once

// The scores of the words of the lists (punteggi.txt) from what the sources say of each, and
// how often Italian text uses them (frequenze.txt).

#include "Elenchi.h"
#include "Fonti.h"
#include "Punteggio.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvra::dizionari {

// The features of one word of the lists, for its score.
vocabolario::Indizi indizi(const std::string& parola, bool nome, const Fonti& fonti);

// Writes punteggi.txt: one "WORD<TAB>SCORE" line per word of the lists, byte-sorted.
bool scriviPunteggi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                    const Fonti& fonti);

// Writes frequenze.txt: one "WORD<TAB>ZIPF" line (one decimal, a point) per word of the lists that
// wordfreq has, byte-sorted, under a header that credits wordfreq's sources.
bool scriviFrequenze(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                     const Fonti& fonti);

} // namespace selvra::dizionari
