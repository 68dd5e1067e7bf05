#pragma once

#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"

#include <cstddef>

class QAction;

namespace selvra {

class SceltaFili;

/// The fill's settings of the tools menu, shared by the live letters, the automatic fill and
/// the free grid (`ComandiRiempimento` owns them and its menus set them).
struct ImpostazioniRiempimento {
    int sigle = 2;  ///< slots this short or shorter take any adjacent pair (0: none)
    int tempo = 30; ///< seconds a fill may run
    int qualita = Punteggi::qualitaPredefinita;           ///< the least score of the words
    std::size_t massimeLettere = Lessico::massimeLettere; ///< the bound of the engine's words
    QAction* stesseRadici = nullptr;  ///< "Ammetti Parole della Stessa Radice", once built
    const SceltaFili* fili = nullptr; ///< "Ricerche in Parallelo": the threads of every search

    /// With the usual minimum a fill may fall back on every word.
    bool ripiego() const { return qualita == Punteggi::qualitaPredefinita; }
};

} // namespace selvra
