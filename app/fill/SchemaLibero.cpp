/*
 * Puts black cells into the empty cells of a grid and has `Riempitore` fill the rest. `componi`
 * first sorts the cells into those the setter fixed and those the search may use, and turns the
 * allowed share into a count. With few free cells, or no black cell to spare, `tutteLeForme` tries
 * each layout in turn and can prove that none works. Otherwise several threads run
 * `schema_libero::cerca` on one shared board, while the calling thread watches the clock, passes
 * on stops, lowers the least score and reports progress. The threads must be joined before the
 * final best grid is read.
 */
#include "fill/SchemaLibero.h"

#include "fill/LavagnaLibera.h"
#include "fill/PianoLibero.h"
#include "fill/RicercaLibera.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace selvra {

namespace {

using schema_libero::Ambito;
using schema_libero::Lavagna;
using schema_libero::Orologio;
using schema_libero::Piano;
using schema_libero::vuota;
using std::chrono::milliseconds;
using Esito = Riempitore::Esito;

// The next set of k indices out of n in increasing order; false after the last.
bool prossima(std::vector<int>& scelte, int n) {
    // With n = 5, {0, 3, 4} becomes {1, 2, 3}: the last two indices already stand at their highest
    // places, so the first one moves up and the others follow right after it.
    const int k = static_cast<int>(scelte.size());
    int i = k - 1;
    while (i >= 0 && scelte[static_cast<std::size_t>(i)] == n - k + i)
        --i;
    // An empty set ends here at once, so the layout with no added black cell is tried exactly
    // once.
    if (i < 0) return false;
    ++scelte[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
        scelte[static_cast<std::size_t>(j)] = scelte[static_cast<std::size_t>(j - 1)] + 1;
    return true;
}

// Every layout within the share, fewest black cells first: for grids with few cells of their own.
SchemaLibero::Risultato tutteLeForme(const Ambito& a, const SchemaLibero::Opzioni& opzioni, int qualita,
                                     bool& provato) {
    const Piano& p = a.piano;
    std::vector<int> mie;
    for (int c = 0; c < p.celle; ++c)
        if (p.mie(c)) mie.push_back(c);
    const int n = static_cast<int>(mie.size());
    SchemaLibero::Risultato migliore;
    double meglio = -1;
    provato = true;
    // A fill at one k ends the search after that k: fewer black cells come before better words,
    // and the average score only decides among layouts of equal k.
    for (int k = 0; a.minime + k <= a.massime && k <= n && meglio < 0; ++k) {
        // The layouts of k black cells among the search's own, as the first k of `scelte`
        // indices in increasing order, one after the other.
        std::vector<int> scelte(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i)
            scelte[static_cast<std::size_t>(i)] = i;
        for (bool altra = true; altra; altra = prossima(scelte, n)) {
            // A stop leaves layouts untried, so nothing is proved, yet a grid found earlier in
            // this round is still returned.
            if (Orologio::now() >= a.scadenza || (opzioni.ferma && opzioni.ferma())) {
                provato = false;
                return migliore;
            }
            Schema g = a.base;
            bool buona = true;
            for (const int i : scelte)
                p.scrivi(g, mie[static_cast<std::size_t>(i)], Schema::nera);
            // The checks wait until all k cells are written, so that two new cells that mirror or
            // touch each other are seen together. They come before the fill because the fill is
            // the costly step.
            for (const int i : scelte) {
                const int c = mie[static_cast<std::size_t>(i)];
                buona = buona && (!p.simmetria || p.nera(g, p.gemella(c))) &&
                        (opzioni.affiancate || !p.vicinaNera(g, c));
            }
            if (!buona) continue;
            Riempitore::Opzioni o;
            o.tempo = std::max(milliseconds(1),
                               std::chrono::duration_cast<milliseconds>(a.scadenza - Orologio::now()));
            o.seme = opzioni.seme;
            o.ferma = opzioni.ferma;
            o.qualita = qualita;
            o.stesseRadici = a.stesseRadici;
            const auto r = Riempitore::riempi(a.lessico, g, o);
            // A fill that ran out of time says nothing about its layout, so the proof is lost;
            // `Impossibile` rules out just this layout and the loop goes on.
            if (r.esito == Esito::TempoScaduto) {
                provato = false;
                return migliore;
            }
            if (r.esito != Esito::Riempito) continue;
            const double m = schema_libero::media(a.lessico, r.griglia);
            if (m > meglio) {
                meglio = m;
                migliore.esito = Esito::Riempito;
                migliore.griglia = r.griglia;
                migliore.nere = a.minime + k;
            }
        }
    }
    return migliore;
}

// Grids with at most this many cells of their own are searched whole.
constexpr int pocheCelle = 14;

} // namespace

SchemaLibero::Risultato SchemaLibero::componi(const Lessico& lessico, const Schema& griglia,
                                              const Opzioni& opzioni) {
    const auto inizio = Orologio::now();
    Risultato risultato;
    risultato.griglia = griglia;
    Piano p;
    p.righe = griglia.nRighe;
    p.colonne = griglia.nColonne;
    p.celle = std::max(p.righe * p.colonne, 0);
    p.affiancate = opzioni.affiancate;
    p.simmetria = opzioni.simmetria;
    if (p.celle == 0) return risultato;
    p.mia.assign(static_cast<std::size_t>(p.celle), false);
    Schema base = griglia;
    // The cells empty in the input are the only ones that may become black; letters and black
    // cells already there stay.
    for (int c = 0; c < p.celle; ++c)
        p.mia[static_cast<std::size_t>(c)] = vuota(p.cella(griglia, c));
    if (p.simmetria)
        for (int c = 0; c < p.celle; ++c) {
            if (!p.nera(griglia, c)) continue;
            // Each black cell of the setter forces its mirror: an empty one turns black and leaves
            // the free cells, while a letter there makes the symmetry impossible.
            const int d = p.gemella(c);
            if (p.nera(base, d)) continue;
            if (!p.mie(d)) {
                risultato.esito = Esito::Impossibile;
                return risultato;
            }
            p.scrivi(base, d, Schema::nera);
            p.mia[static_cast<std::size_t>(d)] = false;
        }
    const int minime = p.contaNere(base);
    // The small addition guards against rounding: 0.29 * 100 comes out just under 29 in floating
    // point and would be cut to 28.
    const int massime = static_cast<int>(std::floor(std::clamp(opzioni.nere, 0.0, 1.0) * p.celle + 1e-9));
    if (minime > massime) {
        risultato.esito = Esito::Impossibile;
        return risultato;
    }
    const auto scadenza = inizio + opzioni.tempo;
    auto chiudi = [&](const Schema& g, int nere, bool ripiego) {
        risultato.esito = Esito::Riempito;
        risultato.griglia = g;
        risultato.nere = nere;
        risultato.quota = static_cast<double>(nere) / p.celle;
        risultato.ripiego = ripiego;
        if (opzioni.progresso) opzioni.progresso(risultato.quota);
        return risultato;
    };

    // The least scores tried in turn: with the fallback, the preferred one, the asked one, none.
    const int qualita = opzioni.qualita;
    // With the fallback, a preferred score of 30 and an asked one of 20 give 30, 20, 0; without it
    // only 20 is tried.
    std::vector<int> gradini{qualita};
    if (opzioni.ripiego) {
        if (opzioni.preferita > qualita) gradini.insert(gradini.begin(), opzioni.preferita);
        if (qualita > 0) gradini.push_back(0);
    }
    // When the forced black cells already use up the share, the one layout left is the grid as it
    // stands, so a single fill settles it.
    if (std::count(p.mia.begin(), p.mia.end(), true) <= pocheCelle || massime == minime) {
        const Ambito a{lessico, p, base, minime, massime, scadenza, scadenza, opzioni.stesseRadici};
        bool provato = true;
        // The next score is tried only once the one before is proved impossible; a round cut short
        // ends the loop with no verdict.
        for (std::size_t i = 0; i < gradini.size() && provato; ++i) {
            const auto r = tutteLeForme(a, opzioni, gradini[i], provato);
            if (r.esito == Esito::Riempito) return chiudi(r.griglia, r.nere, gradini[i] < qualita);
        }
        if (provato) risultato.esito = Esito::Impossibile;
        return risultato;
    }

    Lavagna s(p.celle);
    s.qualita = gradini.front();
    // The last part of the time goes to the words.
    const Ambito a{
        lessico, p, base, minime, massime, scadenza, inizio + opzioni.tempo * 17 / 20, opzioni.stesseRadici};
    // The searches end at 17/20 of the time, 51 of 60 seconds, and leave the rest to the words.
    // `attivi` lets the loop below see when every thread is done without blocking in a join.
    const int fili = std::max(opzioni.fili, 1);
    std::atomic<int> attivi{fili};
    std::vector<std::thread> ricerche;
    for (int i = 0; i < fili; ++i)
        ricerche.emplace_back([&, i] {
            schema_libero::cerca(a, s,
                                 opzioni.seme * 2654435761u + static_cast<std::uint64_t>(i) * 0x51ED27u + 1,
                                 schema_libero::modoLibero(i, fili));
            --attivi;
        });
    long vista = 0;
    std::size_t gradino = 0;
    while (attivi > 0) {
        std::this_thread::sleep_for(milliseconds(5));
        // Stop and progress callbacks run only here, on the calling thread; the searches learn of
        // a stop through `basta`.
        if (Orologio::now() >= scadenza || (opzioni.ferma && opzioni.ferma())) s.basta = true;
        // While no grid is found, each least score has its third of the time.
        if (gradino + 1 < gradini.size() && s.versione() == 0 &&
            Orologio::now() >= inizio + opzioni.tempo * static_cast<int>(gradino + 1) / 3)
            s.qualita = gradini[++gradino];
        // Several grids found between two looks are reported once, with the best of them.
        if (const long v = s.versione(); v != vista) {
            vista = v;
            if (opzioni.progresso) opzioni.progresso(static_cast<double>(s.migliore().nere) / p.celle);
        }
    }
    for (std::thread& t : ricerche)
        t.join();
    const auto m = s.migliore();
    // Version 0 means that no grid was found: the result keeps the input grid and `TempoScaduto`,
    // since these searches prove nothing.
    if (m.versione == 0) return risultato;
    risultato.esito = Esito::Riempito;
    risultato.griglia = m.griglia;
    risultato.nere = m.nere;
    risultato.quota = static_cast<double>(m.nere) / p.celle;
    // The grid carries the least score it was made under, which may differ from the board's
    // current one.
    risultato.ripiego = m.qualita < qualita;
    return risultato;
}

} // namespace selvra
