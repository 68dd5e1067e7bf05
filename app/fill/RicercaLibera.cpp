#include "fill/RicercaLibera.h"

#include "fill/NereLibere.h"
#include "fill/ParoleLibere.h"
#include "fill/Valutazione.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace selvra::schema_libero {

using Esito = Riempitore::Esito;
using std::chrono::milliseconds;

double media(const Lessico& lessico, const Schema& g) {
    return Valutazione::di(lessico, g, 0).media;
}

Riempitore::Risultato riempi(const Ambito& a, Lavagna& s, const Schema& g, milliseconds tempo,
                             std::uint64_t seme) {
    Riempitore::Opzioni o;
    const auto resta = std::chrono::duration_cast<milliseconds>(a.scadenza - Orologio::now());
    o.tempo = std::max(milliseconds(1), std::min(tempo, resta));
    o.seme = seme;
    o.ferma = [&s] { return s.basta.load(std::memory_order_relaxed); };
    o.miglioramento = milliseconds(0);
    o.qualita = s.qualita.load();
    o.stesseRadici = a.stesseRadici;
    return Riempitore::riempi(a.lessico, g, o);
}

// The first two go as they always did (the second restarts); the others each differ in more
// ways: more chance in the choice, longer small fills, or both, with or without restarts, and
// once there are more than two, every search weighs the failures of all.
ModoLibero modoLibero(int indice, int fili) {
    ModoLibero m;
    m.riparte = indice == 1;
    m.condivise = fili > 2;
    switch (indice < 2 ? -1 : (indice - 2) % 4) {
    case 0:
        m = {true, 0.5, 1, true};
        break;
    case 1:
        m = {false, 0.3, 2, true};
        break;
    case 2:
        m = {true, 0.6, 2, true};
        break;
    case 3:
        m = {false, 0.45, 1, true};
        break;
    default:
        break;
    }
    return m;
}

