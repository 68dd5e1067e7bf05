// The fill's searches side by side: whatever the number of threads the fill keeps the rules;
// what the searches share through their board is true for every search; a stop asked from
// another thread ends every search of a fill that would run for its whole time.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "Riferimento.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "fill/Bacheca.h"
#include "fill/Lessico.h"
#include "fill/Rete.h"
#include "fill/Ricerca.h"
#include "fill/Riempitore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace selvra {
namespace {

using Esito = Riempitore::Esito;
using Fine = Ricerca::Fine;

std::string righe(const Schema& g) {
    std::string t;
    for (int r = 0; r < g.nRighe; ++r)
        t += g.schema[static_cast<std::size_t>(r)] + "/";
    return t;
}

// The words of a solved grid, and words that fit its slots but lead nowhere.
std::set<std::string> paroleDi() {
    const std::vector<std::string> soluzione{"CASA#ORE", "A#LAME#R", "RE#TOPO#", "OLIO#ERA"};
    std::set<std::string> p{"CERA", "COLA", "ORA",  "TOPI", "LAMA", "ARE",  "REO",   "CARO",
                            "ROSA", "ALE",  "SERA", "MARE", "LIRA", "EOLO", "AROLO", "ALA",
                            "ERE",  "ORO",  "OCA",  "ARA",  "ESA",  "OSA",  "ASA",   "ERO",
                            "AVE",  "EVA",  "OVA",  "AVA",  "OCRA", "CASO", "RESA"};
    for (const auto& run : test::runs(test::griglia(soluzione))) {
        std::string w;
        for (auto [i, j] : run.celle)
            w += soluzione[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        p.insert(w);
    }
    return p;
}
const std::set<std::string> parole = paroleDi();

Dizionari dizionariPortafoglio() {
    return test::dizionari({std::vector<std::string>(parole.begin(), parole.end())});
}

TEST(Portafoglio, AnyNumberOfSearchesGivesAFillThatKeepsTheRules) {
    const Dizionari d = dizionariPortafoglio();
    const Lessico l(
        d, [](int) { return true; }, 0);
    const struct {
        std::vector<std::string> righe;
        Esito esito;
    } casi[] = {
        {{"????#???", "?#????#?", "??#????#", "????#???"}, Esito::Riempito},
        {{"C???#???", "?#????#?", "??#??P?#", "????#???"}, Esito::Riempito},
        {{"????", "????"}, Esito::Impossibile}, // no two 4-letter words make 2-letter ones
        {{"OR??", "?###"}, Esito::Impossibile}, // ORE, ORA: no 4 letters
    };
    for (const auto& caso : casi)
        for (const int fili : {1, 2, 4, 8})
            for (const std::uint64_t seme : {0u, 3u}) {
                const Schema g = test::griglia(caso.righe);
                Riempitore::Opzioni o;
                o.seme = seme;
                o.fili = fili;
                o.attesa = std::chrono::milliseconds(0); // every way of searching at once
                const auto r = Riempitore::riempi(l, g, o);
                ASSERT_EQ(r.esito, caso.esito) << righe(g) << " threads " << fili << " seed " << seme;
                if (r.esito == Esito::Riempito) {
                    EXPECT_EQ(test::difetti(g, r.griglia, parole, 0, 0, 0, g.nRighe - 1, g.nColonne - 1), "")
                        << righe(r.griglia) << " threads " << fili;
                }
            }
}

// The grid with the refused letters written in: proved to have no fill.
Schema conRifiuto(const Rete& rete, const Schema& g, const Bacheca::Rifiuto& r) {
    Schema h = g;
    auto scrivi = [&](int c, int x) { h.scrivi(c / g.nColonne, c % g.nColonne, static_cast<char>('A' + x)); };
    if (r.lettera) {
        scrivi(r.dove, r.cosa);
    } else {
        const Spazio& sp = rete.spazi()[static_cast<std::size_t>(r.dove)];
        for (int p = 0; p < sp.lunghezza(); ++p)
            if (!rete.scritta(sp.caselle[static_cast<std::size_t>(p)]))
                scrivi(sp.caselle[static_cast<std::size_t>(p)], rete.gruppo(r.dove).lettera(r.cosa, p));
    }
    return h;
}

// What one search puts on the board holds for every fill: each refusal, its letters written
// into the grid, leaves the grid without one (by a plain search of every word). A search that
// starts from a state its own choices made (a part after another) puts nothing there.
TEST(Portafoglio, TheBoardTakesOnlyRefusalsThatHoldForEveryFill) {
    const Dizionari d = dizionariPortafoglio();
    const Lessico l(
        d, [](int) { return true; }, 0);
    const std::vector<std::vector<std::string>> griglie{
        {"????#???", "?#????#?", "??#????#", "????#???"},
        {"????", "????", "????"},
        {"?????", "?#?#?", "?????"},
        {"???", "???", "???"},
        {"???#", "????", "#???"},
    };
    std::size_t provati = 0;
    const std::function<bool()> mai = [] { return false; };
    for (const auto& righeGriglia : griglie)
        for (const bool perLettere : {false, true})
            for (const std::uint64_t seme : {0u, 1u, 2u}) {
                const Schema g = test::griglia(righeGriglia);
                Rete rete(l, g, true);
                if (!rete.propaga()) continue;
                std::vector<bool> tutte(static_cast<std::size_t>(g.nRighe * g.nColonne), true);
                std::vector<int> decisioni;
                for (std::size_t s = 0; s < rete.spazi().size(); ++s)
                    decisioni.push_back(static_cast<int>(s));
                Bacheca bacheca(rete.spazi().size());
                // Quick restarts, so that the refusals at the root come often.
                Ricerca ricerca(rete, tutte, seme, Ricerca::Orologio::now() + std::chrono::seconds(20), mai,
                                -1, !perLettere, false, {2, 1.0, 3}, &bacheca);
                ricerca.cerca(decisioni);
                std::size_t letti = 0;
                for (const Bacheca::Rifiuto& r : bacheca.nuovi(letti)) {
                    const auto esiste = test::esisteRiempimento(conRifiuto(rete, g, r), parole, 0, 200000);
                    if (!esiste) continue;
                    ++provati;
                    EXPECT_FALSE(*esiste)
                        << righe(g) << (r.lettera ? " letter " : " word ") << r.dove << " " << r.cosa;
                }

                // From a choice of its own, nothing.
                Rete sotto(l, g, true);
                ASSERT_TRUE(sotto.propaga());
                sotto.sali();
                if (!sotto.restringi(0, sotto.maschera(0) & -sotto.maschera(0)) || !sotto.propaga()) continue;
                Bacheca vuota(sotto.spazi().size());
                Ricerca dopo(sotto, tutte, seme, Ricerca::Orologio::now() + std::chrono::seconds(20), mai, -1,
                             !perLettere, false, {2, 1.0, 3}, &vuota);
                dopo.cerca(decisioni);
                EXPECT_EQ(vuota.quanti(), 0u) << righe(g);
            }
    EXPECT_GT(provati, 0u); // the grids do make refusals at the root
}

// A search takes what the board holds: every letter of a cell refused leaves no fill.
TEST(Portafoglio, ASearchTakesTheRefusalsOfTheOthers) {
    const Dizionari d = dizionariPortafoglio();
    const Lessico l(
        d, [](int) { return true; }, 0);
    const Schema g = test::griglia({"????#???", "?#????#?", "??#????#", "????#???"});
    const std::function<bool()> mai = [] { return false; };
    for (const bool perLettere : {false, true}) {
        Rete rete(l, g, true);
        ASSERT_TRUE(rete.propaga());
        Bacheca bacheca(rete.spazi().size());
        const int altra = 1; // another search's
        for (int x = 0; x < Lessico::lettere; ++x)
            bacheca.rifiuta({0, x, true, &altra});
        std::vector<bool> tutte(static_cast<std::size_t>(g.nRighe * g.nColonne), true);
        std::vector<int> decisioni;
        for (std::size_t s = 0; s < rete.spazi().size(); ++s)
            decisioni.push_back(static_cast<int>(s));
        Ricerca ricerca(rete, tutte, 1, Ricerca::Orologio::now() + std::chrono::seconds(20), mai, -1,
                        !perLettere, false, {}, &bacheca);
        EXPECT_EQ(ricerca.cerca(decisioni), Fine::Impossibile);
    }
}

struct Ascolto : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string&) override {}
    void avviso(const std::string&) override {}
};

