#include "fill/Credenze.h"

#include "fill/Rete.h"

#include <algorithm>
#include <bit>
#include <span>

namespace selvra {

namespace {

// No letter of a cell's own is ever quite ruled out by a message: the estimates are rough,
// and a zero would stay zero through every product after.
constexpr float minimo = 1e-6f;
// Words read per slot and round: a slot with more is read a block in every few, evenly over its
// list. Where slots have tens of thousands of words, a few thousand tell the letters' shares as
// well, and a round costs a tenth.
constexpr int lettePerSpazio = 4096;

// Scaled so that the largest share of a letter of `lettere` is 1.
void normalizza(std::array<float, Lessico::lettere>& m, std::uint32_t lettere) {
    float massimo = 0;
    for (std::size_t x = 0; x < m.size(); ++x)
        if (lettere >> x & 1) massimo = std::max(massimo, m[x]);
    for (std::size_t x = 0; x < m.size(); ++x)
        m[x] = lettere >> x & 1 ? std::max(massimo > 0 ? m[x] / massimo : 1.0f, minimo) : 0;
}

} // namespace

Credenze::Credenze(const Rete& rete) : rete_(rete) {
    std::size_t n = 0;
    for (const Spazio& sp : rete_.spazi()) {
        inizio_.push_back(n);
        n += static_cast<std::size_t>(sp.lunghezza());
    }
    Messaggio uno;
    uno.fill(1);
    messaggi_.assign(n, uno);
}

Credenze::Messaggio Credenze::entrante(int cella, int verso) const {
    Messaggio m;
    const int t = rete_.attraverso(cella)[static_cast<std::size_t>(verso)];
    if (t >= 0 && rete_.attivo(t))
        m = messaggi_[inizio_[static_cast<std::size_t>(t)] +
                      static_cast<std::size_t>(rete_.posizione(cella, verso))];
    else
        m.fill(1);
    normalizza(m, rete_.maschera(cella));
    return m;
}

void Credenze::aggiorna(int giri) {
    const auto& spazi = rete_.spazi();
    for (int giro = 0; giro < giri; ++giro) {
        nuovi_ = messaggi_;
        for (std::size_t s = 0; s < spazi.size(); ++s) {
            const int si = static_cast<int>(s);
            if (!rete_.attivo(si)) continue;
            const Spazio& sp = spazi[s];
            const Lessico::Gruppo& g = rete_.gruppo(si);
            // Only the cells with a choice left weigh: the others agree with every candidate.
            // Per open cell (j), its place in the slot and what its crossing slot tells it.
            std::array<int, Lessico::massimaLunghezza> aperte{};
            int na = 0;
            for (int p = 0; p < sp.lunghezza(); ++p) {
                const int c = sp.caselle[static_cast<std::size_t>(p)];
                const std::uint32_t m = rete_.maschera(c);
                if ((m & (m - 1)) == 0) continue;
                const auto j = static_cast<std::size_t>(na++);
                aperte[j] = p;
                const Messaggio d = entrante(c, !sp.verticale);
                std::copy(d.begin(), d.end(), dentro_[j].begin());
                somme_[0][j] = {};
                somme_[1][j] = {};
            }
            if (na == 0) continue;
            // Each word weighs the product of its letters' messages; a letter's new share at a
            // cell is the weight of the words with it there, less that cell's own message. Two
            // running products, and two sets of sums taking the words in turn, keep apart the
            // chains of dependent steps the processor would otherwise wait on (the words come
            // in order, and neighbours share their letters).
            const std::uint64_t* b = rete_.candidati(si);
            const std::span<const int> vivi = rete_.vivi(si);
            const std::size_t passo = std::max(1, rete_.conta(si) / lettePerSpazio);
            const std::uint8_t* testo = g.testo.data();
            const auto lunghezza = static_cast<std::size_t>(sp.lunghezza());
            std::size_t turno = 0;
            for (std::size_t i = 0; i < vivi.size(); i += passo) {
                const int k = vivi[i];
                for (std::uint64_t v = b[k]; v; v &= v - 1) {
                    const std::uint8_t* t =
                        testo + static_cast<std::size_t>(k * 64 + std::countr_zero(v)) * lunghezza;
                    double uno = 1, due = 1;
                    std::size_t j = 0;
                    for (; j + 1 < static_cast<std::size_t>(na); j += 2) {
                        uno *= dentro_[j][t[aperte[j]]];
                        due *= dentro_[j + 1][t[aperte[j + 1]]];
                    }
                    if (j < static_cast<std::size_t>(na)) uno *= dentro_[j][t[aperte[j]]];
                    const double peso = uno * due;
                    auto& somme = somme_[turno];
                    turno ^= 1;
                    for (j = 0; j < static_cast<std::size_t>(na); ++j)
                        somme[j][t[aperte[j]]] += peso;
                }
            }
            for (std::size_t j = 0; j < static_cast<std::size_t>(na); ++j) {
                const auto p = static_cast<std::size_t>(aperte[j]);
                const std::uint32_t lettere = rete_.maschera(sp.caselle[p]);
                Messaggio nuovo;
                for (std::size_t x = 0; x < nuovo.size(); ++x)
                    nuovo[x] = dentro_[j][x] > 0
                                   ? static_cast<float>((somme_[0][j][x] + somme_[1][j][x]) / dentro_[j][x])
                                   : 0;
                normalizza(nuovo, lettere);
                // Half the old message: rounds that swing back and forth settle.
                Messaggio vecchio = messaggi_[inizio_[s] + p];
                normalizza(vecchio, lettere);
                Messaggio& m = nuovi_[inizio_[s] + p];
                for (std::size_t x = 0; x < m.size(); ++x)
                    m[x] = 0.5f * vecchio[x] + 0.5f * nuovo[x];
            }
        }
        messaggi_.swap(nuovi_);
    }
}

std::array<double, Lessico::lettere> Credenze::stima(int cella) const {
    std::array<double, Lessico::lettere> q{};
    const Messaggio a = entrante(cella, 0), d = entrante(cella, 1);
    double somma = 0;
    for (std::size_t x = 0; x < q.size(); ++x)
        somma += q[x] = static_cast<double>(a[x]) * static_cast<double>(d[x]);
    if (somma > 0)
        for (double& v : q)
            v /= somma;
    return q;
}

} // namespace selvra
