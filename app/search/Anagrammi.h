#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace selvra {

struct Dizionari;

/// The anagrams of a word in the main dictionary (slot 1 only, active or not): every word
/// of the same length made of the same letters, counted with repetition, other than the
/// word itself. A line ending in a vowel-set mark stands for one word per vowel of its set.
/// Blanks in the word are not compared (the line's letter there is free). Only "'" marks
/// a comment. `parola` is the TEST word already in capitals and trimmed.
/// `cedi` is called once per line and once per compared letter. Returns the count.
int anagrammi(const Dizionari& d, std::string_view parola, const std::function<void()>& cedi,
              const std::function<void(std::string)>& aggiungi);

} // namespace selvra
