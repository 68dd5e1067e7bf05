#include "fill/Lettere.h"

namespace selvra {

namespace {

bool eVuota(char b) {
    return b == Schema::vuota || b == ' ';
}

} // namespace

Lettere::Lettere(const Lessico& lessico, const Schema& griglia)
    : lessico_(lessico), griglia_(griglia), rete_(std::make_unique<Rete>(lessico, griglia, false)) {
    rete_->propaga();
}

bool Lettere::vuota(int r, int c) const {
    return r >= 0 && c >= 0 && r < griglia_.nRighe && c < griglia_.nColonne && eVuota(griglia_.cella(r, c));
}

std::uint32_t Lettere::possibili(int r, int c) const {
    return vuota(r, c) ? rete_->maschera(r * griglia_.nColonne + c) : 0;
}

std::vector<int> Lettere::bloccati() const {
    std::vector<int> b;
    for (int s = 0; s < static_cast<int>(rete_->spazi().size()); ++s)
        if (rete_->conta(s) == 0) b.push_back(s);
    return b;
}

void Lettere::cambia(int r, int c, char carattere) {
    if (r < 0 || c < 0 || r >= griglia_.nRighe || c >= griglia_.nColonne) return;
    const char prima = griglia_.cella(r, c);
    griglia_.scrivi(r, c, carattere);
    if (eVuota(prima) && !eVuota(carattere) && !Schema::eNera(carattere)) {
        const auto x = Lessico::codice(static_cast<unsigned char>(carattere));
        rete_->scrivi(r * griglia_.nColonne + c, x ? *x : -1);
    } else if (prima != carattere) {
        rete_ = std::make_unique<Rete>(lessico_, griglia_, false);
        rete_->propaga();
    }
}

std::string Lettere::testo(std::uint32_t m) {
    std::string t;
    for (int x = 0; x < Lessico::lettere; ++x)
        if (m >> x & 1) t += static_cast<char>('A' + x);
    return t.empty() ? "-" : t;
}

} // namespace selvra
