#pragma once

#include <string>
#include <vector>

namespace selvra::word {

/// One meaning of a thesaurus head word, as the thesaurus writes it (UTF-8).
struct Significato {
    std::string voce;      ///< the head word: "perché", "casa"
    std::string categoria; ///< the part of speech and any gloss: "(s.f.)", "(s.m. Martello di legno)"
    std::vector<std::string> sinonimi; ///< in the thesaurus's order: "abitazione", "in crisi"
};

/// Where the clue drafts find meanings: a thesaurus looked up by grid words (A-Z, accents
/// dropped, upper case). Plain C++ with no thesaurus library behind it, so that the core can
/// use it; `Tesauro` is the real one, over MyThes.
class FonteSignificati {
  public:
    virtual ~FonteSignificati() = default;

    /// The meanings of every head word that reads `parolaAZ` once folded (PERCHE: "perché"), in
    /// the order of the thesaurus; empty when there is none.
    virtual std::vector<Significato> significati(const std::string& parolaAZ) const = 0;

    /// The head words (as written) among whose synonyms one reads `parolaAZ` once folded, in
    /// the order of the thesaurus, each once, the word itself left out: ABITAZIONE gives "casa",
    /// "dimora"... Empty when there is none.
    virtual std::vector<std::string> vociCon(const std::string& parolaAZ) const = 0;
};

} // namespace selvra::word
