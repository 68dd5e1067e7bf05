/*
 * Spends the time left raising the weak words of the best grid. Each turn reads the best grid
 * afresh, picks a low-scoring word not yet tried, empties it with its crossings in a copy, and
 * offers the copy back if the fill completes. The black cells are never touched, so their count is
 * passed on unchanged.
 */
#include "fill/ParoleLibere.h"

#include "dictionaries/Punteggi.h"
#include "fill/NereLibere.h"
#include "fill/Spazio.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace selvra::schema_libero {

using Esito = Riempitore::Esito;
using std::chrono::milliseconds;

void miglioraParole(const Ambito& a, Lavagna& s, std::mt19937_64& caso, std::uint64_t& semi) {
    const Piano& p = a.piano;
    std::set<std::pair<int, std::string>> provati;
    // Loosens the choice among close scores: a word of 40 weighs 40 to 46, so one of 44 may go
    // first, but one of 47 cannot.
    std::uniform_real_distribution<double> rumore(0, 6);
    milliseconds prova(500);
    while (!s.basta && Orologio::now() < a.scadenza) {
        const auto m = s.migliore();
        const std::vector<Spazio> spazi = Spazio::di(m.griglia);
        int debole = -1, punti = 0;
        double meglio = 0;
        std::string parola;
        for (std::size_t i = 0; i < spazi.size(); ++i) {
            const Spazio& sp = spazi[i];
            if (a.lessico.perSpazio(sp.lunghezza()).libero ||
                std::none_of(sp.caselle.begin(), sp.caselle.end(), [&](int c) { return p.mie(c); }))
                continue;
            std::string w;
            for (const int c : sp.caselle)
                w += p.cella(m.griglia, c);
            const int q = a.lessico.punteggio(w);
            // Across and down words may start in the same cell: cell 7 gives 14 and 15.
            const int chiave = sp.caselle[0] * 2 + sp.verticale;
            if (q == 0 || q >= Punteggi::massimo || provati.count({chiave, w})) continue;
            const double v = q + rumore(caso);
            if (debole < 0 || v < meglio) {
                debole = static_cast<int>(i);
                meglio = v;
                punti = q;
                parola = w;
            }
        }
        // With nothing tried since the last clearing, no word can be bettered. Otherwise a new
        // round opens with longer tries: 500 ms, 1000, 2000, up to 8000.
        if (debole < 0) {
            if (provati.empty()) return;
            provati.clear();
            prova = std::min(prova * 2, milliseconds(8000));
            continue;
        }
        const Spazio& sp = spazi[static_cast<std::size_t>(debole)];
        provati.insert({sp.caselle[0] * 2 + sp.verticale, parola});
        Schema h = m.griglia;
        std::vector<int> proprie;
        for (const int c : sp.caselle)
            if (p.mie(c)) proprie.push_back(c);
        // With 0 further rounds, only the runs through these cells are emptied; letters from the
        // setter's grid stay.
        svuota(p, h, proprie, 0);
        Riempitore::Opzioni o;
        const auto resta = std::chrono::duration_cast<milliseconds>(a.scadenza - Orologio::now());
        o.tempo = std::max(milliseconds(1), std::min(prova, resta));
        o.seme = ++semi;
        o.ferma = [&s] { return s.basta.load(std::memory_order_relaxed); };
        // A weakest word of 40 asks for at least 41, so the same word cannot come back.
        o.qualita = std::max(s.qualita.load(), punti + 1);
        o.stesseRadici = a.stesseRadici;
        const auto r = Riempitore::riempi(a.lessico, h, o);
        if (r.esito == Esito::Riempito) s.offri(r.griglia, m.nere, media(a.lessico, r.griglia), m.qualita);
    }
}

} // namespace selvra::schema_libero
