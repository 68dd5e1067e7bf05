#pragma once

// The words Italian text uses often that no list holds, taken in when the lexicons'
// morphology makes them from an entry.

#include "Fonti.h"

#include <set>
#include <string>

namespace selvra::dizionari {

// The least Zipf value (see Frequenze.h) of a word taken in: ten uses in ten million words.
constexpr double zipfFrequente = 3.0;

// Adds to `forme` every word (4 to 20 letters) of wordfreq's list used at least `zipfFrequente`
// that no list holds (`comuni`, `nomi`, `forme`) and that is a regular inflection of a common
// word of the lists the thesaurus has as a head word, by the endings `nota` reads (Flessione.h):
// a plural or feminine of a word it knows as a noun or adjective (a feminine by the final vowel
// alone only of an adjective: CASA is no feminine of CASO; no plural in -I of a word in -A: COSI
// is none of COSA; no plural in -CI or -GI when the lists hold it in -CHI or -GHI: ARCI is none
// of ARCO), or a regular tense of a verb of the
// lists. Never a clipped form, an adverb, a superlative, a word of a foreign list, one spelt as
// no Italian word is (see `straniera` in Punteggio.h), nor one that may end in an attached
// pronoun (BACIAMI), nor one Italian text uses more than three times as often as its lemma
// (wordfreq writes surnames in lower case: GORI, LANDI read as plurals of GORA, LANDA). The word becomes a
// sound form of that entry in `fonti.forme`, for its score and lemma. Returns how many it added.
std::size_t aggiungiFrequenti(const std::set<std::string>& comuni, const std::set<std::string>& nomi,
                              std::set<std::string>& forme, Fonti& fonti);

} // namespace selvra::dizionari
