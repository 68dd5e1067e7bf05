// Italian spelling told from English by the letter sequences two small lists teach.
#include "Grafia.h"

#include <gtest/gtest.h>

namespace selvra::vocabolario {
namespace {

TEST(Grafia, ReadsWordsByTheSpellingOfTheListsItLearntFrom) {
    Grafia g;
    EXPECT_EQ(g.italianita("CASA"), 0.0); // nothing learnt yet
    g.impara(
        {"CASA", "CANE", "PANE", "ROSA", "PELLICANO", "TAVOLO", "RADICE", "MARINAIO", "CANTARE", "FILM"},
        {"RELEASE", "PLEASE", "LEASE", "DOPING", "SHOPPING", "THING", "MINISTER", "SISTER", "FILM", "THE"});
    const struct {
        const char* parola;
        bool italiana;
    } casi[] = {
        {"CASO", true},      {"PELLICANI", true}, {"CANTARO", true}, {"INCREASE", false},
        {"SHIPPING", false}, {"MISTER", false},   {"THINGS", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(g.italianita(c.parola) > 0, c.italiana) << c.parola << ' ' << g.italianita(c.parola);
}

} // namespace
} // namespace selvra::vocabolario
