// Crossing suggestions: which letters fit both words through a cell.
#include "search/Incrocio.h"
#include "DizionariProva.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Righe = std::vector<std::string>;

// Runs one crossing and returns its suggestion lines. The letters tried go to provate if it is
// given, and a caller that needs to stop the run passes its own ritmo.
Righe incrocio(const Dizionari& d, const char* riga, const char* colonna, bool libera, bool vocali = false,
               std::string* provate = nullptr, test::RitmoProva* ritmo = nullptr) {
    test::RitmoProva proprio;
    // The braces take vocali before libera, the reverse of this helper's parameters. Both are
    // bool, so a swap would compile without a word.
    Incrocio inc{riga, colonna, vocali, libera};
    Righe righe;
    inc.esegui(
        d, ritmo ? *ritmo : proprio,
        [&](char l) {
            if (provate) *provate += l;
        },
        [&](std::string l) { righe.push_back(std::move(l)); });
    return righe;
}

TEST(Incrocio, ListsLettersThatFitBothWords) {
    const Dizionari d = test::dizionari({{"CASA", "RAMO"}});
    // With A the row reads ?A?O, which RAMO fills, and the column CASA. Both words fill their
    // runs, so the line is the bare letter.
    EXPECT_EQ(incrocio(d, "?#?O", "C#SA", false), (Righe{"A"}));

    const Dizionari corte = test::dizionari({{"AS", "MA"}});
    // MA fills two of the row's four cells, hence -2. With libera false a word must fill the whole
    // run, and the same crossing gives nothing.
    EXPECT_EQ(incrocio(corte, "M#??", "#S", true), (Righe{"A (Oriz.-2)"}));
    EXPECT_TRUE(incrocio(corte, "M#??", "#S", false).empty());
}

TEST(Incrocio, SuggestionLinesSayHowMuchShorter) {
    EXPECT_EQ(Incrocio::riga('E', 0, 0), "E");
    EXPECT_EQ(Incrocio::riga('A', 2, 0), "A (Oriz.-2)");
    EXPECT_EQ(Incrocio::riga('O', 0, 1), "O (Vert.-1)");
    EXPECT_EQ(Incrocio::riga('I', 1, 3), "I (Oriz.-1 / Vert.-3)");
}

TEST(Incrocio, ExistenceTestRules) {
    const Dizionari d = test::dizionari({{"#ABC", "'ABD", "CA", "CAS!", "ZAB"}, {"ROS!"}});
    const struct {
        const char* prova;
        bool libera;
        std::size_t lunghezza;
    } casi[] = {
        {"CASA", true, 4}, {"CASE", true, 4}, {"CASO", true, 0}, // a mark allows its vowels only
        {"?ABC", true, 4},                                       // "#" is no comment here
        {"?ABD", true, 0},                                       // "'" is
        {"?A?B", true, 0},                                       // never shorter than the last known cell
        {"CA??", true, 4}, {"ZA??", true, 3}, {"ZA??", false, 0},
        {"ROSA", true, 0}, // marks pass only in the main dictionary
        {"ZAB?", true, 3},
    };
    for (const auto& c : casi) {
        test::RitmoProva ritmo;
        bool interrotta = false;
        EXPECT_EQ(Incrocio::sugginc(d, c.prova, c.libera, ritmo, interrotta), c.lunghezza) << c.prova;
    }
}

TEST(Incrocio, VowelsOnlyAndTheColumnOnlyAfterTheRow) {
    const Dizionari d = test::dizionari({{"BA", "BE", "BU", "EB", "UB"}});
    std::string provate;
    // BA fits the row, but no AB exists for the column, so A is dropped. BE with EB and BU with UB
    // remain.
    EXPECT_EQ(incrocio(d, "B#", "#B", false, true, &provate), (Righe{"E", "U"}));
    // Each vowel is reported as tried, also those that end up not listed.
    EXPECT_EQ(provate, "AEIOU");

    // The row fits A, the column does not: A is not listed.
    EXPECT_TRUE(incrocio(d, "B#", "#Z", false).empty());
}

TEST(Incrocio, AStopKeepsTheLettersFoundSoFar) {
    std::vector<std::string> righe;
    for (char c = 'A'; c <= 'Z'; ++c)
        righe.push_back(std::string("X") + c);
    std::vector<std::string> colonne;
    for (char c = 'A'; c <= 'Z'; ++c)
        colonne.push_back(std::string(1, c) + "Y");
    // Each half is in order by itself, but AY would follow XZ in the joined list, so it has to be
    // sorted again. XY comes from both loops and stands in it twice.
    righe.insert(righe.end(), colonne.begin(), colonne.end());
    std::sort(righe.begin(), righe.end());
    const Dizionari d = test::dizionari({righe});
    test::RitmoProva ritmo;
    char ultima = 0;
    // The stop depends on the letter callback below, which sets ultima as each letter is tried. It
    // asks to stop once G has been announced.
    ritmo.ferma = [&] { return ultima == 'G'; };
    Incrocio inc{"X#", "#Y", false, false};
    Righe trovate;
    const auto esito = inc.esegui(
        d, ritmo, [&](char l) { ultima = l; }, [&](std::string l) { trovate.push_back(l); });
    EXPECT_TRUE(esito.interrotta);
    // XG and GY both exist, so G is missing only because the stop came before its test was
    // complete.
    EXPECT_EQ(trovate, (Righe{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(esito.numSugg, 6);
}

} // namespace
} // namespace selvra
