// Whether the active lists hold a word, read as the fill engine reads their lines.
#include "search/Presenza.h"
#include "DizionariProva.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

TEST(Presenza, FindsAWordInEveryActiveListThatGivesIt) {
    const Dizionari d = test::dizionari({
        {"'CASA", "BELL@", "CAS!", "COSA", "MORA"}, // a comment line gives nothing
        {"CASO", "COSA", "  Pera  ", "cafF\xC8", "SANT'ANNA", "NEW YORK", "#MELA"},
        {"ZETA", "AMIC=", "CASA"}, // not sorted: every line is read
        {"TRE3"},
    });
    const struct {
        const char* parola;
        std::vector<bool> spenti; // slots 1-6 switched off
        std::vector<int> atteso;
    } casi[] = {
        {"CASA", {}, {1, 3}}, // CAS! stands for CASA and CASE
        {"CASE", {}, {1}},
        {"CASI", {}, {}}, // not a vowel of its mark
        {"CAS", {}, {}},  // the root alone is no word
        {"BELLO", {}, {1}},
        {"COSA", {}, {1, 2}},
        {"COSA", {true}, {2}}, // slot 1 switched off
        {"CASA", {true, false, true}, {}},
        {"PERA", {}, {2}},     // blanks around the line dropped, and the case raised
        {"CAFFE", {}, {2}},    // the accented vowel folds
        {"SANTANNA", {}, {2}}, // the apostrophe dropped
        {"NEWYORK", {}, {2}},  // so is the blank
        {"MELA", {}, {}},      // "#" marks a comment
        {"AMICI", {}, {3}},    // a mark in any list, as the fill reads it
        {"AMICA", {}, {}},
        {"ZETA", {}, {3}},
        {"TRE", {}, {}}, // a line with a digit gives no word
        {"MOR", {}, {}},
        {"MORAA", {}, {}},
    };
    for (const auto& c : casi) {
        const auto attivo = [&](int k) {
            return static_cast<std::size_t>(k - 1) >= c.spenti.size() ||
                   !c.spenti[static_cast<std::size_t>(k - 1)];
        };
        EXPECT_EQ(dizionariCon(d, attivo, c.parola), c.atteso) << c.parola;
    }
}

} // namespace
} // namespace selvra
