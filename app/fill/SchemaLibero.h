#pragma once

#include "fill/Lessico.h"
#include "fill/Riempitore.h"
#include "grid/Schema.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace selvra {

/// Composes a grid "a schema libero": decides which of the empty cells are black and fills the
/// rest, so that every run of two or more letters across and down is a word of the active lists
/// (or a free run, see `Lessico`), no word twice and no two of one lemma (as `Riempitore` keeps
/// them), as few black cells as it can find. What the
/// setter wrote stays: letters, black cells. Runs of one letter between black cells are allowed.
///
/// How it searches: a first layout spreads black cells where they cut the longest runs and is
/// filled by `Riempitore`; then, again and again, one black cell is taken out, the runs it joins
/// and the words across them are emptied and filled again (a small fill, fast). A black cell that
/// will not go is left for others; when none will, one is moved instead (taken out and put back
/// elsewhere in the emptied area) to open new ways. Searches with different seeds run side by side
/// (`fili`) and share the best grid; when the best has lost no black cell for a quarter of the time
/// before the words' turn, the second starts again from a new first grid of its own. The third and
/// after each go a way of their own (more chance in the choice of the black cell, longer small
/// fills, restarts or not), and with three searches or more every search tries later the cells
/// whose black cell failed to go most often in any search (see `schema_libero::Lavagna`). The last 15 %
/// of the time goes to the words, the black cells kept: one of the weakest words and those across
/// it are filled again with better ones while the average score rises, each round of tries with
/// twice the time of the one before, until the time is over (a search with no black cell left to
/// take out starts on the words at once); it ends sooner only when no word of the grid's own is
/// under the best score, or when stopped. Grids of a few empty cells
/// are searched whole instead: every layout within the share, fewest black cells first, which
/// proves it when none can be filled.
///
/// Order of merit: words kept to the higher least score (see `preferita`), then fewer black
/// cells, then the higher average score of the words.
class SchemaLibero {
  public:
    struct Opzioni {
        /// The largest share of black cells (0-1), the setter's included.
        double nere = 0.16;
        /// Black cells side by side (across or down) allowed; the setter's always are.
        bool affiancate = false;
        /// Black cells symmetric under a half turn of the grid.
        bool simmetria = false;
        std::chrono::milliseconds tempo{60000};
        std::uint64_t seme = 0;
        /// Asked every few milliseconds, on the calling thread only; true stops the work of every
        /// search at once, which returns the best grid found so far.
        std::function<bool()> ferma;
        /// Called on the calling thread each time a grid with a smaller share of black cells
        /// (or as small, with better words) is found: that share, 0-1.
        std::function<void(double)> progresso;
        /// As in `Riempitore::Opzioni`: the least score of the words written; with `ripiego`,
        /// when no grid keeps to it within a third of the time (or none can), every word.
        int qualita = 0;
        bool ripiego = false;
        /// With `ripiego`, the least score kept to first, while it gives a grid within the
        /// first third of the time (`qualita` after): black cells are taken out only as far
        /// as words this good allow, since a few black cells more are worth less to a setter
        /// than weak words. 30 is where the acceptable words begin (rarer forms, still
        /// printable); 40 costs the 13 x 21 about two black cells.
        int preferita = 30;
        /// Searches run side by side (at least 1).
        int fili = 2;
        /// As in `Riempitore::Opzioni`: words of one lemma may stand in one grid.
        bool stesseRadici = false;
    };

    using Esito = Riempitore::Esito;

    struct Risultato {
        /// `Riempito`: `griglia` is the best grid found. `Impossibile`: proved, no grid within
        /// the share (or the setter's cells cannot be kept: too many black cells, or a black cell
        /// whose mirror holds a letter with `simmetria`). `TempoScaduto`: none found in time;
        /// `griglia` is the input.
        Esito esito = Esito::TempoScaduto;
        Schema griglia;
        int nere = 0;         ///< black cells of `griglia`
        double quota = 0;     ///< their share of the cells
        bool ripiego = false; ///< filled with words under `qualita`
    };

    /// The `Lessico` is only read (by several threads at once); the grid is never changed.
    static Risultato componi(const Lessico& lessico, const Schema& griglia, const Opzioni& opzioni);
};

} // namespace selvra
