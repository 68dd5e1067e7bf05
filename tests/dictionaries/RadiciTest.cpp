// Which words share a lemma: what a line of radici.txt (or lemmi.txt) says, the lines skipped,
// and which file of a folder is read.
#include "dictionaries/Radici.h"

#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace selvra {
namespace {

using namespace std::string_view_literals;

TEST(Radici, BadLinesAreCountedAndSkipped) {
    const struct {
        const char* riga;
        bool buona;
    } casi[] = {
        {"STA\tSTARE", true},
        {"STATO\tSTATO STARE", true},
        {"MIE\tMIO  MIA", true}, // blanks in a row
        {"CASE\tCASA\r", true},  // CR LF
        {"# commento", true},
        {"", true},
        {" \t ", true},
        {"SENZATAB", false},
        {"VUOTO\t", false},
        {"VUOTO\t  ", false},
        {"casa\tCASA", false},          // lower case
        {"CITT\xC3\x80\tCITTA", false}, // an accent
        {"CANE\tCANE-LUPO", false},     // a lemma with another byte
        {"X\tY\tnota", false},          // a third field is lemmi.txt's
        {"\tCASA", false},              // no word
        {"BINARIO\t\x01\x02", false},
        {"LUNGO\t"
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         false}, // 65 letters
    };
    for (const auto& c : casi) {
        Radici r;
        EXPECT_EQ(r.aggiungi(std::string(c.riga) + "\n"), c.buona ? 0u : 1u) << c.riga;
    }

    // The same lines in one file: the bad ones lose nothing of the others.
    std::string tutto = "\xEF\xBB\xBF";
    for (const auto& c : casi)
        tutto += std::string(c.riga) + "\n";
    Radici r;
    std::size_t righe = 0;
    EXPECT_EQ(r.aggiungi(tutto, false, &righe), 10u);
    EXPECT_EQ(righe, 14u);
    EXPECT_EQ(r.quante(), 4u);
}

TEST(Radici, WordsShareALemmaWhenTheirSetsMeet) {
    Radici r;
    // Out of order, a word twice (its lemmas put together), a line naming the word itself.
    EXPECT_EQ(r.aggiungi("STATO\tSTATO STARE\n"
                         "STA\tSTARE\n"
                         "ANDAI\tANDARE\n"
                         "CASE\tCASA\n"
                         "MIE\tMIO\n"
                         "MIE\tMIA\n"
                         "ANDRAI\tANDARE\n"),
              0u);
    const struct {
        const char *a, *b;
        bool stessa;
    } casi[] = {
        {"STA", "STATO", true},    {"STATO", "STARE", true}, {"STA", "STARE", true}, {"CASE", "CASA", true},
        {"ANDAI", "ANDRAI", true}, {"MIE", "MIA", true},     {"MIE", "MIO", true},   {"MIA", "MIO", false},
        {"CASA", "STATO", false},  {"CANE", "CANI", false},  {"CANE", "CANE", true}, {"STA", "ANDAI", false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(r.condividono(c.a, c.b), c.stessa) << c.a << " " << c.b;
        EXPECT_EQ(r.condividono(c.b, c.a), c.stessa) << c.b << " " << c.a;
    }
    EXPECT_TRUE(r.di("CANE").empty()); // named by no line
    EXPECT_EQ(r.di("MIE").size(), 2u);
    EXPECT_EQ(r.di("STATO"), r.di("STA")); // STATO is nobody's lemma: only STARE counts
    EXPECT_EQ(r.quante(), 6u);

    // lemmi.txt: the lemma is the second field, the note is left aside.
    Radici l;
    EXPECT_EQ(l.aggiungi("STO\tSTARE\tpresente\nSTA\tSTARE\t\nCASE\tCASA\tplurale\nBAD\n", true), 1u);
    EXPECT_TRUE(l.condividono("STO", "STA"));
    EXPECT_TRUE(l.condividono("CASA", "CASE"));
    EXPECT_FALSE(l.condividono("PRESENTE", "STO"));
}

TEST(Radici, TheFolderGivesRadiciElseLemmi) {
    const struct {
        std::optional<std::string_view> radici, lemmi; // none: no file
        Radici::Fonte fonte;
        bool condividono; // STO and STA
        const char* avviso;
    } casi[] = {
        {"STO\tSTARE\nSTA\tSTARE\n", "STO\tSTO\t\n", Radici::Fonte::Radici, true, nullptr},
        {std::nullopt, "STO\tSTARE\tpresente\nSTA\tSTARE\tpresente\n", Radici::Fonte::Lemmi, true, nullptr},
        {"STO\tSTARE\nSTA\tSTARE\nX Y\n", std::nullopt, Radici::Fonte::Radici, true,
         "radici.txt: 1 righe non valide ignorate"},
        // Damaged: not one valid line; lemmi.txt stands in.
        {"\x7F"
         "ELF\x01\x02\n\0\0\n"sv,
         "STO\tSTARE\t\nSTA\tSTARE\t\n", Radici::Fonte::Lemmi, true,
         "radici.txt danneggiato: nessuna riga valida su 2, il file è ignorato"},
        {std::nullopt, std::nullopt, Radici::Fonte::Nessuna, false, nullptr},
    };
    for (const auto& c : casi) {
        test::CartellaTemporanea cartella;
        if (c.radici) cartella.scrivi("radici.txt", *c.radici);
        if (c.lemmi) cartella.scrivi("lemmi.txt", *c.lemmi);
        const std::string nome(c.radici.value_or("-"));
        std::vector<std::string> avvisi;
        const Radici r = Radici::leggi(cartella.percorso().string(), &avvisi);
        EXPECT_EQ(r.fonte(), c.fonte) << nome;
        EXPECT_EQ(r.condividono("STO", "STA"), c.condividono) << nome;
        if (c.avviso) {
            ASSERT_EQ(avvisi.size(), 1u);
            EXPECT_EQ(avvisi[0], c.avviso);
        } else {
            EXPECT_TRUE(avvisi.empty()) << nome;
        }
    }

    // A folder in place of the file is said, and lemmi.txt read.
    test::CartellaTemporanea cartella;
    std::filesystem::create_directory(cartella.percorso() / "radici.txt");
    cartella.scrivi("lemmi.txt", "STO\tSTARE\t\nSTA\tSTARE\t\n");
    std::vector<std::string> avvisi;
    const Radici r = Radici::leggi(cartella.percorso().string() + "/", &avvisi);
    EXPECT_EQ(r.fonte(), Radici::Fonte::Lemmi);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].rfind("radici.txt non letto: ", 0), 0u) << avvisi[0];
}

} // namespace
} // namespace selvra
