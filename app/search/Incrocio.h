#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace selvra {

struct Dizionari;
class Ritmo;

/// The crossing suggestions for one empty cell: which letters can go there so that both the
/// row word and the column word through it can still be completed.
///
/// `incRiga` and `incCol` are the runs of cells through the clicked cell ('#'), with letters
/// and '?'. A letter is listed when some line of an active dictionary fits the row with that
/// letter in place, and then some line fits the column. With "Lunghezza Libera" a word may
/// leave out empty cells at the end of its run, never a known cell; the line then says how
/// much shorter: "A (Oriz.-2)", "I (Oriz.-1 / Vert.-3)".
struct Incrocio {
    std::string incRiga;
    std::string incCol;
    bool soloVocali = false;
    bool libera = true;

    struct Esito {
        int numSugg = 0;
        bool interrotta = false;
    };

    /// `primaDi` is told each letter before it is tried (the window shows it).
    Esito esegui(const Dizionari& d, Ritmo& ritmo, const std::function<void(char)>& primaDi,
                 const std::function<void(std::string)>& aggiungi) const;

    /// The existence test: does some active line fit `modProva` at its full length or, with
    /// `libera`, shorter down to its last known cell? Returns the length that fitted, 0 for none;
    /// `interrotta` is set when a stop was asked.
    static std::size_t sugginc(const Dizionari& d, std::string modProva, bool libera, Ritmo& ritmo,
                               bool& interrotta);

    /// The list line of a letter with its row and column shortened by the given cells.
    static std::string riga(char lettera, std::size_t menoRiga, std::size_t menoColonna);
};

} // namespace selvra
