// A hunspell affix file expanded into forms, on a small hand-written rule set.
#include "Affissi.h"
#include "Vocabolario.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace selvra::vocabolario {
namespace {

// N: noun plural; G: adjective; A, B, D: one verb of each conjugation; C: clitics on the
// infinitive; E: elision, crossed with the noun plural.
constexpr const char* regole = R"(SET UTF-8
# comment
SFX N Y 1
SFX N o i o

SFX G Y 3
SFX G o a o
SFX G o e o
SFX G o i o

SFX A Y 4
SFX A are o are
SFX A re va are
SFX A re vi are
SFX A are iamo [^i]are

SFX B Y 3
SFX B ere o ere
SFX B re va ere
SFX B ere endo ere

SFX D Y 3
SFX D ire o ire
SFX D re va ire
SFX D ire ì [^f]ire

SFX C Y 4
SFX C e lo [aei]re
SFX C e la [aei]re
SFX C e ne [aei]re
SFX C e gliela [aei]re

PFX E Y 2
PFX E 0 l' [aeiou]
PFX E a l'A a
)";

// The map keeps one entry for each form, so a single comparison checks the set of forms and their
// clitic flags, whatever order the expansion emits them in.
struct Forme {
    std::map<std::string, bool> clitica; // form -> made by a clitic rule
};

// Collects what forme() hands to its callback. The assignment overwrites, so a form emitted twice
// leaves one entry carrying the flag of the later call.
Forme espansione(const Affissi& a, const char* radice, const char* bandiere) {
    Forme f;
    a.forme(radice, bandiere, [&](const std::string& forma, bool c) { f.clitica[forma] = c; });
    return f;
}

// Each rule strips its second field, adds its third and applies only where its fourth matches.
// With A, "amare" loses "are" and takes "o" for "amo", or loses "re" and takes "va" for "amava".
// "fire" gets no "fì" because [^f]ire refuses an f before the ending. "albero" has two noun forms,
// each bare and under both prefix rules, hence six entries; the second rule replaces the a by
// "l'A".
TEST(Affissi, ExpandsEachEntryFormByForm) {
    Affissi a;
    std::istringstream aff(regole);
    std::string errore;
    ASSERT_TRUE(a.leggi(aff, errore)) << errore;
    const struct {
        const char* radice;
        const char* bandiere;
        std::map<std::string, bool> attese;
    } casi[] = {
        {"gatto", "N", {{"gatto", false}, {"gatti", false}}},
        {"rosso", "G", {{"rosso", false}, {"rossa", false}, {"rosse", false}, {"rossi", false}}},
        {"amare",
         "AC",
         {{"amare", false},
          {"amo", false},
          {"amava", false},
          {"amavi", false},
          {"amiamo", false},
          {"amarlo", true},
          {"amarla", true},
          {"amarne", true},
          {"amargliela", true}}},
        {"temere",
         "BC",
         {{"temere", false},
          {"temo", false},
          {"temeva", false},
          {"temendo", false},
          {"temerlo", true},
          {"temerla", true},
          {"temerne", true},
          {"temergliela", true}}},
        {"dormire", "D", {{"dormire", false}, {"dormo", false}, {"dormiva", false}, {"dormì", false}}},
        {"fire", "D", {{"fire", false}, {"fo", false}, {"fiva", false}}},
        {"albero",
         "NE",
         {{"albero", false},
          {"alberi", false},
          {"l'albero", false},
          {"l'alberi", false},
          {"l'Albero", false},
          {"l'Alberi", false}}},
        {"ala", "E", {{"ala", false}, {"l'ala", false}, {"l'Ala", false}}},
        {"casa", "", {{"casa", false}}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(espansione(a, c.radice, c.bandiere).clitica, c.attese) << c.radice;
    EXPECT_TRUE(a.haClitiche('C'));
    EXPECT_FALSE(a.haClitiche('A')); // "amavi" beside "ama" is no series
}

// The table also fixes which reason wins when several apply: "l'Ala" counts as an apostrophe
// before a capital, and "Amarlo" as a capital before a clitic. Capitals count anywhere in the word
// and with accents, as in "gattÀ". A single letter falls outside too, while "dormì" is kept.
TEST(Affissi, LeavesOutElisionsCapitalsCliticsAndForeignLetters) {
    const struct {
        const char* forma;
        bool clitica;
        Scarto atteso;
    } casi[] = {
        {"amavi", false, Scarto::Tenuta},       {"dormì", false, Scarto::Tenuta},
        {"amarlo", true, Scarto::Clitica},      {"l'albero", false, Scarto::Apostrofo},
        {"l'Ala", false, Scarto::Apostrofo},    {"Gatti", false, Scarto::Maiuscola},
        {"gattÀ", false, Scarto::Maiuscola},    {"Amarlo", true, Scarto::Maiuscola},
        {"b2b", false, Scarto::FuoriAZ},        {"o", false, Scarto::FuoriAZ},
        {"smørrebrød", false, Scarto::FuoriAZ},
    };
    for (const auto& c : casi)
        EXPECT_EQ(scarto(c.forma, c.clitica), c.atteso) << c.forma;
}

// Long flags pack two bytes, the first one high, so "Aa" is 0x4161. Numeric flags are split at
// commas and keep their order. Under UTF-8 the flag is the code point, so À is 0xC0 although it
// takes two bytes in the file. With AF lines the field is an alias number counted from one, so "1"
// stands for the flags N and G.
TEST(Affissi, ReadsFlagsAsTheFileDeclaresThem) {
    const struct {
        const char* intestazione;
        const char* campo;
        std::vector<Affissi::Bandiera> attese;
    } casi[] = {
        {"", "AB", {'A', 'B'}},
        {"FLAG long\n", "AaBb", {('A' << 8) | 'a', ('B' << 8) | 'b'}},
        {"FLAG num\n", "12,7", {12, 7}},
        {"FLAG UTF-8\n", "Àb", {0xC0, 'b'}},
        {"AF 2\nAF NG\nAF A\n", "1", {'N', 'G'}},
    };
    for (const auto& c : casi) {
        // A fresh reader for each case, so that no flag mode or alias table carries over from the
        // case before.
        Affissi a;
        std::istringstream aff(c.intestazione);
        std::string errore;
        ASSERT_TRUE(a.leggi(aff, errore)) << errore;
        EXPECT_EQ(a.bandiere(c.campo), c.attese) << c.intestazione;
    }
}

} // namespace
} // namespace selvra::vocabolario
