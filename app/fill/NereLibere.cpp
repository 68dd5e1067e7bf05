#include "fill/NereLibere.h"

#include <random>

namespace selvra::schema_libero {

namespace {

// What cutting the runs through a white cell is worth: long runs are where fills fail, so the
// sum of the squared lengths is what a black cell should lower.
double taglio(const Piano& p, const Corse& k, int c) {
    double t = 0;
    for (int v = 0; v < 2; ++v) {
        const int n = k.lunghezza[v][static_cast<std::size_t>(c)];
        const int passo = v == 0 ? 1 : p.colonne;
        const int i = (c - k.inizio[v][static_cast<std::size_t>(c)]) / passo;
        t += n * n - i * i - (n - 1 - i) * (n - 1 - i);
    }
    return t;
}

void annerisci(const Piano& p, Schema& g, int c) {
    p.scrivi(g, c, Schema::nera);
    if (p.simmetria) p.scrivi(g, p.gemella(c), Schema::nera);
}

int quanteInsieme(const Piano& p, int c) {
    return p.simmetria && p.gemella(c) != c ? 2 : 1;
}

} // namespace

// What taking a black cell out costs: the squared lengths of the runs it joins.
double unione(const Piano& p, const Schema& g, int c) {
    double t = 0;
    for (int v = 0; v < 2; ++v) {
        const int passo = v == 0 ? 1 : p.colonne;
        const int r = c / p.colonne;
        int prima = 0, dopo = 0;
        for (int x = c - passo; (v == 0 ? x >= r * p.colonne : x >= 0) && !p.nera(g, x); x -= passo)
            ++prima;
        for (int x = c + passo; (v == 0 ? x < (r + 1) * p.colonne : x < p.celle) && !p.nera(g, x); x += passo)
            ++dopo;
        const int n = prima + dopo + 1;
        t += n * n;
    }
    return t;
}

// Adds black cells until `g` holds `quante`, each where it cuts the longest runs most, with some
// chance in the choice; only in the cells of `dove` when given. Returns how many it holds.
int aggiungiNere(const Piano& p, Schema& g, int nere, int quante, std::mt19937_64& caso,
                 const std::vector<bool>* dove) {
    std::uniform_real_distribution<double> rumore(0.6, 1.4);
    while (nere < quante) {
        const Corse k(p, g);
        int migliore = -1;
        double meglio = 0;
        for (int c = 0; c < p.celle; ++c) {
            if ((dove && !(*dove)[static_cast<std::size_t>(c)]) || !p.anneribile(g, c)) continue;
            if (nere + quanteInsieme(p, c) > quante) continue;
            double v = taglio(p, k, c);
            if (p.simmetria && p.gemella(c) != c) v += taglio(p, k, p.gemella(c));
            v *= rumore(caso);
            if (migliore < 0 || v > meglio) {
                migliore = c;
                meglio = v;
            }
        }
        if (migliore < 0) break;
        annerisci(p, g, migliore);
        nere += quanteInsieme(p, migliore);
    }
    return nere;
}

// Empties the search's own cells on the runs through `celle`, then, `giri` times, on the runs
// across the cells emptied. Returns the cells emptied.
std::vector<bool> svuota(const Piano& p, Schema& g, const std::vector<int>& celle, int giri) {
    const Corse k(p, g);
    std::vector<bool> preso(static_cast<std::size_t>(p.celle), false);
    std::vector<int> fronte = celle;
    for (const int c : celle)
        preso[static_cast<std::size_t>(c)] = true;
    for (int giro = 0; giro <= giri && !fronte.empty(); ++giro) {
        std::vector<int> dopo;
        for (const int c : fronte)
            for (int v = 0; v < 2; ++v)
                k.perCelle(p, c, v, [&](int x) {
                    if (preso[static_cast<std::size_t>(x)] || !p.mie(x)) return;
                    preso[static_cast<std::size_t>(x)] = true;
                    dopo.push_back(x);
                });
        fronte = std::move(dopo);
    }
    for (int c = 0; c < p.celle; ++c)
        if (preso[static_cast<std::size_t>(c)] && p.mie(c)) p.scrivi(g, c, Schema::vuota);
    return preso;
}

} // namespace selvra::schema_libero
