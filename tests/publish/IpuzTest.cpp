// The ipuz files: the exact text written, and what is read of files other tools write.
#include "publish/Ipuz.h"
#include "IpuzProva.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace selvra {
namespace {

using test::clues;
using test::come;
using test::file;
using test::puzzle;
using test::solution;

std::string fixture(const char* nome) {
    std::ifstream f(std::string(SELVRA_PUBLISH_FIXTURES) + "/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string golden() {
    return fixture("golden.ipuz");
}

using test::griglia;

Cruciverba prova() {
    Cruciverba cv;
    cv.griglia = griglia({"CASA#", "O#?MO", "SE??#", "A#RE?"});
    cv.griglia.scrivi(3, 1, Schema::neraVecchia); // written as any black cell
    auto& d = cv.definizioni;
    d.imposta({0, 0, false}, "Dimora «accogliente»");
    d.imposta({1, 2, false}, "Lo usa il pescatore");
    d.imposta({3, 2, false}, "Sovrano \"in trono\"");
    d.imposta({0, 0, true}, "Che cos'è? Una…");
    d.imposta({0, 2, true}, "Città più à la page");
    d.imposta({0, 3, true}, "Perché sì: \\ barra");
    d.imposta({3, 0, true}, "una definizione di uno spazio che non c'è");
    cv.titolo = "Prova — uno schema è piccolo";
    cv.autore = "Zoë D'Annunzio";
    return cv;
}

TEST(Ipuz, WritesTheGoldenFile) {
    EXPECT_EQ(ipuz::scrivi(prova()), golden());
}

TEST(Ipuz, ReadsTheGoldenFileBack) {
    std::string errore = "prima";
    const auto letto = ipuz::leggi(golden(), &errore);
    ASSERT_TRUE(letto.has_value()) << errore;
    EXPECT_EQ(come(*letto), (std::vector<std::string>{"CASA#", "O#?MO", "SE??#", "A#RE?",
                                                      "1O Dimora «accogliente»", "4O Lo usa il pescatore",
                                                      "6O Sovrano \"in trono\"", "1V Che cos'è? Una…",
                                                      "2V Città più à la page", "3V Perché sì: \\ barra"}));
    EXPECT_EQ(letto->griglia.cella(3, 1), Schema::nera);
    EXPECT_EQ(letto->griglia.schema.size(), 5u);
    EXPECT_EQ(letto->titolo, "Prova — uno schema è piccolo");
    EXPECT_EQ(letto->autore, "Zoë D'Annunzio");
    EXPECT_EQ(ipuz::scrivi(*letto), golden());
}

TEST(Ipuz, WritesNoTitleOrAuthorWhenNoneIsSet) {
    Cruciverba cv;
    cv.griglia = griglia({"?#", "??"});
    EXPECT_EQ(ipuz::scrivi(cv), "{\n"
                                "  \"version\": \"http://ipuz.org/v2\",\n"
                                "  \"kind\": [\"http://ipuz.org/crossword#1\"],\n"
                                "  \"dimensions\": {\"width\": 2, \"height\": 2},\n"
                                "  \"puzzle\": [\n"
                                "    [1, \"#\"],\n"
                                "    [2, 0]\n"
                                "  ],\n"
                                "  \"solution\": [\n"
                                "    [null, \"#\"],\n"
                                "    [null, null]\n"
                                "  ],\n"
                                "  \"clues\": {\n"
                                "    \"Across\": [\n"
                                "      [2, \"\"]\n"
                                "    ],\n"
                                "    \"Down\": [\n"
                                "      [1, \"\"]\n"
                                "    ]\n"
                                "  }\n"
                                "}\n");
}

const std::vector<std::string> pieno = {"CA#", "ORE", "1O Sigla", "2V Ara"};

TEST(Ipuz, ReadsWhatOtherToolsWrite) {
    const struct {
        const char* nome;
        std::string testo;
        std::vector<std::string> atteso;
    } casi[] = {
        {"clues as pairs with the Italian names",
         file(puzzle, solution,
              R"({"Across:Orizzontali": [[1, "Sigla"], [3, "Minuti"]], "Down:Verticali": [[1, "Cosa"]]})"),
         {"CA#", "ORE", "1O Sigla", "3O Minuti", "1V Cosa"}},
        {"clues as objects, plain labels",
         file(puzzle, solution,
              R"({"Across": [{"number": 3, "clue": "Minuti", "cells": [[1, 2]]}],
                  "Down": [{"number": 2, "clue": "Ara"}]})"),
         {"CA#", "ORE", "3O Minuti", "2V Ara"}},
        {"other names after the colon, another direction left out",
         file(puzzle, solution,
              R"({"Across:Horizontal": [[1, "Sigla"]], "down:Vertical": [[2, "Ara"]],
                  "Diagonal": [[1, "Nulla"]]})"),
         pieno},
        {"numbers as strings",
         file(R"([["1", "2", "#"], ["3", "0", "0"]])", solution,
              R"({"Across": [["1", "Sigla"]], "Down": [{"number": " 2 ", "clue": "Ara"}]})",
              R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": "3", "height": "2"})"),
         pieno},
        {"cells as objects",
         file(R"([[{"cell": 1, "style": {"shapebg": "circle"}}, {"cell": 2}, {"cell": "#"}],
                  [{"cell": 3}, 0, {"style": {}}]])",
              R"([[{"value": "C"}, "A", "#"], ["O", {"value": "R"}, "E"]])", clues),
         pieno},
        {"lowercase and accented letters", file(puzzle, R"([["c", "à", "#"], ["ò", "r", "È"]])", clues),
         pieno},
        {"empty cells: null, empty, blank, 0; no clues",
         file(puzzle, R"([[null, "", "#"], [" ", 0, "0"]])", "{}"),
         {"??#", "???"}},
        {"no solution: every cell empty", file(puzzle, "null", clues), {"??#", "???", "1O Sigla", "2V Ara"}},
        {"black cells as null in the puzzle", file(R"([[1, 2, null], [3, 0, 0]])", solution, clues), pieno},
        {"a crossword kind of another type, in a wrapper",
         "ipuz(" +
             file(puzzle, solution, clues,
                  R"("kind": ["http://ipuz.org/crossword/crypticcrossword#1"], "dimensions": {"width": 3,
                      "height": 2}, "title": 5, "author": ["x"], "block": "#", "copyright": "2026")") +
             ");",
         pieno},
        {"clues of no slot, or unreadable, are dropped",
         file(puzzle, solution,
              R"({"Across": [[9, "Nessuno"], [2, "Non orizzontale"], [1.5, "Mezzo"], [1, 7], "testo",
                             {"clue": "Senza numero"}, [1, "Sigla"]], "Down": 5, "Across:x": {}})"),
         {"CA#", "ORE", "1O Sigla"}},
        {"the file's own numbers place the clues",
         file(R"([[7, 8, "#"], [9, 0, 0]])", solution, R"({"Across": [[9, "Ore"]], "Down": [[8, "Ara"]]})"),
         {"CA#", "ORE", "3O Ore", "2V Ara"}},
        {"rows and cells past the grid, members and styles of no use",
         file(R"([[1, {"cell": 2, "style": {"color": [1, {}]}}, "#", 9, {}], [3, 0, 0, [7]], [0, 0, 0]])",
              R"([["C", "A", "#", "X"], ["O", {"value": "R", "x": [[]]}, "E", 5], 7])",
              R"({"Across": [{}, [], 5, [1], [1, 2], {"number": 9}, [1, "Sigla", {}]], "Down": [[2, "Ara"]],
                  "Nowhere": [[1, "Nulla"]]})",
              R"("kind": [{}, "http://ipuz.org/crossword#1", 3], "dimensions": {"width": 3, "height": 2,
                 "depth": [{}]}, "extra": [{}, [], {"a": [1]}], "notes": "x")"),
         pieno},
        {"a file's number on a slot with a clue already: the slot of that number here",
         file(R"([[3, 2, "#"], [3, 0, 0]])", solution,
              R"({"Across": [[1, "Sigla"], [3, "Ore"]], "Down": [[2, "Ara"]]})"),
         {"CA#", "ORE", "1O Sigla", "3O Ore", "2V Ara"}},
        {"a file's number on a slot with a clue already, and no slot of that number here: dropped",
         file(R"([[9, 2, "#"], [3, 0, 0]])", solution,
              R"({"Across": [[1, "Sigla"], [9, "Nessuna"]], "Down": [[2, "Ara"]]})"),
         {"CA#", "ORE", "1O Sigla", "2V Ara"}},
        {"a byte-order mark before the wrapper", "\xEF\xBB\xBFipuz(" + file(puzzle, solution, clues) + ")",
         pieno},
        {"a block marker of the file's own",
         file(R"([[1, 2, "*"], [3, 0, 0]])", R"([["C", "A", "*"], ["O", "R", "E"]])", clues,
              R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
                 "block": "*")"),
         pieno},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(c.testo, &errore);
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        EXPECT_EQ(come(*letto), c.atteso) << c.nome;
    }
}

