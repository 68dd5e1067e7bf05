#pragma once

#include "grid/Schema.h"

#include <cstdlib>
#include <vector>

namespace selvra::schema_libero {

// What the free grid's search knows of the layout it decides: its cells, their runs and the
// rules of where a black cell may go (see SchemaLibero.h).

inline bool vuota(char b) {
    return b == Schema::vuota || b == ' ';
}

// The grid as the search sees it: which cells are its own to decide (empty in the setter's
// grid), and the rules of the layout.
struct Piano {
    int righe = 0, colonne = 0, celle = 0;
    std::vector<bool> mia;
    bool affiancate = false, simmetria = false;

    int gemella(int c) const { return celle - 1 - c; }
    char cella(const Schema& g, int c) const { return g.cella(c / colonne, c % colonne); }
    bool nera(const Schema& g, int c) const { return Schema::eNera(cella(g, c)); }
    void scrivi(Schema& g, int c, char b) const { g.scrivi(c / colonne, c % colonne, b); }
    bool mie(int c) const { return mia[static_cast<std::size_t>(c)]; }

    bool vicinaNera(const Schema& g, int c) const {
        const int r = c / colonne, k = c % colonne;
        return (r > 0 && nera(g, c - colonne)) || (r + 1 < righe && nera(g, c + colonne)) ||
               (k > 0 && nera(g, c - 1)) || (k + 1 < colonne && nera(g, c + 1));
    }
    bool accanto(int a, int b) const {
        const int ra = a / colonne, ka = a % colonne, rb = b / colonne, kb = b % colonne;
        return std::abs(ra - rb) + std::abs(ka - kb) == 1;
    }
    // An empty cell of the search's own that may turn black (its mirror too, with symmetry).
    bool anneribile(const Schema& g, int c) const {
        if (!mie(c) || !vuota(cella(g, c))) return false;
        if (!affiancate && vicinaNera(g, c)) return false;
        if (!simmetria || gemella(c) == c) return true;
        const int d = gemella(c);
        return mie(d) && vuota(cella(g, d)) && (affiancate || (!vicinaNera(g, d) && !accanto(c, d)));
    }
    // The black cells the search placed and may take out: one per mirrored pair.
    std::vector<int> togliibili(const Schema& g) const {
        std::vector<int> v;
        for (int c = 0; c < celle; ++c)
            if (mie(c) && nera(g, c) && (!simmetria || c <= gemella(c))) v.push_back(c);
        return v;
    }
    int contaNere(const Schema& g) const {
        int n = 0;
        for (int c = 0; c < celle; ++c)
            n += nera(g, c);
        return n;
    }
};

// Per white cell, the run across and the run down through it: first cell and length.
struct Corse {
    std::vector<int> inizio[2], lunghezza[2];

    Corse(const Piano& p, const Schema& g) {
        for (int v = 0; v < 2; ++v) {
            inizio[v].assign(static_cast<std::size_t>(p.celle), -1);
            lunghezza[v].assign(static_cast<std::size_t>(p.celle), 0);
        }
        const int passo[2] = {1, p.colonne};
        for (int v = 0; v < 2; ++v) {
            const int linee = v == 0 ? p.righe : p.colonne, lungo = v == 0 ? p.colonne : p.righe;
            for (int l = 0; l < linee; ++l) {
                const int base = v == 0 ? l * p.colonne : l;
                for (int i = 0; i < lungo;) {
                    if (p.nera(g, base + i * passo[v])) {
                        ++i;
                        continue;
                    }
                    int j = i;
                    while (j < lungo && !p.nera(g, base + j * passo[v]))
                        ++j;
                    for (int x = i; x < j; ++x) {
                        inizio[v][static_cast<std::size_t>(base + x * passo[v])] = base + i * passo[v];
                        lunghezza[v][static_cast<std::size_t>(base + x * passo[v])] = j - i;
                    }
                    i = j;
                }
            }
        }
    }
    // The cells of the run through c (v = 0 across, 1 down).
    template <class F> void perCelle(const Piano& p, int c, int v, F&& fai) const {
        const int da = inizio[v][static_cast<std::size_t>(c)], n = lunghezza[v][static_cast<std::size_t>(c)];
        const int passo = v == 0 ? 1 : p.colonne;
        for (int i = 0; i < n; ++i)
            fai(da + i * passo);
    }
};

} // namespace selvra::schema_libero
