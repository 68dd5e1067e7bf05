// The report of a fill's words: their average score and the weakest, free runs and words
// the index does not hold left out.
#include "fill/Valutazione.h"

#include "DizionariProva.h"
#include "SchemaProva.h"
#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

TEST(Valutazione, AverageAndWeakestOfTheIndexWords) {
    const Dizionari d = test::dizionari({{"ALA", "ARE", "CASA", "ORE", "LE"}});
    Punteggi p;
    p.aggiungiPunteggi("ALA\t20\nARE\t90\nCASA\t70\nORE\t40\n");
    const Lessico l(d, [](int) { return true; }, 2, Lessico::massimeLettere, &p, 0);
    // ALA, CASA and ORE across; "AL" and "LE" down are free runs; XYZ is no word of the lists.
    const Schema g = test::griglia({"ALA#CASA", "#E##ORE#", "XYZ#####"});
    const Valutazione v = Valutazione::di(l, g, 2);
    EXPECT_EQ(v.parole, 3);
    EXPECT_DOUBLE_EQ(v.media, (20 + 70 + 40) / 3.0);
    ASSERT_EQ(v.deboli.size(), 2u);
    EXPECT_EQ(v.deboli[0].parola, "ALA");
    EXPECT_EQ(v.deboli[0].spazio, "1 Orizzontale");
    EXPECT_EQ(v.testo(), "punteggio medio 43 su 3 parole; più deboli: ALA 20, ORE 40");
    EXPECT_EQ(Valutazione::di(l, test::griglia({"???", "###"})).testo(), "");
}

} // namespace
} // namespace selvra
