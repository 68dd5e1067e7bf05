#include "fill/Riempitore.h"

#include "dictionaries/Punteggi.h"
#include "fill/Bacheca.h"
#include "fill/PuntiCritici.h"
#include "fill/Rete.h"
#include "fill/Ricerca.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

namespace selvra {

namespace {

using Orologio = Ricerca::Orologio;

using Fine = Ricerca::Fine;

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
    bool radici = true;  // no two words of one lemma
    Ricerca::Modo modo{};
    Bacheca* bacheca = nullptr; // shared with the other searches of the same network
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

    Rete rete(lessico, griglia, true, attivi, compito.radici);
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
                    compito.preferenza, compito.vicina, compito.modo, compito.bacheca);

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

    // Where the search failed, for a result that is no fill.
    auto contati = [&](Riempitore::Risultato r) {
        r.fallimenti.resize(n);
        for (std::size_t s = 0; s < n; ++s)
            r.fallimenti[s] = ricerca.peso(static_cast<int>(s));
        return r;
    };
    Fine fine = Fine::Trovata;
    for (std::size_t i = 0; i < parti.size() && fine == Fine::Trovata; ++i) {
        fine = ricerca.cerca(parti[i]);
        if (fine == Fine::Impossibile && i > 0) {
            // The words of the parts already filled may be what is missing: all together then.
            ricerca.azzera();
            fine = ricerca.cerca(decisioni);
            if (fine == Fine::Impossibile) return contati(impossibile(peggiori(decisioni)));
            break;
        }
        if (fine == Fine::Impossibile) return contati(impossibile(peggiori(parti[i])));
    }
    if (fine == Fine::Scaduta) return contati(risultato);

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

// The words of a filled grid, in slots with a cell of `daRiempire`, that `lessico` lacks.
std::vector<std::string> assenti(const Lessico& lessico, const Schema& g,
                                 const std::vector<bool>& daRiempire) {
    std::vector<std::string> fuori;
    for (const Spazio& sp : Spazio::di(g)) {
        if (std::none_of(sp.caselle.begin(), sp.caselle.end(),
                         [&](int c) { return daRiempire[static_cast<std::size_t>(c)]; }))
            continue;
        const std::string w = parolaIn(g, sp);
        std::vector<int> l;
        for (const char c : w)
            l.push_back(Lessico::codice(static_cast<unsigned char>(c)).value_or(0));
        if (lessico.perSpazio(sp.lunghezza()).indice(l) < 0) fuori.push_back(w);
    }
    return fuori;
}

// Better words for a filled grid while time is left: the weakest word, with the words that
// cross it, is filled again with a better one in its place and none worse than it was (nor
// under the weakest's new score) among the others; the grid only ever improves. A word that
// cannot be bettered is not tried again while it stands.
Schema migliora(const Lessico& lessico, const Schema& pieno, const std::vector<bool>& daRiempire, int qualita,
                std::uint64_t seme, Orologio::time_point fine, const std::function<bool()>& ferma,
                bool radici) {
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
                    if (const int x = attraverso[static_cast<std::size_t>(c)]
                                                [!spazi[static_cast<std::size_t>(s)].verticale];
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
            Compito compito{lessico, g,     liberi, liberi, soglie, qualita, seme * 1000003u + t * 2 + raggio,
                            fine,    ferma, 400};
            compito.radici = radici;
            const auto nuovo = cercaCelle(compito);
            if (nuovo.esito == Riempitore::Esito::Riempito) {
                migliore = nuovo.griglia;
                meglio = true;
            }
        }
        if (!meglio) provati.insert({debole, parola});
    }
    return migliore;
}

// Adds `b` to `a` place by place, `a` growing as needed.
void aggiungi(std::vector<int>& a, const std::vector<int>& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i] += b[i];
}

// How the search `indice` of a portfolio goes. The first goes as a search alone; the others
// each differ in one way, since the searches that fill a hard grid are not the same ones for
// every grid: letter by letter from the start (the second: on dense grids it often finds a
// fill within the least score where the word searches reach only the fallback), longer runs
// between restarts, the best word always, quick restarts with a wider draw. Letter by letter,
// those after the first take the ways of `Ricerca::scegliLettera`'s `vicina`.
struct Via {
    Ricerca::Modo modo;
    bool lettere = false;
    bool vicina = false;
};

Via viaDi(int indice, bool vicina) {
    if (indice == 0) return {{}, false, vicina};
    switch ((indice - 1) % 4) {
    case 0:
        return {{64, 1.1, 3}, true, true};
    case 1:
        return {{128, 1.3, 3}, false, true};
    case 2:
        return {{64, 1.1, 1}, false, true};
    default:
        return {{32, 1.05, 5}, false, true};
    }
}

} // namespace

