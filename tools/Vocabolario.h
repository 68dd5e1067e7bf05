#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvra::vocabolario {

/// A word of the Debian lists (UTF-8) as the dictionaries write it: upper case, accents
/// dropped (PERCHÉ -> PERCHE), only A-Z. Nothing when it holds anything else (apostrophes,
/// hyphens, digits, letters without a plain Latin base).
std::optional<std::string> normalizza(std::string_view parola);

/// True when the word starts with a lower-case letter: a common word, not a proper name.
bool comune(std::string_view parola);

/// Why an inflected form is left out of the lists, or `Tenuta` when it is kept.
enum class Scarto { Tenuta, Clitica, Apostrofo, Maiuscola, FuoriAZ };

/// The fate of a form (UTF-8) the affix rules gave: left out when it has an apostrophe, any
/// capital letter, a clitic (`clitica`, see Affissi.h), or fails `normalizza`, or is
/// shorter than two letters. Checked in that order.
Scarto scarto(std::string_view forma, bool clitica);

/// Words that differ only in a final A, E, I or O become one line: the shared stem and
/// the mark of their vowel set ("BELLA", "BELLE" -> "BELL!"). Input: distinct words.
/// Output: byte-sorted lines.
std::vector<std::string> unisciFinali(const std::vector<std::string>& parole);

/// The words a line stands for: a marked line gives one word per vowel of its mark.
std::vector<std::string> espandi(const std::string& riga);

/// Splits lines into those that fit a packed dictionary, keeping the shortest first
/// (then in byte order), and the rest. Both come back byte-sorted.
void scegliEntroLimiti(const std::vector<std::string>& righe, std::vector<std::string>& dentro,
                       std::vector<std::string>& fuori);

} // namespace selvra::vocabolario
