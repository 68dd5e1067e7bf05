/*
 * Keeps track of the letters each empty cell of a changing grid can take, by running a `Rete`
 * network without the slots found blocked. The constructor calls calcola(), which rebuilds the
 * network until it settles; cambia() narrows the current one when it can and otherwise calls
 * calcola() again. The queries read `rete_`, `bloccati_` and `griglia_`, which therefore have to
 * change together.
 */
#include "fill/Lettere.h"

namespace selvra {

namespace {

bool eVuota(char b) {
    return b == Schema::vuota || b == ' ';
}

} // namespace

Lettere::Lettere(const Lessico& lessico, const Schema& griglia) : lessico_(lessico), griglia_(griglia) {
    calcola();
}

void Lettere::calcola() {
    // Stopping at the first slot that runs out names it as the fill does.
    rete_ = std::make_unique<Rete>(lessico_, griglia_, true);
    const std::size_t n = rete_->spazi().size();
    bloccati_.assign(n, false);
    soloScritte_ = true;
    bool nuovi = false;
    // These counts precede any propagation, so a zero comes from written letters and from words
    // written whole elsewhere, not from crossings: `soloScritte_` stays true.
    for (std::size_t s = 0; s < n; ++s)
        if (rete_->conta(static_cast<int>(s)) == 0) bloccati_[s] = nuovi = true;
    for (;;) {
        if (nuovi) {
            std::vector<bool> attivi(n);
            for (std::size_t s = 0; s < n; ++s)
                attivi[s] = !bloccati_[s];
            rete_ = std::make_unique<Rete>(lessico_, griglia_, true, attivi);
        }
        if (rete_->propaga()) return;
        // Each round leaves out one more slot, so the rounds end.
        const int s = rete_->esaurito();
        // Blocking the same slot twice would rebuild an identical network without end, so the loop
        // gives up instead.
        if (s < 0 || bloccati_[static_cast<std::size_t>(s)]) return;
        bloccati_[static_cast<std::size_t>(s)] = nuovi = true;
        soloScritte_ = false;
    }
}

bool Lettere::vuota(int r, int c) const {
    return r >= 0 && c >= 0 && r < griglia_.nRighe && c < griglia_.nColonne && eVuota(griglia_.cella(r, c));
}

std::uint32_t Lettere::possibili(int r, int c) const {
    return vuota(r, c) && !bloccata(r, c) ? rete_->maschera(r * griglia_.nColonne + c) : 0;
}

std::vector<int> Lettere::bloccati() const {
    std::vector<int> b;
    for (std::size_t s = 0; s < bloccati_.size(); ++s)
        if (bloccati_[s]) b.push_back(static_cast<int>(s));
    return b;
}

bool Lettere::bloccata(int r, int c) const {
    if (r < 0 || c < 0 || r >= griglia_.nRighe || c >= griglia_.nColonne) return false;
    // -1 marks a direction in which the cell belongs to no slot.
    for (const int s : rete_->attraverso(r * griglia_.nColonne + c))
        if (s >= 0 && bloccati_[static_cast<std::size_t>(s)]) return true;
    return false;
}

void Lettere::cambia(int r, int c, char carattere) {
    if (r < 0 || c < 0 || r >= griglia_.nRighe || c >= griglia_.nColonne) return;
    const char prima = griglia_.cella(r, c);
    griglia_.scrivi(r, c, carattere);
    if (soloScritte_ && eVuota(prima) && !eVuota(carattere) && !Schema::eNera(carattere)) {
        const auto x = Lessico::codice(static_cast<unsigned char>(carattere));
        // A byte that stands for no letter goes in as -1, which leaves the cell's active slots
        // without words and so leads to calcola() below.
        rete_->scrivi(r * griglia_.nColonne + c, x ? *x : -1);
        // A slot that runs out now is newly blocked: the fixed point is no longer this one.
        if (rete_->esaurito() >= 0) calcola();
    } else if (prima != carattere) {
        calcola();
    }
}

std::string Lettere::testo(std::uint32_t m) {
    std::string t;
    for (int x = 0; x < Lessico::lettere; ++x)
        if (m >> x & 1) t += static_cast<char>('A' + x);
    return t.empty() ? "-" : t;
}

} // namespace selvra