Riempitore::Risultato Riempitore::riempi(const Lessico& lessico, const Schema& griglia,
                                         const Opzioni& opzioni) {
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
    // The index outside the house style, built once, by the first search that needs it.
    std::once_flag unaVolta;
    std::shared_ptr<const Lessico> largo;
    auto lessicoLargo = [&] {
        std::call_once(unaVolta, [&] {
            if (opzioni.fuoriStile) largo = opzioni.fuoriStile();
        });
        return largo;
    };
    // The searches side by side go different ways (`viaDi`); those of one stage (the least
    // score, every word, outside the style) search one network, and share a board.
    const int fili = std::max(opzioni.fili, 1);
    std::array<std::unique_ptr<Bacheca>, 3> bacheche;
    if (fili > 1)
        for (auto& b : bacheche)
            b = std::make_unique<Bacheca>(Spazio::di(griglia).size());
    auto trova = [&](int indice, const std::function<bool()>& ferma) {
        const std::uint64_t seme = opzioni.seme + static_cast<std::uint64_t>(indice) * 0x9E3779B97F4A7C15ull;
        const Via via = viaDi(indice, opzioni.vicina);
        const std::vector<int> nessuna;
        Compito primo{lessico, griglia,         zona, daRiempire,
                      nessuna, opzioni.qualita, seme, ripiego ? inizio + opzioni.tempo / 10 : scadenza,
                      ferma};
        primo.radici = !opzioni.stesseRadici;
        primo.modo = via.modo;
        primo.preferenza = !via.lettere;
        primo.vicina = via.vicina;
        primo.bacheca = bacheche[0].get();
        Risultato r = cercaCelle(primo);
        // Each search after the first adds its failures to those before.
        auto dopo = [&r](Risultato nuovo) {
            aggiungi(nuovo.fallimenti, r.fallimenti);
            r = std::move(nuovo);
        };
        if (ripiego && r.esito != Esito::Riempito && !ferma()) {
            Compito tutte = primo;
            tutte.qualita = 0;
            tutte.scadenza = opzioni.fuoriStile ? inizio + opzioni.tempo * 3 / 20 : scadenza;
            tutte.preferenza = false;
            tutte.bacheca = bacheche[1].get();
            dopo(cercaCelle(tutte));
            r.ripiego = r.esito == Esito::Riempito;
            // The house style may be what leaves the grid no fill: its verb forms and pairs
            // come in last, and the fill names the words they brought.
            const auto altro = r.esito != Esito::Riempito && !ferma() ? lessicoLargo() : nullptr;
            if (altro) {
                Compito fuori{*altro, griglia, zona, daRiempire, nessuna, 0, seme, scadenza, ferma};
                fuori.radici = primo.radici;
                fuori.preferenza = false;
                fuori.vicina = via.vicina;
                fuori.modo = via.modo;
                fuori.bacheca = bacheche[2].get();
                dopo(cercaCelle(fuori));
                r.ripiego = r.esito == Esito::Riempito;
                if (r.ripiego) r.fuoriStile = assenti(lessico, r.griglia, daRiempire);
            }
        }
        return r;
    };

    // One search runs on this thread, as it always did. Side by side, every search has a
    // thread of its own and this one watches the caller's stop and the clock, so a stop ends
    // them all at once; the others wait, so that a quick fill is the first search's alone; the
    // first answer ends them all.
    std::atomic<bool> basta{false};
    const std::function<bool()> fermaPrima = [&] {
        if (opzioni.ferma && opzioni.ferma()) basta = true;
        return basta.load();
    };
    const std::function<bool()> fermaAltre = [&] { return basta.load(std::memory_order_relaxed); };
    // A stop asked already starts nothing: else a search that starts at once could answer
    // before this thread first looks at the stop.
    if (fermaPrima()) {
        Risultato fermo;
        fermo.griglia = griglia;
        return fermo;
    }
    std::vector<Risultato> esiti(static_cast<std::size_t>(fili));
    if (fili == 1) {
        esiti[0] = trova(0, fermaPrima);
    } else {
        std::mutex mutex;
        std::condition_variable finita;
        int finite = 0;
        std::vector<std::thread> ricerche;
        for (int i = 0; i < fili; ++i)
            ricerche.emplace_back([&, i] {
                while (i > 0 && !basta && Orologio::now() < inizio + opzioni.attesa)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (!basta && Orologio::now() < scadenza) {
                    auto r = trova(i, fermaAltre);
                    if (r.esito != Esito::TempoScaduto) basta = true;
                    esiti[static_cast<std::size_t>(i)] = std::move(r);
                }
                const std::lock_guard<std::mutex> chiave(mutex);
                ++finite;
                finita.notify_one();
            });
        std::unique_lock<std::mutex> chiave(mutex);
        while (!finita.wait_for(chiave, std::chrono::milliseconds(2), [&] { return finite == fili; }))
            if ((opzioni.ferma && opzioni.ferma()) || Orologio::now() >= scadenza) basta = true;
        chiave.unlock();
        for (std::thread& t : ricerche)
            t.join();
    }
    Risultato risultato = esiti[0];
    for (const Risultato& r : esiti)
        if (r.esito != Esito::TempoScaduto) {
            risultato = r;
            break;
        }
    if (risultato.esito == Esito::TempoScaduto) risultato.griglia = griglia;
    if (risultato.esito != Esito::Riempito) {
        // Every search's failures count, the ones that gave no answer too.
        risultato.fallimenti.clear();
        for (const Risultato& r : esiti)
            aggiungi(risultato.fallimenti, r.fallimenti);
        PuntiCritici::segna(lessico, griglia, risultato);
        return risultato;
    }
    risultato.fallimenti.clear();
    const int qualita = risultato.ripiego ? 0 : opzioni.qualita;
    if (risultato.esito != Esito::Riempito || opzioni.miglioramento.count() == 0) return risultato;
    const auto durata = Orologio::now() - inizio;
    const auto tempo =
        opzioni.miglioramento.count() > 0
            ? Orologio::duration(opzioni.miglioramento)
            : std::clamp<Orologio::duration>(durata, std::chrono::milliseconds(250), std::chrono::seconds(2));
    // A fill outside the style is bettered in the index that holds its words, where they
    // score least: they are the first to go.
    const bool fuori = !risultato.fuoriStile.empty();
    risultato.griglia =
        migliora(fuori ? *largo : lessico, risultato.griglia, daRiempire, qualita, opzioni.seme,
                 std::min(scadenza, Orologio::now() + tempo), opzioni.ferma, !opzioni.stesseRadici);
    if (fuori) risultato.fuoriStile = assenti(lessico, risultato.griglia, daRiempire);
    return risultato;
}

} // namespace selvra
