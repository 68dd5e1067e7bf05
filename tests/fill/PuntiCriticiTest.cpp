// Where a fill that does not fill fails: the slot proved impossible with its letters and why,
// and the slots and cells where the search failed, on a grid with one bad corner.
#include "fill/PuntiCritici.h"
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "fill/Lessico.h"
#include "fill/Spazio.h"

#include <set>

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Esito = Riempitore::Esito;

TEST(PuntiCritici, AnImpossibleGridNamesTheSlotAndItsLetters) {
    const Dizionari d = test::dizionari({{"ALA", "ARE", "CASA", "CASO", "ERA", "LE", "ORE", "RE", "SALA"}});
    const struct {
        std::vector<std::string> righe;
        int sigle;
        std::string esaurito, perche;
    } casi[] = {
        // No word has these letters.
        {{"CASQ", "####"}, 0, "1 Orizzontale", "nessuna parola per CASQ"},
        {{"C?SQ", "####"}, 0, "1 Orizzontale", "nessuna parola per C?SQ"},
        // Words fit each slot, but none with what the crossing leaves.
        {{"CAS?", "###?"}, 0, "2 Verticale", "nessuna parola per ?? che si accordi con gli incroci"},
        // No word of that length at all.
        {{"?????", "#####"}, 0, "1 Orizzontale", "nessuna parola per ?????"},
    };
    for (const auto& c : casi) {
        const Lessico l(
            d, [](int) { return true; }, c.sigle);
        const auto r = Riempitore::riempi(l, test::griglia(c.righe), {});
        ASSERT_EQ(r.esito, Esito::Impossibile) << c.righe[0];
        ASSERT_EQ(r.esauriti, std::vector<std::string>{c.esaurito}) << c.righe[0];
        EXPECT_EQ(r.perche, std::vector<std::string>{c.perche}) << c.righe[0];
        // Proved with no search: the slot is where it fails, and nothing more is said.
        ASSERT_FALSE(r.caldi.empty()) << c.righe[0];
        EXPECT_EQ(r.caldi.front().nome, c.esaurito);
        EXPECT_EQ(PuntiCritici::testo(r), "") << c.righe[0];
    }
}

// The top left corner cannot be filled: its two rows and two columns take the four words of
// two letters, which the letters allow, but every way needs one of them twice. Only a search
// finds it out; the rest of the grid could be filled.
TEST(PuntiCritici, TheSearchSaysWhereItFailedOnAGridWithOneBadCorner) {
    const Dizionari d =
        test::dizionari({{"AA", "AB", "BA", "BB", "ABCD", "EFGH", "IJKL", "AEI", "BFJ", "CGK", "DHL"}});
    const Lessico l(
        d, [](int) { return true; }, 0);
    const Schema g = test::griglia({"??#????", "??#????", "###????"});
    const auto r = Riempitore::riempi(l, g, {});
    ASSERT_EQ(r.esito, Esito::Impossibile);
    ASSERT_FALSE(r.caldi.empty());
    ASSERT_FALSE(r.celleCalde.empty());
    EXPECT_GT(r.caldi.front().fallimenti, 1); // found by searching, not at once
    std::set<std::string> angolo;
    for (const Spazio& s : Spazio::di(g))
        if (s.caselle.back() % g.nColonne < 2) angolo.insert(s.nome());
    ASSERT_EQ(angolo.size(), 4u);
    for (const auto& s : r.caldi)
        EXPECT_TRUE(angolo.count(s.nome)) << s.nome;
    for (const auto& c : r.celleCalde)
        EXPECT_TRUE(c.riga < 2 && c.colonna < 2) << c.riga << "," << c.colonna;
    for (std::size_t i = 1; i < r.celleCalde.size(); ++i)
        EXPECT_GE(r.celleCalde[i - 1].peso, r.celleCalde[i].peso);
    const auto zona = PuntiCritici::zona(r);
    ASSERT_FALSE(zona.empty());
    for (const auto& c : zona)
        EXPECT_GE(2 * c.peso, r.celleCalde.front().peso);
    // The slots' names and the cells from 1, as the setter reads them.
    const std::string t = PuntiCritici::testo(r);
    EXPECT_EQ(t.rfind("Punti critici: " + r.caldi.front().nome + " (", 0), 0u) << t;
    EXPECT_NE(t.find("; caselle "), std::string::npos) << t;
    EXPECT_EQ(t.find(",3"), std::string::npos) << t;
}

TEST(PuntiCritici, AGridFilledSaysNothingOfFailures) {
    const Dizionari d = test::dizionari({{"ALA", "ARE", "ERA", "LE", "ORE", "RE"}});
    const Lessico l(
        d, [](int) { return true; }, 0);
    const auto r = Riempitore::riempi(l, test::griglia({"?LA", "###"}), {});
    ASSERT_EQ(r.esito, Esito::Riempito);
    EXPECT_TRUE(r.fallimenti.empty());
    EXPECT_TRUE(r.caldi.empty());
    EXPECT_TRUE(r.celleCalde.empty());
    EXPECT_TRUE(r.perche.empty());
}

} // namespace
} // namespace selvra
