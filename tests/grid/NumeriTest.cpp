/*
 * Checks two number helpers on tables of values: rounding to a whole number, and reading the
 * number at the start of a text.
 */
#include "grid/Numeri.h"

#include <gtest/gtest.h>

#include <string>

namespace selvra {
namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The products must reach their
// whole number despite binary fractions.
TEST(Arrotonda, HalvesGoToTheEvenNumber) {
    const struct {
        double valore;
        long atteso;
    } casi[] = {{2.5, 2},
                {3.5, 4},
                {4.5, 4},
                {3.6, 4},
                {435.6, 436},
                {-2.5, -2},
                {12000 * 0.27, 3240},
                {9000 * 0.19, 1710},
                {12000 * 0.03, 360},
                {12000 * 0.014, 168}};
    for (const auto& c : casi)
        EXPECT_EQ(arrotonda(c.valore), c.atteso) << c.valore;
}

// Blanks are skipped even between digits, and reading stops at the first character that does not
// fit: "2,6" gives 2. No number, or one too large, gives 0.
TEST(ValoreIniziale, ReadsTheLeadingNumberLikeTheSizeFieldsNeedIt) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {{"2.6", 2.6}, {"2,6", 2.0}, {"", 0.0},    {"abc", 0.0}, {" 12", 12.0}, {"1 2", 12.0},
                {"-3", -3.0}, {"+4", 4.0},  {"1e2", 100}, {"7x", 7.0},  {".5", 0.5},   {"25abc", 25},
                {"3e", 3.0},  {"-", 0.0},   {"1e999", 0}, {"0035", 35}};
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(valoreIniziale(c.testo), c.atteso) << '"' << c.testo << '"';
}

} // namespace
} // namespace selvra
