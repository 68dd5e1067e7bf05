/*
 * Finds where one more black cell, or a mirrored pair, makes a grid fillable. The cells where a
 * fill fails most, given by the caller or taken from a first failed fill, are put ahead of the
 * others as candidates. `ammesse` drops those that would spoil the grid's shape, and several
 * threads then take the remaining ones in order and try a short fill of each. The calling thread
 * works too and is the only one to ask the caller's stop, which reaches the others through a
 * shared flag. Successes are gathered under a lock and sorted by average score at the end.
 */
#include "fill/SuggerimentoNere.h"

#include "fill/Valutazione.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace selvra {

namespace {

using Orologio = std::chrono::steady_clock;
using Cella = SuggerimentoNere::Cella;

bool vuota(char b) {
    return b == Schema::vuota || b == ' ';
}

// The runs of white cells across and down, as their lengths.
struct Corse {
    int uniche = 0;      // runs of one cell with a longer run the other way
    int isolate = 0;     // white cells in no run of two or more
    bool vicine = false; // two black cells side by side
};

Corse corse(const Schema& g) {
    // Outside the grid counts as black, so the walks in `lunga` end at the border without a check
    // of their own.
    const int R = g.nRighe, C = g.nColonne;
    auto nera = [&](int r, int c) {
        return r < 0 || c < 0 || r >= R || c >= C || Schema::eNera(g.cella(r, c));
    };
    auto lunga = [&](int r, int c, int dr, int dc) {
        int n = 1;
        for (int k = 1; !nera(r + k * dr, c + k * dc); ++k)
            ++n;
        for (int k = 1; !nera(r - k * dr, c - k * dc); ++k)
            ++n;
        return n;
    };
    Corse x;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            if (nera(r, c)) {
                // Looking only right and down meets each pair once. The bounds are checked first
                // because `nera` is true past the border, and a black cell on the right or bottom
                // edge would otherwise seem to have a neighbour.
                x.vicine = x.vicine || (c + 1 < C && nera(r, c + 1)) || (r + 1 < R && nera(r + 1, c));
                continue;
            }
            // Both lengths include the cell itself: a cell with o = 1 and v = 4 counts in
            // `uniche`, one with o = 1 and v = 1 in `isolate`.
            const int o = lunga(r, c, 0, 1), v = lunga(r, c, 1, 0);
            if (o < 2 && v < 2)
                ++x.isolate;
            else if (o < 2 || v < 2)
                ++x.uniche;
        }
    return x;
}

// How many pieces the white cells make, joined across and down.
int pezzi(const Schema& g) {
    const int R = g.nRighe, C = g.nColonne;
    std::vector<bool> visto(static_cast<std::size_t>(R * C), false);
    int n = 0;
    std::vector<int> pila;
    for (int k = 0; k < R * C; ++k) {
        // Each white cell not yet seen starts a new piece, and the stack then marks all that it
        // reaches. Cells are marked when pushed, not when popped, so none enters the stack twice.
        if (visto[static_cast<std::size_t>(k)] || Schema::eNera(g.cella(k / C, k % C))) continue;
        ++n;
        pila.push_back(k);
        visto[static_cast<std::size_t>(k)] = true;
        while (!pila.empty()) {
            const int q = pila.back();
            pila.pop_back();
            const int r = q / C, c = q % C;
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
                const int rr = r + dr, cc = c + dc;
                if (rr < 0 || cc < 0 || rr >= R || cc >= C) continue;
                const auto j = static_cast<std::size_t>(rr * C + cc);
                if (visto[j] || Schema::eNera(g.cella(rr, cc))) continue;
                visto[j] = true;
                pila.push_back(rr * C + cc);
            }
        }
    }
    return n;
}

Schema conNere(Schema g, const std::vector<Cella>& nere) {
    for (const auto& [r, c] : nere)
        g.scrivi(r, c, Schema::nera);
    return g;
}

} // namespace

