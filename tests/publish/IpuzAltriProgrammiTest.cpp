// ipuz files of other programs: what a save gives back of them (their cells, kinds, clues no
// slot takes, a clue's cells as its slot changes) and what reading them says it leaves out.
#include "IpuzProva.h"
#include "publish/Ipuz.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace selvra {
namespace {

using test::clues;
using test::come;
using test::file;
using test::puzzle;
using test::solution;

TEST(Ipuz, NamesTheCluesItDrops) {
    std::vector<std::string> avvisi;
    const auto letto = ipuz::leggi(
        file(puzzle, solution,
             R"({"Across": [[1, "Sigla"], [9, "Una definizione lunga, che il messaggio accorcia dove può"]],
                 "Down": [[7, "Nessuna"]]})"),
        nullptr, &avvisi);
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(avvisi,
              (std::vector<std::string>{
                  "La definizione 9 Orizzontale (\"Una definizione lunga, che il messaggio...\") non ha "
                  "una parola nello schema: tralasciata.",
                  "La definizione 7 Verticale (\"Nessuna\") non ha una parola nello schema: tralasciata.",
              }));
    EXPECT_EQ(come(*letto), (std::vector<std::string>{"CA#", "ORE", "1O Sigla"}));
}

// Another program's cells and kind: a given letter and members of its own in a puzzle cell, a
// solution cell's style, a cryptic's kind, come back from a save as they were.
TEST(Ipuz, KeepsOtherProgramsCellsAndKind) {
    using nlohmann::json;
    const std::string testo =
        file(R"([[{"cell": 1, "value": "C", "com.example:hint": [1, 2]}, 2, "#"], [3, 0, 0]])",
             R"([[{"value": "C", "style": {"color": "FF0000"}}, "A", "#"], ["O", "R", "E"]])", clues,
             R"("kind": ["http://ipuz.org/crossword/crypticcrossword#1"], "dimensions": {"width": 3,
                 "height": 2})");
    std::string errore;
    const auto letto = ipuz::leggi(testo, &errore);
    ASSERT_TRUE(letto.has_value()) << errore;
    const json salvato = json::parse(ipuz::scrivi(*letto));
    EXPECT_EQ(salvato["kind"], json::parse(R"(["http://ipuz.org/crossword/crypticcrossword#1"])"));
    EXPECT_EQ(salvato["puzzle"][0][0],
              json::parse(R"({"cell": 1, "value": "C", "com.example:hint": [1, 2]})"));
    EXPECT_EQ(salvato["solution"][0][0], json::parse(R"({"value": "C", "style": {"color": "FF0000"}})"));
    EXPECT_EQ(salvato["solution"][0][1], "A");
    // A cell the file leaves out (null) stays out while it is black.
    const auto omessa =
        ipuz::leggi(file(R"([[1, 2, null], [3, 0, 0]])", R"([["C", "A", null], ["O", "R", "E"]])", clues));
    ASSERT_TRUE(omessa.has_value());
    const json conNull = json::parse(ipuz::scrivi(*omessa));
    EXPECT_TRUE(conNull["puzzle"][0][2].is_null());
    EXPECT_TRUE(conNull["solution"][0][2].is_null());
    Cruciverba bianca = *omessa;
    bianca.griglia.scrivi(0, 2, 'X');
    EXPECT_EQ(json::parse(ipuz::scrivi(bianca))["solution"][0][2], "X");
    // A black cell now takes none of them.
    Cruciverba nero = *letto;
    nero.griglia.scrivi(0, 0, Schema::nera);
    const json dopo = json::parse(ipuz::scrivi(nero));
    EXPECT_EQ(dopo["puzzle"][0][0], "#");
    EXPECT_EQ(dopo["solution"][0][0], "#");
}

// A clue's "cells" follow its slot when the grid changes, counted as the file counts them.
TEST(Ipuz, RedrawsAClueCellsWhenItsSlotChanges) {
    using nlohmann::json;
    const struct {
        const char* nome;
        const char* celle;
        json attese; // after 2,3 is blackened: 3 across is O R
    } casi[] = {
        {"from 1", "[[1, 2], [2, 2], [3, 2]]", json::parse("[[1, 2], [2, 2]]")},
        {"from 0", "[[0, 1], [1, 1], [2, 1]]", json::parse("[[0, 1], [1, 1]]")},
        {"neither", "[[7, 7]]", json()},
    };
    for (const auto& c : casi) {
        const auto letto = ipuz::leggi(
            file(puzzle, solution,
                 std::string(R"({"Across": [{"number": 3, "clue": "Minuti", "cells": )") + c.celle + "}]}"));
        ASSERT_TRUE(letto.has_value()) << c.nome;
        // Unchanged, the list stays as the file had it.
        EXPECT_EQ(json::parse(ipuz::scrivi(*letto))["clues"]["Across"][1]["cells"], json::parse(c.celle))
            << c.nome;
        Cruciverba cambiato = *letto;
        cambiato.griglia.scrivi(1, 2, Schema::nera);
        const json voce = json::parse(ipuz::scrivi(cambiato))["clues"]["Across"][1];
        EXPECT_EQ(voce.value("cells", json()), c.attese) << c.nome << ": " << voce.dump();
    }
}

// Clues no slot of the grid takes as its own, and a second list of a direction, come back from a
// save where they were; a clue array's further elements stay with it.
TEST(Ipuz, KeepsTheCluesNoSlotTakes) {
    using nlohmann::json;
    const std::string testo = file(puzzle, solution, R"({
        "Across": [[1, "Sigla"], [1, "Una seconda per la stessa"], ["1-3", "Per due parole"],
                   {"cells": [[1, 1], [2, 1]], "clue": "Per caselle"}, [3, "Minuti", "extra", 5]],
        "Across:Orizzontali": [[1, "Un'altra lista"]], "Down": [[2, "Ara"]]})");
    std::string errore;
    const auto letto = ipuz::leggi(testo, &errore);
    ASSERT_TRUE(letto.has_value()) << errore;
    EXPECT_EQ(come(*letto), (std::vector<std::string>{"CA#", "ORE", "1O Sigla", "3O Minuti", "2V Ara"}));
    const json salvato = json::parse(ipuz::scrivi(*letto));
    EXPECT_EQ(salvato["clues"]["Across"], json::parse(R"([[1, "Sigla"], [3, "Minuti", "extra", 5],
        [1, "Una seconda per la stessa"], ["1-3", "Per due parole"],
        {"cells": [[1, 1], [2, 1]], "clue": "Per caselle"}])"));
    EXPECT_EQ(salvato["clues"]["Across:Orizzontali"], json::parse(R"([[1, "Un'altra lista"]])"));
    EXPECT_EQ(salvato["clues"]["Down"], json::parse(R"([[1, ""], [2, "Ara"]])"));
    // Saved and opened again, it says the same.
    const auto riletto = ipuz::leggi(ipuz::scrivi(*letto));
    ASSERT_TRUE(riletto.has_value());
    EXPECT_EQ(ipuz::scrivi(*riletto), ipuz::scrivi(*letto));
}

} // namespace
} // namespace selvra
