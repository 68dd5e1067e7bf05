// Opening a crossword: the reader follows the extension, and says why an ipuz file is refused.
#include "files/LetturaCruciverba.h"
#include "CartellaTemporanea.h"
#include "publish/Jpz.h"
#include "publish/Puz.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

const std::string svr = "2,3\r\n\"CA\x10\"\r\n\"OR?\"\r\n";
const std::string ipuzTesto =
    R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
    "puzzle": [[1, 2, "#"], [3, 0, 0]], "solution": [["C", "A", "#"], ["O", "R", null]],
    "title": "Prova"})";

// The same crossword as an Across Lite file (its last cell "-", a letter not given) and as a
// Crossword Compiler one, plain and zipped.
Cruciverba cruciverba(char ultima) {
    Cruciverba c;
    c.griglia.nuovo(2, 3);
    c.griglia.schema = {"CA\x10", std::string("OR") + ultima, ""};
    c.titolo = "Prova";
    return c;
}

std::string puzTesto() {
    std::string t = puz::scrivi(cruciverba('X')).value_or("");
    t[0x34 + 5] = '-';
    return t;
}

TEST(LetturaCruciverba, ChoosesTheReaderByExtension) {
    test::CartellaTemporanea cartella;
    const std::string puzFile = puzTesto();
    const std::string jpzZip = jpz::scrivi(cruciverba(Schema::vuota)).value_or("");
    const std::string jpzXml = jpz::scriviXml(cruciverba(Schema::vuota));
    const struct {
        const char* nome;
        std::string contenuto; // nothing written when empty
        bool letto;
        const char* titolo;
        const char* errore; // part of the reason, "" for none
    } casi[] = {
        {"a.svr", svr, true, "", ""},
        {"B.SVR", svr, true, "", ""},
        {"c.ipuz", ipuzTesto, true, "Prova", ""},
        {"D.IPUZ", ipuzTesto, true, "Prova", ""},
        {"e.iPuZ", ipuzTesto, true, "Prova", ""},
        {"f.ipuz.svr", svr, true, "", ""}, // only the end of the name counts
        {"g", svr, true, "", ""},          // no extension: a grid file
        {"sudoku.ipuz", R"({"kind": ["http://ipuz.org/sudoku#1"]})", false, "", "non contiene un cruciverba"},
        {"testo.ipuz", "nulla", false, "", "ipuz"},
        {"griglia.ipuz", svr, false, "", "ipuz"}, // the content never picks the reader
        {"ipuz.svr", ipuzTesto, false, "", "non contiene uno schema valido"},
        {"rotto.svr", "2,3\r\n\"CA\x10\"\r\n", false, "", "non contiene uno schema valido"},
        {"h.puz", puzFile, true, "Prova", ""},
        {"I.PUZ", puzFile, true, "Prova", ""},
        {"j.jpz", jpzZip, true, "Prova", ""},
        {"K.JPZ", jpzXml, true, "Prova", ""},
        {"griglia.puz", svr, false, "", "ACROSS&DOWN"},
        {"ipuz.jpz", ipuzTesto, false, "", "XML"},
        {"puz.ipuz", puzFile, false, "", "ipuz"},
        {"jpz.svr", jpzXml, false, "", "non contiene uno schema valido"},
        {"manca.puz", "", false, "", "non esiste"},
        {"manca.svr", "", false, "", "non esiste"},
        {"manca.ipuz", "", false, "", "non esiste"},
    };
    for (const auto& c : casi) {
        if (!c.contenuto.empty()) cartella.scrivi(c.nome, c.contenuto);
        std::string errore = "prima";
        const auto letto = leggiCruciverba(cartella / c.nome, &errore);
        ASSERT_EQ(letto.has_value(), c.letto) << c.nome << ": " << errore;
        if (letto) {
            EXPECT_EQ(letto->griglia.nRighe, 2) << c.nome;
            EXPECT_EQ(letto->griglia.cella(0, 0), 'C') << c.nome;
            EXPECT_EQ(letto->griglia.cella(0, 2), Schema::nera) << c.nome;
            EXPECT_EQ(letto->griglia.cella(1, 2), Schema::vuota) << c.nome;
            EXPECT_EQ(letto->titolo, c.titolo) << c.nome;
        }
        if (*c.errore)
            EXPECT_NE(errore.find(c.errore), std::string::npos) << c.nome << ": " << errore;
        else
            EXPECT_EQ(errore, "") << c.nome;
    }
}

TEST(LetturaCruciverba, AFolderIsNoFileAndTheReasonIsOptional) {
    test::CartellaTemporanea cartella;
    std::filesystem::create_directory(cartella / "cartella.ipuz");
    std::string errore = "prima";
    EXPECT_FALSE(leggiCruciverba(cartella / "cartella.ipuz", &errore).has_value());
    EXPECT_EQ(errore, "è una cartella, non un file");
    cartella.scrivi("grande.ipuz", std::string(ipuz::dimensioneMassima + 1, ' '));
    EXPECT_FALSE(leggiCruciverba(cartella / "grande.ipuz", &errore).has_value());
    EXPECT_EQ(errore, "Il file è troppo grande per un cruciverba ipuz."); // the ipuz reader's own words
    cartella.scrivi("grande.puz", std::string(puz::dimensioneMassima + 1, ' '));
    EXPECT_FALSE(leggiCruciverba(cartella / "grande.puz", &errore).has_value());
    EXPECT_EQ(errore, "Il file è troppo grande per un cruciverba .puz.");
    cartella.scrivi("grande.jpz", std::string(jpz::dimensioneMassima + 1, ' '));
    EXPECT_FALSE(leggiCruciverba(cartella / "grande.jpz", &errore).has_value());
    EXPECT_EQ(errore, "Il file è troppo grande per un cruciverba .jpz.");
    cartella.scrivi("sudoku.ipuz", R"({"kind": ["http://ipuz.org/sudoku#1"]})");
    EXPECT_FALSE(leggiCruciverba(cartella / "sudoku.ipuz").has_value());
    cartella.scrivi("a.svr", svr);
    EXPECT_TRUE(leggiCruciverba(cartella / "a.svr").has_value());
}

} // namespace
} // namespace selvra