// Judges the new black cells by comparing the grid before and after, so flaws the setter's grid
// already has do not rule a candidate out. Cells outside the grid, black or holding a letter are
// refused, as is an empty list.
bool SuggerimentoNere::ammesse(const Schema& griglia, const std::vector<Cella>& nere, bool affiancate) {
    if (nere.empty()) return false;
    for (const auto& [r, c] : nere)
        if (r < 0 || c < 0 || r >= griglia.nRighe || c >= griglia.nColonne || !vuota(griglia.cella(r, c)))
            return false;
    const Schema dopo = conNere(griglia, nere);
    const Corse prima = corse(griglia), poi = corse(dopo);
    if (poi.isolate > prima.isolate) return false;
    // A grid where every white cell is crossed must stay so; one that already has uncrossed cells
    // may gain more.
    if (prima.uniche == 0 && poi.uniche > 0) return false;
    // The first pair of touching black cells is refused whatever `affiancate` says; that option
    // counts only in a grid that has such a pair already.
    if (poi.vicine && !prima.vicine) return false;
    if (poi.vicine && !affiancate) {
        // Only the new cells are judged: the setter's own pairs stay the setter's.
        for (const auto& [r, c] : nere)
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}})
                if (r + dr >= 0 && c + dc >= 0 && r + dr < dopo.nRighe && c + dc < dopo.nColonne &&
                    Schema::eNera(dopo.cella(r + dr, c + dc)))
                    return false;
    }
    // White cells in one piece must stay in one piece; a grid already split is not judged on this.
    const int unoPrima = pezzi(griglia);
    return unoPrima != 1 || pezzi(dopo) == 1;
}

// Compares black cells only, letters play no part; the middle cell of a grid with odd sides is its
// own mirror.
bool SuggerimentoNere::simmetrica(const Schema& g) {
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (Schema::eNera(g.cella(r, c)) != Schema::eNera(g.cella(g.nRighe - 1 - r, g.nColonne - 1 - c)))
                return false;
    return true;
}

// Counts rows and columns from 1 and rounds the average: cells (0, 2) and (4, 2) with 47.6 give
// "1,3 (e 5,3): punteggio medio 48".
std::string SuggerimentoNere::testo(const Suggerimento& s) {
    std::string t;
    for (std::size_t i = 0; i < s.nere.size(); ++i) {
        const std::string cella =
            std::to_string(s.nere[i].first + 1) + ',' + std::to_string(s.nere[i].second + 1);
        t += i == 0 ? cella : (i == 1 ? " (e " : ", ") + cella;
    }
    if (s.nere.size() > 1) t += ')';
    return t + ": punteggio medio " + std::to_string(static_cast<long>(s.media + 0.5));
}