// A fill of the shipped words that would run for its whole time (a square of seven-letter
// words, no black cell), stopped from another thread while its searches run: the call returns,
// long before its time, with the grid as it was, whatever the number of searches.
TEST(Portafoglio, AStopFromAnotherThreadEndsEverySearch) {
    test::CartellaTemporanea privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
    Dizionari d;
    LibreriaSelvdll libreria;
    Ascolto ascolto;
    ASSERT_EQ(CaricatoreDizionari::carica(SELVRA_DIZIONARI_SPEDITI, d, libreria, ascolto),
              CaricatoreDizionari::Esito::Caricati);
    const Lessico l(
        d, [](int) { return true; }, 0);
    const Schema g = test::griglia(std::vector<std::string>(7, "???????"));
    for (const int fili : {1, 4}) {
        Riempitore::Opzioni o;
        o.tempo = std::chrono::seconds(30);
        o.fili = fili;
        o.attesa = std::chrono::milliseconds(0);
        std::atomic<bool> fermo{false}, finito{false};
        std::atomic<int> chiesto{0};
        o.ferma = [&] {
            ++chiesto;
            return fermo.load();
        };
        Riempitore::Risultato r;
        const auto inizio = std::chrono::steady_clock::now();
        std::thread fill([&] {
            r = Riempitore::riempi(l, g, o);
            finito = true;
        });
        while (chiesto < 3) // the searches are under way
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const bool primaDelFermo = !finito;
        fermo = true;
        fill.join();
        EXPECT_TRUE(primaDelFermo) << fili;
        EXPECT_LT(std::chrono::steady_clock::now(), inizio + o.tempo) << fili;
        EXPECT_EQ(r.esito, Esito::TempoScaduto) << fili;
        EXPECT_EQ(r.griglia.schema, g.schema) << fili;
    }
}

} // namespace
} // namespace selvra
