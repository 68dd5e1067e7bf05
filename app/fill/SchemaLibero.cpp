#include "fill/SchemaLibero.h"

#include "dictionaries/Punteggi.h"
#include "fill/PianoLibero.h"
#include "fill/Spazio.h"
#include "fill/Valutazione.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace selvra {

namespace {

using Orologio = std::chrono::steady_clock;
using Esito = Riempitore::Esito;
using schema_libero::Corse;
using schema_libero::Piano;
using schema_libero::vuota;
using std::chrono::milliseconds;

// What cutting the runs through a white cell is worth: long runs are where fills fail, so the
// sum of the squared lengths is what a black cell should lower.
double taglio(const Piano& p, const Corse& k, int c) {
    double t = 0;
    for (int v = 0; v < 2; ++v) {
        const int n = k.lunghezza[v][static_cast<std::size_t>(c)];
        const int passo = v == 0 ? 1 : p.colonne;
        const int i = (c - k.inizio[v][static_cast<std::size_t>(c)]) / passo;
        t += n * n - i * i - (n - 1 - i) * (n - 1 - i);
    }
    return t;
}

// What taking a black cell out costs: the squared lengths of the runs it joins.
double unione(const Piano& p, const Schema& g, int c) {
    double t = 0;
    for (int v = 0; v < 2; ++v) {
        const int passo = v == 0 ? 1 : p.colonne;
        const int r = c / p.colonne;
        int prima = 0, dopo = 0;
        for (int x = c - passo; (v == 0 ? x >= r * p.colonne : x >= 0) && !p.nera(g, x); x -= passo)
            ++prima;
        for (int x = c + passo; (v == 0 ? x < (r + 1) * p.colonne : x < p.celle) && !p.nera(g, x); x += passo)
            ++dopo;
        const int n = prima + dopo + 1;
        t += n * n;
    }
    return t;
}

void annerisci(const Piano& p, Schema& g, int c) {
    p.scrivi(g, c, Schema::nera);
    if (p.simmetria) p.scrivi(g, p.gemella(c), Schema::nera);
}

int quanteInsieme(const Piano& p, int c) {
    return p.simmetria && p.gemella(c) != c ? 2 : 1;
}

// Adds black cells until `g` holds `quante`, each where it cuts the longest runs most, with some
// chance in the choice; only in the cells of `dove` when given. Returns how many it holds.
int aggiungiNere(const Piano& p, Schema& g, int nere, int quante, std::mt19937_64& caso,
                 const std::vector<bool>* dove = nullptr) {
    std::uniform_real_distribution<double> rumore(0.6, 1.4);
    while (nere < quante) {
        const Corse k(p, g);
        int migliore = -1;
        double meglio = 0;
        for (int c = 0; c < p.celle; ++c) {
            if ((dove && !(*dove)[static_cast<std::size_t>(c)]) || !p.anneribile(g, c)) continue;
            if (nere + quanteInsieme(p, c) > quante) continue;
            double v = taglio(p, k, c);
            if (p.simmetria && p.gemella(c) != c) v += taglio(p, k, p.gemella(c));
            v *= rumore(caso);
            if (migliore < 0 || v > meglio) {
                migliore = c;
                meglio = v;
            }
        }
        if (migliore < 0) break;
        annerisci(p, g, migliore);
        nere += quanteInsieme(p, migliore);
    }
    return nere;
}

// Empties the search's own cells on the runs through `celle`, then, `giri` times, on the runs
// across the cells emptied. Returns the cells emptied.
std::vector<bool> svuota(const Piano& p, Schema& g, const std::vector<int>& celle, int giri) {
    const Corse k(p, g);
    std::vector<bool> preso(static_cast<std::size_t>(p.celle), false);
    std::vector<int> fronte = celle;
    for (const int c : celle)
        preso[static_cast<std::size_t>(c)] = true;
    for (int giro = 0; giro <= giri && !fronte.empty(); ++giro) {
        std::vector<int> dopo;
        for (const int c : fronte)
            for (int v = 0; v < 2; ++v)
                k.perCelle(p, c, v, [&](int x) {
                    if (preso[static_cast<std::size_t>(x)] || !p.mie(x)) return;
                    preso[static_cast<std::size_t>(x)] = true;
                    dopo.push_back(x);
                });
        fronte = std::move(dopo);
    }
    for (int c = 0; c < p.celle; ++c)
        if (preso[static_cast<std::size_t>(c)] && p.mie(c)) p.scrivi(g, c, Schema::vuota);
    return preso;
}

double media(const Lessico& lessico, const Schema& g) {
    return Valutazione::di(lessico, g, 0).media;
}

// The best grid the searches have found, and what they share.
class Condiviso {
  public:
    struct Migliore {
        Schema griglia;
        int nere = 0;
        double media = 0;
        int qualita = 0; // the least score its words were kept to
        long versione = 0;
    };

