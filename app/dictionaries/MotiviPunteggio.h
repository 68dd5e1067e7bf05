#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// Why a word scores as it does, in one line for the setter:
/// "Punteggio 87: frequenza 4,9 (wordfreq); in base.diz e forme.dic; plurale di CASA".
///
/// The parts, each left out when nothing tells it:
/// - the word's frequency on wordfreq's Zipf scale, from `frequenze.txt` of `cartella`
///   (`PAROLA<TAB>5.9`), with a decimal comma;
/// - `liste`, the names of the loaded dictionaries that hold the word;
/// - its form: the lemma and note of `lemmi.txt` (`FORMA<TAB>LEMMA<TAB>nota`: "plurale di
///   CASA", "forma di CASA" with no note), or else the lemmas of `radici.txt`
///   (`PAROLA<TAB>LEMMA LEMMA`: "forma di STARE o STATO").
/// Each file is looked up with `rigaOrdinata` (never read whole); a missing file, or a line
/// that says nothing usable, leaves its part out. A score of 0 is said to be an exclusion.
std::string motiviPunteggio(std::string_view parola, int punteggio, const std::string& cartella,
                            const std::vector<std::string>& liste);

/// The files the reasons come from, in the dictionary folder.
namespace motivi {
inline constexpr std::string_view fileFrequenze = "frequenze.txt";
inline constexpr std::string_view fileLemmi = "lemmi.txt";
inline constexpr std::string_view fileRadici = "radici.txt";
} // namespace motivi

} // namespace selvra
