#pragma once

#include "fill/LavagnaLibera.h"
#include "fill/Lessico.h"
#include "fill/PianoLibero.h"
#include "fill/Riempitore.h"
#include "grid/Schema.h"

#include <chrono>
#include <cstdint>

namespace selvra::schema_libero {

using Orologio = std::chrono::steady_clock;

/// What every search of one free grid works on (see SchemaLibero.h).
struct Ambito {
    const Lessico& lessico;
    const Piano& piano;
    const Schema& base; // the setter's grid, mirrors of its black cells added
    int minime;         // black cells of `base`
    int massime;        // black cells allowed
    Orologio::time_point scadenza;
    Orologio::time_point parole; // from then on, better words only
    bool stesseRadici;           // words of one lemma may stand together
};

/// The average score of a grid's words.
double media(const Lessico& lessico, const Schema& g);

/// A fill of `g` within `tempo` (and the time left), at the shared least score, stopped with
/// the others; no bettering of the words.
Riempitore::Risultato riempi(const Ambito& a, Lavagna& s, const Schema& g, std::chrono::milliseconds tempo,
                             std::uint64_t seme);

// One search: a first grid, then a black cell fewer at a time. With `riparte`, when the best
// grid has lost no black cell for a quarter of the time before the words' turn (8 s at least), it starts
// again from a new first grid of its own and goes its own way until it is as low as the best: a search stuck
// a few black cells above what it could reach is common, and a new layout finds another way down.
/// How one search of a portfolio goes (the first: the defaults, as a search alone).
struct ModoLibero {
    bool riparte = false;   ///< starts again from a first grid of its own when stuck (see above)
    double rumore = 0.3;    ///< the chance in the choice of the black cell to take out (0-1)
    int scala = 1;          ///< the time of each small fill, times this
    bool condivise = false; ///< the failures of every search weigh in the choice (`Lavagna::fallite`)
};

/// The way of the search `indice` of `fili`.
ModoLibero modoLibero(int indice, int fili);

void cerca(const Ambito& a, Lavagna& s, std::uint64_t seme, const ModoLibero& modo);

} // namespace selvra::schema_libero
