/*
 * Explains in Italian why slots have no word, from the letters written in one slot or from the
 * slot lengths alone. The functions only read the index and the grid, and an empty result means
 * there is nothing to tell.
 */
#include "fill/MotivoBlocco.h"

#include "fill/Lessico.h"
#include "fill/Spazio.h"
#include "grid/Schema.h"

#include <algorithm>

namespace selvra {

std::string motivoBlocco(const Lessico& lessico, const Schema& griglia, const Spazio& spazio) {
    if (lessico.qualita() == 0) return {};
    const Lessico::Gruppo& g = lessico.perSpazio(spazio.lunghezza());
    if (g.libero) return {};
    std::vector<int> lettere;
    std::string parola;
    for (const int k : spazio.caselle) {
        const char b = griglia.cella(k / griglia.nColonne, k % griglia.nColonne);
        if (b == Schema::vuota || b == ' ') {
            lettere.push_back(-1);
            continue;
        }
        const auto x = Lessico::codice(static_cast<unsigned char>(b));
        if (!x) return {};
        lettere.push_back(*x);
        parola += static_cast<char>('A' + *x);
    }
    // A word that meets the minimum fits, so the slot is blocked by its crossings and not by the
    // scores.
    if (g.migliore(lettere) >= 0) return {};
    const int sotto = g.sottoMinimo(lettere);
    if (sotto == 0) return {};
    std::string t = "nessuna parola con punteggio di almeno " + std::to_string(lessico.qualita());
    // The sizes match only when no cell is empty: RIGA gives 4 and 4, R?GA gives 3 and 4 and names
    // no word.
    if (parola.size() == lettere.size()) t += " (" + parola + " ha " + std::to_string(sotto) + ")";
    return t;
}

std::vector<int> lunghezzeSenzaParole(const Lessico& lessico, const Schema& griglia) {
    std::vector<int> l;
    for (const Spazio& s : Spazio::di(griglia))
        if (lessico.perSpazio(s.lunghezza()).quante == 0) l.push_back(s.lunghezza());
    std::sort(l.begin(), l.end());
    // `unique` drops only neighbouring repeats, hence the sort: 21, 15, 21 becomes 15, 21, 21 and
    // then 15, 21.
    l.erase(std::unique(l.begin(), l.end()), l.end());
    return l;
}

std::string testoSenzaParole(const std::vector<int>& lunghezze) {
    if (lunghezze.empty()) return {};
    std::string t = "Nessuna parola di ";
    for (std::size_t i = 0; i < lunghezze.size(); ++i) {
        if (i > 0) t += i + 1 == lunghezze.size() ? " o " : ", ";
        t += std::to_string(lunghezze[i]);
    }
    return t + " lettere";
}

} // namespace selvra
