#pragma once

#include <optional>
#include <string>

namespace selvra {

/// The word a result line gives to write, or nothing for a line that gives none (the
/// "nothing found" lines and the section headers of the synonyms). `modo` is the mode that
/// filled the list (see grid/Modo.h): a crossing line gives its first letter, a synonym
/// line drops its leading mark, and a " -N" dictionary suffix is dropped with the blank
/// before it. The word may be empty.
std::optional<std::string> parolaDaRiga(const std::string& riga, int modo);

/// Cycles the final letters of a line such as "BELL(AE)": BELLA, then BELLE, then BELLA ...
/// Clicking the same line again gives the next letter; another line starts over.
class Alternative {
  public:
    /// The word to write for `voce`; a line without both parentheses is returned unchanged
    /// and ends the cycle.
    std::string scegli(const std::string& voce);
    void azzera();

  private:
    std::string voceAlt;
    std::string testaAlt;
    std::string sceltaAlt;
    std::size_t posAlt = 0;
};

} // namespace selvra
