#pragma once

// Whether the active dictionaries hold a word.
#include <functional>
#include <string_view>
#include <vector>

namespace selvra {

struct Dizionari;

/// The active dictionaries (slots 1 to 6) that hold a word spelt A-Z, in slot order; empty
/// when none does.
///
/// A list holds the word when one of its lines gives it as the fill engine reads lines: blanks
/// around the line dropped, comment lines ("'" or "#" first) skipped, blanks and apostrophes
/// inside dropped, lower case raised and the accented Latin-1 vowels folded; a line ending in
/// a vowel-set mark gives one word per vowel of its set (CAS@ holds CASA, CASE, CASI, CASO).
/// Every line of an active list is read: a word is found wherever the list has it, sorted or
/// not.
std::vector<int> dizionariCon(const Dizionari& d, const std::function<bool(int)>& attivo,
                              std::string_view parola);

} // namespace selvra