TEST(Ipuz, RefusesWhatIsNotAGridWithAnItalianMessage) {
    const std::string dimensioni = R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": )";
    const struct {
        const char* nome;
        std::string testo;
        const char* messaggio;
    } casi[] = {
        {"one row",
         file(R"([[1, 2, 3]])", R"([["A", "B", "C"]])", "{}", dimensioni + R"({"width": 3, "height": 1})"),
         "Lo schema del file ipuz ha 1 x 3 caselle (righe per colonne): uno schema ha da 2 a 25 righe e da 2 "
         "a "
         "35 colonne."},
        {"26 rows", file(puzzle, solution, "{}", dimensioni + R"({"width": 3, "height": 26})"),
         "26 x 3 caselle"},
        {"36 columns", file(puzzle, solution, "{}", dimensioni + R"({"width": "36", "height": 2})"),
         "2 x 36 caselle"},
        {"a huge size",
         file(puzzle, solution, "{}", dimensioni + R"({"width": 99999999999999999999, "height": 2})"),
         "fuori misura"},
        {"a size beyond any number",
         file(puzzle, solution, "{}", dimensioni + R"({"width": 1e999, "height": 2})"), "non è JSON valido"},
        {"no size", file(puzzle, solution, "{}", dimensioni + R"({"width": [3], "height": 2})"),
         "non indica le dimensioni"},
        {"a sudoku", file(puzzle, solution, "{}", R"("kind": ["http://ipuz.org/sudoku#1"])"),
         "non contiene un cruciverba"},
        {"no kind", R"({"dimensions": {"width": 3, "height": 2}})", "non contiene un cruciverba"},
        {"not JSON", "2,3\r\n\"CA\x10\"\r\n\"ORE\"\r\n", "non è JSON valido"},
        {"an empty file", "", "non è JSON valido"},
        {"JSON but not an object", "[1, 2, 3]", "non contiene un cruciverba"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), "troppi livelli annidati"},
        {"a row missing", file(R"([[1, 2, "#"]])", solution, clues),
         "Lo schema «puzzle» del file ipuz ha meno di 2 righe."},
        {"a short row of the solution", file(puzzle, R"([["C", "A", "#"], ["O", "R"]])", clues),
         "La riga 2 dello schema «solution» del file ipuz non ha 3 caselle."},
        {"no puzzle", file("{}", solution, clues), "non contiene lo schema «puzzle»"},
        {"a rebus cell", file(puzzle, R"([["C", "A", "#"], ["O", "RE", "E"]])", clues),
         "La casella 2,2 del file ipuz contiene «RE»: una casella tiene una sola lettera."},
        {"a rebus as a list", file(puzzle, R"([["C", "A", "#"], ["O", ["R", "E"], "E"]])", clues),
         "La casella 2,2 del file ipuz contiene più lettere"},
        {"not a letter", file(puzzle, R"([["C", "A", "#"], ["O", "R", "5"]])", clues),
         "La casella 2,3 del file ipuz contiene «5», che non è una lettera."},
        {"a letter of no grid", file(puzzle, R"([["C", "A", "#"], ["O", "R", "ß"]])", clues),
         "contiene «ß», che non è una lettera."},
        {"a puzzle cell of the wrong type", file(R"([[1, 2, "#"], [3, true, 0]])", solution, clues),
         "La casella 2,2 del file ipuz non è una casella valida."},
        {"over the size limit", std::string(ipuz::dimensioneMassima + 1, ' '), "troppo grande"},
        {"a barred grid",
         file(R"([[{"cell": 1, "style": {"barred": "R"}}, 2, "#"], [3, 0, 0]])", solution, clues),
         "è a barre (le caselle separate da tratti)"},
        {"a barred grid through a named style",
         file(R"([[{"cell": 1, "style": "sbarra"}, 2, "#"], [3, 0, 0]])", solution, clues,
              R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
                 "styles": {"sbarra": {"barred": "B"}})"),
         "è a barre (le caselle separate da tratti)"},
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_FALSE(ipuz::leggi(c.testo, &errore).has_value()) << c.nome;
        EXPECT_NE(errore.find(c.messaggio), std::string::npos) << c.nome << ": " << errore;
    }
    EXPECT_FALSE(ipuz::leggi("nulla").has_value()); // no message asked for
}

// Every byte a grid cell can hold comes back from the file written for it, in a white cell
// beside letters, with the clues kept.
TEST(Ipuz, ReadsBackEveryCellByteItWrites) {
    const struct {
        const char* nome;
        std::string celle; // the bytes tried, each in the middle cell of the top row
    } casi[] = {
        {"digits", "0123456789"},
        {"signs", ".,;:'-!*+=()/\\\"&%$"},
        {"a hash, the usual block marker", "#"},
        {"a blank", " "},
        {"lower-case letters", "aez"},
        {"Latin-1 letters", "\xC8\xE0\xDF\xD1\xFF\xC0\xF9"},
        {"Latin-1 signs", "\xA0\xAB\xBB\xB0\xD7"},
        {"bytes past ASCII with no letter", "\x7F\x80\x9F"},
    };
    for (const auto& c : casi) {
        for (const char b : c.celle) {
            Cruciverba cv;
            cv.griglia = griglia({"C?SA", "A#??", "?RE#"});
            cv.griglia.scrivi(0, 1, b);
            cv.griglia.scrivi(2, 0, b);
            cv.definizioni.imposta({0, 0, false}, "Dimora");
            cv.definizioni.imposta({0, 0, true}, "Verticale");
            const std::string testo = ipuz::scrivi(cv);
            std::string errore;
            const auto letto = ipuz::leggi(testo, &errore);
            const std::string quale =
                std::string(c.nome) + ", byte " + std::to_string(static_cast<unsigned char>(b));
            ASSERT_TRUE(letto.has_value()) << quale << ": " << errore << "\n" << testo;
            // The rows of the grid, byte for byte (the spare row stays empty, as in an opened file).
            EXPECT_EQ(
                std::vector<std::string>(letto->griglia.schema.begin(), letto->griglia.schema.end() - 1),
                std::vector<std::string>(cv.griglia.schema.begin(), cv.griglia.schema.end() - 1))
                << quale;
            EXPECT_EQ(come(*letto), come(cv)) << quale;
            EXPECT_EQ(ipuz::scrivi(*letto), testo) << quale;
        }
    }
}

// The mark that keeps the bytes is written only when a cell needs it; without it, the
// cells of other tools' files are still folded or refused.
TEST(Ipuz, KeepsBytesOnlyInFilesMarkedSo) {
    Cruciverba lettere;
    lettere.griglia = griglia({"CA#", "ORE"});
    EXPECT_EQ(ipuz::scrivi(lettere).find("org.selvra"), std::string::npos);
    EXPECT_EQ(ipuz::scrivi(lettere).find("block"), std::string::npos);

    const std::string marcato = R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3,
                                   "height": 2}, "org.selvra:cells": "latin1")";
    const struct {
        const char* nome;
        std::string testo;
        std::vector<std::string> atteso;
    } casi[] = {
        {"accented letters of another tool are folded",
         file(puzzle, R"([["ì", "à", "#"], ["ò", "r", "È"]])", "{}"),
         {"IA#", "ORE"}},
        {"marked: accented letters kept",
         file(puzzle, R"([["ì", "à", "#"], ["ò", "r", "È"]])", "{}", marcato),
         {"\xEC\xE0#", "\xF2r\xC8"}},
        {"marked: a digit, a blank, a zero",
         file(puzzle, R"([["5", " ", "#"], ["0", null, ""]])", "{}", marcato),
         {"5 #", "0??"}},
        {"marked: blanks around a letter are trimmed as elsewhere",
         file(puzzle, R"([["C", "A", "#"], ["O", " R ", "E"]])", "{}", marcato),
         {"CA#", "ORE"}},
        {"marked: a character past Latin-1 is still refused",
         file(puzzle, R"([["C", "A", "#"], ["O", "Ř", "E"]])", "{}", marcato),
         {}},
        {"marked: '?' and '@' are not cell bytes",
         file(puzzle, R"([["?", "A", "#"], ["O", "R", "E"]])", "{}", marcato),
         {}},
        {"another value of the mark keeps the folding",
         file(puzzle, R"([["ì", "A", "#"], ["O", "R", "E"]])", "{}",
              R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
                 "org.selvra:cells": "utf8")"),
         {"IA#", "ORE"}},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(c.testo, &errore);
        if (c.atteso.empty()) {
            EXPECT_FALSE(letto.has_value()) << c.nome;
            EXPECT_NE(errore.find("La casella "), std::string::npos) << c.nome << ": " << errore;
            continue;
        }
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        EXPECT_EQ(come(*letto), c.atteso) << c.nome;
    }
}

// Nesting is counted over brackets outside strings: 32 levels are read, 33 are not; a NUL
// byte ends nothing and is refused wherever it is.
TEST(Ipuz, ChecksNestingAndNulBytes) {
    auto conExtra = [](const std::string& extra) {
        std::string t = golden();
        return t.insert(1, "\"extra\": " + extra + ",");
    };
    auto livelli = [](int n) {
        return std::string(static_cast<std::size_t>(n), '[') + std::string(static_cast<std::size_t>(n), ']');
    };
    const struct {
        const char* nome;
        std::string testo;
        const char* messaggio; // nullptr: read
    } casi[] = {
        {"32 levels with the file's own object", conExtra(livelli(31)), nullptr},
        {"33 levels", conExtra(livelli(32)), "troppi livelli annidati"},
        {"32 levels through objects", conExtra(R"({"a": )" + livelli(30) + R"(, "b": {"c": [{}]}})"),
         nullptr},
        {"33 levels through objects", conExtra(R"({"a": {"b": )" + livelli(30) + "}}"),
         "troppi livelli annidati"},
        {"brackets in strings do not count",
         conExtra("[\"" + std::string(100, '[') + "\", \"\\\"[[[[{{{{\\\\\", \"\\\\\"]"), nullptr},
        {"closing brackets in strings do not count",
         conExtra("[\"" + std::string(40, ']') + "\", " + livelli(31) + "]"), "troppi livelli annidati"},
        {"a NUL after the object", golden() + std::string(1, '\0') + "altro testo", "non è JSON valido"},
        {"a NUL alone after the object", golden() + std::string(1, '\0'), "non è JSON valido"},
        {"a NUL between the fields", conExtra(std::string("1") + '\0' + " "), "non è JSON valido"},
        {"a NUL in a string", conExtra(std::string("\"a") + '\0' + "b\""), "non è JSON valido"},
        {"a NUL after a wrapper", "ipuz(" + golden() + ")" + std::string(1, '\0'), "non è JSON valido"},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(c.testo, &errore);
        if (!c.messaggio) {
            EXPECT_TRUE(letto.has_value()) << c.nome << ": " << errore;
            continue;
        }
        EXPECT_FALSE(letto.has_value()) << c.nome;
        EXPECT_NE(errore.find(c.messaggio), std::string::npos) << c.nome << ": " << errore;
    }
}

// A publisher's file, as another tool writes it (a wrapper, clue objects, styles, its own
// members): what the program does not use comes back from a save unchanged, and the grid's
// own changes are written over it.
TEST(Ipuz, KeepsWhatAPublisherPutIn) {
    using nlohmann::json;
    const std::string testo = fixture("editore.ipuz");
    const json originale = json::parse(testo.substr(5, testo.rfind(')') - 5));
    std::string errore;
    const auto letto = ipuz::leggi(testo, &errore);
    ASSERT_TRUE(letto.has_value()) << errore;
    EXPECT_EQ(letto->titolo, "Mare d'inverno");
    EXPECT_EQ(letto->autore, "Ada Nerini");
    EXPECT_EQ(letto->copyright, "2026 Edizioni Enigmistiche Tirrene");
    EXPECT_EQ(letto->note, "Nessuna parola ripetuta.");

    const json salvato = json::parse(ipuz::scrivi(*letto));
    for (const char* nome : {"copyright", "publisher",    "publication", "url",        "uniqueid",
                             "title",     "intro",        "explanation", "annotation", "author",
                             "editor",    "date",         "notes",       "difficulty", "charset",
                             "origin",    "enumerations", "styles",      "checksum",   "com.example:grading"})
        EXPECT_EQ(salvato.value(nome, json()), originale[nome]) << nome;
    EXPECT_EQ(salvato["puzzle"], originale["puzzle"]);
    EXPECT_EQ(salvato["solution"], originale["solution"]);
    EXPECT_EQ(salvato["clues"]["Across"], originale["clues"]["Across"]);
    EXPECT_EQ(salvato["clues"]["Down"], originale["clues"]["Down"]);
    EXPECT_EQ(salvato["clues"]["Diagonal"], originale["clues"]["Diagonal"]);
    // Saved and opened again, it says the same.
    const auto riletto = ipuz::leggi(ipuz::scrivi(*letto));
    ASSERT_TRUE(riletto.has_value());
    EXPECT_EQ(ipuz::scrivi(*riletto), ipuz::scrivi(*letto));

    // The setter's changes: a circled cell blackened, a letter changed, a clue rewritten, the
    // details set anew.
    Cruciverba cambiato = *letto;
    cambiato.griglia.scrivi(1, 2, Schema::nera); // EREO -> ER#O: slots 4 across and 3 down shrink
    cambiato.griglia.scrivi(0, 1, 'O');
    cambiato.definizioni.imposta({0, 0, false}, "Lo solcano i traghetti");
    cambiato.titolo = "Mare d'estate";
    cambiato.note.clear();
    const json dopo = json::parse(ipuz::scrivi(cambiato));
    EXPECT_EQ(dopo["title"], "Mare d'estate");
    EXPECT_FALSE(dopo.contains("notes"));
    EXPECT_FALSE(dopo.contains("checksum")) << "a checksum of other letters";
    EXPECT_EQ(dopo["publisher"], originale["publisher"]);
    EXPECT_EQ(dopo["puzzle"][0][0], originale["puzzle"][0][0]) << "a white cell keeps its circle";
    EXPECT_EQ(dopo["puzzle"][1][2], "#");
    EXPECT_EQ(dopo["solution"][0][1], "O");
    EXPECT_EQ(dopo["clues"]["Across"][0],
              json::parse(R"({"number": 1, "clue": "Lo solcano i traghetti", "enumeration": "3"})"));
    // Once 4 across, now 3 (EE, two cells: 3 down is gone): its enumeration of 4 is gone, its
    // references stay.
    EXPECT_EQ(dopo["clues"]["Across"][1], json::parse(R"({"number": 3, "clue": "Isola d'Irlanda",
                                                          "references": [{"number": 1, "direction": "Across"}]})"));
}

// What a file read keeps aside comes back the same from a save and a second read, whatever
// the file's cells and clues say against each other.
TEST(Ipuz, KeepsTheSameThroughASave) {
    const struct {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"a style on a cell the solution blackens",
         file(R"([[1, 2, {"cell": 0, "style": {"shapebg": "circle"}}], [3, 0, 0]])", solution, clues)},
        {"styles, clue members and other directions",
         file(R"([[{"cell": 1, "style": {"shapebg": "circle"}}, 2, "#"], [3, 0, {"style": {}}]])", solution,
              R"({"Across": [{"number": 1, "clue": "Sigla", "enumeration": "2"}], "Down": [[2, "Ara"]],
                  "Diagonal": [[1, "Nulla"]]})",
              R"("kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
                 "checksum": ["x"], "publisher": {"nome": [1, 2.5, null]})")},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(c.testo, &errore);
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        const auto riletto = ipuz::leggi(ipuz::scrivi(*letto), &errore);
        ASSERT_TRUE(riletto.has_value()) << c.nome << ": " << errore;
        EXPECT_EQ(riletto->conservato, letto->conservato) << c.nome;
        EXPECT_EQ(riletto->griglia.schema, letto->griglia.schema) << c.nome;
    }
}

// A draft stays a draft through a save until the setter writes over it, and only the program's
// own member holds its text: another tool reading "clues" finds the slot without a clue.
TEST(Ipuz, KeepsDraftsOutOfTheClues) {
    using nlohmann::json;
    Cruciverba cv = prova();
    cv.definizioni.imposta({1, 2, false}, "amo (bozza)", true);
    cv.definizioni.imposta({0, 2, true}, "città", true);
    cv.definizioni.imposta({0, 2, true}, "Città scritta dall'autore"); // edited: no longer a draft
    const std::string testo = ipuz::scrivi(cv);
    EXPECT_NE(testo.find(R"x("org.selvra:drafts": {"Across": [[4, "amo (bozza)"]], "Down": []})x"),
              std::string::npos)
        << testo;
    const json j = json::parse(testo);
    EXPECT_EQ(j["clues"]["Across"][1], json::parse(R"([4, ""])"));
    EXPECT_EQ(testo.find("amo (bozza)"), testo.rfind("amo (bozza)")) << "written once";
    const auto letto = ipuz::leggi(testo);
    ASSERT_TRUE(letto.has_value());
    EXPECT_TRUE(letto->definizioni.bozza({1, 2, false}));
    EXPECT_EQ(letto->definizioni.testo({1, 2, false}), "amo (bozza)");
    EXPECT_FALSE(letto->definizioni.bozza({0, 2, true}));
    EXPECT_EQ(letto->definizioni.testo({0, 2, true}), "Città scritta dall'autore");
    EXPECT_FALSE(letto->definizioni.bozza({0, 0, false}));
    EXPECT_TRUE(letto->conservato.empty()) << "the drafts are the program's own, not kept aside";
}

// The drafts of a file, as earlier versions wrote them (numbers of clues under "clues") and as
// written now; a clue another tool wrote since in a draft's slot stands.
TEST(Ipuz, ReadsDraftsOfEitherWriting) {
    const std::string base = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 2, "height": 2}, "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["A", "D"]],
        "clues": {"Across": [[1, "Sovrano"], [3, %s]], "Down": [[1, "Dea"], [2, ""]]},
        "org.selvra:drafts": %s})";
    auto file = [&](const std::string& tre, const std::string& bozze) {
        std::string t = base;
        t.replace(t.find("%s"), 2, tre);
        t.replace(t.find("%s"), 2, bozze);
        return t;
    };
    struct Caso {
        const char* nome;
        std::string testo;
        std::vector<std::string> bozze; // "1O text" for every draft
        std::vector<std::string> scritte;
    } casi[] = {
        {"earlier versions: numbers",
         file(R"("Ad")", R"({"Across": [1], "Down": [2, 9]})"),
         {"1O Sovrano"},
         {"3O Ad", "1V Dea"}},
        {"drafts of their own",
         file(R"("")", R"({"Across": [[3, "Ad"]], "Down": [[2, "Ed"]]})"),
         {"3O Ad", "2V Ed"},
         {"1O Sovrano", "1V Dea"}},
        {"a clue written since stands",
         file(R"("Ad, scritta")", R"({"Across": [[3, "Ad"]]})"),
         {},
         {"1O Sovrano", "3O Ad, scritta", "1V Dea"}},
        {"bad entries skipped",
         file(R"("")", R"({"Across": [[3], [3, 5], "x", [77, "no"]], "Diagonal": [[1, "z"]]})"),
         {},
         {"1O Sovrano", "1V Dea"}},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(c.testo, &errore);
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        std::vector<std::string> bozze, scritte;
        for (const auto& v : letto->definizioni.voci(letto->griglia))
            if (!v.testo.empty())
                (v.bozza ? bozze : scritte)
                    .push_back(std::to_string(v.numero) + (v.chiave.verticale ? "V " : "O ") + v.testo);
        EXPECT_EQ(bozze, c.bozze) << c.nome;
        EXPECT_EQ(scritte, c.scritte) << c.nome;
    }
}

// What other tools read: the plain direction names, each clue as [number, text].
TEST(Ipuz, WritesTheDirectionNamesOtherReadersLookFor) {
    using nlohmann::json;
    const json j = json::parse(ipuz::scrivi(prova()));
    ASSERT_TRUE(j["clues"].contains("Across"));
    ASSERT_TRUE(j["clues"].contains("Down"));
    EXPECT_EQ(j["clues"].size(), 2u);
    EXPECT_EQ(j["clues"]["Across"][0], json::parse(R"([1, "Dimora «accogliente»"])"));
    EXPECT_EQ(j["clues"]["Down"].size(), 3u);
}

} // namespace
} // namespace selvra
