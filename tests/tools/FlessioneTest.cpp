// How the builder tells a regular form, a numeral and a fragment apart.
#include "Corpus.h"
#include "Flessione.h"

#include <gtest/gtest.h>

#include <sstream>

namespace selvra::vocabolario {
namespace {

TEST(Flessione, ReadsRomanNumeralsInTheirStrictForm) {
    for (const char* s : {"MDCCLIII", "CLXIV", "DCII", "CCCI", "XII", "MIX", "MCMXCIX", "DVI"})
        EXPECT_TRUE(numeroRomano(s)) << s;
    for (const char* s : {"XI", "IIII", "ICX", "VX", "MMMM", "DD", "LIDI", "CIVIL", "ROMA", "CID"})
        EXPECT_FALSE(numeroRomano(s)) << s;
}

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

TEST(Flessione, FindsAttachedPronounsAndClippedInfinitives) {
    const std::vector<std::string> scadere = {"SCADERE", "SCADEVA", "SCADEVASI", "SCADEVI", "SCADER"};
    const std::vector<std::string> amare = {"AMA", "AMARE", "AMAVA", "AMAVI"};
    const std::vector<std::string> santo = {"SANT", "SANTA", "SANTO"};
    const struct {
        const char* lemma;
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
    EXPECT_EQ(c.righeScartate, 1u);
}

} // namespace
} // namespace selvra::vocabolario
