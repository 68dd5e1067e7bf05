#include "fill/Riempitore.h"

#include "dictionaries/Punteggi.h"
#include "fill/ContaBit.h"
#include "fill/Credenze.h"
#include "fill/Rete.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <thread>
#include <tuple>

namespace selvra {

namespace {

using Orologio = std::chrono::steady_clock;

// Words weighed per choice: enough to find a good one, few enough to stay cheap.
constexpr std::size_t campione = 48;
constexpr double primoLimite = 64, crescitaLimite = 1.1;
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

enum class Fine { Trovata, Impossibile, Scaduta };

// The search over one network: its state lives here only for the length of one fill.
class Ricerca {
  public:
    /// `tetto`: failures in all after which the search gives up as if the time ran out
    /// (negative: none).
    Ricerca(Rete& rete, std::vector<bool> daRiempire, std::uint64_t seme, Orologio::time_point scadenza,
            const std::function<bool()>& ferma, long tetto = -1, bool preferenza = true, bool vicina = false)
        : rete_(rete), daRiempire_(std::move(daRiempire)), caso_(seme), scadenza_(scadenza), ferma_(ferma),
          tetto_(tetto), preferenza_(preferenza), vicina_(vicina) {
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

    bool riempire(int cella) const { return daRiempire_[static_cast<std::size_t>(cella)]; }
    bool perLettere() const { return !preferenza_; }
    int peso(int s) const { return peso_[static_cast<std::size_t>(s)]; }

    // Backtracking with two branches per choice (this word, or not this word; without the
    // preference, this letter in a cell, or not this letter), restarting after a growing number
    // of failures. Weights survive restarts; so do the refusals made with nothing chosen, since
    // each one is proved.
    //
    // Why letters without the preference: on the densest grids a slot has tens of thousands of
    // words and refusing one of them proves little, while refusing a letter takes out every
    // word with it in both slots through the cell; with the scores left aside, nothing asks
    // for whole words. Letter by letter, more of those grids are filled.
    Fine cerca(const std::vector<int>& decisioni) {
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
        double limite = primoLimite;
        long fallimenti = 0;
        if (perLettere() && !unici()) return Fine::Impossibile;
        for (long giro = 0;; ++giro) {
            if ((giro & 63) == 0 && scaduto()) {
                svuota();
                return Fine::Scaduta;
            }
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
                if (rete_.esaurito() >= 0) ++peso_[static_cast<std::size_t>(rete_.esaurito())];
                if (pila.empty()) return Fine::Impossibile;
                const Scelta ultima = pila.back();
                togliUltima();
                if (perLettere())
                    buona =
                        rete_.restringi(ultima.dove, rete_.maschera(ultima.dove) & ~(1u << ultima.cosa)) &&
                        rete_.propaga() && unici();
                else
                    buona = rifiuta(ultima.dove, ultima.cosa) && rete_.propaga();
            }
            if (fallimenti >= limite) {
                svuota();
                estrai_ = perLettere() && vicina_ && !estrai_;
                fallimenti = 0;
                limite *= crescitaLimite;
            }
        }
    }

    // Back to the state before any part was searched.
    void azzera() {
        while (rete_.livello() > 0)
            rete_.scendi();
        std::fill(assegnato_.begin(), assegnato_.end(), false);
    }
    std::mt19937_64& caso() { return caso_; }

  private:
    struct Incrocio {
        int pos, spazio;
    };

    bool scaduto() { return Orologio::now() >= scadenza_ || (ferma_ && ferma_()); }

