#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// One of the setter's word lists on disk (`preferite.txt`, `escluse.txt`): one word per
/// line, '#' comments, saved by this program or by any editor. A change rewrites the list
/// whole through a temporary file renamed over it, holding the list's lock (`Lucchetto`) and
/// starting from the list as it is on disk at that moment, so that no word anyone wrote is
/// lost: writers that take the lock (every Selvra program) wait for each other, and what a
/// program that takes none (a shell's `>>`) adds to the old file between the read and the
/// rename is noticed after the rename and written again into the new file.
///
/// Every other line is kept byte for byte; a new line ends as the list's first line does
/// (CR LF or LF), and a UTF-8 byte-order mark at the start stays there.
class Elenco {
  public:
    /// The list `testo` with `parola` (A-Z) in it (`aggiungi`, once, at the end) or without
    /// any line naming it; none when it is so already.
    static std::optional<std::string> cambiato(std::string_view testo, std::string_view parola,
                                               bool aggiungi);

    /// Puts `parola` (A-Z) into the list at `percorso` or takes it out, as `cambiato` says;
    /// a list to put a word into is created when missing. Empty when done or nothing was to
    /// do, else why not (Italian).
    static std::string cambia(const std::string& percorso, std::string_view parola, bool aggiungi);

    /// How many times at most a rewrite starts again because the old file changed under it.
    static constexpr int massimiGiri = 8;
};

} // namespace selvra
