/*
 * Turns the failure counts of a fill into a ranking of slots and cells, and that ranking into a
 * line of text. `segna` has to run first: it weighs each cell by the failures of the slots through
 * it and sorts slots and cells from heaviest down. `zona` and `testo` rely on that order, since
 * both take the front element as the maximum. `segna` appends to the lists of the result and does
 * not clear them.
 */
#include "fill/PuntiCritici.h"

#include "fill/Spazio.h"

#include <algorithm>

namespace selvra {

namespace {

bool vuota(const Schema& griglia, int c) {
    const char b = griglia.cella(c / griglia.nColonne, c % griglia.nColonne);
    return b == Schema::vuota || b == ' ';
}

// Why a slot of a grid proved impossible has no word: its letters, and whether any word fits
// them, or only words under the least score.
std::string perche(const Lessico& lessico, const Schema& griglia, const Spazio& sp) {
    std::string lettere;
    std::vector<int> codici;
    // An empty cell becomes '?' with code -1, a byte that is no letter '#' with code -2. So C,
    // empty, S reads "C?S" with codes 2, -1, 18.
    for (const int c : sp.caselle) {
        const char b = griglia.cella(c / griglia.nColonne, c % griglia.nColonne);
        const auto x = Lessico::codice(static_cast<unsigned char>(b));
        lettere += vuota(griglia, c) ? '?' : x ? static_cast<char>('A' + *x) : '#';
        codici.push_back(vuota(griglia, c) ? -1 : x.value_or(-2));
    }
    std::string t = "nessuna parola per " + lettere;
    const Lessico::Gruppo& g = lessico.perSpazio(sp.lunghezza());
    // With a byte that is no letter, or no words of this length, there is nothing to look up, so
    // the letters alone are the reason.
    if (std::find(codici.begin(), codici.end(), -2) != codici.end() || g.quante == 0) return t;
    if (g.migliore(codici) >= 0) return t + " che si accordi con gli incroci";
    if (lessico.qualita() > 0 && g.sottoMinimo(codici) > 0)
        return t + " con punteggio di almeno " + std::to_string(lessico.qualita());
    return t;
}

} // namespace

void PuntiCritici::segna(const Lessico& lessico, const Schema& griglia, Riempitore::Risultato& r) {
    const std::vector<Spazio> spazi = Spazio::di(griglia);
    r.fallimenti.resize(spazi.size(), 0);
    // With no counts at all the ranking below would be empty, so each exhausted slot gets one
    // failure.
    if (std::all_of(r.fallimenti.begin(), r.fallimenti.end(), [](int f) { return f == 0; }))
        for (std::size_t s = 0; s < spazi.size(); ++s)
            if (std::find(r.esauriti.begin(), r.esauriti.end(), spazi[s].nome()) != r.esauriti.end())
                r.fallimenti[s] = 1;
    for (const std::string& nome : r.esauriti)
        for (const Spazio& sp : spazi)
            if (sp.nome() == nome) r.perche.push_back(perche(lessico, griglia, sp));
    std::vector<int> ordine;
    for (std::size_t s = 0; s < spazi.size(); ++s)
        if (r.fallimenti[s] > 0) ordine.push_back(static_cast<int>(s));
    // Stable, so slots with equal counts stay in the order of `spazi`.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return r.fallimenti[static_cast<std::size_t>(a)] > r.fallimenti[static_cast<std::size_t>(b)];
    });
    for (std::size_t i = 0; i < ordine.size() && i < 5; ++i)
        r.caldi.push_back({spazi[static_cast<std::size_t>(ordine[i])].nome(),
                           r.fallimenti[static_cast<std::size_t>(ordine[i])]});
    std::vector<int> peso(static_cast<std::size_t>(std::max(griglia.nRighe * griglia.nColonne, 0)), 0);
    // The weights use the whole of `ordine`, not just the five slots kept in `caldi`. A cell where
    // slots with 340 and 12 failures cross weighs 352.
    for (const int s : ordine)
        for (const int c : spazi[static_cast<std::size_t>(s)].caselle)
            peso[static_cast<std::size_t>(c)] += r.fallimenti[static_cast<std::size_t>(s)];
    for (std::size_t c = 0; c < peso.size(); ++c)
        if (peso[c] > 0)
            r.celleCalde.push_back(
                {static_cast<int>(c) / griglia.nColonne, static_cast<int>(c) % griglia.nColonne, peso[c]});
    std::stable_sort(r.celleCalde.begin(), r.celleCalde.end(),
                     [](const auto& a, const auto& b) { return a.peso > b.peso; });
}

std::vector<Riempitore::CellaCalda> PuntiCritici::zona(const Riempitore::Risultato& risultato,
                                                       std::size_t massimo) {
    std::vector<Riempitore::CellaCalda> zona;
    // Doubling avoids rounding the half: with a heaviest cell of 7, a weight of 4 stays (8 >= 7)
    // and 3 does not (6 < 7). `front` is read only inside the loop, so an empty list is fine.
    for (const Riempitore::CellaCalda& c : risultato.celleCalde)
        if (zona.size() < massimo && 2 * c.peso >= risultato.celleCalde.front().peso) zona.push_back(c);
    return zona;
}

std::string PuntiCritici::testo(const Riempitore::Risultato& r) {
    if (r.caldi.empty() || (r.esito == Riempitore::Esito::Impossibile && r.caldi.front().fallimenti <= 1))
        return {};
    std::string t = "Punti critici: ";
    for (std::size_t i = 0; i < r.caldi.size() && i < 3; ++i)
        t += (i == 0 ? "" : ", ") + r.caldi[i].nome + " (" + std::to_string(r.caldi[i].fallimenti) +
             (r.caldi[i].fallimenti == 1 ? " fallimento)" : " fallimenti)");
    t += "; caselle";
    for (const auto& c : zona(r))
        t += ' ' + std::to_string(c.riga + 1) + ',' + std::to_string(c.colonna + 1);
    return t;
}

} // namespace selvra
