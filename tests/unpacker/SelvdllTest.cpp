// The unpacker library as the program loads it, on packed files made byte by byte.
#include "CartellaPrivata.h"
#include "CartellaTemporanea.h"
#include "TabellaCoppie.h"
#include "dictionaries/LibreriaSelvdll.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace selvra {
namespace {

using test::Ambiente;
using test::CartellaTemporanea;
using test::DirectoryCorrente;

std::string byte(std::initializer_list<int> codici) {
    std::string s;
    for (int c : codici)
        s += static_cast<char>(c);
    return s;
}

const std::string coppia0 = tabellaCoppie[0]; // the letters of code 97

// This process's plain files in the private folder.
const std::string base = cartella_privata::nome("base");
const std::string encic = cartella_privata::nome("encic");

class Selvdll : public ::testing::Test {
  protected:
    CartellaTemporanea dizionari, privata;
    Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
    DirectoryCorrente qui{dizionari.percorso()};
    LibreriaSelvdll libreria;
};

TEST_F(Selvdll, UnpacksAsTheFormatSays) {
    const struct {
        const char* nome;
        std::string compresso;
        std::string atteso;
    } casi[] = {
        {"one literal gives an empty file", "A", ""},
        {"literals are copied but the last", "CASA\x01", "CASA"},
        {"a final line end leaves a lone CR", "CASA" + byte({255}), "CASA\r"},
        {"pair, literal, line end, literal", byte({97, 65, 255, 66}), coppia0 + "A\r\n"},
        {"a final pair leaves its first letter", byte({98}), std::string(1, tabellaCoppie[1][0])},
        {"the last pair code", byte({249, 32}), tabellaCoppie[152]},
        {"an empty packed file gives an empty plain file", "", ""},
    };
    for (const auto& c : casi) {
        dizionari.scrivi("base.diz", c.compresso);
        ASSERT_EQ(libreria.espandi(1), 0) << c.nome;
        EXPECT_EQ(privata.leggi(base), c.atteso) << c.nome;
        struct stat info {};
        ASSERT_EQ(::stat((privata / base).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << c.nome;
    }
}

TEST_F(Selvdll, SelectorTwoIsEncicEveryOtherIsBase) {
    dizionari.scrivi("base.diz", "BASE!");
    dizionari.scrivi("encic.diz", "ENCIC!");
    ASSERT_EQ(libreria.espandi(2), 0);
    EXPECT_EQ(privata.leggi(encic), "ENCIC");
    for (int selettore : {1, 3, 0, -1}) {
        std::filesystem::remove(privata / base);
        ASSERT_EQ(libreria.espandi(selettore), 0) << selettore;
        EXPECT_EQ(privata.leggi(base), "BASE") << selettore;
    }
}

// Each process unpacks into files named after it. What a dead process of the same id left is
// replaced, the files of other processes are not touched.
TEST_F(Selvdll, EachProcessHasItsOwnPlainFiles) {
    EXPECT_EQ(cartella_privata::file("base"), privata / ("base." + std::to_string(::getpid())));
    privata.scrivi(base, "un resto lungo di un programma finito male");
    ASSERT_EQ(::chmod((privata / base).c_str(), 0644), 0);
    privata.scrivi("base.1", "di un altro");
    dizionari.scrivi("base.diz", "CASA\x01");
    ASSERT_EQ(libreria.espandi(1), 0);
    EXPECT_EQ(privata.leggi(base), "CASA");
    struct stat info {};
    ASSERT_EQ(::stat((privata / base).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(privata.leggi("base.1"), "di un altro");
}

TEST_F(Selvdll, TheLargestTextFitsTheWorkArea) {
    // 330000 pair codes decode to exactly 660000 bytes: the first lands at position 0.
    dizionari.scrivi("base.diz", std::string(330000, static_cast<char>(97)));
    ASSERT_EQ(libreria.espandi(1), 0);
    const std::string piano = privata.leggi(base);
    ASSERT_EQ(piano.size(), 659999u);
    EXPECT_EQ(piano.substr(0, 2), coppia0);
}

TEST_F(Selvdll, InputOutsideTheFormatIsRefusedAndWritesNothing) {
    const struct {
        const char* nome;
        std::string compresso;
    } casi[] = {
        {"over 400000 bytes", std::string(400001, 'A')},
        {"text over 660000 bytes", std::string(330001, static_cast<char>(97))},
        {"line ends over the area", std::string(330001, static_cast<char>(255))},
        {"code 250", "AB" + byte({250}) + "C"},
        {"code 254", byte({254})},
    };
    for (const auto& c : casi) {
        dizionari.scrivi("base.diz", c.compresso);
        const auto esito = libreria.espandi(1);
        ASSERT_TRUE(esito.has_value()) << c.nome;
        EXPECT_GT(*esito, 0) << c.nome;
        EXPECT_FALSE(privata.esiste(base)) << c.nome;
    }
}

TEST_F(Selvdll, AMissingPackedFileIsResultOneNotTheEnd) {
    EXPECT_EQ(libreria.espandi(1), 1);
    EXPECT_EQ(libreria.espandi(2), 1);
}

TEST_F(Selvdll, AnOutputThatCannotBeCreatedIsResultNine) {
    dizionari.scrivi("base.diz", "CASA!");
    privata.scrivi("file", "x");
    {
        // A private folder under a regular file cannot be made.
        Ambiente sotto("SELVRA_TMPDIR", (privata.percorso() / "file" / "sotto").string());
        EXPECT_EQ(libreria.espandi(1), 9);
    }
    {
        // A link is never taken for the private folder.
        std::filesystem::create_directory_symlink(dizionari.percorso(), privata.percorso() / "collegamento");
        Ambiente collegamento("SELVRA_TMPDIR", (privata.percorso() / "collegamento").string());
        EXPECT_EQ(libreria.espandi(1), 9);
        EXPECT_FALSE(dizionari.esiste("base"));
    }
    {
        // Nor is a link in place of the plain file.
        std::filesystem::create_symlink(dizionari / "bersaglio", privata.percorso() / base);
        EXPECT_EQ(libreria.espandi(1), 9);
        EXPECT_FALSE(dizionari.esiste("bersaglio"));
    }
}

TEST(LibreriaSelvdll, AMissingLibraryIsReportedNotFatal) {
    CartellaTemporanea vuota;
    LibreriaSelvdll libreria(vuota.percorso().string());
    EXPECT_FALSE(libreria.espandi(1).has_value());
    EXPECT_NE(libreria.errore().find(LibreriaSelvdll::nomeFile), std::string::npos);

    vuota.scrivi(LibreriaSelvdll::nomeFile, "not a library");
    LibreriaSelvdll rovinata(vuota.percorso().string());
    EXPECT_FALSE(rovinata.espandi(1).has_value());
    EXPECT_FALSE(rovinata.errore().empty());
}

} // namespace
} // namespace selvra