    // Words kept to a higher least score first, then fewer black cells, then better words.
    bool offri(const Schema& g, int nere, double m, int minimo) {
        const std::lock_guard<std::mutex> chiave(mutex_);
        const bool meglio =
            migliore_.versione == 0 || minimo > migliore_.qualita ||
            (minimo == migliore_.qualita &&
             (nere < migliore_.nere || (nere == migliore_.nere && m > migliore_.media + 1e-9)));
        if (!meglio) return false;
        migliore_ = {g, nere, m, minimo, migliore_.versione + 1};
        return true;
    }
    Migliore migliore() const {
        const std::lock_guard<std::mutex> chiave(mutex_);
        return migliore_;
    }
    long versione() const {
        const std::lock_guard<std::mutex> chiave(mutex_);
        return migliore_.versione;
    }

    std::atomic<bool> basta{false};
    std::atomic<int> qualita{0};

  private:
    mutable std::mutex mutex_;
    Migliore migliore_;
};

struct Ambito {
    const Lessico& lessico;
    const Piano& piano;
    const Schema& base; // the setter's grid, mirrors of its black cells added
    int minime;         // black cells of `base`
    int massime;        // black cells allowed
    Orologio::time_point scadenza;
    Orologio::time_point parole; // from then on, better words only
    bool stesseRadici;           // words of one lemma may stand together
};

Riempitore::Risultato riempi(const Ambito& a, Condiviso& s, const Schema& g, milliseconds tempo,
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

// The words of the best grid bettered, its black cells kept: one of the weakest words and the
// words across it are emptied and filled again with words over its score (the fill's own
// bettering too); the grid is kept when the average score rises. A word that could not be
// bettered is not tried again in that round; once every word has been tried, a new round
// gives each try twice the time, so the whole time goes to the words. It returns before
// the end only when no word of the grid's own is under the best score.
void miglioraParole(const Ambito& a, Condiviso& s, std::mt19937_64& caso, std::uint64_t& semi) {
    const Piano& p = a.piano;
    std::set<std::pair<int, std::string>> provati;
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
        svuota(p, h, proprie, 0);
        Riempitore::Opzioni o;
        const auto resta = std::chrono::duration_cast<milliseconds>(a.scadenza - Orologio::now());
        o.tempo = std::max(milliseconds(1), std::min(prova, resta));
        o.seme = ++semi;
        o.ferma = [&s] { return s.basta.load(std::memory_order_relaxed); };
        o.qualita = std::max(s.qualita.load(), punti + 1);
        o.stesseRadici = a.stesseRadici;
        const auto r = Riempitore::riempi(a.lessico, h, o);
        if (r.esito == Esito::Riempito) s.offri(r.griglia, m.nere, media(a.lessico, r.griglia), m.qualita);
    }
}

// One search: a first grid, then a black cell fewer at a time. With `riparte`, when the best
// grid has lost no black cell for a quarter of the time before the words' turn (8 s at least), it starts
// again from a new first grid of its own and goes its own way until it is as low as the best: a search stuck
// a few black cells above what it could reach is common, and a new layout finds another way down.
void cerca(const Ambito& a, Condiviso& s, std::uint64_t seme, bool riparte) {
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
    const milliseconds perLivello[] = {milliseconds(150), milliseconds(300), milliseconds(700)};
    std::uniform_real_distribution<double> rumore(0.7, 1.3);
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

// The next set of k indices out of n in increasing order; false after the last.
bool prossima(std::vector<int>& scelte, int n) {
    const int k = static_cast<int>(scelte.size());
    int i = k - 1;
    while (i >= 0 && scelte[static_cast<std::size_t>(i)] == n - k + i)
        --i;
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
    for (int k = 0; a.minime + k <= a.massime && k <= n && meglio < 0; ++k) {
        // The layouts of k black cells among the search's own, as the first k of `scelte`
        // indices in increasing order, one after the other.
        std::vector<int> scelte(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i)
            scelte[static_cast<std::size_t>(i)] = i;
        for (bool altra = true; altra; altra = prossima(scelte, n)) {
            if (Orologio::now() >= a.scadenza || (opzioni.ferma && opzioni.ferma())) {
                provato = false;
                return migliore;
            }
            Schema g = a.base;
            bool buona = true;
            for (const int i : scelte)
                p.scrivi(g, mie[static_cast<std::size_t>(i)], Schema::nera);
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
            if (r.esito == Esito::TempoScaduto) {
                provato = false;
                return migliore;
            }
            if (r.esito != Esito::Riempito) continue;
            const double m = media(a.lessico, r.griglia);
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
    for (int c = 0; c < p.celle; ++c)
        p.mia[static_cast<std::size_t>(c)] = vuota(p.cella(griglia, c));
    if (p.simmetria)
        for (int c = 0; c < p.celle; ++c) {
            if (!p.nera(griglia, c)) continue;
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
    std::vector<int> gradini{qualita};
    if (opzioni.ripiego) {
        if (opzioni.preferita > qualita) gradini.insert(gradini.begin(), opzioni.preferita);
        if (qualita > 0) gradini.push_back(0);
    }
    if (std::count(p.mia.begin(), p.mia.end(), true) <= pocheCelle || massime == minime) {
        const Ambito a{lessico, p, base, minime, massime, scadenza, scadenza, opzioni.stesseRadici};
        bool provato = true;
        for (std::size_t i = 0; i < gradini.size() && provato; ++i) {
            const auto r = tutteLeForme(a, opzioni, gradini[i], provato);
            if (r.esito == Esito::Riempito) return chiudi(r.griglia, r.nere, gradini[i] < qualita);
        }
        if (provato) risultato.esito = Esito::Impossibile;
        return risultato;
    }

    Condiviso s;
    s.qualita = gradini.front();
    // The last part of the time goes to the words.
    const Ambito a{
        lessico, p, base, minime, massime, scadenza, inizio + opzioni.tempo * 17 / 20, opzioni.stesseRadici};
    const int fili = std::max(opzioni.fili, 1);
    std::atomic<int> attivi{fili};
    std::vector<std::thread> ricerche;
    for (int i = 0; i < fili; ++i)
        ricerche.emplace_back([&, i] {
            cerca(a, s, opzioni.seme * 2654435761u + static_cast<std::uint64_t>(i) * 0x51ED27u + 1, i == 1);
            --attivi;
        });
    long vista = 0;
    std::size_t gradino = 0;
    while (attivi > 0) {
        std::this_thread::sleep_for(milliseconds(5));
        if (Orologio::now() >= scadenza || (opzioni.ferma && opzioni.ferma())) s.basta = true;
        // While no grid is found, each least score has its third of the time.
        if (gradino + 1 < gradini.size() && s.versione() == 0 &&
            Orologio::now() >= inizio + opzioni.tempo * static_cast<int>(gradino + 1) / 3)
            s.qualita = gradini[++gradino];
        if (const long v = s.versione(); v != vista) {
            vista = v;
            if (opzioni.progresso) opzioni.progresso(static_cast<double>(s.migliore().nere) / p.celle);
        }
    }
    for (std::thread& t : ricerche)
        t.join();
    const auto m = s.migliore();
    if (m.versione == 0) return risultato;
    risultato.esito = Esito::Riempito;
    risultato.griglia = m.griglia;
    risultato.nere = m.nere;
    risultato.quota = static_cast<double>(m.nere) / p.celle;
    risultato.ripiego = m.qualita < qualita;
    return risultato;
}

} // namespace selvra
