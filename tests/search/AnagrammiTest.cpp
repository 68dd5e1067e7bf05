// Anagrams of the TEST word in the main dictionary.
#include "search/Anagrammi.h"
#include "DizionariProva.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Righe = std::vector<std::string>;

Righe anagrammiDi(const Dizionari& d, const char* parola) {
    Righe r;
    anagrammi(
        d, parola, [] {}, [&](std::string l) { r.push_back(std::move(l)); });
    return r;
}

TEST(Anagrammi, SameLettersOtherOrder) {
    const Dizionari d = test::dizionari({{"'AMRO", "#ROMA", "AAB", "ABB", "AMOR", "MORA", "ORMA", "RAMO",
                                          "ROMA", "ROS!", "ROS@", "SALTA", "SALTO", "SLAAX"},
                                         {"MARO"}});
    const struct {
        const char* parola;
        Righe atteso;
    } casi[] = {
        {"ROMA", {"AMOR", "MORA", "ORMA", "RAMO"}}, // itself left out, "'" skipped, other slots ignored
        {"ORSA", {"ROSA", "ROSA"}},                 // ROS! and ROS@ both stand for ROSA
        {"ORSE", {"ROSE", "ROSE"}},
        {"SORO", {"ROSO"}},
        {"AAB", {}}, // letters count with repetition: not ABB
        {"LA SA", {"SALTA", "SLAAX"}},
        {"", {}},
        {"#MORA", {"#ROMA"}}, // only "'" marks a comment here
    };
    for (const auto& c : casi)
        EXPECT_EQ(anagrammiDi(d, c.parola), c.atteso) << c.parola;
}

} // namespace
} // namespace selvra
