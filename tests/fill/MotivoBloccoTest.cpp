// Why a slot has no word when the least score is the cause, and the lengths no word has.
#include "fill/MotivoBlocco.h"

#include "DizionariProva.h"
#include "SchemaProva.h"
#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"
#include "fill/Spazio.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

TEST(MotivoBlocco, NamesTheMinimumOnlyWhenItLeavesTheSlotWithoutWords) {
    const Dizionari d = test::dizionari({{"ALFA", "BETA", "BOTA", "RETE", "ZETA", "LE", "RE"}});
    Punteggi p;
    p.aggiungiPunteggi("ALFA\t90\nBETA\t40\nBOTA\t30\nRETE\t70\n");
    p.imposta("ZETA", Punteggi::escluso);
    const struct {
        std::string riga;
        int qualita;
        int sigle;
        std::string motivo;
    } casi[] = {
        {"BETA", 60, 0, "nessuna parola con punteggio di almeno 60 (BETA ha 40)"},
        // Of the words left out, the best that fits.
        {"B??A", 60, 0, "nessuna parola con punteggio di almeno 60"},
        {"B?TA", 35, 0, ""}, // BETA still fits
        {"BETA", 40, 0, ""}, // at the minimum is in
        {"BETA", 0, 0, ""},  // no minimum
        {"QQQQ", 60, 0, ""}, // no word at all
        {"ZETA", 60, 0, ""}, // excluded by the setter, not by the minimum
        {"R???", 60, 0, ""}, // RETE fits
        {"????", 95, 0, "nessuna parola con punteggio di almeno 95"},
    };
    for (const auto& c : casi) {
        const Lessico l(
            d, [](int) { return true; }, c.sigle, Lessico::massimeLettere, &p, c.qualita);
        const Schema g = test::griglia({c.riga, "####"});
        const Spazio s = Spazio::di(g).at(0);
        EXPECT_EQ(motivoBlocco(l, g, s), c.motivo) << c.riga << " " << c.qualita;
    }
    // A two-letter slot that takes free runs has no score to fall short of.
    const Lessico l(
        d, [](int) { return true; }, 2, Lessico::massimeLettere, &p, 95);
    const Schema g = test::griglia({"QQ", "##"});
    EXPECT_EQ(motivoBlocco(l, g, Spazio::di(g).at(0)), "");
}

TEST(MotivoBlocco, TheLengthsNoWordHas) {
    const Dizionari d = test::dizionari({{"ALFA", "CASA", "LE"}});
    const Lessico l(
        d, [](int) { return true; }, 0);
    const struct {
        std::vector<std::string> righe;
        std::vector<int> lunghezze;
        std::string testo;
    } casi[] = {
        {{"????", "####"}, {}, ""},
        {{"?????", "#####"}, {5}, "Nessuna parola di 5 lettere"},
        {{"???????", "???????", "???????"}, {3, 7}, "Nessuna parola di 3 o 7 lettere"},
        {{"??????", "#?????", "###???"}, {3, 5, 6}, "Nessuna parola di 3, 5 o 6 lettere"},
    };
    for (const auto& c : casi) {
        const auto lunghezze = lunghezzeSenzaParole(l, test::griglia(c.righe));
        EXPECT_EQ(lunghezze, c.lunghezze) << c.righe[0];
        EXPECT_EQ(testoSenzaParole(lunghezze), c.testo);
    }
}

} // namespace
} // namespace selvra