void cerca(const Ambito& a, Lavagna& s, std::uint64_t seme, const ModoLibero& modo) {
    const bool riparte = modo.riparte;
    const Piano& p = a.piano;
    std::mt19937_64 caso(seme);
    std::uint64_t semi = seme * 0x9E3779B97F4A7C15ull;
    const milliseconds primo(std::clamp(p.celle * 4, 200, 4000));
    const auto stallo =
        std::max<Orologio::duration>(std::chrono::seconds(8), (a.parole - Orologio::now()) / 4);
    // The restart's clock runs while neither the best grid nor, once started again, this
    // search's own loses a black cell: a new descent is not cut short while it goes down.
    auto discesa = Orologio::now();
    int piuBasse = a.massime + 1, proprie = a.massime + 1;
    bool daCapo = false;

    auto pubblica = [&](const Schema& g, int nere) {
        s.offri(g, nere, media(a.lessico, g), s.qualita.load());
    };

    Schema corrente;
    int nere = 0;
    // The best grid found so far, or a first one of its own when starting again (until the
    // words' turn).
    auto primaGriglia = [&] {
        milliseconds tempo = primo;
        while (!s.basta) {
            if (s.versione() > 0 && (!daCapo || Orologio::now() >= a.parole)) {
                const auto m = s.migliore();
                corrente = m.griglia;
                nere = m.nere;
                return true;
            }
            Schema g = a.base;
            const int n = aggiungiNere(p, g, a.minime, a.massime, caso);
            const auto r = riempi(a, s, g, tempo, ++semi);
            if (r.esito == Esito::Riempito) {
                corrente = r.griglia;
                nere = n;
                pubblica(corrente, nere);
                return true;
            }
            tempo = std::min(tempo * 3 / 2, milliseconds(20000));
        }
        return false;
    };
    bool ho = primaGriglia();

    std::vector<bool> provata(static_cast<std::size_t>(p.celle), false);
    int livello = 0, scosse = 0;
    const milliseconds perLivello[] = {milliseconds(150) * modo.scala, milliseconds(300) * modo.scala,
                                       milliseconds(700) * modo.scala};
    std::uniform_real_distribution<double> rumore(1 - modo.rumore, 1 + modo.rumore);
    while (ho && !s.basta) {
        if (Orologio::now() >= a.parole) {
            miglioraParole(a, s, caso, semi);
            break;
        }
        const auto m = s.migliore();
        if (m.nere < piuBasse || (daCapo && nere < proprie)) {
            piuBasse = std::min(piuBasse, m.nere);
            proprie = nere;
            discesa = Orologio::now();
        }
        if (riparte && Orologio::now() - discesa >= stallo) {
            daCapo = true;
            discesa = Orologio::now();
            ho = primaGriglia();
            proprie = nere;
            std::fill(provata.begin(), provata.end(), false);
            livello = 0;
            scosse = 0;
            continue;
        }
        if (daCapo && nere <= m.nere) daCapo = false;
        // Another search got further: go on from its grid.
        if (!daCapo && (m.nere <= nere - 2 || (m.nere < nere && scosse >= 3))) {
            corrente = m.griglia;
            nere = m.nere;
            std::fill(provata.begin(), provata.end(), false);
            livello = 0;
            scosse = 0;
        }
        const std::vector<int> tutte = p.togliibili(corrente);
        if (tutte.empty()) { // no black cell of its own left to take out: the words' turn
            miglioraParole(a, s, caso, semi);
            break;
        }
        int scelta = -1;
        double meglio = 0;
        for (const int c : tutte) {
            if (provata[static_cast<std::size_t>(c)]) continue;
            double v = unione(p, corrente, c);
            if (p.simmetria && p.gemella(c) != c) v += unione(p, corrente, p.gemella(c));
            v *= rumore(caso);
            // A cell that failed often, in any search, is tried later (not never: the grid
            // around it changes).
            if (modo.condivise) v *= 1 + 0.2 * std::log1p(s.fallite(c));
            if (scelta < 0 || v < meglio) {
                scelta = c;
                meglio = v;
            }
        }
        if (scelta >= 0) {
            provata[static_cast<std::size_t>(scelta)] = true;
            Schema h = corrente;
            std::vector<int> via{scelta};
            if (p.simmetria && p.gemella(scelta) != scelta) via.push_back(p.gemella(scelta));
            for (const int c : via)
                p.scrivi(h, c, Schema::vuota);
            svuota(p, h, via, livello);
            const auto r = riempi(a, s, h, perLivello[livello], ++semi);
            if (r.esito != Esito::Riempito) s.fallita(scelta);
            if (r.esito == Esito::Riempito) {
                corrente = r.griglia;
                nere -= static_cast<int>(via.size());
                std::fill(provata.begin(), provata.end(), false);
                livello = 0;
                scosse = 0;
                pubblica(corrente, nere);
            }
            continue;
        }
        std::fill(provata.begin(), provata.end(), false);
        if (livello < 2) {
            ++livello;
            continue;
        }
        // No black cell will go: move one instead, elsewhere in the area it empties.
        livello = 0;
        ++scosse;
        const int c = tutte[std::uniform_int_distribution<std::size_t>(0, tutte.size() - 1)(caso)];
        Schema h = corrente;
        std::vector<int> via{c};
        if (p.simmetria && p.gemella(c) != c) via.push_back(p.gemella(c));
        for (const int x : via)
            p.scrivi(h, x, Schema::vuota);
        std::vector<bool> dove = svuota(p, h, via, 1);
        for (const int x : via)
            dove[static_cast<std::size_t>(x)] = false;
        const int prima = nere - static_cast<int>(via.size());
        if (aggiungiNere(p, h, prima, nere, caso, &dove) != nere) continue;
        const auto r = riempi(a, s, h, perLivello[1], ++semi);
        if (r.esito == Esito::Riempito) {
            corrente = r.griglia;
            pubblica(corrente, nere);
        }
    }
}

} // namespace selvra::schema_libero
