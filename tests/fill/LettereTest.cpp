// The letters of every empty cell against the slow reading of the rules.
#include "fill/Lettere.h"
#include "Parole.h"
#include "Riferimento.h"
#include "fill/Lessico.h"

#include <gtest/gtest.h>

#include <map>

namespace selvra {
namespace {

Lessico lessico(int sigle, const std::vector<bool>& spenti = {}) {
    static const Dizionari d = test::dizionariRiempimento();
    return Lessico(
        d, [&](int k) { return spenti.empty() || !spenti[static_cast<std::size_t>(k)]; }, sigle);
}

TEST(Lessico, EachLineGivesItsWordsOnceWithLettersOnly) {
    const auto elenco = lessico(2).elenco();
    EXPECT_EQ(std::set<std::string>(elenco.begin(), elenco.end()), test::paroleRiempimento);
    EXPECT_EQ(elenco.size(), test::paroleRiempimento.size());
    EXPECT_EQ(lessico(0).elenco(2), (std::vector<std::string>{"LE", "RE"}));
}

TEST(Lessico, AWordBelongsToTheLowestListThatHasIt) {
    const Lessico l = lessico(0);
    const Lessico::Gruppo& quattro = l.parole(4);
    std::map<std::string, int> lista;
    for (int i = 0; i < quattro.quante; ++i)
        lista[quattro.parola(i)] = quattro.lista[static_cast<std::size_t>(i)];
    EXPECT_EQ(lista,
              (std::map<std::string, int>{{"CASE", 1}, {"CASO", 1}, {"SALA", 1}, {"EBRO", 2}, {"LARA", 2}}));
    EXPECT_EQ(lessico(0, {false, false, true}).elenco(4), (std::vector<std::string>{"CASE", "CASO", "SALA"}));
}

TEST(Lessico, StopsAtItsBoundKeepingTheMainDictionaryFirst) {
    const Dizionari d = test::dizionariRiempimento();
    const auto tutte = [](int) { return true; };
    EXPECT_FALSE(Lessico(d, tutte, 0).ridotto());
    // The main list's words hold 38 letters; the second list's first word passes the bound.
    const Lessico corto(d, tutte, 0, 38);
    EXPECT_TRUE(corto.ridotto());
    const auto elenco = corto.elenco();
    EXPECT_EQ(std::set<std::string>(elenco.begin(), elenco.end()),
              (std::set<std::string>{"ALA", "ARE", "BELLA", "BELLE", "CASE", "CASO", "ERA", "LE", "ORE", "RE",
                                     "SALA"}));
}

TEST(Lettere, MatchTheSlowFixedPoint) {
    const std::vector<std::vector<std::string>> griglie{
        {"???", "???"},           {"CAS?"},       {"QQ?", "???"}, // written letters that make no word
        {"?#??", "????", "??#?"},                                 // single cells between blacks
        {"SALA", "#??#", "????"},                                 // a word written whole is no one else's
        {"BELL?", "?#???"},       {"??", "??"},   {"????", "?#??", "????"},
        {"?A?", "?#?", "???"},    {"?#?", "#??"}, // a cell in no slot
    };
    for (const int sigle : {0, 2, 3}) {
        const Lessico l = lessico(sigle);
        for (const auto& righe : griglie) {
            const Schema g = test::griglia(righe);
            const Lettere lettere(l, g);
            const auto atteso = test::lettereRiferimento(g, test::paroleRiempimento, sigle);
            std::string messaggio = "sigle " + std::to_string(sigle) + ", grid " + righe[0];
            for (int r = 0; r < g.nRighe; ++r)
                for (int c = 0; c < g.nColonne; ++c)
                    if (lettere.vuota(r, c)) {
                        EXPECT_EQ(
                            Lettere::testo(lettere.possibili(r, c)),
                            Lettere::testo(
                                atteso.maschere[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
                            << messaggio << " cell " << r + 1 << "," << c + 1;
                    }
            std::set<std::string> bloccati;
            for (const int s : lettere.bloccati())
                bloccati.insert(lettere.spazi()[static_cast<std::size_t>(s)].nome());
            EXPECT_EQ(bloccati, atteso.bloccati) << messaggio;
        }
    }
}

TEST(Lettere, AWrittenLetterGivesWhatAFreshStartGives) {
    const Lessico l = lessico(2);
    const struct {
        std::vector<std::string> righe;
        int r, c;
        char lettera;
    } casi[] = {
        {{"????", "?#??", "????"}, 0, 0, 'C'},
        {{"????", "?#??", "????"}, 2, 3, 'Z'},
        {{"SAL?", "#??#", "????"}, 0, 3, 'A'}, // completes a word: no one else's
        {{"???", "???"}, 1, 1, '1'},           // a byte that is no letter
    };
    for (const auto& caso : casi) {
        Lettere dopo(l, test::griglia(caso.righe));
        dopo.cambia(caso.r, caso.c, caso.lettera);
        const Lettere fresca(l, dopo.griglia());
        for (int r = 0; r < dopo.griglia().nRighe; ++r)
            for (int c = 0; c < dopo.griglia().nColonne; ++c)
                EXPECT_EQ(dopo.possibili(r, c), fresca.possibili(r, c))
                    << caso.righe[0] << " " << r << "," << c;
        EXPECT_EQ(dopo.bloccati(), fresca.bloccati()) << caso.righe[0];
    }
}

} // namespace
} // namespace selvra
