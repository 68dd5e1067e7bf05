#pragma once

// The inflected forms the affix rules make, and the rules that leave words out of the lists.

#include "Fonti.h"

#include <array>
#include <cstddef>
#include <set>
#include <string>

namespace selvra::dizionari {

// Longer forms are almost all numbers written out in words (TRENTANOVEMILATRECENTO...) and
// superlative adverbs: no grid wants them, and long words cost the fill engine's index most.
constexpr std::size_t massimaForma = 20;

// The inflected forms of the hunspell entries that no list holds yet, with what was left out.
bool leggiForme(const char* dic, const char* aff, const std::set<std::string>& comuni,
                std::set<std::string>& nuove, Fonti& fonti);

// Why a word is left out of a list, or nothing: Pronome is the verb form with a pronoun
// attached that the lists themselves hold (CHIEDERMI, DAMMI), for the common words only.
enum class Regola { Numero, Enclitica, Elisa, Troncata, Pronome, Nessuna };
using Tolte = std::array<std::size_t, 5>;

// Leaves out of the common words, the proper names and the forms what a rule drops, and says
// how many each rule took.
void pulisci(std::set<std::string>& comuni, std::set<std::string>& nomi, std::set<std::string>& forme,
             const Fonti& fonti);

} // namespace selvra::dizionari
