// The letters of every empty cell against the slow reading of the rules.
#include "fill/Lettere.h"
#include "Parole.h"
#include "Riferimento.h"
#include "fill/Lessico.h"
#include "fill/Riempitore.h"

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
            std::set<std::string> bloccati;
            for (const int s : lettere.bloccati())
                bloccati.insert(lettere.spazi()[static_cast<std::size_t>(s)].nome());
            // The blocked slots are left out, and their cells dead.
            const auto atteso = test::maschereMostrate(g, test::paroleRiempimento, sigle, bloccati);
            std::string messaggio = "sigle " + std::to_string(sigle) + ", grid " + righe[0];
            for (int r = 0; r < g.nRighe; ++r)
                for (int c = 0; c < g.nColonne; ++c)
                    if (lettere.vuota(r, c)) {
                        EXPECT_EQ(
                            Lettere::testo(lettere.possibili(r, c)),
                            Lettere::testo(atteso[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
                            << messaggio << " cell " << r + 1 << "," << c + 1;
                    }
            EXPECT_EQ(test::difettiLettere(g, test::paroleRiempimento, sigle, bloccati,
                                           [&](int r, int c) { return lettere.possibili(r, c); }),
                      "")
                << messaggio;
        }
    }
}

// Every empty cell as "R,C LETTERS", rows and columns from 1.
std::string elenco(const Lettere& lettere) {
    std::string t;
    for (int r = 0; r < lettere.griglia().nRighe; ++r)
        for (int c = 0; c < lettere.griglia().nColonne; ++c)
            if (lettere.vuota(r, c))
                t += (t.empty() ? "" : " ") + std::to_string(r + 1) + "," + std::to_string(c + 1) + " " +
                     Lettere::testo(lettere.possibili(r, c));
    return t;
}

// A blocked word is named by itself, as the fill names it; only its cells die, and the other
// cells take the letters they would take were it free. A slot crossing it still constrains
// the shared cell for its own sake: 4 Verticale keeps only its words there.
TEST(Lettere, ABlockedWordIsNamedByItselfAndTheRestStaysLive) {
    const struct {
        std::vector<std::string> parole;
        int sigle;
        std::vector<std::string> righe;
        std::vector<std::string> bloccati;
        std::string lettere;
        std::vector<std::string> vuotata; // the grid with the blocked word rubbed out, if its
                                          // crossings leave the same letters either way
    } casi[] = {
        // Letters no word has, far from the written ones: not 1 Orizzontale, which the
        // emptiness spread through the whole grid used to reach first.
        {{"ROMA", "RIO", "ALI", "OSTIA", "ALA", "ARE", "AMO", "CASA", "CASE", "CASO", "CASI"},
         0,
         {"ROM?#", "?##?#", "?????", "####?", "#QQQ?"},
         {"5 Orizzontale"},
         "1,4 A 2,1 I 2,4 L 3,1 O 3,2 S 3,3 T 3,4 I 3,5 A 4,5 LMR 5,5 -",
         {"ROM?#", "?##?#", "?????", "####?", "#????"}},
        // Crossing words that cannot agree: the slot that runs out first, as in the fill.
        {{"CASE", "CASO", "LE", "RE"}, 0, {"CAS?", "###?"}, {"2 Verticale"}, "1,4 - 2,4 -", {}},
        {{"SALA", "CASE", "EBRO"},
         0,
         {"SA??", "###?", "###?", "###?"},
         {"2 Verticale"},
         "1,3 L 1,4 - 2,4 - 3,4 - 4,4 -",
         {}},
        // Four bad words, then crossing words that cannot agree: 3 Verticale, looked at
        // first, leaves 4 Orizzontale nothing.
        {{"CASE", "CASO", "LE", "RE", "ERA"},
         0,
         {"QQ#?", "#?#?", "CAS?", "##Q?"},
         {"1 Orizzontale", "2 Verticale", "4 Orizzontale", "5 Verticale", "6 Orizzontale"},
         "1,4 C 2,2 - 2,4 A 3,4 - 4,4 -",
         {}},
    };
    for (const auto& caso : casi) {
        const Dizionari d = test::dizionari({caso.parole});
        const Lessico l(
            d, [](int) { return true; }, caso.sigle);
        const Schema g = test::griglia(caso.righe);
        const Lettere lettere(l, g);
        std::vector<std::string> bloccati;
        for (const int s : lettere.bloccati())
            bloccati.push_back(lettere.spazi()[static_cast<std::size_t>(s)].nome());
        EXPECT_EQ(bloccati, caso.bloccati) << caso.righe[0];
        EXPECT_EQ(elenco(lettere), caso.lettere) << caso.righe[0];
        const std::set<std::string> parole(caso.parole.begin(), caso.parole.end());
        EXPECT_EQ(test::difettiLettere(g, parole, caso.sigle,
                                       std::set<std::string>(bloccati.begin(), bloccati.end()),
                                       [&](int r, int c) { return lettere.possibili(r, c); }),
                  "")
            << caso.righe[0];
        // The fill's message names the same word first.
        const auto fill = Riempitore::riempi(l, g, {});
        ASSERT_EQ(fill.esito, Riempitore::Esito::Impossibile) << caso.righe[0];
        ASSERT_FALSE(fill.esauriti.empty());
        EXPECT_EQ(fill.esauriti.front(), caso.bloccati.front()) << caso.righe[0];
        if (caso.vuotata.empty()) continue;
        const Lettere vuotata(l, test::griglia(caso.vuotata));
        EXPECT_TRUE(vuotata.bloccati().empty());
        for (int r = 0; r < g.nRighe; ++r)
            for (int c = 0; c < g.nColonne; ++c) {
                if (lettere.bloccata(r, c)) continue;
                EXPECT_EQ(Lettere::testo(lettere.possibili(r, c)), Lettere::testo(vuotata.possibili(r, c)))
                    << caso.righe[0] << " cell " << r + 1 << "," << c + 1;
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
        {{"SAL?", "#??#", "????"}, 0, 3, 'A'},         // completes a word: no one else's
        {{"???", "???"}, 1, 1, '1'},                   // a byte that is no letter
        {{"QQ??", "????"}, 1, 3, 'E'},                 // a slot blocked by its letters stays blocked
        {{"????", "?#??", "????"}, 0, 0, 'Q'},         // a slot runs out: it is left out afresh
        {{"SAL?", "###?", "###?", "###?"}, 1, 3, 'B'}, // blocked by its crossing, not its letters
        {{"SAL?", "###?", "###?", "###?"}, 0, 3, 'A'}, // the letter that frees the crossing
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
