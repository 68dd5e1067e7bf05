/*
 * Rates a filled grid by looking up the words of its slots in the index, then puts their average
 * and the weakest of them into one line of text.
 */
#include "fill/Valutazione.h"

#include "fill/Lessico.h"
#include "fill/Spazio.h"
#include "grid/Schema.h"

#include <algorithm>
#include <cmath>

namespace selvra {

Valutazione Valutazione::di(const Lessico& lessico, const Schema& griglia, std::size_t quante) {
    Valutazione v;
    long somma = 0;
    for (const Spazio& sp : Spazio::di(griglia)) {
        if (lessico.perSpazio(sp.lunghezza()).libero) continue;
        std::string w;
        for (const int c : sp.caselle)
            w += griglia.cella(c / griglia.nColonne, c % griglia.nColonne);
        const int p = lessico.punteggio(w);
        // Score 0 keeps a word out of both the count and the sum, so it does not drag the average
        // down.
        if (p == 0) continue;
        ++v.parole;
        somma += p;
        v.deboli.push_back({sp.nome(), w, p});
    }
    if (v.parole > 0) v.media = static_cast<double>(somma) / v.parole;
    // The stable sort leaves words of equal score in slot order.
    std::stable_sort(v.deboli.begin(), v.deboli.end(),
                     [](const Voce& a, const Voce& b) { return a.punteggio < b.punteggio; });
    // Without the minimum, two words and `quante` 3 would add a blank third entry.
    v.deboli.resize(std::min(v.deboli.size(), quante));
    return v;
}

std::string Valutazione::testo() const {
    if (parole == 0) return {};
    std::string t = "punteggio medio " + std::to_string(std::lround(media)) + " su " + std::to_string(parole) +
                    (parole == 1 ? " parola" : " parole");
    for (std::size_t i = 0; i < deboli.size(); ++i)
        t += (i == 0 ? "; più deboli: " : ", ") + deboli[i].parola + ' ' + std::to_string(deboli[i].punteggio);
    return t;
}

} // namespace selvra
