// Free grids: the black cells placed by the engine, every grid checked against a plain reading
// of the rules; impossible shares proved; a stop keeps the best grid found.
#include "fill/SchemaLibero.h"
#include "DizionariProva.h"
#include "Riferimento.h"
#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"

#include <gtest/gtest.h>

#include <cmath>

namespace selvra {
namespace {

using Esito = SchemaLibero::Esito;
using namespace std::chrono_literals;

std::string righe(const Schema& g) {
    std::string t;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            t += Schema::eNera(g.cella(r, c)) ? '#' : g.cella(r, c);
    return t;
}

const std::set<std::string> parole{"ALA",  "ARE",  "ERA",  "ORE",  "RE",   "LE",    "SALA",  "CASA",
                                   "CASE", "CASO", "OCA",  "ORA",  "ARA",  "ALE",   "ERE",   "ORO",
                                   "ARCO", "ORCA", "CERA", "REO",  "RESA", "ESA",   "OSA",   "ASSO",
                                   "SERA", "ROSA", "ROSE", "ORSA", "ORSO", "CORSA", "CORSE", "SACRO"};

Dizionari dizionariLiberi() {
    return test::dizionari({std::vector<std::string>(parole.begin(), parole.end())});
}

// What is wrong with a free grid composed from `prima`, read plainly: empty when nothing.
std::string difetti(const Schema& prima, const Schema& dopo, const std::set<std::string>& lista, int sigle,
                    const SchemaLibero::Opzioni& o, int nereDette) {
    if (dopo.nRighe != prima.nRighe || dopo.nColonne != prima.nColonne) return "size";
    const int R = prima.nRighe, C = prima.nColonne;
    int nere = 0;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            const char a = prima.cella(i, j), b = dopo.cella(i, j);
            const std::string dove = std::to_string(i + 1) + "," + std::to_string(j + 1);
            if (Schema::eNera(b)) ++nere;
            if (!test::vuotaRif(a)) {
                if (a != b) return "cell " + dove + " changed";
            } else if (!Schema::eNera(b) && (b < 'A' || b > 'Z')) {
                return "cell " + dove + " unfilled";
            }
            // Side by side: a black cell of the engine's next to any other black cell.
            const bool nuova = Schema::eNera(b) && test::vuotaRif(a);
            if (nuova && !o.affiancate)
                for (const auto& [di, dj] :
                     {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}})
                    if (Schema::eNera(dopo.cella(i + di, j + dj)))
                        return "cell " + dove + " black beside black";
            if (o.simmetria && Schema::eNera(b) != Schema::eNera(dopo.cella(R - 1 - i, C - 1 - j)))
                return "cell " + dove + " not symmetric";
        }
    if (nere != nereDette)
        return "black cells " + std::to_string(nere) + " said " + std::to_string(nereDette);
    if (nere > static_cast<int>(std::floor(o.nere * R * C + 1e-9))) return "too many black cells";
    std::set<std::string> usate;
    for (const auto& s : test::runs(dopo)) {
        std::string t;
        for (auto [i, j] : s.celle)
            t += dopo.cella(i, j);
        if (!test::accettate(lista, t.size(), sigle).count(t)) return s.nome + " " + t + " is no word";
        if (static_cast<int>(t.size()) > sigle && !usate.insert(t).second) return t + " twice";
    }
    return {};
}

TEST(SchemaLibero, EveryGridKeepsTheRules) {
    const Dizionari d = dizionariLiberi();
    const struct {
        std::vector<std::string> righe;
        double nere;
        bool affiancate, simmetria;
        int sigle;
    } casi[] = {
        {{"???", "???", "???"}, 0.34, false, false, 0},                // searched whole
        {{"?????", "?????", "?????", "?????"}, 0.40, false, false, 2}, // searched by the threads
        {{"?????", "?????", "?????", "?????", "?????"}, 0.40, false, true, 2},
        {{"?????", "?????", "?????", "?????", "?????"}, 0.50, true, false, 2},
        {{"CASA??", "??????", "??##??", "??????", "?????O"},
         0.40,
         false,
         false,
         2},                                                                        // the setter's cells stay
        {{"??????", "?#????", "??????", "????#?", "??????"}, 0.40, false, true, 2}, // mirrored already
    };
    for (const auto& caso : casi) {
        const Lessico l(
            d, [](int) { return true; }, caso.sigle);
        for (const auto& [seme, fili] : {std::pair{0u, 2}, {5u, 2}, {1u, 1}, {2u, 6}}) {
            const Schema g = test::griglia(caso.righe);
            SchemaLibero::Opzioni o;
            o.nere = caso.nere;
            o.affiancate = caso.affiancate;
            o.simmetria = caso.simmetria;
            o.seme = seme;
            o.fili = fili;
            o.tempo = 300ms;
            const auto r = SchemaLibero::componi(l, g, o);
            ASSERT_EQ(r.esito, Esito::Riempito) << caso.righe[0] << " seed " << seme << " threads " << fili;
            EXPECT_EQ(difetti(g, r.griglia, parole, caso.sigle, o, r.nere), "") << righe(r.griglia);
            EXPECT_DOUBLE_EQ(r.quota, static_cast<double>(r.nere) / (g.nRighe * g.nColonne));
        }
    }
}

