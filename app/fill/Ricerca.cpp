#include "fill/Ricerca.h"

#include "dictionaries/Punteggi.h"
#include "fill/Bacheca.h"
#include "fill/Credenze.h"
#include "fill/Rete.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <tuple>

namespace selvra {

namespace {

// Words weighed per choice: enough to find a good one, few enough to stay cheap.
constexpr std::size_t campione = 48;
// What a point of score is worth against the crossings' room: a word 50 points better weighs
// as much as one crossing with about e = 2.7 times the candidates. The sample is drawn from the
// words of 50 and over first, then the rest. A finer preference finds fills no better once the
// weakest words are replaced, and finds them more slowly on dense grids.
constexpr double pesoPunteggio = 0.02;
constexpr int largaFascia = 50;
// Rounds of the letter estimates before the first choice; after, one round per choice, from
// the messages of the choice before, is enough to follow the changes.
constexpr int primiGiri = 5;
// How far apart two letters' estimates may be for the seed to choose between them.
constexpr double scartoStima = 0.05;

} // namespace

Ricerca::Ricerca(Rete& rete, std::vector<bool> daRiempire, std::uint64_t seme, Orologio::time_point scadenza,
                 const std::function<bool()>& ferma, long tetto, bool preferenza, bool vicina,
                 const Modo& modo, Bacheca* bacheca)
    : rete_(rete), daRiempire_(std::move(daRiempire)), caso_(seme), scadenza_(scadenza), ferma_(ferma),
      tetto_(tetto), preferenza_(preferenza), vicina_(vicina), modo_(modo), bacheca_(bacheca) {
    const int n = static_cast<int>(rete_.spazi().size());
    peso_.assign(static_cast<std::size_t>(n), 0);
    assegnato_.assign(static_cast<std::size_t>(n), false);
    incroci_.resize(static_cast<std::size_t>(n));
    intero_.assign(static_cast<std::size_t>(n), true);
    for (int s = 0; s < n; ++s) {
        const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
        for (int p = 0; p < sp.lunghezza(); ++p) {
            const int c = sp.caselle[static_cast<std::size_t>(p)];
            if (rete_.scritta(c)) continue;
            if (!riempire(c)) intero_[static_cast<std::size_t>(s)] = false;
            const int t = rete_.attraverso(c)[!sp.verticale];
            if (t >= 0 && rete_.attivo(t)) incroci_[static_cast<std::size_t>(s)].push_back({p, t});
        }
    }
}

// Backtracking with two branches per choice (this word, or not this word; without the
// preference, this letter in a cell, or not this letter), restarting after a growing number
// of failures. Weights survive restarts; so do the refusals made with nothing chosen, since
// each one is proved.
//
// Why letters without the preference: on the densest grids a slot has tens of thousands of
// words and refusing one of them proves little, while refusing a letter takes out every
// word with it in both slots through the cell; with the scores left aside, nothing asks
// for whole words. Letter by letter, more of those grids are filled.
Ricerca::Fine Ricerca::cerca(const std::vector<int>& decisioni) {
    struct Scelta {
        int dove, cosa; // slot and word, or cell and letter
    };
    std::vector<Scelta> pila;
    auto togliUltima = [&] {
        rete_.scendi();
        if (!perLettere()) assegnato_[static_cast<std::size_t>(pila.back().dove)] = false;
        pila.pop_back();
    };
    auto svuota = [&] {
        while (!pila.empty())
            togliUltima();
    };
    double limite = modo_.primoLimite;
    long fallimenti = 0;
    // From the network's first state, what is refused with nothing chosen holds for every
    // search of it: it is shared, and the others' refusals are taken.
    const bool daCapo = rete_.livello() == 0;
    const bool condivide = daCapo && bacheca_;
    if (perLettere() && !unici()) return Fine::Impossibile;
    for (long giro = 0;; ++giro) {
        if ((giro & 63) == 0 && scaduto()) {
            svuota();
            return Fine::Scaduta;
        }
        if (condivide && pila.empty() && !prendiRifiuti()) return Fine::Impossibile;
        Scelta scelta{-1, -1};
        if (perLettere()) {
            std::tie(scelta.dove, scelta.cosa) = scegliLettera(decisioni);
        } else if (const int s = scegliSpazio(decisioni); s >= 0) {
            scelta = {s, scegliParola(s)};
        }
        if (scelta.dove < 0) {
            // Found: the levels stay, the caller reads the cells.
            return Fine::Trovata;
        }
        rete_.sali();
        pila.push_back(scelta);
        bool buona;
        if (perLettere()) {
            buona = rete_.restringi(scelta.dove, 1u << scelta.cosa) && rete_.propaga() && unici();
        } else {
            assegnato_[static_cast<std::size_t>(scelta.dove)] = true;
            buona = assegna(scelta.dove, scelta.cosa) && rete_.propaga();
        }
        while (!buona) {
            ++fallimenti;
            if (tetto_ >= 0 && ++totale_ > tetto_) {
                svuota();
                return Fine::Scaduta;
            }
            if (rete_.esaurito() >= 0) {
                ++peso_[static_cast<std::size_t>(rete_.esaurito())];
                if (bacheca_) bacheca_->esaurito(rete_.esaurito());
            }
            if (pila.empty()) return Fine::Impossibile;
            const Scelta ultima = pila.back();
            togliUltima();
            if (condivide && pila.empty()) bacheca_->rifiuta({ultima.dove, ultima.cosa, perLettere(), this});
            if (perLettere())
                buona = rete_.restringi(ultima.dove, rete_.maschera(ultima.dove) & ~(1u << ultima.cosa)) &&
                        rete_.propaga() && unici();
            else
                buona = rifiuta(ultima.dove, ultima.cosa) && rete_.propaga();
        }
        if (fallimenti >= limite) {
            svuota();
            estrai_ = perLettere() && vicina_ && !estrai_;
            fallimenti = 0;
            limite *= modo_.crescita;
        }
    }
}

// The refusals the other searches proved since last asked, taken in at level 0. False when
// they leave a slot no word: then no fill exists.
bool Ricerca::prendiRifiuti() {
    if (bacheca_->quanti() == letti_) return true;
    for (const Bacheca::Rifiuto& r : bacheca_->nuovi(letti_)) {
        if (r.autore == this) continue;
        bool buona;
        if (r.lettera)
            buona = rete_.restringi(r.dove, rete_.maschera(r.dove) & ~(1u << r.cosa));
        else
            buona = rifiuta(r.dove, r.cosa);
        if (!buona || !rete_.propaga() || (perLettere() && !unici())) return false;
    }
    return true;
}

void Ricerca::azzera() {
    while (rete_.livello() > 0)
        rete_.scendi();
    std::fill(assegnato_.begin(), assegnato_.end(), false);
}

// A slot this fill writes whole, left with one word, takes it: no other slot may (as when the
// word search chooses that word for it; see `Rete::occupa`). Left with a few words that share
// a lemma, it takes the lemma (`Rete::occupaComuni`).
bool Ricerca::unici() {
    const int n = static_cast<int>(rete_.spazi().size());
    for (bool ancora = true; ancora;) {
        ancora = false;
        for (int s = 0; s < n; ++s) {
            if (!rete_.attivo(s) || !intero_[static_cast<std::size_t>(s)] || rete_.gruppo(s).libero) continue;
            if (rete_.conta(s) > 1) {
                if (!rete_.occupaComuni(s, &ancora)) return false;
                continue;
            }
            if (rete_.conta(s) != 1) continue;
            const std::uint64_t* b = rete_.candidati(s);
            int w = -1;
            for (const int k : rete_.vivi(s))
                if (b[k]) {
                    w = k * 64 + std::countr_zero(b[k]);
                    break;
                }
            if (!rete_.occupa(s, w, &ancora)) return false;
        }
        if (ancora && !rete_.propaga()) return false;
    }
    return true;
}

// The open cell whose letter the network's estimates are surest of, and its likeliest
// letter. Setting first what the whole grid most agrees on goes much further on dense grids
// than the cell with the fewest letters: there a letter most words of both slots allow is
// often one that no word two crossings away can live with, and the estimates see that.
// With `vicina_`, every other restart, the cell is the surest of those in a slot with a
// cell settled already: the fill grows as one piece, and a failure falls back on choices
// made next to it; the restarts between (`estrai_`) take the surest cell anywhere and draw
// its letter by the estimates. The three ways fill different grids, and together more, and
// sooner. No cell open: (-1, -1).
std::pair<int, int> Ricerca::scegliLettera(const std::vector<int>& decisioni) {
    if (!credenze_) {
        credenze_ = std::make_unique<Credenze>(rete_);
        credenze_->aggiorna(primiGiri);
    }
    credenze_->aggiorna(1);
    auto chiusa = [&](int c) {
        const std::uint32_t m = rete_.maschera(c);
        return (m & (m - 1)) == 0;
    };
    // Per slot, whether a cell of it is settled; `vicine`: whether an open cell is next to one.
    toccato_.assign(rete_.spazi().size(), false);
    bool vicine = false;
    if (vicina_ && !estrai_)
        for (const int s : decisioni) {
            const auto& caselle = rete_.spazi()[static_cast<std::size_t>(s)].caselle;
            toccato_[static_cast<std::size_t>(s)] = std::any_of(caselle.begin(), caselle.end(), chiusa);
            vicine = vicine || (toccato_[static_cast<std::size_t>(s)] &&
                                std::any_of(caselle.begin(), caselle.end(),
                                            [&](int c) { return riempire(c) && !chiusa(c); }));
        }
    int cella = -1;
    double meglio = 0;
    std::array<double, Lessico::lettere> stima{};
    for (const int s : decisioni) {
        const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
        for (int p = 0; p < sp.lunghezza(); ++p) {
            const int c = sp.caselle[static_cast<std::size_t>(p)];
            if (!riempire(c) || chiusa(c)) continue;
            const int t = rete_.attraverso(c)[!sp.verticale];
            if (t >= 0 && t < s && rete_.attivo(t)) continue; // once per cell
            if (vicine && !toccato_[static_cast<std::size_t>(s)] &&
                !(t >= 0 && toccato_[static_cast<std::size_t>(t)]))
                continue;
            const auto q = credenze_->stima(c);
            const double v = *std::max_element(q.begin(), q.end());
            if (cella < 0 || v > meglio) {
                cella = c;
                meglio = v;
                stima = q;
            }
        }
    }
    if (cella < 0) return {-1, -1};
    if (estrai_) return {cella, std::discrete_distribution<int>(stima.begin(), stima.end())(caso_)};
    // Near-equal letters go by the seed: another seed, another fill.
    std::uniform_real_distribution<double> scarto(1, 1 + scartoStima);
    for (double& q : stima)
        q *= scarto(caso_);
    return {cella, static_cast<int>(std::max_element(stima.begin(), stima.end()) - stima.begin())};
}

int Ricerca::pesoDi(int s) const {
    return bacheca_ ? bacheca_->peso(s) : peso_[static_cast<std::size_t>(s)];
}

// Fewest candidates for the failures around: dom/wdeg.
int Ricerca::scegliSpazio(const std::vector<int>& decisioni) {
    int migliore = -1;
    double meglio = 0;
    for (const int s : decisioni) {
        if (assegnato_[static_cast<std::size_t>(s)]) continue;
        double w = 1 + pesoDi(s);
        for (const Incrocio& i : incroci_[static_cast<std::size_t>(s)])
            if (!assegnato_[static_cast<std::size_t>(i.spazio)]) w += pesoDi(i.spazio);
        const double v = rete_.conta(s) / w;
        if (migliore < 0 || v < meglio) {
            migliore = s;
            meglio = v;
        }
    }
    return migliore;
}

// The candidates a crossing slot keeps for each letter at its cell.
SELVRA_CONTA_BIT void Ricerca::conteggi(int t, int pos, std::uint32_t m,
                                        std::array<int, Lessico::lettere>& n) const {
    const Lessico::Gruppo& g = rete_.gruppo(t);
    const std::uint64_t* b = rete_.candidati(t);
    const std::span<const int> vivi = rete_.vivi(t);
    n.fill(0);
    if (rete_.conta(t) < static_cast<int>(vivi.size()) * std::popcount(m)) {
        for (const int k : vivi)
            for (std::uint64_t v = b[k]; v; v &= v - 1)
                ++n[static_cast<std::size_t>(g.lettera(k * 64 + std::countr_zero(v), pos))];
        return;
    }
    for (std::uint32_t r = m; r; r &= r - 1) {
        const int x = std::countr_zero(r);
        const std::uint64_t* con = g.con(pos, x);
        int c = 0;
        for (const int k : vivi)
            c += std::popcount(b[k] & con[k]);
        n[static_cast<std::size_t>(x)] = c;
    }
}

// A sample of the candidates, best scores first and main dictionary first, weighed by what
// they leave the crossing slots and by their score; one of the best three, weighted 4:2:1.
int Ricerca::scegliParola(int s) {
    const Lessico::Gruppo& g = rete_.gruppo(s);
    const std::uint64_t* b = rete_.candidati(s);
    tutte_.clear();
    for (const int k : rete_.vivi(s))
        for (std::uint64_t v = b[k]; v; v &= v - 1)
            tutte_.push_back(k * 64 + std::countr_zero(v));
    if (tutte_.size() > campione) {
        // The candidates grouped by band of scores (best first) and list (main first), in
        // index order inside each group; the sample takes a group at a time, at random
        // inside it. Without the preference, by list alone, as the lists come.
        const int bande = Punteggi::massimo / largaFascia;
        auto fascia = [&](int w) {
            const int lista = g.lista[static_cast<std::size_t>(w)];
            return preferenza_ ? (bande - g.punteggio[static_cast<std::size_t>(w)] / largaFascia) * 8 + lista
                               : lista;
        };
        std::array<std::size_t, 8 * (Punteggi::massimo / largaFascia + 2)> inizi{};
        for (const int w : tutte_)
            ++inizi[static_cast<std::size_t>(fascia(w)) + 1];
        for (std::size_t k = 1; k < inizi.size(); ++k)
            inizi[k] += inizi[k - 1];
        ordinati_.resize(tutte_.size());
        for (const int w : tutte_)
            ordinati_[inizi[static_cast<std::size_t>(fascia(w))]++] = w;
        tutte_.swap(ordinati_);
        std::size_t preso = 0;
        for (std::size_t da = 0; da < tutte_.size() && preso < campione;) {
            const int questa = fascia(tutte_[da]);
            std::size_t a = da;
            while (a < tutte_.size() && fascia(tutte_[a]) == questa)
                ++a;
            const std::size_t quanti = std::min(a - da, campione - preso);
            for (std::size_t i = 0; i < quanti; ++i) {
                std::swap(tutte_[da + i],
                          tutte_[std::uniform_int_distribution<std::size_t>(da + i, a - 1)(caso_)]);
                tutte_[preso + i] = tutte_[da + i];
            }
            preso += quanti;
            da = a;
        }
        tutte_.resize(preso);
    }

    const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
    misure_.clear();
    for (const Incrocio& i : incroci_[static_cast<std::size_t>(s)]) {
        const int c = sp.caselle[static_cast<std::size_t>(i.pos)];
        const std::uint32_t m = rete_.maschera(c);
        if (!riempire(c) || m == 0 || (m & (m - 1)) == 0) continue;
        misure_.push_back({i.pos, {}});
        conteggi(i.spazio, rete_.posizione(c, !sp.verticale), m, misure_.back().n);
    }
    valori_.clear();
    for (const int w : tutte_) {
        double v = preferenza_ ? pesoPunteggio * g.punteggio[static_cast<std::size_t>(w)] : 0.0;
        for (const auto& m : misure_)
            v += std::log1p(m.n[static_cast<std::size_t>(g.lettera(w, m.pos))]);
        if (rete_.radici()) v -= perdita(s, w);
        valori_.push_back({v, w});
    }
    return unoDeiMigliori();
}

// What the words of a word's lemmas, ruled out once it is placed, take from the room of the
// other slots still open, on the scale of the crossings' room: a word whose lemma leaves a
// slot nothing else is as bad as a crossing it leaves nothing.
double Ricerca::perdita(int s, int w) {
    const Lessico::Gruppo& g = rete_.gruppo(s);
    double p = 0;
    for (const std::uint32_t r : g.radici(w)) {
        const auto parenti = rete_.lessico().parenti(r);
        for (std::size_t da = 0; da < parenti.size();) {
            // The words of one length, and the open slots of that length.
            const int l = parenti[da].lunghezza;
            std::size_t a = da;
            while (a < parenti.size() && parenti[a].lunghezza == l)
                ++a;
            for (const int t : rete_.perLunghezza(l)) {
                if (t == s || assegnato_[static_cast<std::size_t>(t)] || !rete_.attivo(t) || rete_.intera(t))
                    continue;
                const std::uint64_t* b = rete_.candidati(t);
                int via = 0;
                for (std::size_t i = da; i < a; ++i) {
                    const int x = parenti[i].parola;
                    via += static_cast<int>(b[x / 64] >> (x % 64) & 1);
                }
                if (via == 0) continue;
                const int n = rete_.conta(t);
                p += std::log1p(n) - std::log1p(n - via);
            }
            da = a;
        }
    }
    return p;
}

// One of the best few of `valori_` (the highest first): of three, weighted 4:2:1; of any
// other number k, weighted k, k - 1, ... 1.
int Ricerca::unoDeiMigliori() {
    const std::size_t primi =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(modo_.migliori, 1)), valori_.size());
    std::partial_sort(valori_.begin(), valori_.begin() + static_cast<std::ptrdiff_t>(primi), valori_.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
    auto peso = [&](std::size_t i) {
        static constexpr int treMigliori[] = {4, 2, 1};
        return modo_.migliori == 3 ? treMigliori[i] : modo_.migliori - static_cast<int>(i);
    };
    int totale = 0;
    for (std::size_t i = 0; i < primi; ++i)
        totale += peso(i);
    int r = std::uniform_int_distribution<int>(0, totale - 1)(caso_);
    for (std::size_t i = 0; i < primi; ++i) {
        if (r < peso(i)) return valori_[i].second;
        r -= peso(i);
    }
    return valori_[0].second;
}

