#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>

namespace selvra::vocabolario {

/// How often each word occurs in a body of Italian text (UTF-8).
///
/// The text is read line by line; a word is a run of letters (A-Z, a-z and the Latin-1
/// letters), taken through `normalizza` (CASA, Casa, casa are one word; PERCHÉ counts as
/// PERCHE). Apostrophes, digits and everything else separate words; the parts of a hyphenated
/// compound (Saint-Exupéry) are not counted. A line counts
/// only when it reads as Italian: more Italian function words (di, il, che, per, non...) than
/// English ones (the, of, and, is...), so the English commands, code and untranslated
/// passages of the help pages do not vouch for foreign words.
struct Corpus {
    std::unordered_map<std::string, std::uint32_t> conteggi;
    std::uint64_t parole = 0;      // the words counted
    std::uint64_t righeScartate = 0; // lines not taken as Italian

    void leggi(std::istream& testo);
    std::uint32_t quante(const std::string& parola) const;
};

} // namespace selvra::vocabolario
