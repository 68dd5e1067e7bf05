#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace selvra {

class Lessico;
class Schema;

/// How good the words of a grid are, as a setter reads a fill: the average score of its words
/// (every complete slot whose word is a word of the index; free runs and words of the setter's
/// own that the index does not hold are not counted) and the weakest of them.
struct Valutazione {
    struct Voce {
        std::string spazio; ///< "12 Orizzontale"
        std::string parola;
        int punteggio = 0;
    };
    int parole = 0;
    double media = 0;
    std::vector<Voce> deboli; ///< weakest first, then in clue order; at most `quante`

    static Valutazione di(const Lessico& lessico, const Schema& griglia, std::size_t quante = 3);

    /// "punteggio medio 72 su 64 parole; più deboli: ONISSI 12, RIGA 40, ..." (empty without
    /// words).
    std::string testo() const;
};

} // namespace selvra
