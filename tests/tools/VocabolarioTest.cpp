// How Debian's word lists become dictionary lines.
#include "Vocabolario.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra::vocabolario {
namespace {

// Accents fall away from small and capital letters alike, but a letter such as ø or œ isn't spelt
// out: the whole word is left out, as it is for an apostrophe, a hyphen or a digit.
TEST(Vocabolario, NormalizesToPlainCapitals) {
    const struct {
        const char* parola;
        const char* attesa; // nullptr: left out
    } casi[] = {
        {"perché", "PERCHE"},    {"città", "CITTA"},   {"Àncora", "ANCORA"},   {"ÈRA", "ERA"},
        {"naïve", "NAIVE"},      {"l'acqua", nullptr}, {"ex-moglie", nullptr}, {"b2b", nullptr},
        {"smørrebrød", nullptr}, {"", nullptr},        {"œuvre", nullptr},     {"caffè", "CAFFE"},
    };
    for (const auto& c : casi) {
        const auto r = normalizza(c.parola);
        // Needed because a std::string can't be built from a null pointer.
        if (c.attesa)
            EXPECT_EQ(r, std::optional<std::string>(c.attesa)) << c.parola;
        else
            EXPECT_FALSE(r.has_value()) << c.parola;
    }
    // The case of the first letter decides, and accented letters count too, so È has to be
    // recognised as a capital although it takes more than one byte.
    EXPECT_TRUE(comune("casa"));
    EXPECT_TRUE(comune("è"));
    EXPECT_FALSE(comune("Roma"));
    EXPECT_FALSE(comune("Èrcole"));
}

// Words that differ only in a final vowel share one line: CASA and CASE become CAS!, DA and DI
// become D#. CANE has no partner and stays whole.
TEST(Vocabolario, MergesFinalVowelsIntoMarks) {
    const std::vector<std::string> righe =
        unisciFinali({"BELLA", "BELLE", "BELLI", "BELLO", "CASA", "CASE", "CANE", "DA", "DI", "GATTO", "OR",
                      "ROSSA", "ROSSE", "ROSSO"});
    EXPECT_EQ(righe, (std::vector<std::string>{"BELL@", "CANE", "CAS!", "D#", "GATTO", "OR", "ROSS)"}));
    EXPECT_EQ(espandi("ROSS)"), (std::vector<std::string>{"ROSSA", "ROSSE", "ROSSO"}));
    EXPECT_EQ(espandi("CANE"), (std::vector<std::string>{"CANE"}));
    // A mark with no letters before it is no packed line and comes back unchanged.
    EXPECT_EQ(espandi("@"), (std::vector<std::string>{"@"}));
}

TEST(Vocabolario, KeepsTheShortestLinesWithinTheLimits) {
    std::vector<std::string> righe;
    // At 9 bytes with the line end, these lines come to 630000 bytes, enough to overrun a limit
    // and force a choice.
    for (int i = 0; i < 70000; ++i)
        righe.push_back("QQQQQQ" + std::to_string(i % 10)); // 9 bytes each
    righe.push_back("AB");
    std::vector<std::string> dentro, fuori;
    scegliEntroLimiti(righe, dentro, fuori);
    EXPECT_EQ(dentro.size() + fuori.size(), righe.size());
    EXPECT_EQ(dentro.front(), "AB");
    // Full: one more line would break a limit (here the packed size: QQ is no pair).
    std::size_t decodificati = 1, codici = 1;
    for (const auto& r : dentro)
        decodificati += r.size() + 2, codici += codiciRiga(r);
    EXPECT_LE(decodificati, massimoDecodificato);
    EXPECT_LE(codici, massimoCompresso);
    EXPECT_GT(codici + codiciRiga(fuori.front()), massimoCompresso);
    // Lines are chosen by length but handed back sorted, though the input was not in order.
    EXPECT_TRUE(std::is_sorted(dentro.begin(), dentro.end()));
}

} // namespace
} // namespace selvra::vocabolario