TEST(SchemaLibero, AGridSearchedWholeHasTheFewestBlackCells) {
    // No word square of these words fills a 3 x 3 without black cells: one black cell is the least.
    const Dizionari d = dizionariLiberi();
    const Lessico l(
        d, [](int) { return true; }, 0);
    SchemaLibero::Opzioni o;
    o.nere = 0.5;
    o.affiancate = true;
    const auto r = SchemaLibero::componi(l, test::griglia({"???", "???", "???"}), o);
    ASSERT_EQ(r.esito, Esito::Riempito);
    EXPECT_EQ(r.nere, 1) << righe(r.griglia);
}

// With the fallback, words of the preferred score first, even at the cost of a black cell;
// then the asked least score, then every word.
TEST(SchemaLibero, TheWordsKeepToThePreferredScoreWhileTheyCan) {
    // Four cells, at most one black: CASA whole, or ALA beside a black cell.
    const Dizionari d = test::dizionari({{"ALA", "CASA"}});
    const struct {
        const char* punteggi;
        bool ripiego;
        std::string riga; // with the black cell as '#'
        bool sotto;       // filled under the asked least score
    } casi[] = {
        {"ALA\t90\nCASA\t30\n", true, "ALA#", false},  // a black cell more for a good word
        {"ALA\t90\nCASA\t30\n", false, "CASA", false}, // no fallback: the asked score only
        {"ALA\t10\nCASA\t30\n", true, "CASA", false},  // nothing at 40: the asked score
        {"ALA\t10\nCASA\t10\n", true, "CASA", true},   // nothing at 20: every word
    };
    for (const auto& caso : casi) {
        Punteggi p;
        p.aggiungiPunteggi(caso.punteggi);
        const Lessico l(
            d, [](int) { return true; }, 0, Lessico::massimeLettere, &p, 0);
        SchemaLibero::Opzioni o;
        o.nere = 0.25;
        o.affiancate = true;
        o.qualita = 20;
        o.ripiego = caso.ripiego;
        o.preferita = 40;
        const auto r = SchemaLibero::componi(l, test::griglia({"????"}), o);
        ASSERT_EQ(r.esito, Esito::Riempito) << caso.punteggi;
        const std::string riga = righe(r.griglia);
        EXPECT_TRUE(riga == caso.riga || (caso.riga == "ALA#" && riga == "#ALA")) << caso.punteggi << riga;
        EXPECT_EQ(r.ripiego, caso.sotto) << caso.punteggi;
    }
}

TEST(SchemaLibero, NoGridWithinTheShareIsProved) {
    const Dizionari d = test::dizionari({{"ALA", "ORE"}});
    const struct {
        std::vector<std::string> righe;
        double nere;
        bool simmetria;
    } casi[] = {
        {{"???", "???"}, 0.17, false},       // every layout of one black cell leaves a run of two
        {{"???", "???", "???"}, 0.0, false}, // no black cell at all: ALA cannot cross itself
        {{"#?#", "???", "#??"}, 0.3, false}, // the setter's black cells are over the share
        {{"#??", "???", "??A"}, 0.5, true},  // the mirror of a black cell holds a letter
        {{"?????", "?????", "?????", "?????"}, 0.0, false}, // too many cells to search whole, no room
    };
    for (const auto& caso : casi) {
        const Lessico l(
            d, [](int) { return true; }, 0);
        SchemaLibero::Opzioni o;
        o.nere = caso.nere;
        o.simmetria = caso.simmetria;
        o.tempo = 60s;
        const Schema g = test::griglia(caso.righe);
        const auto r = SchemaLibero::componi(l, g, o);
        EXPECT_EQ(r.esito, Esito::Impossibile) << caso.righe[0];
        EXPECT_EQ(righe(r.griglia), righe(g));
    }
}

TEST(SchemaLibero, AStopKeepsTheBestGridFound) {
    const Dizionari d = dizionariLiberi();
    const Lessico l(
        d, [](int) { return true; }, 2);
    const Schema g = test::griglia({"???????", "???????", "???????", "???????", "???????", "???????"});
    std::vector<double> quote;
    SchemaLibero::Opzioni o;
    o.nere = 0.45;
    o.tempo = std::chrono::hours(1);
    o.progresso = [&](double q) { quote.push_back(q); };
    o.ferma = [&] { return !quote.empty(); };
    const auto r = SchemaLibero::componi(l, g, o);
    ASSERT_EQ(r.esito, Esito::Riempito);
    ASSERT_FALSE(quote.empty());
    EXPECT_LE(r.quota, quote.front());
    EXPECT_EQ(difetti(g, r.griglia, parole, 2, o, r.nere), "") << righe(r.griglia);

    // Stopped before anything was found: the grid as it was.
    SchemaLibero::Opzioni subito;
    subito.tempo = std::chrono::hours(1);
    subito.ferma = [] { return true; };
    const Lessico stretto(
        d, [](int) { return true; }, 0);
    const auto niente = SchemaLibero::componi(stretto, g, subito);
    EXPECT_NE(niente.esito, Esito::Impossibile);
    if (niente.esito == Esito::TempoScaduto) {
        EXPECT_EQ(righe(niente.griglia), righe(g));
    }
}

} // namespace
} // namespace selvra
