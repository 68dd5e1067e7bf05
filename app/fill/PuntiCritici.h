#pragma once

#include "fill/Riempitore.h"

#include <string>
#include <vector>

namespace selvra {

/// Where a fill that did not fill failed, as `Riempitore` gives it back and as the setter
/// is told.
class PuntiCritici {
  public:
    /// Sets, from `fallimenti` (per slot of `griglia`), the result's `caldi`, `celleCalde` and,
    /// for each slot of `esauriti`, `perche`; with no failure counted, the slots of
    /// `esauriti` count one each.
    static void segna(const Lessico& lessico, const Schema& griglia, Riempitore::Risultato& risultato);
    /// The part of the grid where the fill failed most: the cells of `celleCalde` at least half
    /// as heavy as the heaviest, at most `massimo`.
    static std::vector<Riempitore::CellaCalda> zona(const Riempitore::Risultato& risultato,
                                                    std::size_t massimo = 12);
    /// "Punti critici: 12 Orizzontale (340 fallimenti), 3 Verticale (12 fallimenti); caselle 3,4
    /// 3,5" (rows and columns from 1): the three slots that failed most and `zona`. Empty when
    /// nothing failed more than once in a grid proved impossible: that names its slots.
    static std::string testo(const Riempitore::Risultato& risultato);
};

} // namespace selvra
