// The typing cursor's step.
#include "grid/Cursore.h"

#include <cmath>

namespace selvra {

namespace {

// A coordinate past either edge comes back at the other one.
int rientra(int v, int n) {
    if (v >= n) v = 0;
    if (v < 0) v = n - 1;
    return v;
}

} // namespace

Passo passoCursore(int riga, int colonna, int dRiga, int dColonna, int nRighe, int nColonne) {
    Passo p{riga + dRiga, colonna + dColonna, false};
    // The coordinate that moves, and the other one, which a wrap carries one step on.
    const bool giu = dRiga != 0;
    int& lungo = giu ? p.riga : p.colonna;
    int& altro = giu ? p.colonna : p.riga;
    const int d = giu ? dRiga : dColonna;
    const int n = giu ? nRighe : nColonne;
    if ((d > 0 && lungo == n) || (d < 0 && lungo < 0)) {
        lungo = d > 0 ? 0 : n - 1;
        altro += d > 0 ? 1 : -1;
        p.giro = true;
    }
    p.riga = rientra(p.riga, nRighe);
    p.colonna = rientra(p.colonna, nColonne);
    return p;
}

int cellaSotto(double posizione, int celle) {
    const int v = static_cast<int>(std::floor(posizione));
    return v < 0 ? 0 : (v > celle - 1 ? celle - 1 : v);
}

} // namespace selvra
