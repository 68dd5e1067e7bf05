// The grid file format: what is written, and which files are not grids.
#include "files/FileSvr.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace selvra {
namespace {

// Turns grids into text and back and compares the two, then checks which files are fetched from
// disk. The text is a header with rows and columns, then one quoted line per row. scrivi and leggi
// work on strings in memory, while leggiFile returns a file's bytes unparsed, so the format cases
// need no disk.
TEST(FileSvr, WritesRowsBetweenQuotesWithCrLf) {
    Schema g;
    g.nuovo(2, 3);
    g.scrivi(0, 1, Schema::nera);
    g.scrivi(1, 0, 'A');
    g.scrivi(1, 1, 'B');
    // Cells never written come out as '?', the black one as byte 0x10. The escape \x10 ends there
    // because '?' is no hex digit.
    EXPECT_EQ(file_svr::scrivi(g), "2,3\r\n\"?\x10?\"\r\n\"AB?\"\r\n");
}

TEST(FileSvr, RoundTripOfTheLargestGrid) {
    Schema g;
    g.nuovo(25, 35);
    // Mixes three kinds of cell: black where r + c is a multiple of 7, '@' in the rest of rows 0,
    // 5, 10, 15 and 20, letters elsewhere. So (1,6) is black, (0,1) is '@' and (2,3) is 'G'.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 35; ++c)
            g.scrivi(r, c, (r + c) % 7 == 0 ? Schema::nera : r % 5 == 0 ? '@' : char('A' + (r * c) % 26));
    const auto letta = file_svr::leggi(file_svr::scrivi(g));
    ASSERT_TRUE(letta.has_value());
    EXPECT_EQ(letta->nRighe, 25);
    EXPECT_EQ(letta->nColonne, 35);
    EXPECT_EQ(letta->maxRC, 35);
    ASSERT_EQ(letta->schema.size(), 26u);
    for (int r = 0; r < 25; ++r)
        EXPECT_EQ(letta->schema[static_cast<std::size_t>(r)], g.schema[static_cast<std::size_t>(r)]);
    EXPECT_TRUE(letta->schema[25].empty()); // the spare row
}

TEST(FileSvr, ToleratesLfLinesAndIgnoresWhatFollowsTheLastRow) {
    for (const std::string contenuto : {
             "2,2\n\"AB\"\n\"C@\"\n",
             "2,2\r\n\"AB\"\r\n\"C?\"",
             " 2 , 2 \r\n\"AB\"\r\n\"C?\"\r\n\r\n",
             "2,2\r\n\"AB\"\r\n\"C?\"\r\n\"XY\"\r\n", // a row more than announced
             "2,2\r\n\"AB\"\r\n\"C?\"\r\n\x1a",       // an old editor's final Ctrl-Z
             "2,2\r\n\"AB\"\r\n\"C?\"\r\nnotes\x01\xff",
         }) {
        const auto g = file_svr::leggi(contenuto);
        ASSERT_TRUE(g.has_value()) << contenuto;
        EXPECT_EQ(g->schema[0], "AB");
        // Only the first letter is compared: the second is '@' in one case and '?' in the others.
        EXPECT_EQ(g->schema[1][0], 'C');
    }
}

TEST(FileSvr, ReadsOnlyRegularFilesAndNeverPastTheLimit) {
    test::CartellaTemporanea cartella;
    cartella.scrivi("buono.svr", "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
    EXPECT_EQ(file_svr::leggiFile(cartella / "buono.svr"), "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
    // A link is judged by its target: this one is read, the one to /dev/zero below is refused.
    std::filesystem::create_symlink(cartella / "buono.svr", cartella / "collegamento.svr");
    EXPECT_TRUE(file_svr::leggiFile(cartella / "collegamento.svr").has_value());

    // A FIFO would block the open, a device never ends: neither is read.
    ASSERT_EQ(::mkfifo((cartella / "x.svr").c_str(), 0600), 0);
    EXPECT_FALSE(file_svr::leggiFile(cartella / "x.svr").has_value());
    std::filesystem::create_symlink("/dev/zero", cartella / "zero.svr");
    EXPECT_FALSE(file_svr::leggiFile(cartella / "zero.svr").has_value());
    EXPECT_FALSE(file_svr::leggiFile(cartella.percorso().string()).has_value()); // a folder
    EXPECT_FALSE(file_svr::leggiFile(cartella / "assente.svr").has_value());

    // A large file is read as far as the limit and one byte more: enough to refuse it.
    cartella.scrivi("grande.svr", std::string(file_svr::dimensioneMassima * 4, ' '));
    const auto grande = file_svr::leggiFile(cartella / "grande.svr");
    ASSERT_TRUE(grande.has_value());
    EXPECT_EQ(grande->size(), file_svr::dimensioneMassima + 1);
    EXPECT_FALSE(file_svr::leggi(*grande).has_value());
}

TEST(FileSvr, RefusesWhatIsNotAGrid) {
    // 'quote inside' keeps the 3 bytes announced, so only the quote is wrong; 'oversized' starts
    // with a good grid, so only its length is.
    const struct {
        const char* nome;
        // A std::string can hold the NUL that opens the binary case. Its length, 7, is given
        // there, or the text would end at once and repeat the empty case.
        std::string contenuto;
    } casi[] = {
        {"empty", ""},
        {"one number", "2\r\n\"AB\"\r\n\"CD\"\r\n"},
        {"words", "due,due\r\n\"AB\"\r\n\"CD\"\r\n"},
        {"zero rows", "0,2\r\n"},
        {"one row", "1,2\r\n\"AB\"\r\n"},
        {"26 rows", "26,35\r\n"},
        {"36 columns", "25,36\r\n"},
        {"negative", "-2,2\r\n\"AB\"\r\n\"CD\"\r\n"},
        {"huge", "99999999999,2\r\n"},
        {"fewer rows", "3,2\r\n\"AB\"\r\n\"CD\"\r\n"},
        {"row too short", "2,3\r\n\"AB\"\r\n\"CDE\"\r\n"},
        {"row too long", "2,2\r\n\"ABC\"\r\n\"CD\"\r\n"},
        {"missing closing quote", "2,2\r\n\"AB\r\n\"CD\"\r\n"},
        {"no quotes", "2,2\r\nAB\r\nCD\r\n"},
        {"quote inside", "2,3\r\n\"A\"B\"\r\n\"CDE\"\r\n"},
        {"control byte", std::string("2,2\r\n\"A\x01\"\r\n\"CD\"\r\n")},
        {"binary", std::string("\x00\xff\x10\x7f,\x02\x03", 7)},
        {"oversized", "2,2\r\n\"AB\"\r\n\"CD\"\r\n" + std::string(70000, ' ')},
    };
    for (const auto& c : casi)
        EXPECT_FALSE(file_svr::leggi(c.contenuto).has_value()) << c.nome;
}

} // namespace
} // namespace selvra
