// How the builder tells a regular form, a numeral, a fragment and a verb with a pronoun apart.
#include "Corpus.h"
#include "Flessione.h"

#include <gtest/gtest.h>

#include <sstream>

namespace selvra::vocabolario {
namespace {

// Subtraction is allowed only in the standard pairs: MCMXCIX reads M, CM, XC, IX, which is 1999.
TEST(Flessione, ReadsRomanNumeralsInTheirStrictForm) {
    for (const char* s : {"MDCCLIII", "CLXIV", "DCII", "CCCI", "XII", "MIX", "MCMXCIX", "DVI"})
        EXPECT_TRUE(numeroRomano(s)) << s;
    for (const char* s : {"XI", "IIII", "ICX", "VX", "MMMM", "DD", "LIDI", "CIVIL", "ROMA", "CID"})
        EXPECT_FALSE(numeroRomano(s)) << s;
}

// Forms are compared without accents, so CERCHERO is the future with the H that keeps the hard C
// before E. PORRE works from two stems, PON- in PONE and PORR- in PORREBBE. A prefix in front of
// the stem is accepted, as in PRECOMPILAVI under COMPILARE. An irregular form such as FECE, or a
// lemma that is no infinitive, yields no mode.
TEST(Flessione, ClassesRegularVerbForms) {
    const struct {
        const char *lemma, *forma;
        std::optional<Modo> modo;
    } casi[] = {
        {"AMARE", "AMAVI", Modo::VerboComune},     {"AMARE", "AMO", Modo::VerboComune},
        {"AMARE", "AMASSERO", Modo::VerboRaro},    {"AMARE", "AMAVATE", Modo::VerboRaro},
        {"CERCARE", "CERCHERO", Modo::VerboRaro},  {"CREDERE", "CREDUTO", Modo::VerboComune},
        {"FINIRE", "FINISCONO", Modo::VerboComune}, {"PORRE", "PONE", Modo::VerboComune},
        {"PORRE", "PORREBBE", Modo::VerboRaro},    {"COMPILARE", "PRECOMPILAVI", Modo::VerboComune},
        {"FARE", "FECE", std::nullopt},            {"CASA", "CASE", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(modoVerbale(c.lemma, c.forma), c.modo) << c.lemma << ' ' << c.forma;
}

// A form is judged beside the other forms of its lemma. SCADEVASI is SCADEVA plus SI, and SCADER
// is the infinitive without its E. AMAVI could be split into AMA plus VI, both plausible, yet it
// must pass because it is a regular imperfect.
TEST(Flessione, FindsAttachedPronounsAndClippedInfinitives) {
    const std::vector<std::string> scadere = {"SCADERE", "SCADEVA", "SCADEVASI", "SCADEVI", "SCADER"};
    const std::vector<std::string> amare = {"AMA", "AMARE", "AMAVA", "AMAVI"};
    const std::vector<std::string> santo = {"SANT", "SANTA", "SANTO"};
    const struct {
        const char* lemma;
        // A reference, not a copy: the three vectors above have to outlive the table.
        const std::vector<std::string>& forme;
        const char* forma;
        Difetto atteso;
    } casi[] = {
        {"SCADERE", scadere, "SCADEVASI", Difetto::Enclitica}, {"SCADERE", scadere, "SCADER", Difetto::Troncata},
        {"SCADERE", scadere, "SCADEVI", Difetto::Nessuno},     {"AMARE", amare, "AMAVI", Difetto::Nessuno},
        {"SANTO", santo, "SANT", Difetto::Elisa},              {"SANTO", santo, "SANTA", Difetto::Nessuno},
    };
    for (const auto& c : casi)
        EXPECT_EQ(difetto(c.lemma, c.forme, c.forma), c.atteso) << c.forma;
}

// A few verbs and words as the builder would gather them from the lists.
Ospiti ospitiDiProva() {
    // The sets are chosen for the cases of the next test, so a word removed here can change the
    // verdict on several of them.
    Ospiti o;
    // Infinitives vouch for forms that drop the final E before the pronoun: CHIEDERMI leans on
    // CHIEDERE, and PORLO on PORRE, which loses RE.
    o.infiniti = {"CHIEDERE", "FARE", "DIRE", "ANDARE", "GUARDARE", "VEDERE", "PARLARE", "DARE",
                  "PRENDERE", "AIUTARE", "ALZARE", "SCADERE", "AMARE", "PORRE", "ANIMARE", "PARARE",
                  "CAVARE", "SALIRE", "TEMERE"};
    // Finite forms, gerunds and participles that a pronoun could follow, such as PRENDENDO in
    // PRENDENDOLO. Some also begin ordinary words: CAPITA begins CAPITALE, and MANDO begins
    // MANDOLA.
    o.verbali = {"PRENDENDO", "PRENDI", "PRENDE", "AIUTATE", "AIUTA", "ALZATE", "ALZA", "SCADEVA", "AMA",
                 "AMI", "AMAVI", "ANIMA", "PARO", "CAVO", "FACENDO", "GUARDA", "DICE", "PONE", "SA", "STA",
                 "FA", "DA", "DI", "VA", "TEMI", "DETTO", "SALI", "MANDO", "TENDO", "CAPITA", "DECIMA"};
    // Words to be kept even where a split would fit: AMAVI reads as AMA plus VI, and TEMI as TE
    // plus MI.
    o.sane = {"AMAVI", "PONE", "VENNE", "TEMI", "ANIMALI", "ANIMALE", "CAVALLO", "SALI", "PARLA", "AMICI",
              "PAROLE", "PAROLA", "CAVOLI", "FACILE", "PRESI", "CORSI", "VOLTI", "DIVINE"};
    // Lemmas protect themselves and their inflected forms: the test keeps CAPITALI as well, though
    // only CAPITALE is listed. VALLE and FALLO would otherwise look like VA and FA with a doubled
    // consonant.
    o.lemmi = {"CAPITALE", "VALLE", "FALLO"};
    // SECONDARE is missing from the infinitives above, yet SECONDARLA must still go, so this wider
    // list has to supply the evidence for that verb.
    o.parole = {"SECONDARE", "SECONDATO", "GUARDAMI", "GUARDALO", "PRENDIMI", "MANDOLA", "TENDONE", "CAPITAMI", "DECIMATI"};
    return o;
}

// The kept words matter as much as the dropped ones, since many of them split just as neatly.
// DAMMI is DA, a doubled M and MI, and goes; DALLA and STALLA have the same shape and stay.
// SCADEVASI goes, while DICESI and DETTOLO stay although DICE and DETTO are among the verb forms.
// A looser rule would therefore show up here as a lost word.
TEST(Flessione, DropsVerbFormsWithAttachedPronounsAndKeepsWords) {
    const Ospiti o = ospitiDiProva();
    const struct {
        const char* parola;
        bool tolta;
    } casi[] = {
        // An infinitive without its E, a gerund, a second person or imperative, a past form with SI.
        {"CHIEDERMI", true}, {"FARLO", true}, {"DIRGLIELO", true}, {"ANDARSENE", true}, {"GUARDARLO", true},
        {"VEDERTI", true}, {"DIRTI", true}, {"PARLARNE", true}, {"DARSI", true}, {"PORLO", true},
        {"SECONDARLA", true}, {"PRENDENDOLO", true}, {"FACENDOLE", true}, {"AIUTATEMELO", true},
        {"ALZATEVI", true}, {"SCADEVASI", true}, {"PRENDILO", true}, {"GUARDALA", true},
        // One syllable, the consonant doubled.
        {"DAMMI", true}, {"DIMMELO", true}, {"VATTENE", true}, {"FAMMI", true}, {"DACCI", true},
        {"STAMMI", true}, {"DILLO", true}, {"DIGLI", true}, {"DAGLIELO", true},
        // Words of their own.
        {"AMAVI", false}, {"PONE", false}, {"VENNE", false}, {"TEMI", false}, {"ANIMALI", false},
        {"ANIMALE", false}, {"CAVALLO", false}, {"SALI", false}, {"PARLA", false}, {"MELO", false},
        {"TELO", false}, {"CIELO", false}, {"FINE", false}, {"BENE", false}, {"CANE", false},
        {"STELLE", false}, {"AMICI", false}, {"ORMAI", false}, {"OGGI", false}, {"VOLTI", false},
        {"SCALE", false}, {"DIVINE", false}, {"MANI", false}, {"MONTI", false}, {"RISOTTO", false},
        {"POSSIBILE", false}, {"PAROLE", false}, {"PELLE", false}, {"BOLLE", false}, {"VILLE", false},
        {"NOVELLE", false}, {"CAMICI", false}, {"PERSINO", false}, {"DONNE", false}, {"SUOLE", false},
        {"GALLO", false}, {"GIALLO", false}, {"CAVOLI", false}, {"PAROLA", false}, {"CAPELLI", false},
        {"FRATELLI", false}, {"UCCELLI", false}, {"DIECI", false}, {"FACILE", false}, {"VISI", false},
        {"CASI", false}, {"CORSI", false}, {"PRESI", false}, {"DESSI", false}, {"STESSI", false},
        {"DISSI", false}, {"CAPITALE", false}, {"CAPITALI", false}, {"DECIMALE", false},
        {"DALLA", false}, {"DALLO", false}, {"DAGLI", false}, {"VALLE", false}, {"FALLO", false},
        {"STALLA", false}, {"MANDOLA", false}, {"TENDONE", false}, {"CARNE", false},
        {"DICESI", false}, {"DETTOLO", false}, {"APRILE", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(enclitica(c.parola, o), c.tolta) << c.parola;
}

// Counts are asked for in plain capitals, so "perché" is found as PERCHE, and the comma after it
// is no part of the word.
TEST(Corpus, CountsItalianLinesAndNotTheHyphenatedParts) {
    std::istringstream testo("La casa è bella, perché c'è il sole.\n"
                             "-- Antoine de Saint-Exupéry, il piccolo principe\n"
                             "The house is on the hill and the cat is in it\n");
    Corpus c;
    c.leggi(testo);
    EXPECT_EQ(c.quante("CASA"), 1u);
    EXPECT_EQ(c.quante("PERCHE"), 1u);
    EXPECT_EQ(c.quante("SAINT"), 0u);
    EXPECT_EQ(c.quante("HOUSE"), 0u);
    // The English line is the single one discarded. The line with the name is read, so the zero
    // for SAINT comes from the hyphen and not from a rejected line.
    EXPECT_EQ(c.righeScartate, 1u);
}

} // namespace
} // namespace selvra::vocabolario
