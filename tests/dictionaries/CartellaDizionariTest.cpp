// Where a program not told its dictionary folder looks for one, and which it takes.
#include "dictionaries/CartellaDizionari.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

namespace fs = std::filesystem;

using test::Ambiente;
using test::CartellaTemporanea;
using test::DirectoryCorrente;

// Each row compares the whole vector, so a wrong order, a missing folder and one too many all fail
// it.
TEST(CartellaDizionari, TheCurrentFolderThenTheSettersThenTheInstalledOne) {
    CartellaTemporanea qui;
    const DirectoryCorrente corrente(qui.percorso());
    // Read back from the system instead of taken from qui, because a temporary path that runs
    // through a symbolic link can be spelled differently once it is the current folder.
    const std::string cwd = fs::current_path().string();
    const struct {
        const char* caso;
        const char* casa;
        const char* dati; // XDG_DATA_HOME
        // Gives the last candidate: /opt/selvra/bin/selvra loses its last two parts and gains
        // share/selvra/dizionari. An empty path adds no candidate.
        std::string programma;
        std::vector<std::string> atteso;
    } casi[] = {
        {"installed under /usr",
         "/home/tecla",
         "",
         "/usr/bin/selvra",
         {cwd, "/home/tecla/.local/share/selvra/dizionari", "/usr/share/selvra/dizionari"}},
        {"XDG_DATA_HOME first",
         "/home/tecla",
         "/dati",
         "/opt/selvra/bin/selvra",
         {cwd, "/dati/selvra/dizionari", "/opt/selvra/share/selvra/dizionari"}},
        {"no home", "", "", "/usr/bin/selvra", {cwd, "/usr/share/selvra/dizionari"}},
        {"program unknown", "/home/tecla", "", "", {cwd, "/home/tecla/.local/share/selvra/dizionari"}},
    };
    for (const auto& c : casi) {
        Ambiente casa("HOME", c.casa);
        Ambiente dati("XDG_DATA_HOME", c.dati);
        EXPECT_EQ(cartella_dizionari::candidate(c.programma), c.atteso) << c.caso;
    }
    // Started in the setter's folder: it is looked in once.
    fs::create_directories(qui.percorso() / "selvra" / "dizionari");
    const DirectoryCorrente utente(qui.percorso() / "selvra" / "dizionari");
    // Two steps up from <tmp>/selvra/dizionari give <tmp>, so the setter's candidate comes out as
    // the current folder itself. Starting from current_path() keeps the two spellings alike.
    Ambiente dati("XDG_DATA_HOME", fs::current_path().parent_path().parent_path().string());
    EXPECT_EQ(cartella_dizionari::candidate("/usr/bin/selvra"),
              (std::vector<std::string>{fs::current_path().string(), "/usr/share/selvra/dizionari"}));
}

TEST(CartellaDizionari, ACurrentFolderRemovedIsLookedInAsDot) {
    CartellaTemporanea radice;
    fs::create_directory(radice.percorso() / "sparita");
    const DirectoryCorrente corrente(radice.percorso() / "sparita");
    // Linux lets an empty folder be removed while a process stands in it. Asking for the current
    // path then fails, hence the plain dot expected below.
    fs::remove(radice.percorso() / "sparita");
    Ambiente casa("HOME", "");
    EXPECT_EQ(cartella_dizionari::candidate(""), std::vector<std::string>{"."});
}

TEST(CartellaDizionari, TheFirstFolderHoldingARegularFileOfTheName) {
    CartellaTemporanea radice;
    // Returns the path as text, so that a row can use the same value both as input and as the
    // expected answer.
    const auto cartella = [&](const char* nome) {
        fs::create_directories(radice.percorso() / nome);
        return (radice.percorso() / nome).string();
    };
    const std::string vuota = cartella("vuota"), lista = cartella("lista"), altra = cartella("altra"),
                      sottocartella = cartella("sottocartella"), collegata = cartella("collegata"),
                      appesa = cartella("appesa"), maiuscola = cartella("maiuscola"),
                      lemmi = cartella("lemmi");
    radice.scrivi("lista/base.diz", "packed");
    radice.scrivi("altra/base.diz", "packed");
    fs::create_directory(radice.percorso() / "sottocartella" / "base.diz");
    fs::create_symlink(radice.percorso() / "lista" / "base.diz",
                       radice.percorso() / "collegata" / "base.diz");
    // A relative target is resolved from the link's own folder, so this points to appesa/nessuno,
    // which nothing creates.
    fs::create_symlink("nessuno", radice.percorso() / "appesa" / "base.diz");
    radice.scrivi("maiuscola/BASE.DIZ", "packed");
    radice.scrivi("lemmi/nomi.txt", "ROMA\tCittà\n");
    // Deduced as an initializer_list of string_view; the array behind it lives as long as base, so
    // every row can use it.
    const auto base = {std::string_view("base.diz")};
    const struct {
        const char* caso;
        std::vector<std::string> cartelle;
        std::string atteso;
    } casi[] = {
        {"the first that holds it", {vuota, lista, altra}, lista},
        {"in order", {altra, lista}, altra},
        {"none holds it", {vuota, radice.percorso().string() + "/manca"}, ""},
        {"a folder of that name is none", {sottocartella, altra}, altra},
        {"a link to the list is one", {collegata, altra}, collegata},
        {"a broken link is none", {appesa, altra}, altra},
        {"the exact name only", {maiuscola, altra}, altra},
        {"no folders", {}, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cartella_dizionari::trova(c.cartelle, base), c.atteso) << c.caso;
    // Any of the names will do.
    EXPECT_EQ(cartella_dizionari::trova({vuota, lista, lemmi}, {"lemmi.txt", "nomi.txt"}), lemmi);
}

TEST(CartellaDizionari, TheProgramIsTheRunningOne) {
    // Tied to the name of the test executable: renaming that target means changing this too.
    EXPECT_EQ(fs::path(cartella_dizionari::programma()).filename(), "selvra_core_tests");
}

} // namespace
} // namespace selvra