SuggerimentoNere::Risultato SuggerimentoNere::cerca(const Lessico& lessico, const Schema& griglia,
                                                    const Opzioni& opzioni) {
    const auto inizio = Orologio::now();
    const auto scadenza = inizio + opzioni.tempo;
    Risultato risultato;
    Riempitore::Opzioni base;
    base.qualita = opzioni.qualita;
    base.ripiego = opzioni.ripiego;
    base.stesseRadici = opzioni.stesseRadici;
    const int R = griglia.nRighe, C = griglia.nColonne;
    if (R <= 0 || C <= 0) return risultato;

    // Hot cells given by the caller spare the first fill, and with it the check that the grid can
    // be filled as it is.
    risultato.caldi = opzioni.caldi;
    if (risultato.caldi.empty()) {
        Riempitore::Opzioni primo = base;
        // A negative `primo` means a fifth of the whole time, at most 8 seconds: 4 out of 20, but
        // 8 out of 60.
        primo.tempo = opzioni.primo.count() >= 0
                          ? opzioni.primo
                          : std::min<std::chrono::milliseconds>(opzioni.tempo / 5, std::chrono::seconds(8));
        primo.seme = opzioni.seme;
        primo.ferma = opzioni.ferma;
        primo.fili = std::max(opzioni.fili, 1);
        // No time goes to better words, since this fill only has to succeed or show where it
        // fails.
        primo.miglioramento = std::chrono::milliseconds(0);
        const auto r = Riempitore::riempi(lessico, griglia, primo);
        if (r.esito == Riempitore::Esito::Riempito) {
            risultato.riempibile = true;
            return risultato;
        }
        risultato.caldi = r.celleCalde;
    }

    // The candidates: the hot cells by weight, then the other empty cells, nearest the
    // hottest first; each alone, and with its mirror on a grid symmetric under a half turn,
    // a few cells alone before the same with their mirrors: one black cell is the smaller
    // change to the setter's grid.
    std::vector<Cella> celle;
    std::set<Cella> viste;
    // A cell listed twice keeps its first place, so the order of the caller or of `celleCalde`
    // holds.
    for (const auto& c : risultato.caldi)
        if (viste.insert({c.riga, c.colonna}).second) celle.push_back({c.riga, c.colonna});
    const Cella centro = celle.empty() ? Cella{R / 2, C / 2} : celle.front();
    std::vector<Cella> altre;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
            if (!viste.count({r, c})) altre.push_back({r, c});
    // The distance is counted in rows plus columns; the stable sort keeps cells at equal distance
    // in reading order, so the candidates come out the same each time. Black and lettered cells
    // are in the list too, and `ammesse` drops them later.
    std::stable_sort(altre.begin(), altre.end(), [&](const Cella& a, const Cella& b) {
        auto d = [&](const Cella& x) {
            return std::abs(x.first - centro.first) + std::abs(x.second - centro.second);
        };
        return d(a) < d(b);
    });
    celle.insert(celle.end(), altre.begin(), altre.end());
    const bool specchio = simmetrica(griglia);
    std::vector<std::vector<Cella>> candidati;
    std::set<std::vector<Cella>> giaDati;
    auto prendi = [&](const std::vector<Cella>& f) {
        if (ammesse(griglia, f, opzioni.affiancate) && giaDati.insert(f).second) candidati.push_back(f);
    };
    constexpr std::size_t gruppo = 8;
    // Cells 0 to 7 are offered alone, then the same eight with their mirrors, then cells 8 to 15,
    // and so on.
    for (std::size_t da = 0; da < celle.size(); da += gruppo) {
        const std::size_t a = std::min(celle.size(), da + gruppo);
        for (std::size_t i = da; i < a; ++i)
            prendi({celle[i]});
        for (std::size_t i = da; specchio && i < a; ++i) {
            const Cella c = celle[i], m{R - 1 - c.first, C - 1 - c.second};
            // The pair is put in order because each of its two cells proposes it; written the same
            // way both times, `giaDati` keeps it once. A cell that is its own mirror was already
            // offered alone.
            if (m != c) prendi({std::min(c, m), std::max(c, m)});
        }
    }

    std::atomic<bool> basta{false};
    std::atomic<std::size_t> prossimo{0};
    std::atomic<int> provate{0};
    std::mutex serratura;
    auto lavora = [&](const std::function<bool()>& ferma) {
        while (!ferma()) {
            // The atomic counter hands each candidate to one thread only, in the order of the
            // list.
            const std::size_t i = prossimo++;
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now());
            if (i >= candidati.size() || resta.count() <= 0) return;
            Riempitore::Opzioni o = base;
            o.tempo = std::min(opzioni.prova, resta);
            // The seed follows the candidate and not the thread, so it does not matter which
            // thread takes it.
            o.seme = opzioni.seme + i + 1;
            o.ferma = ferma; // the fill found is bettered a moment, so that the averages compare fills
            const Schema g = conNere(griglia, candidati[i]);
            const auto r = Riempitore::riempi(lessico, g, o);
            if (r.esito == Riempitore::Esito::TempoScaduto && ferma()) return; // cut short: not tried
            ++provate;
            if (r.esito != Riempitore::Esito::Riempito) continue;
            Suggerimento s{candidati[i], Valutazione::di(lessico, r.griglia).media, r.griglia};
            // The lock also covers `trovato`, which may run on any of the threads but never on two
            // at once.
            const std::lock_guard<std::mutex> chiave(serratura);
            if (opzioni.trovato) opzioni.trovato(s);
            risultato.suggerimenti.push_back(std::move(s));
            if (risultato.suggerimenti.size() >= opzioni.quanti) basta = true;
        }
    };
    // Only the calling thread uses this one, so the caller's `ferma` is never asked from another
    // thread; it turns a stop or the deadline into `basta`, which `fermaAltre` reads.
    const std::function<bool()> fermaPrima = [&] {
        if ((opzioni.ferma && opzioni.ferma()) || Orologio::now() >= scadenza) basta = true;
        return basta.load();
    };
    const std::function<bool()> fermaAltre = [&] { return basta.load() || Orologio::now() >= scadenza; };
    std::vector<std::thread> fili;
    std::atomic<int> inCorso{std::max(opzioni.fili, 1) - 1};
    for (int k = 1; k < std::max(opzioni.fili, 1); ++k)
        fili.emplace_back([&] {
            lavora(fermaAltre);
            --inCorso;
        });
    lavora(fermaPrima);
    // The others' last tries still listen to the caller's stop through this thread.
    while (inCorso > 0 && !fermaPrima())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    basta = true;
    for (std::thread& t : fili)
        t.join();
    risultato.provate = provate;
    // Threads finish in no fixed order, so the list is sorted only after all are joined; equal
    // averages stay in the order they were found.
    std::stable_sort(risultato.suggerimenti.begin(), risultato.suggerimenti.end(),
                     [](const auto& a, const auto& b) { return a.media > b.media; });
    return risultato;
}

} // namespace selvra
