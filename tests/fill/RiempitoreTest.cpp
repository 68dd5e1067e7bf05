// Automatic filling: every fill keeps the rules, impossible grids name the slot that ran out
// (and a search of every fill agrees), a stop leaves the grid as it was.
#include "fill/Riempitore.h"
#include "Parole.h"
#include "Riferimento.h"
#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"
#include "fill/Valutazione.h"

#include <gtest/gtest.h>

#include <thread>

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
    // A second search waits: a quick fill is the first one's.
    o.fili = 2;
    o.attesa = std::chrono::hours(1);
    EXPECT_EQ(Riempitore::riempi(l, g, o).griglia.schema, a.griglia.schema);
}

// Searches side by side, started at once: whichever answers, the fill keeps the rules, a proof
// is a proof, and a stop asked of the calling thread ends them all.
TEST(Riempitore, SearchesSideBySideAgreeOnTheRules) {
    const DaSoluzione liste({"CASA#ORE", "A#LAME#R", "RE#TOPO#", "OLIO#ERA"},
                            {"CERA", "COLA", "ORA", "TOPI", "LAMA", "ARE", "REO"});
    const Lessico l(
        liste.d, [](int) { return true; }, 0);
    const Schema g = test::griglia({"????#???", "?#????#?", "??#????#", "????#???"});
    for (const int fili : {2, 3})
        for (const std::uint64_t seme : {0u, 1u, 2u, 3u}) {
            Riempitore::Opzioni o;
            o.seme = seme;
            o.fili = fili;
            o.attesa = std::chrono::milliseconds(0);
            const auto r = Riempitore::riempi(l, g, o);
            ASSERT_EQ(r.esito, Esito::Riempito) << fili << " seed " << seme;
            EXPECT_EQ(test::difetti(g, r.griglia, liste.parole, 0, 0, 0, 3, 7), "") << righe(r.griglia);

            const auto no = Riempitore::riempi(l, test::griglia({"OR??", "?###"}), o); // ORE, ORA: no 4 letters
            EXPECT_EQ(no.esito, Esito::Impossibile);
            EXPECT_EQ(no.esauriti, std::vector<std::string>{"1 Orizzontale"});

            std::thread::id chi;
            bool altrove = false;
            o.ferma = [&] {
                if (chi == std::thread::id()) chi = std::this_thread::get_id();
                altrove = altrove || chi != std::this_thread::get_id();
                return true;
            };
            const auto fermo = Riempitore::riempi(l, g, o);
            EXPECT_EQ(fermo.esito, Esito::TempoScaduto);
            EXPECT_EQ(fermo.griglia.schema, g.schema);
            EXPECT_EQ(chi, std::this_thread::get_id());
            EXPECT_FALSE(altrove);
        }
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

// Scores: the index holds the words best first and none under the minimum; a fill takes the
// best word that fits, and a finished fill's weakest word only ever gets better.
TEST(Riempitore, TakesTheBetterWordsAndNoneUnderTheMinimum) {
    const Dizionari d = test::dizionari({{"ALA", "ARE", "ERA", "ORE", "RE"}});
    Punteggi p;
    p.aggiungiPunteggi("ALA\t20\nARE\t90\nERA\t60\nORE\t10\n");
    p.aggiungiElenco("RE\n", Punteggi::escluso);
    const auto tutte = [](int) { return true; };
    EXPECT_EQ(Lessico(d, tutte, 0, Lessico::massimeLettere, &p, 0).elenco(3),
              (std::vector<std::string>{"ALA", "ARE", "ERA", "ORE"}));
    const Lessico tutteLe(d, tutte, 0, Lessico::massimeLettere, &p, 0);
    EXPECT_EQ(tutteLe.parole(3).parola(0), "ARE");
    EXPECT_EQ(tutteLe.parole(3).parola(3), "ORE");
    EXPECT_EQ(tutteLe.parole(2).quante, 0); // excluded
    EXPECT_EQ(Lessico(d, tutte, 0, Lessico::massimeLettere, &p, 20).elenco(3),
              (std::vector<std::string>{"ALA", "ARE", "ERA"}));

    const struct {
        std::vector<std::string> righe;
        int qualita;
        Esito esito;
        std::string riga; // the first row filled
    } casi[] = {
        {{"???", "###"}, 0, Esito::Riempito, "ARE"},      // the best of all
        {{"?L?", "###"}, 0, Esito::Riempito, "ALA"},      // the best that fits
        {{"?L?", "###"}, 30, Esito::Impossibile, "?L?"},  // ALA is under the minimum
        {{"??E", "###"}, 0, Esito::Riempito, "ARE"},
    };
    for (const auto& c : casi)
        for (const std::uint64_t seme : {0u, 1u, 2u, 3u, 4u, 5u}) {
            const Lessico l(d, tutte, 0, Lessico::massimeLettere, &p, c.qualita);
            Riempitore::Opzioni o;
            o.seme = seme;
            const auto r = Riempitore::riempi(l, test::griglia(c.righe), o);
            EXPECT_EQ(r.esito, c.esito) << c.righe[0];
            EXPECT_EQ(r.griglia.schema[0], c.riga) << c.righe[0] << " seed " << seme;
        }

    // The minimum as the fill's own constraint, over an index of every word: it holds, unless
    // the fill may fall back on every word when nothing else fits, and then it says so.
    const Lessico ogni(d, tutte, 0, Lessico::massimeLettere, &p, 0);
    Riempitore::Opzioni o;
    o.qualita = 30;
    EXPECT_EQ(Riempitore::riempi(ogni, test::griglia({"?L?", "###"}), o).esito, Esito::Impossibile);
    EXPECT_EQ(Riempitore::riempi(ogni, test::griglia({"???", "###"}), o).griglia.schema[0], "ARE");
    o.ripiego = true;
    const auto r = Riempitore::riempi(ogni, test::griglia({"?L?", "###"}), o);
    EXPECT_EQ(r.esito, Esito::Riempito);
    EXPECT_TRUE(r.ripiego);
    EXPECT_EQ(r.griglia.schema[0], "ALA");
    EXPECT_FALSE(Riempitore::riempi(ogni, test::griglia({"???", "###"}), o).ripiego);
}

// The fallback on every word searches letter by letter: its fills keep the same rules (no word
// twice: a slot left with one word takes it from the others) and it answers as the reference
// search does. Every word scores under the minimum asked, so only the fallback fills.
TEST(Riempitore, TheFallbackLetterByLetterKeepsTheRules) {
    const DaSoluzione liste({"CASA#ORE", "A#LAME#R", "RE#TOPO#", "OLIO#ERA"},
                            {"CERA", "COLA", "ORA", "TOPI", "LAMA", "ARE", "REO", "ERA"});
    Punteggi p;
    std::string punti;
    for (const std::string& w : liste.parole)
        punti += w + "\t10\n";
    p.aggiungiPunteggi(punti);
    const std::vector<std::vector<std::string>> griglie{
        {"????#???", "?#????#?", "??#????#", "????#???"},
        {"???#???#???", "###########"}, // three slots of three letters: repeats within reach
        {"??##", "??##", "####"},        // no square of two-letter words
        {"C???#???", "?#????#?", "??#??P?#", "????#???"},
    };
    for (const int sigle : {0, 2}) {
        const Lessico l(liste.d, [](int) { return true; }, sigle, Lessico::massimeLettere, &p, 0);
        for (const auto& righe : griglie)
            for (const std::uint64_t seme : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
                const Schema g = test::griglia(righe);
                Riempitore::Opzioni o;
                o.seme = seme;
                o.qualita = 30;
                o.ripiego = true;
                o.vicina = seme % 2 == 1; // as the second search
                o.miglioramento =
                    std::chrono::milliseconds(seme % 4 < 2 ? -1 : 0); // the search's own fill too
                const auto r = Riempitore::riempi(l, g, o);
                const auto esiste = test::esisteRiempimento(g, liste.parole, sigle);
                ASSERT_TRUE(esiste.has_value()) << righe[0];
                ASSERT_EQ(r.esito, *esiste ? Esito::Riempito : Esito::Impossibile)
                    << righe[0] << " sigle " << sigle << " seed " << seme;
                if (!*esiste) continue;
                const bool soloSigle = sigle == 2 && righe[0] == "??##"; // free runs need no score
                EXPECT_EQ(r.ripiego, !soloSigle) << righe[0] << " sigle " << sigle;
                EXPECT_EQ(test::difetti(g, r.griglia, liste.parole, sigle, 0, 0, g.nRighe - 1, g.nColonne - 1),
                          "")
                    << r.griglia.schema[0] << " sigle " << sigle << " seed " << seme;
            }
    }
}

TEST(Riempitore, BetteringAFillKeepsItValidAndNeverLowersItsWeakestWord) {
    const DaSoluzione liste({"CASA#ORE", "A#LAME#R", "RE#TOPO#", "OLIO#ERA"},
                            {"CERA", "COLA", "ORA", "TOPI", "LAMA", "ARE", "REO", "CASO", "LAMI", "OLIA"});
    // Scores spread over the words, the same every run.
    Punteggi p;
    std::string righe;
    int k = 0;
    for (const std::string& w : liste.parole)
        righe += w + "\t" + std::to_string(5 + (k++ * 37) % 95) + "\n";
    p.aggiungiPunteggi(righe);
    const Lessico l(liste.d, [](int) { return true; }, 0, Lessico::massimeLettere, &p, 0);
    const Schema g = test::griglia({"????#???", "?#????#?", "??#????#", "????#???"});
    for (std::uint64_t seme = 0; seme < 12; ++seme) {
        Riempitore::Opzioni senza, con;
        senza.seme = con.seme = seme;
        senza.miglioramento = std::chrono::milliseconds(0);
        const auto a = Riempitore::riempi(l, g, senza), b = Riempitore::riempi(l, g, con);
        ASSERT_EQ(a.esito, Esito::Riempito);
        ASSERT_EQ(b.esito, Esito::Riempito);
        EXPECT_EQ(test::difetti(g, b.griglia, liste.parole, 0, 0, 0, 3, 7), "") << righe;
        const int prima = Valutazione::di(l, a.griglia, 1).deboli.at(0).punteggio;
        const int dopo = Valutazione::di(l, b.griglia, 1).deboli.at(0).punteggio;
        EXPECT_GE(dopo, prima) << "seed " << seme;
    }

    // One slot and no crossings: the first choice is one of the best three at random, and
    // the time after it brings the best.
    const Dizionari d = test::dizionari({{"ALA", "ARE", "ERA"}});
    Punteggi q;
    q.aggiungiPunteggi("ALA\t20\nARE\t90\nERA\t60\n");
    const Lessico tre(d, [](int) { return true; }, 0, Lessico::massimeLettere, &q, 0);
    int altre = 0;
    for (std::uint64_t seme = 0; seme < 12; ++seme) {
        Riempitore::Opzioni senza, con;
        senza.seme = con.seme = seme;
        senza.miglioramento = std::chrono::milliseconds(0);
        altre += Riempitore::riempi(tre, test::griglia({"???"}), senza).griglia.schema[0] != "ARE";
        EXPECT_EQ(Riempitore::riempi(tre, test::griglia({"???"}), con).griglia.schema[0], "ARE") << seme;
    }
    EXPECT_GT(altre, 0);
}

} // namespace
} // namespace selvra
