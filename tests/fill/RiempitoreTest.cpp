// Automatic filling: every fill keeps the rules, impossible grids name the slot that ran out
// (and a search of every fill agrees), a stop leaves the grid as it was.
#include "fill/Riempitore.h"
#include "Parole.h"
#include "Riferimento.h"
#include "fill/Lessico.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Esito = Riempitore::Esito;

std::string righe(const Schema& g) {
    std::string t;
    for (int r = 0; r < g.nRighe; ++r)
        t += g.schema[static_cast<std::size_t>(r)] + "/";
    return t;
}

// Lists made of the words of a solved grid and a few more, so that a fill exists.
struct DaSoluzione {
    std::set<std::string> parole;
    Dizionari d;
    explicit DaSoluzione(const std::vector<std::string>& soluzione, std::vector<std::string> altre = {}) {
        for (const auto& run : test::runs(test::griglia(soluzione))) {
            std::string w;
            for (auto [i, j] : run.celle)
                w += soluzione[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            altre.push_back(w);
        }
        parole.insert(altre.begin(), altre.end());
        std::vector<std::string> lista(parole.begin(), parole.end());
        d = test::dizionari({lista});
    }
};

TEST(Riempitore, EveryFillKeepsTheRules) {
    const std::vector<std::string> soluzione{"CASA#ORE", "A#LAME#R", "RE#TOPO#", "OLIO#ERA"};
    const DaSoluzione liste(soluzione, {"CERA", "COLA", "ORA", "TOPI", "LAMA", "ARE", "REO"});
    const struct {
        std::vector<std::string> righe;
        Riempitore::Zona zona;
    } casi[] = {
        {{"????#???", "?#????#?", "??#????#", "????#???"}, {0, 0, 3, 7}},
        {{"C???#???", "?#????#?", "??#??P?#", "????#???"}, {0, 0, 3, 7}},
        {{"????#???", "?#????#?", "??#????#", "????#???"}, {0, 0, 1, 3}}, // a zone
        {{"CASA#???", "A#????#?", "??#????#", "????#??A"}, {1, 1, 3, 6}},
    };
    for (const int sigle : {0, 2}) {
        const Lessico l(
            liste.d, [](int) { return true; }, sigle);
        for (const auto& caso : casi) {
            if (caso.zona.r2 == 3 && caso.zona.c2 == 7) { // the plain search fills whole grids only
                EXPECT_EQ(test::esisteRiempimento(test::griglia(caso.righe), liste.parole, sigle), true)
                    << caso.righe[0];
            }
            for (const std::uint64_t seme : {0u, 1u, 7u}) {
                const Schema g = test::griglia(caso.righe);
                Riempitore::Opzioni o;
                o.zona = caso.zona;
                o.seme = seme;
                const auto r = Riempitore::riempi(l, g, o);
                ASSERT_EQ(r.esito, Esito::Riempito) << righe(g) << " sigle " << sigle << " seed " << seme;
                EXPECT_EQ(test::difetti(g, r.griglia, liste.parole, sigle, caso.zona.r1, caso.zona.c1,
                                        caso.zona.r2, caso.zona.c2),
                          "")
                    << righe(r.griglia) << " sigle " << sigle;
            }
        }
    }
}

TEST(Riempitore, TheSameSeedGivesTheSameFill) {
    const DaSoluzione liste({"ARE", "LAS", "AVE"}, {"ORA", "ERA", "ARA", "ALA", "AVA", "ESE", "RAV", "EVE"});
    const Lessico l(
        liste.d, [](int) { return true; }, 0);
    const Schema g = test::griglia({"???", "???", "???"});
    Riempitore::Opzioni o;
    o.seme = 5;
    const auto a = Riempitore::riempi(l, g, o), b = Riempitore::riempi(l, g, o);
    ASSERT_EQ(a.esito, Esito::Riempito);
    EXPECT_EQ(a.griglia.schema, b.griglia.schema);
}

TEST(Riempitore, ImpossibleGridsNameTheSlotThatRanOut) {
    const Dizionari d = test::dizionariRiempimento();
    const struct {
        std::vector<std::string> righe;
        int sigle;
        std::vector<std::string> esauriti;
    } casi[] = {
        {{"CAXA", "####"}, 2, {"1 Orizzontale"}}, // written letters make no word
        {{"CAS?", "###?"}, 0, {"2 Verticale"}},   // CASE, CASO; LE, RE
        {{"??#??#??"}, 0, {"1 Orizzontale", "2 Orizzontale", "3 Orizzontale"}}, // three slots, two words
        {{"LE#L?"}, 0, {"2 Orizzontale"}},                                      // LE is taken
    };
    for (const auto& caso : casi) {
        const Lessico l(
            d, [](int) { return true; }, caso.sigle);
        const auto r = Riempitore::riempi(l, test::griglia(caso.righe), {});
        EXPECT_EQ(r.esito, Esito::Impossibile) << caso.righe[0];
        EXPECT_EQ(test::esisteRiempimento(test::griglia(caso.righe), test::paroleRiempimento, caso.sigle),
                  false)
            << caso.righe[0];
        EXPECT_EQ(r.esauriti, caso.esauriti) << caso.righe[0];
    }
}

TEST(Riempitore, AStopLeavesTheGridAsItWas) {
    const Dizionari d = test::dizionariRiempimento();
    const Lessico l(
        d, [](int) { return true; }, 2);
    const Schema g = test::griglia({"??A", "###"});
    Riempitore::Opzioni o;
    o.ferma = [] { return true; };
    const auto r = Riempitore::riempi(l, g, o);
    EXPECT_EQ(r.esito, Esito::TempoScaduto);
    EXPECT_EQ(r.griglia.schema, g.schema);
}

} // namespace
} // namespace selvra
