// The clue model: clues kept by slot, not by number.
#include "publish/Definizioni.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvra {
namespace {

using test::griglia;

// "4A CAS? casa" per slot: number, direction, answer, clue.
std::vector<std::string> elenco(const Definizioni& d, const Schema& g) {
    std::vector<std::string> v;
    for (const auto& voce : d.voci(g))
        v.push_back(std::to_string(voce.numero) + (voce.chiave.verticale ? "V " : "O ") + voce.risposta +
                    " " + voce.testo);
    return v;
}

TEST(Definizioni, ListsAcrossThenDownWithAnswersAsTheGridHoldsThem) {
    const Schema g = griglia({"CAS?", "O#?A", "?OR?"});
    Definizioni d;
    d.imposta({0, 0, false}, "Dimora «accogliente»");
    d.imposta({0, 0, true}, "Che cos'è?");
    d.imposta({2, 1, false}, "");
    EXPECT_EQ(elenco(d, g), (std::vector<std::string>{"1O CAS? Dimora «accogliente»", "4O ?A ", "5O ?OR? ",
                                                      "1V CO? Che cos'è?", "2V S?R ", "3V ?A? "}));
    const auto voci = d.voci(g);
    EXPECT_EQ(voci[1].lunghezza, 2);
    EXPECT_EQ((std::pair(voci[1].chiave.riga, voci[1].chiave.colonna)), (std::pair(1, 2)));
    EXPECT_TRUE(d.presenti(g));
    EXPECT_FALSE(Definizioni().presenti(g));
}

TEST(Definizioni, AClueFollowsItsSlotWhenBlackCellsMove) {
    Schema g = griglia({"???", "???", "???"});
    Definizioni d;
    d.imposta({1, 0, false}, "la riga di mezzo");
    d.imposta({0, 2, true}, "la colonna di destra");
    const struct {
        const char* nome;
        int r, c;
        char cella;
        std::vector<std::string> voci;
    } passi[] = {
        {"all white",
         -1,
         -1,
         0,
         {"1O ??? ", "4O ??? la riga di mezzo", "5O ??? ", "1V ??? ", "2V ??? ",
          "3V ??? la colonna di destra"}},
        {"a black cell before it renumbers the middle row",
         0,
         0,
         Schema::nera,
         {"1O ?? ", "3O ??? la riga di mezzo", "4O ??? ", "1V ??? ", "2V ??? la colonna di destra",
          "3V ?? "}},
        {"its first cell blackened: the slot is gone",
         0,
         2,
         Schema::nera,
         {"2O ??? la riga di mezzo", "4O ??? ", "1V ??? ", "2V ?? ", "3V ?? "}},
        {"whitened again: the clue is back",
         0,
         2,
         Schema::vuota,
         {"1O ?? ", "3O ??? la riga di mezzo", "4O ??? ", "1V ??? ", "2V ??? la colonna di destra",
          "3V ?? "}},
    };
    for (const auto& p : passi) {
        if (p.r >= 0) g.scrivi(p.r, p.c, p.cella);
        EXPECT_EQ(elenco(d, g), p.voci) << p.nome;
    }
    EXPECT_EQ(d.tutte().size(), 2u);
    g.scrivi(0, 2, Schema::nera);
    EXPECT_EQ(d.testo({0, 2, true}), "la colonna di destra"); // kept while its slot is gone
    d.imposta({1, 0, false}, "");
    EXPECT_FALSE(d.presenti(g));
    EXPECT_EQ(d.tutte().size(), 1u);
}

} // namespace
} // namespace selvra