bool Ricerca::assegna(int s, int w) {
    const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
    const Lessico::Gruppo& g = rete_.gruppo(s);
    for (int p = 0; p < sp.lunghezza(); ++p) {
        const int c = sp.caselle[static_cast<std::size_t>(p)];
        if (riempire(c) && !rete_.restringi(c, 1u << g.lettera(w, p))) return false;
    }
    if (g.libero || !intero_[static_cast<std::size_t>(s)]) return true;
    return rete_.occupa(s, w);
}

// Not this word: nor any other that would write the same letters.
bool Ricerca::rifiuta(int s, int w) {
    const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
    const Lessico::Gruppo& g = rete_.gruppo(s);
    const std::span<const int> vivi = rete_.vivi(s);
    via_.assign(static_cast<std::size_t>(g.blocchi), 0);
    for (const int k : vivi)
        via_[static_cast<std::size_t>(k)] = ~std::uint64_t{0};
    for (int p = 0; p < sp.lunghezza(); ++p) {
        if (!riempire(sp.caselle[static_cast<std::size_t>(p)])) continue;
        const std::uint64_t* con = g.con(p, g.lettera(w, p));
        for (const int k : vivi)
            via_[static_cast<std::size_t>(k)] &= con[k];
    }
    return rete_.togli(s, via_.data());
}
Ricerca::~Ricerca() = default;

} // namespace selvra
