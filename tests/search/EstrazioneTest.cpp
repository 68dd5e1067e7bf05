// The patterns a click on the grid makes: the row or column request, and the crossing runs.
#include "search/Estrazione.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

// Row 0: black at both ends. Row 1: '@' is read as a letter, the grid edges end the run.
// Row 2: a blank at column 1, and columns 6 and 7 missing (the row is short).
Schema prova() {
    // All three rows start eight cells long. The later resize cuts only the storage of row 2, and
    // the run expected for it still reaches column 7, so the end of a run can't be taken from the
    // length of its own row.
    Schema g = test::griglia({"#CA?S?O#", "AB@?#?DE", "??X?????"});
    g.scrivi(2, 1, ' ');
    g.schema[2].resize(6);
    return g;
}

TEST(Estrazione, RowAndColumnRequests) {
    const Schema g = prova();
    const struct {
        const char* nome;
        // When false the run goes down the column, and banda, ini and fin hold row numbers: band
        // {1, 1} on column 2 gives "@" from row 1 alone.
        bool orizzontale;
        int riga, colonna;
        std::optional<Banda> banda;
        // Both strings start at the band's start, but richiesta ends with the band while testom
        // goes on to the end of the run. On row 0, band {3, 5} gives "?S?" and "?S?O". With no
        // band the two are equal.
        const char* richiesta;
        const char* testom;
        // Inclusive ends of richiesta. Band {3, 7} is cut to 6 because column 7 is black, while
        // {3, 1} keeps its end of 1 and gives an empty request.
        int ini, fin;
    } casi[] = {
        {"black at both ends", true, 0, 3, std::nullopt, "CA?S?O", "CA?S?O", 1, 6},
        {"click on the first letter", true, 0, 1, std::nullopt, "CA?S?O", "CA?S?O", 1, 6},
        {"click on the black cell after the word", true, 0, 7, std::nullopt, "CA?S?O", "CA?S?O", 1, 6},
        {"band from the word's start", true, 0, 1, Banda{1, 4}, "CA?S", "CA?S?O", 1, 4},
        {"band starting mid-word", true, 0, 3, Banda{3, 5}, "?S?", "?S?O", 3, 5},
        {"band past the black cell", true, 0, 3, Banda{3, 7}, "?S?O", "?S?O", 3, 6},
        {"band ending before it starts", true, 0, 3, Banda{3, 1}, "", "?S?O", 3, 1},
        {"'@' is no black cell here", true, 1, 0, std::nullopt, "AB@?", "AB@?", 0, 3},
        {"the grid's edge ends the run", true, 1, 6, std::nullopt, "?DE", "?DE", 5, 7},
        {"blank and missing cells read '?'", true, 2, 2, std::nullopt, "??X?????", "??X?????", 0, 7},
        {"down to a black cell", false, 0, 4, std::nullopt, "S", "S", 0, 0},
        {"down from a black cell", false, 2, 4, std::nullopt, "?", "?", 2, 2},
        {"down, a missing cell reads '?'", false, 1, 7, std::nullopt, "E?", "E?", 1, 2},
        {"down through a band", false, 1, 2, Banda{1, 1}, "@", "@X", 1, 1},
        {"down, the whole column", false, 1, 3, std::nullopt, "???", "???", 0, 2},
    };
    for (const auto& c : casi) {
        const Parola p = estraiParola(g, c.orizzontale, c.riga, c.colonna, c.banda);
        EXPECT_EQ(p.richiesta, c.richiesta) << c.nome;
        EXPECT_EQ(p.testom, c.testom) << c.nome;
        EXPECT_EQ(p.ini, c.ini) << c.nome;
        EXPECT_EQ(p.fin, c.fin) << c.nome;
    }
}

TEST(Estrazione, CrossingRuns) {
    const struct {
        const char* nome;
        std::vector<std::string> righe;
        int riga, colonna;
        const char* incRiga;
        int colIni, colFin;
        const char* incCol;
        int rigaIni, rigaFin;
        // True only if both runs hold a letter besides the clicked cell. One run of empty cells,
        // or of the clicked cell alone, is enough to make it false.
        bool valido;
    } casi[] = {
        {"both runs hold letters", {"RAMO", "O??#", "MA?E", "#??S"}, 1, 1, "O#?", 0, 2, "A#A?", 0, 3, true},
        {"a black cell ends the row, the edge the column",
         {"RAMO", "O??#", "MA?E", "#??S"},
         3,
         2,
         "?#S",
         1,
         3,
         "M??#",
         0,
         3,
         true},
        {"the clicked cell reads '#' whatever it holds", {"CA", "SO"}, 0, 0, "#A", 0, 1, "#S", 0, 1, true},
        {"a row of empty cells only", {"???", "A??", "S??"}, 0, 0, "#??", 0, 2, "#AS", 0, 2, false},
        {"a column of empty cells only", {"?AS", "???", "???"}, 0, 0, "#AS", 0, 2, "#??", 0, 2, false},
        {"a row of one cell", {"C#", "?#", "A?"}, 1, 0, "#", 0, 0, "C#A", 0, 2, false},
        {"a column of one cell", {"?A", "#?"}, 0, 0, "#A", 0, 1, "#", 0, 0, false},
    };
    for (const auto& c : casi) {
        const PatternIncrocio p = estraiIncrocio(test::griglia(c.righe), c.riga, c.colonna);
        EXPECT_EQ(p.riga, c.incRiga) << c.nome;
        EXPECT_EQ(p.colIni, c.colIni) << c.nome;
        EXPECT_EQ(p.colFin, c.colFin) << c.nome;
        EXPECT_EQ(p.colonna, c.incCol) << c.nome;
        EXPECT_EQ(p.rigaIni, c.rigaIni) << c.nome;
        EXPECT_EQ(p.rigaFin, c.rigaFin) << c.nome;
        EXPECT_EQ(p.valido, c.valido) << c.nome;
    }
}

TEST(Estrazione, CrossingReadsBlankAndMissingCellsAsEmpty) {
    Schema g = test::griglia({"?O?", "A??"});
    g.scrivi(0, 2, ' ');
    g.schema[1].resize(1);
    const PatternIncrocio p = estraiIncrocio(g, 0, 1);
    EXPECT_EQ(p.riga, "?#?");
    EXPECT_EQ(p.colonna, "#?");
    // The O under the click has become '#' and doesn't count as a letter, so neither run has one.
    EXPECT_FALSE(p.valido);
    // From the corner the same grid is valid: O lies in the row and A in the column, and the blank
    // at column 2 still reads '?'.
    const PatternIncrocio q = estraiIncrocio(g, 0, 0);
    EXPECT_EQ(q.riga, "#O?");
    EXPECT_EQ(q.colonna, "#A");
    EXPECT_TRUE(q.valido);
}

} // namespace
} // namespace selvra
