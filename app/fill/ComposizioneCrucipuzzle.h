#pragma once

#include "fill/Crucipuzzle.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// Composes a crucipuzzle from the setter's words and key on a grid of a chosen size.
///
/// The cells must be as many as the letters of the words' cells (a cell two words share counted
/// once) and the key's letters: with P letters in the words, K in the key and N cells, the words
/// share exactly S = P + K - N cells. `controlla` refuses a request where S is below 0 or above
/// P / 3 (one crossing for every three letters of the words: past that the grid is packed too
/// densely to be found), and says by how much to change the words, the key or the size.
///
/// The search is randomized and repeatable for a seed: the words go in longest first (ties and
/// near ties in an order the seed shuffles), each where its letters agree with the ones already
/// there, among the places whose shared cells keep the words on course to share S cells in all
/// (the shared cells still wanted spread over the letters still to place), set against the
/// letters there and the grid's edge (so that the free cells stay in one piece, where the last
/// words still fit), the directions used least so far first; a place that makes a listed word
/// read where it has no place is not taken.
/// It backtracks through the best few places of each word, and restarts in another order when a
/// run of tries spends its budget, the budget growing at each restart. Once every word is in,
/// the free cells take the key's letters in reading order and the whole grid is checked
/// (`Crucipuzzle::problemi`): an occurrence the key's letters made sends the search back to the
/// last word's next place.
class ComposizioneCrucipuzzle {
  public:
    struct Opzioni {
        std::uint64_t seme = 0;
        std::chrono::milliseconds tempo{30000};
        /// Set from another thread to stop the search.
        const std::atomic<bool>* ferma = nullptr;
    };
    enum class Esito { Composto, TempoScaduto, Fermato };
    struct Risultato {
        Esito esito = Esito::TempoScaduto;
        /// The puzzle composed; the words and key only (no grid) otherwise.
        Crucipuzzle crucipuzzle;
        long long tentativi = 0; ///< places tried, for the benchmarks
    };

    /// The most cells the words may share for P letters in them.
    static int incrociMassimi(int lettereParole) { return lettereParole / 3; }

    /// What is wrong with the request, one Italian sentence (no final stop) naming what to
    /// change; empty when it may be composed. Checked: the size (`Crucipuzzle`'s limits), the
    /// words (at least one; each folded by `Crucipuzzle::piega`, of `Crucipuzzle::minimoLettere`
    /// letters or more, none twice, none longer than the grid's longer side), the key (letters
    /// in it), and the count of cells against the letters.
    static std::string controlla(const std::vector<std::string>& parole, std::string_view chiave, int righe,
                                 int colonne);

    /// Composes the puzzle of a request `controlla` accepts (one it refuses gives
    /// `Esito::TempoScaduto` at once). The words keep their order in `crucipuzzle.parole`,
    /// folded; the key is kept as written.
    static Risultato componi(const std::vector<std::string>& parole, std::string_view chiave, int righe,
                             int colonne, const Opzioni& opzioni);
};

} // namespace selvra
