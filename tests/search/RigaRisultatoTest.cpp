// A click on a result line: the word it gives, and the cycling of "BELL(AE)" alternatives.
#include "search/RigaRisultato.h"
#include "grid/Modo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace selvra {
namespace {

// Checks the two steps from a clicked line to a word. parolaDaRiga cuts the word out according to
// the mode, and Alternative::scegli then picks one letter from a bracketed group. The first is
// tested with independent calls; the second remembers the previous click, so its cases are
// sequences on one object.
TEST(RigaRisultato, WordOfEachLineKind) {
    // In "CASA -1" the '-' is at index 5 and the character before it goes too, leaving four
    // letters; in "-1" nothing precedes it and the word is empty. A crossing line needs its own
    // cut: at the first '-', "I (Oriz.-1 / Vert.-3)" would give "I (Oriz".
    const struct {
        const char* riga;
        int modo;
        // No value means the line is a heading or notice, which depends on the mode; an empty
        // string is still a result, so the two must stay distinct.
        std::optional<std::string> parola;
    } casi[] = {
        {"CASA -1", modo::suggerisciRiga, "CASA"},
        {"CASA", modo::suggerisciRiga, "CASA"},
        {"   CASA -1", modo::suggerisciRiga, "   CASA"}, // a free head keeps its blanks
        {"BELL(AE) -1", modo::suggerisciColonna, "BELL(AE)"},
        {"CASA-BLANCA -2", modo::suggerisciRiga, "CAS"}, // the first '-' cuts, with the char before
        {" -1", modo::suggerisciRiga, ""},
        {"-1", modo::suggerisciRiga, ""},
        {"", modo::suggerisciRiga, ""},
        {"A (accorciata)", modo::suggerisciIncrocio, "A"},
        {"I (Oriz.-1 / Vert.-3)", modo::suggerisciIncrocio, "I"},
        {"", modo::suggerisciIncrocio, ""},
        {"=CASA", modo::sinonimi, "CASA"},
        {">MORTE", modo::sinonimi, "MORTE"},
        {"=CASA -1", modo::sinonimi, "CASA"},
        {"", modo::sinonimi, ""},
        {"=  sinonimi  =", modo::sinonimi, std::nullopt},
        {">  contrari  <", modo::sinonimi, std::nullopt},
        {" nessun Sin./Cont.", modo::sinonimi, std::nullopt},
        {"=CASA", modo::suggerisciRiga, "=CASA"}, // the mark goes only from a synonym line
        {"=  sinonimi  =", modo::anagrammi, "=  sinonimi  ="},
        {" OK Ortografia ", modo::ortografia, std::nullopt},
        {" OK Ortografia ", modo::anagrammi, " OK Ortografia "},
        {"CASSA", modo::ortografia, "CASSA"},
        {" nessun Anagramma ", modo::anagrammi, std::nullopt},
        {" nessun Anagramma ", modo::ortografia, " nessun Anagramma "},
        {"ROMA", modo::anagrammi, "ROMA"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(parolaDaRiga(c.riga, c.modo), c.parola) << '"' << c.riga << "\" modo " << c.modo;
}

// The position belongs to the line last clicked: BELL(AE) gives A, E, then A again, and a
// different line in between restarts it, even one without choices.
TEST(RigaRisultato, AlternativesCycleAcrossClicks) {
    // Each step: the line clicked and the word it gives; no line stands for azzera().
    using Passo = std::pair<std::optional<std::string>, std::string>;
    const struct {
        const char* nome;
        std::vector<Passo> passi;
    } casi[] = {
        {"the same line cycles and wraps",
         {{"BELL(AE)", "BELLA"}, {"BELL(AE)", "BELLE"}, {"BELL(AE)", "BELLA"}}},
        {"three choices",
         {{"CAS(AEO)", "CASA"}, {"CAS(AEO)", "CASE"}, {"CAS(AEO)", "CASO"}, {"CAS(AEO)", "CASA"}}},
        {"another line starts over",
         {{"BELL(AE)", "BELLA"}, {"CAS(AEO)", "CASA"}, {"BELL(AE)", "BELLA"}, {"BELL(AE)", "BELLE"}}},
        {"a plain line ends the cycle", {{"BELL(AE)", "BELLA"}, {"CASA", "CASA"}, {"BELL(AE)", "BELLA"}}},
        {"reset", {{"BELL(AE)", "BELLA"}, {std::nullopt, ""}, {"BELL(AE)", "BELLA"}}},
        {"what follows ')' is dropped", {{"BELL(AE) x", "BELLA"}, {"BELL(AE) x", "BELLE"}}},
        {"no choices gives the head", {{"CAS()", "CAS"}, {"CAS()", "CAS"}}},
        {"a '(' alone is no choice", {{"BELL(AE", "BELL(AE"}, {"BELL(AE", "BELL(AE"}}},
        {"a ')' alone is no choice", {{"BELLAE)", "BELLAE)"}}},
        {"a ')' before '(' leaves the choices to the end", {{"A)B(CD", "A)BC"}, {"A)B(CD", "A)BD"}}},
    };
    for (const auto& c : casi) {
        // A new object for each case, so no position carries over from the case before.
        Alternative alt;
        for (const auto& [voce, parola] : c.passi) {
            // A step without a line only resets; its expected word is not compared.
            if (voce)
                EXPECT_EQ(alt.scegli(*voce), parola) << c.nome << ": " << *voce;
            else
                alt.azzera();
        }
    }
}

} // namespace
} // namespace selvra