    // A slot this fill writes whole, left with one word, takes it: no other slot of its group
    // may (as when the word search chooses that word for it).
    bool unici() {
        const int n = static_cast<int>(rete_.spazi().size());
        for (bool ancora = true; ancora;) {
            ancora = false;
            for (int s = 0; s < n; ++s) {
                if (!rete_.attivo(s) || !intero_[static_cast<std::size_t>(s)] || rete_.conta(s) != 1 ||
                    rete_.gruppo(s).libero)
                    continue;
                const std::uint64_t* b = rete_.candidati(s);
                int w = -1;
                for (const int k : rete_.vivi(s))
                    if (b[k]) {
                        w = k * 64 + std::countr_zero(b[k]);
                        break;
                    }
                for (int t = 0; t < n; ++t) {
                    if (t == s || &rete_.gruppo(t) != &rete_.gruppo(s) || !rete_.attivo(t)) continue;
                    const std::uint64_t* bt = rete_.candidati(t);
                    if (!(bt[w / 64] >> (w % 64) & 1)) continue;
                    if (!rete_.escludi(t, w)) return false;
                    ancora = true;
                }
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
    std::pair<int, int> scegliLettera(const std::vector<int>& decisioni) {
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

    // Fewest candidates for the failures around: dom/wdeg.
    int scegliSpazio(const std::vector<int>& decisioni) {
        int migliore = -1;
        double meglio = 0;
        for (const int s : decisioni) {
            if (assegnato_[static_cast<std::size_t>(s)]) continue;
            double w = 1 + peso_[static_cast<std::size_t>(s)];
            for (const Incrocio& i : incroci_[static_cast<std::size_t>(s)])
                if (!assegnato_[static_cast<std::size_t>(i.spazio)])
                    w += peso_[static_cast<std::size_t>(i.spazio)];
            const double v = rete_.conta(s) / w;
            if (migliore < 0 || v < meglio) {
                migliore = s;
                meglio = v;
            }
        }
        return migliore;
    }

    // The candidates a crossing slot keeps for each letter at its cell.
    SELVRA_CONTA_BIT void conteggi(int t, int pos, std::uint32_t m, std::array<int, Lessico::lettere>& n) const {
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
    int scegliParola(int s) {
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
            valori_.push_back({v, w});
        }
        return unoDeiMigliori();
    }

    // One of the three best of `valori_` (the highest first), weighted 4:2:1.
    int unoDeiMigliori() {
        const std::size_t primi = std::min<std::size_t>(3, valori_.size());
        std::partial_sort(valori_.begin(), valori_.begin() + static_cast<std::ptrdiff_t>(primi),
                          valori_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        static constexpr int pesi[] = {4, 2, 1};
        int totale = 0;
        for (std::size_t i = 0; i < primi; ++i)
            totale += pesi[i];
        int r = std::uniform_int_distribution<int>(0, totale - 1)(caso_);
        for (std::size_t i = 0; i < primi; ++i) {
            if (r < pesi[i]) return valori_[i].second;
            r -= pesi[i];
        }
        return valori_[0].second;
    }

    bool assegna(int s, int w) {
        const Spazio& sp = rete_.spazi()[static_cast<std::size_t>(s)];
        const Lessico::Gruppo& g = rete_.gruppo(s);
        for (int p = 0; p < sp.lunghezza(); ++p) {
            const int c = sp.caselle[static_cast<std::size_t>(p)];
            if (riempire(c) && !rete_.restringi(c, 1u << g.lettera(w, p))) return false;
        }
        if (g.libero || !intero_[static_cast<std::size_t>(s)]) return true;
        const int n = static_cast<int>(rete_.spazi().size());
        for (int t = 0; t < n; ++t)
            if (t != s && &rete_.gruppo(t) == &g && !rete_.escludi(t, w)) return false;
        return true;
    }

    // Not this word: nor any other that would write the same letters.
    bool rifiuta(int s, int w) {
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

    Rete& rete_;
    std::vector<bool> daRiempire_;
    std::mt19937_64 caso_;
    Orologio::time_point scadenza_;
    const std::function<bool()>& ferma_;
    long tetto_, totale_ = 0;
    bool preferenza_; // the scores weigh in the choice of a word; else the lists' order only
    bool vicina_;     // letter by letter: every other restart, the next cell next to those settled
    bool estrai_ = false; // letter by letter: letters drawn by their estimates, not the likeliest
    std::vector<int> peso_;
    std::vector<bool> assegnato_, intero_;
    std::vector<std::vector<Incrocio>> incroci_;
    std::vector<int> tutte_, ordinati_;
    std::vector<std::pair<double, int>> valori_;
    struct MisuraPos {
        int pos;
        std::array<int, Lessico::lettere> n;
    };
    std::vector<MisuraPos> misure_;
    std::vector<std::uint64_t> via_;
    std::vector<bool> toccato_;
    std::unique_ptr<Credenze> credenze_; // the letter search's estimates, kept from choice to choice
};

// The slots of one group that each need a word of their own ask for more words than they
// have between them: a set of them with fewer candidates in all than slots (Hall). Found with
// a matching; empty when every slot can have its own word.
std::vector<int> troppiPerLeParole(const Rete& rete, const std::vector<int>& spazi) {
    if (spazi.empty()) return {};
    const Lessico::Gruppo& g = rete.gruppo(spazi[0]);
    std::vector<int> parolaDi(spazi.size(), -1);
    std::vector<int> spazioDi(static_cast<std::size_t>(g.quante), -1);
    std::vector<int> visto(static_cast<std::size_t>(g.quante), -1);
    auto candidati = [&](std::size_t i, auto&& fai) {
        const int s = spazi[i];
        const std::uint64_t* b = rete.candidati(s);
        for (const int k : rete.vivi(s))
            for (std::uint64_t v = b[k]; v; v &= v - 1)
                if (fai(k * 64 + std::countr_zero(v))) return true;
        return false;
    };
    std::function<bool(std::size_t, int)> aumenta = [&](std::size_t i, int giro) -> bool {
        return candidati(i, [&](int w) {
            if (visto[static_cast<std::size_t>(w)] == giro) return false;
            visto[static_cast<std::size_t>(w)] = giro;
            const int altro = spazioDi[static_cast<std::size_t>(w)];
            if (altro < 0 || aumenta(static_cast<std::size_t>(altro), giro)) {
                spazioDi[static_cast<std::size_t>(w)] = static_cast<int>(i);
                parolaDi[i] = w;
                return true;
            }
            return false;
        });
    };
    for (std::size_t i = 0; i < spazi.size(); ++i) {
        if (aumenta(i, static_cast<int>(i))) continue;
        // The slots reached from this one by alternating paths share too few words.
        std::vector<int> gruppo;
        std::vector<bool> dentro(spazi.size(), false);
        std::vector<std::size_t> daVedere{i};
        dentro[i] = true;
        while (!daVedere.empty()) {
            const std::size_t j = daVedere.back();
            daVedere.pop_back();
            gruppo.push_back(spazi[j]);
            candidati(j, [&](int w) {
                const int altro = spazioDi[static_cast<std::size_t>(w)];
                if (altro >= 0 && !dentro[static_cast<std::size_t>(altro)]) {
                    dentro[static_cast<std::size_t>(altro)] = true;
                    daVedere.push_back(static_cast<std::size_t>(altro));
                }
                return false;
            });
        }
        std::sort(gruppo.begin(), gruppo.end());
        return gruppo;
    }
    return {};
}

} // namespace

namespace {

// One search: the empty cells `daRiempire` of `griglia` to fill, every slot that hangs on a
// cell of `zona` to keep a word. `soglie`, when not empty, gives per slot the least score its
// new word may have.
struct Compito {
    const Lessico& lessico;
    const Schema& griglia;
    const std::vector<bool>& zona;
    const std::vector<bool>& daRiempire;
    const std::vector<int>& soglie;
    int qualita; // the least score of every slot with a cell to fill
    std::uint64_t seme;
    Orologio::time_point scadenza;
    const std::function<bool()>& ferma;
    long tetto = -1;
    bool preferenza = true;
    bool vicina = false; // letter by letter: the second search's ways (see `Ricerca::scegliLettera`)
};

bool vuota(const Schema& griglia, int c) {
    const char b = griglia.cella(c / griglia.nColonne, c % griglia.nColonne);
    return b == Schema::vuota || b == ' ';
}

Riempitore::Risultato cercaCelle(const Compito& compito) {
    using Esito = Riempitore::Esito;
    const Lessico& lessico = compito.lessico;
    const Schema& griglia = compito.griglia;
    const auto scadenza = compito.scadenza;
    Riempitore::Risultato risultato;
    risultato.griglia = griglia;
    const int righe = griglia.nRighe, colonne = griglia.nColonne;
    auto inZona = [&](int c) { return compito.zona[static_cast<std::size_t>(c)]; };

    // Which slots matter: those through the rectangle, and whatever hangs on them through
    // empty cells (those must keep a candidate).
    const std::vector<Spazio> spazi = Spazio::di(griglia);
    const auto n = spazi.size();
    std::vector<int> capo(n);
    std::iota(capo.begin(), capo.end(), 0);
    std::function<int(int)> radice = [&](int s) {
        while (capo[static_cast<std::size_t>(s)] != s)
            s = capo[static_cast<std::size_t>(s)] =
                capo[static_cast<std::size_t>(capo[static_cast<std::size_t>(s)])];
        return s;
    };
    std::vector<int> primoSpazio(static_cast<std::size_t>(std::max(righe * colonne, 0)), -1);
    auto vuota = [&](int c) { return selvra::vuota(griglia, c); };
    for (std::size_t s = 0; s < n; ++s)
        for (const int c : spazi[s].caselle) {
            if (!vuota(c)) continue;
            int& p = primoSpazio[static_cast<std::size_t>(c)];
            if (p < 0)
                p = static_cast<int>(s);
            else
                capo[static_cast<std::size_t>(radice(static_cast<int>(s)))] = radice(p);
        }
    std::vector<bool> tocca(n, false), attivi(n, false);
    for (std::size_t s = 0; s < n; ++s)
        for (const int c : spazi[s].caselle)
            if (inZona(c)) tocca[static_cast<std::size_t>(radice(static_cast<int>(s)))] = true;
    for (std::size_t s = 0; s < n; ++s)
        attivi[s] = tocca[static_cast<std::size_t>(radice(static_cast<int>(s)))];

    const std::vector<bool>& daRiempire = compito.daRiempire;

    Rete rete(lessico, griglia, true, attivi);
    auto nomi = [&](const std::vector<int>& quali) {
        std::vector<std::string> v;
        for (const int s : quali)
            v.push_back(spazi[static_cast<std::size_t>(s)].nome());
        return v;
    };
    auto impossibile = [&](const std::vector<int>& quali) {
        risultato.esito = Esito::Impossibile;
        risultato.esauriti = nomi(quali);
        return risultato;
    };
    std::vector<int> vuoti;
    for (std::size_t s = 0; s < n; ++s)
        if (attivi[s] && rete.conta(static_cast<int>(s)) == 0) vuoti.push_back(static_cast<int>(s));
    if (!vuoti.empty()) return impossibile(vuoti);
    // The words under a slot's least score are the tail of its group, sorted by score.
    for (std::size_t s = 0; s < n; ++s) {
        const int soglia = std::max(s < compito.soglie.size() ? compito.soglie[s] : 0, compito.qualita);
        const Lessico::Gruppo& g = rete.gruppo(static_cast<int>(s));
        if (!attivi[s] || soglia <= 0 || g.libero ||
            std::none_of(spazi[s].caselle.begin(), spazi[s].caselle.end(),
                         [&](int c) { return daRiempire[static_cast<std::size_t>(c)]; }))
            continue;
        const auto da = static_cast<int>(
            std::partition_point(g.punteggio.begin(), g.punteggio.end(), [&](int p) { return p >= soglia; }) -
            g.punteggio.begin());
        std::vector<std::uint64_t> sotto(static_cast<std::size_t>(g.blocchi), 0);
        for (int w = da; w < g.quante; ++w)
            sotto[static_cast<std::size_t>(w / 64)] |= std::uint64_t{1} << (w % 64);
        if (!rete.togli(static_cast<int>(s), sotto.data())) return impossibile({static_cast<int>(s)});
    }
    if (!rete.propaga()) return impossibile({rete.esaurito()});

    Ricerca ricerca(rete, daRiempire, compito.seme, scadenza, compito.ferma, compito.tetto,
                    compito.preferenza, compito.vicina);

    // The slots to fill, and which of them need a whole word of their own.
    std::vector<int> decisioni;
    std::vector<std::vector<int>> perGruppo(Lessico::massimaLunghezza + 1);
    for (std::size_t s = 0; s < n; ++s) {
        bool apre = false, intero = true;
        for (const int c : spazi[s].caselle) {
            apre = apre || daRiempire[static_cast<std::size_t>(c)];
            intero = intero && (daRiempire[static_cast<std::size_t>(c)] || !vuota(c));
        }
        if (!attivi[s] || !apre) continue;
        decisioni.push_back(static_cast<int>(s));
        if (intero && !rete.gruppo(static_cast<int>(s)).libero)
            perGruppo[static_cast<std::size_t>(spazi[s].lunghezza())].push_back(static_cast<int>(s));
    }
    for (const auto& stessi : perGruppo)
        if (const auto troppi = troppiPerLeParole(rete, stessi); !troppi.empty()) return impossibile(troppi);

    // Parts that share no empty cell, smallest first.
    std::vector<std::vector<int>> parti;
    {
        std::vector<int> indice(n, -1);
        for (const int s : decisioni) {
            int& i = indice[static_cast<std::size_t>(radice(s))];
            if (i < 0) {
                i = static_cast<int>(parti.size());
                parti.emplace_back();
            }
            parti[static_cast<std::size_t>(i)].push_back(s);
        }
        std::stable_sort(parti.begin(), parti.end(),
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    }
    auto peggiori = [&](const std::vector<int>& quali) {
        int massimo = 0;
        for (const int s : quali)
            massimo = std::max(massimo, ricerca.peso(s));
        std::vector<int> v;
        for (const int s : quali)
            if (ricerca.peso(s) == massimo) v.push_back(s);
        return v;
    };

    Fine fine = Fine::Trovata;
    for (std::size_t i = 0; i < parti.size() && fine == Fine::Trovata; ++i) {
        fine = ricerca.cerca(parti[i]);
        if (fine == Fine::Impossibile && i > 0) {
            // The words of the parts already filled may be what is missing: all together then.
            ricerca.azzera();
            fine = ricerca.cerca(decisioni);
            if (fine == Fine::Impossibile) return impossibile(peggiori(decisioni));
            break;
        }
        if (fine == Fine::Impossibile) return impossibile(peggiori(parti[i]));
    }
    if (fine == Fine::Scaduta) return risultato;

    std::uniform_int_distribution<int> qualsiasi(0, Lessico::lettere - 1);
    for (int c = 0; c < righe * colonne; ++c) {
        if (!daRiempire[static_cast<std::size_t>(c)]) continue;
        const std::uint32_t m = rete.maschera(c);
        const int x = m != 0 && rete.attraverso(c)[0] < 0 && rete.attraverso(c)[1] < 0
                          ? qualsiasi(ricerca.caso())
                          : std::countr_zero(m);
        risultato.griglia.scrivi(c / colonne, c % colonne, static_cast<char>('A' + x));
    }
    risultato.esito = Esito::Riempito;
    return risultato;
}

// The letters a slot of a grid holds.
std::string parolaIn(const Schema& g, const Spazio& sp) {
    std::string w;
    for (const int c : sp.caselle)
        w += g.cella(c / g.nColonne, c % g.nColonne);
    return w;
}

// The score of the word a slot of a filled grid holds, 0 when it is no word of the index.
int punteggioIn(const Lessico& lessico, const Schema& g, const Spazio& sp) {
    return lessico.punteggio(parolaIn(g, sp));
}

// Better words for a filled grid while time is left: the weakest word, with the words that
// cross it, is filled again with a better one in its place and none worse than it was (nor
// under the weakest's new score) among the others; the grid only ever improves. A word that
// cannot be bettered is not tried again while it stands.
Schema migliora(const Lessico& lessico, const Schema& pieno, const std::vector<bool>& daRiempire, int qualita,
                std::uint64_t seme, Orologio::time_point fine, const std::function<bool()>& ferma) {
    const std::vector<Spazio> spazi = Spazio::di(pieno);
    std::vector<int> mie;
    for (std::size_t s = 0; s < spazi.size(); ++s) {
        if (lessico.perSpazio(spazi[s].lunghezza()).libero) continue;
        for (const int c : spazi[s].caselle)
            if (daRiempire[static_cast<std::size_t>(c)]) {
                mie.push_back(static_cast<int>(s));
                break;
            }
    }
    std::vector<std::array<int, 2>> attraverso(daRiempire.size(), {-1, -1});
    for (std::size_t s = 0; s < spazi.size(); ++s)
        for (const int c : spazi[s].caselle)
            attraverso[static_cast<std::size_t>(c)][spazi[s].verticale] = static_cast<int>(s);

    Schema migliore = pieno;
    std::set<std::pair<int, std::string>> provati;
    const std::size_t tentativi = 3 * mie.size();
    for (std::size_t t = 0; t < tentativi && Orologio::now() < fine && !(ferma && ferma()); ++t) {
        std::vector<int> punti(spazi.size(), 0);
        int debole = -1;
        std::string parola;
        for (const int s : mie) {
            std::string w = parolaIn(migliore, spazi[static_cast<std::size_t>(s)]);
            punti[static_cast<std::size_t>(s)] = lessico.punteggio(w);
            if (provati.count({s, w})) continue;
            if (debole < 0 || punti[static_cast<std::size_t>(s)] < punti[static_cast<std::size_t>(debole)]) {
                debole = s;
                parola = w;
            }
        }
        if (debole < 0 || punti[static_cast<std::size_t>(debole)] >= Punteggi::massimo) break;
        const int p = punti[static_cast<std::size_t>(debole)];

        // The weakest word and the words across it, as far as the fill wrote them; when no
        // better word fits so, the words across those too, and once more.
        bool meglio = false;
        std::vector<int> giro{debole};
        std::vector<bool> preso(spazi.size(), false);
        preso[static_cast<std::size_t>(debole)] = true;
        for (int raggio = 1; raggio <= 3 && !meglio; ++raggio) {
            const std::vector<int> prima = giro;
            for (const int s : prima)
                for (const int c : spazi[static_cast<std::size_t>(s)].caselle)
                    if (const int x = attraverso[static_cast<std::size_t>(c)][!spazi[static_cast<std::size_t>(s)].verticale];
                        x >= 0 && !preso[static_cast<std::size_t>(x)]) {
                        preso[static_cast<std::size_t>(x)] = true;
                        giro.push_back(x);
                    }
            std::vector<bool> liberi(daRiempire.size(), false);
            Schema g = migliore;
            for (const int s : giro)
                for (const int c : spazi[static_cast<std::size_t>(s)].caselle)
                    if (daRiempire[static_cast<std::size_t>(c)]) {
                        liberi[static_cast<std::size_t>(c)] = true;
                        g.scrivi(c / g.nColonne, c % g.nColonne, Schema::vuota);
                    }
            std::vector<int> soglie(spazi.size(), 0);
            for (std::size_t s = 0; s < spazi.size(); ++s)
                for (const int c : spazi[s].caselle)
                    if (liberi[static_cast<std::size_t>(c)]) {
                        const int ora = punteggioIn(lessico, migliore, spazi[s]);
                        soglie[s] = static_cast<int>(s) == debole ? p + 1 : std::min(ora, p + 1);
                        break;
                    }
            const auto nuovo =
                cercaCelle({lessico, g, liberi, liberi, soglie, qualita, seme * 1000003u + t * 2 + raggio, fine, ferma, 400});
            if (nuovo.esito == Riempitore::Esito::Riempito) {
                migliore = nuovo.griglia;
                meglio = true;
            }
        }
        if (!meglio) provati.insert({debole, parola});
    }
    return migliore;
}

} // namespace

Riempitore::Risultato Riempitore::riempi(const Lessico& lessico, const Schema& griglia, const Opzioni& opzioni) {
    const auto inizio = Orologio::now();
    const auto scadenza = inizio + opzioni.tempo;
    const int righe = griglia.nRighe, colonne = griglia.nColonne;
    Zona z = opzioni.zona.value_or(Zona{0, 0, righe - 1, colonne - 1});
    z.r1 = std::max(z.r1, 0);
    z.c1 = std::max(z.c1, 0);
    z.r2 = std::min(z.r2, righe - 1);
    z.c2 = std::min(z.c2, colonne - 1);
    const auto celle = static_cast<std::size_t>(std::max(righe * colonne, 0));
    std::vector<bool> zona(celle, false), daRiempire(celle, false);
    for (int c = 0; c < righe * colonne; ++c) {
        const int r = c / colonne, k = c % colonne;
        zona[static_cast<std::size_t>(c)] = r >= z.r1 && r <= z.r2 && k >= z.c1 && k <= z.c2;
        daRiempire[static_cast<std::size_t>(c)] = zona[static_cast<std::size_t>(c)] && vuota(griglia, c);
    }
    // The fallback gets most of the time: a grid the minimum makes hard is left to every word
    // early, in the lists' order (which reaches furthest), and its words are bettered after.
    const bool ripiego = opzioni.ripiego && opzioni.qualita > 0;
    // Letter by letter, the first search takes the surest cell anywhere, the others grow their
    // fill from the cells settled or draw the letters: the same choices twice would be a core
    // wasted.
    auto trova = [&](std::uint64_t seme, const std::function<bool()>& ferma, bool vicina) {
        Risultato r = cercaCelle({lessico, griglia, zona, daRiempire, {}, opzioni.qualita, seme,
                                  ripiego ? inizio + opzioni.tempo / 10 : scadenza, ferma});
        if (ripiego && r.esito != Esito::Riempito && !ferma()) {
            r = cercaCelle(
                {lessico, griglia, zona, daRiempire, {}, 0, seme, scadenza, ferma, -1, false, vicina});
            r.ripiego = r.esito == Esito::Riempito;
        }
        return r;
    };

    // The other searches wait, so that a quick fill is the first search's alone; the first
    // answer ends them all. Only this thread asks the caller's stop.
    std::atomic<bool> basta{false};
    const std::function<bool()> fermaPrima = [&] {
        if (opzioni.ferma && opzioni.ferma()) basta = true;
        return basta.load();
    };
    const std::function<bool()> fermaAltre = [&] { return basta.load(); };
    // A stop asked already starts nothing: else a search that starts at once could answer
    // before this thread first looks at the stop.
    if (fermaPrima()) {
        Risultato fermo;
        fermo.griglia = griglia;
        return fermo;
    }
    const int fili = std::max(opzioni.fili, 1);
    std::vector<Risultato> esiti(static_cast<std::size_t>(fili));
    std::vector<std::thread> altre;
    for (int i = 1; i < fili; ++i)
        altre.emplace_back([&, i] {
            while (!basta && Orologio::now() < inizio + opzioni.attesa)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (basta || Orologio::now() >= scadenza) return;
            auto r =
                trova(opzioni.seme + static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull, fermaAltre, true);
            if (r.esito != Esito::TempoScaduto) basta = true;
            esiti[static_cast<std::size_t>(i)] = std::move(r);
        });
    esiti[0] = trova(opzioni.seme, fermaPrima, opzioni.vicina);
    basta = true;
    for (std::thread& t : altre)
        t.join();
    Risultato risultato = esiti[0];
    for (const Risultato& r : esiti)
        if (r.esito != Esito::TempoScaduto) {
            risultato = r;
            break;
        }
    if (risultato.esito == Esito::TempoScaduto) risultato.griglia = griglia;
    const int qualita = risultato.ripiego ? 0 : opzioni.qualita;
    if (risultato.esito != Esito::Riempito || opzioni.miglioramento.count() == 0) return risultato;
    const auto durata = Orologio::now() - inizio;
    const auto tempo = opzioni.miglioramento.count() > 0
                           ? Orologio::duration(opzioni.miglioramento)
                           : std::clamp<Orologio::duration>(durata, std::chrono::milliseconds(250), std::chrono::seconds(2));
    risultato.griglia = migliora(lessico, risultato.griglia, daRiempire, qualita, opzioni.seme,
                                 std::min(scadenza, Orologio::now() + tempo), opzioni.ferma);
    return risultato;
}

} // namespace selvra
