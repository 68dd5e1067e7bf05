// The black cells that make a grid fillable: which cells may turn black, and suggestions that
// are each checked by the fill that comes with them.
#include "fill/SuggerimentoNere.h"
#include "DizionariProva.h"
#include "Riferimento.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

#include <set>

namespace selvra {
namespace {

using Cella = SuggerimentoNere::Cella;

TEST(SuggerimentoNere, OnlyEmptyCellsThatKeepTheSlotsSane) {
    const struct {
        std::vector<std::string> righe;
        std::vector<Cella> nere;
        bool affiancate;
        bool ammesse;
    } casi[] = {
        // A corner of a grid with no run of one letter: the runs it cuts keep two letters.
        {{"???", "???", "???"}, {{0, 0}}, true, true},
        // The middle of a side leaves a run of one letter, which this grid has nowhere.
        {{"???", "???", "???"}, {{0, 1}}, true, false},
        // A grid that has one already allows them.
        {{"?#??", "????", "????"}, {{2, 1}}, true, true},
        // A cell left in no slot, across or down.
        {{"????"}, {{0, 1}}, true, false},
        {{"????"}, {{0, 3}}, true, true},
        // Beside a black cell: only where the grid has two side by side already, and the style
        // allows them.
        {{"#???", "????", "????", "????"}, {{0, 1}}, true, false},
        {{"##??", "????", "????", "????"}, {{3, 3}}, true, true},
        {{"##??", "????", "????", "????"}, {{1, 0}}, true, true},
        {{"##??", "????", "????", "????"}, {{1, 0}}, false, false},
        // The white cells cut in two.
        {{"????", "????", "?#??", "????", "????"}, {{2, 2}}, true, false},
        // A letter, a black cell, a cell outside: not for a black cell.
        {{"A??", "???", "???"}, {{0, 0}}, true, false},
        {{"#??", "???", "???"}, {{0, 0}}, true, false},
        {{"???", "???", "???"}, {{3, 0}}, true, false},
        {{"???", "???", "???"}, {}, true, false},
        // A cell and its mirror together.
        {{"?????", "?????", "?????", "?????", "?????"}, {{0, 0}, {4, 4}}, true, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SuggerimentoNere::ammesse(test::griglia(c.righe), c.nere, c.affiancate), c.ammesse)
            << c.righe[0] << " " << c.nere.size();
}

TEST(SuggerimentoNere, EverySuggestionIsAFillOfTheGridWithItsBlackCells) {
    const std::vector<std::string> lista{"ABC", "BCD", "CDE", "ALA", "ARE", "ERA", "ORE"};
    const std::set<std::string> parole(lista.begin(), lista.end());
    const Dizionari d = test::dizionari({lista});
    const Lessico l(
        d, [](int) { return true; }, 0);
    const struct {
        std::vector<std::string> righe;
        std::set<std::vector<Cella>> attese; ///< every suggestion, the search having tried all
    } casi[] = {
        // No word of four letters: a black cell at either end leaves one of three. The grid's
        // black cells are symmetric (it has none): the pair is tried, and leaves two letters,
        // which no word has.
        {{"????"}, {{{0, 0}}, {{0, 3}}}},
        // A letter of the setter's stays: only the other end.
        {{"A???"}, {{{0, 3}}}},
        // Nothing helps: no word starts with Q.
        {{"Q???"}, {}},
    };
    for (const auto& c : casi) {
        const Schema g = test::griglia(c.righe);
        SuggerimentoNere::Opzioni o;
        o.tempo = std::chrono::seconds(60);
        o.quanti = 100;
        int chiamate = 0;
        o.trovato = [&](const SuggerimentoNere::Suggerimento&) { ++chiamate; };
        const auto r = SuggerimentoNere::cerca(l, g, o);
        EXPECT_FALSE(r.riempibile);
        std::set<std::vector<Cella>> date;
        for (const auto& s : r.suggerimenti) {
            date.insert(s.nere);
            Schema con = g;
            for (const auto& [i, j] : s.nere)
                con.scrivi(i, j, Schema::nera);
            EXPECT_EQ(test::difetti(con, s.griglia, parole, 0, 0, 0, g.nRighe - 1, g.nColonne - 1), "")
                << c.righe[0] << " " << SuggerimentoNere::testo(s);
            EXPECT_GT(s.media, 0);
        }
        EXPECT_EQ(date, c.attese) << c.righe[0];
        EXPECT_EQ(chiamate, static_cast<int>(r.suggerimenti.size()));
        for (std::size_t i = 1; i < r.suggerimenti.size(); ++i)
            EXPECT_GE(r.suggerimenti[i - 1].media, r.suggerimenti[i].media);
    }
}

TEST(SuggerimentoNere, AGridThatFillsAsItIsNeedsNone) {
    const Dizionari d = test::dizionari({{"ABC", "ALA"}});
    const Lessico l(
        d, [](int) { return true; }, 0);
    const auto r = SuggerimentoNere::cerca(l, test::griglia({"???"}), {});
    EXPECT_TRUE(r.riempibile);
    EXPECT_TRUE(r.suggerimenti.empty());
}

TEST(SuggerimentoNere, TheTextNamesTheCellsFromOne) {
    SuggerimentoNere::Suggerimento uno{{{2, 3}}, 77.6, {}};
    SuggerimentoNere::Suggerimento due{{{2, 3}, {10, 17}}, 78, {}};
    EXPECT_EQ(SuggerimentoNere::testo(uno), "3,4: punteggio medio 78");
    EXPECT_EQ(SuggerimentoNere::testo(due), "3,4 (e 11,18): punteggio medio 78");
}

TEST(SuggerimentoNere, AStopAskedAlreadyTriesNothing) {
    const Dizionari d = test::dizionari({{"ABC", "BCD"}});
    const Lessico l(
        d, [](int) { return true; }, 0);
    SuggerimentoNere::Opzioni o;
    o.caldi = {{0, 0, 1}};
    o.ferma = [] { return true; };
    const auto r = SuggerimentoNere::cerca(l, test::griglia({"????"}), o);
    EXPECT_EQ(r.provate, 0);
    EXPECT_TRUE(r.suggerimenti.empty());
}

} // namespace
} // namespace selvra
