#pragma once

#include "fill/Lessico.h"
#include "fill/Riempitore.h"
#include "grid/Schema.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace selvra {

/// Black cells to add to a grid the fill cannot fill: in the time given it tries single black
/// cells, and for a grid whose black cells are symmetric under a half turn the cell with its
/// mirror too, each with a short fill (`Riempitore`); a candidate that the fill fills is a
/// suggestion, so every suggestion comes with the fill that proves it. The candidates come
/// first from the cells where a fill of the grid failed most (`Riempitore::Risultato::
/// celleCalde`, given or found by a first fill), then from the other empty cells, nearest the
/// hottest first. Only empty cells become black (no letter of the setter is lost), and only
/// where `ammesse` allows.
class SuggerimentoNere {
  public:
    using Cella = std::pair<int, int>; ///< row and column, from 0

    struct Suggerimento {
        std::vector<Cella> nere; ///< one cell, or a cell and its mirror
        double media = 0;        ///< the average score of the fill's words
        Schema griglia;          ///< the grid with them, filled
    };

    struct Opzioni {
        std::chrono::milliseconds tempo{30000}; ///< all of it, the first fill's included
        /// A candidate's fill; never past `tempo`.
        std::chrono::milliseconds prova{3000};
        /// Without `caldi`, the first fill that finds where the grid fails: negative for a
        /// fifth of `tempo`, at most eight seconds.
        std::chrono::milliseconds primo{-1};
        std::vector<Riempitore::CellaCalda> caldi;
        std::uint64_t seme = 0;
        /// Asked every few milliseconds, on the calling thread only; true stops the work,
        /// which returns what was found so far.
        std::function<bool()> ferma;
        /// Called (under a lock, on any of the searching threads) for each suggestion found.
        std::function<void(const Suggerimento&)> trovato;
        /// Candidates tried side by side (at least 1).
        int fili = 2;
        /// Enough suggestions: the search ends once it has so many.
        std::size_t quanti = 5;
        /// Black cells side by side may be added (where the grid has some already, see
        /// `ammesse`); false as the house style's `nere-vicine=no`.
        bool affiancate = true;
        /// As in `Riempitore::Opzioni`; the fills keep to the house style of `lessico` (no
        /// `fuoriStile`): a suggestion is a grid the setter's style fills.
        int qualita = 0;
        bool ripiego = false;
        bool stesseRadici = false;
    };

    struct Risultato {
        std::vector<Suggerimento> suggerimenti; ///< best average first
        int provate = 0;                        ///< candidates whose fill ran
        bool riempibile = false;                ///< the first fill filled the grid as it is: nothing to add
        /// Where the first fill failed (the `caldi` given, else those it found).
        std::vector<Riempitore::CellaCalda> caldi;
    };

    /// The `Lessico` is only read (by several threads at once); the grid is never changed.
    static Risultato cerca(const Lessico& lessico, const Schema& griglia, const Opzioni& opzioni);

    /// Whether the cells `nere` may turn black in `griglia`: each is inside and empty, and the
    /// grid after keeps its slots sane: every white cell stays in a slot (a run of two or more
    /// across or down), no run of one letter appears unless the grid has one already, no black
    /// cell comes beside another unless `affiancate` and the grid has two side by side already,
    /// and the white cells that were all connected stay so.
    static bool ammesse(const Schema& griglia, const std::vector<Cella>& nere, bool affiancate);
    /// Whether the black cells of the grid are symmetric under a half turn.
    static bool simmetrica(const Schema& griglia);
    /// "3,4 (e 11,18): punteggio medio 78", rows and columns from 1.
    static std::string testo(const Suggerimento& suggerimento);
};

} // namespace selvra
