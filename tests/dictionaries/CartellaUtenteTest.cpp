// The setter's own dictionary folder: where it is, and what its first start copies into it.
#include "dictionaries/CartellaUtente.h"
#include "CartellaTemporanea.h"
#include "LimiteDimensioneFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>

#include <sys/resource.h>

namespace selvra {
namespace {

using test::LimiteDimensioneFile;

using test::Ambiente;
using test::CartellaTemporanea;

// Every name in a folder, hidden ones too.
std::set<std::string> nomi(const std::filesystem::path& cartella) {
    std::set<std::string> r;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        r.insert(voce.path().filename().string());
    return r;
}

TEST(CartellaUtente, FollowsXdgDataHomeElseHome) {
    Ambiente casa("HOME", "/home/tecla");
    {
        Ambiente dati("XDG_DATA_HOME", "/dati");
        EXPECT_EQ(cartella_utente::percorso(), "/dati/selvra/dizionari");
    }
    Ambiente relativa("XDG_DATA_HOME", "relativa"); // not absolute: ignored, as the standard says
    EXPECT_EQ(cartella_utente::percorso(), "/home/tecla/.local/share/selvra/dizionari");
    Ambiente senzaCasa("HOME", "");
    EXPECT_EQ(cartella_utente::percorso(), "");
    std::string errore;
    EXPECT_FALSE(cartella_utente::prepara("/nessuna", &errore).has_value());
    EXPECT_FALSE(errore.empty());
}

TEST(CartellaUtente, CopiesTheShippedListsItLacksAndKeepsTheSetters) {
    CartellaTemporanea spediti, dati;
    Ambiente xdg("XDG_DATA_HOME", dati.percorso().string());
    spediti.scrivi("base.diz", "packed");
    spediti.scrivi("comuni.dic", "CASA\r\n");
    spediti.scrivi("leggimi.txt", "not a list");
    spediti.scrivi("punteggi.txt", "CASA\t90\n");
    spediti.scrivi("lemmi.txt", "CASE\tCASA\tplurale\n");
    spediti.scrivi("radici.txt", "CASE\tCASA\n");
    spediti.scrivi("classi.txt", "AMAI\tVR\n");
    spediti.scrivi("coppie.txt", "TO\tTorino\n");
    const auto cartella = cartella_utente::prepara(spediti.percorso().string());
    ASSERT_TRUE(cartella.has_value());
    EXPECT_EQ(*cartella, (dati.percorso() / "selvra" / "dizionari").string());
    EXPECT_TRUE(dati.esiste("selvra/dizionari/base.diz"));
    EXPECT_FALSE(dati.esiste("selvra/dizionari/leggimi.txt"));
    EXPECT_EQ(dati.leggi("selvra/dizionari/punteggi.txt"), "CASA\t90\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/lemmi.txt"), "CASE\tCASA\tplurale\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/radici.txt"), "CASE\tCASA\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/classi.txt"), "AMAI\tVR\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/coppie.txt"), "TO\tTorino\n");

    dati.scrivi("selvra/dizionari/comuni.dic", "MIA\r\n");
    dati.scrivi("selvra/dizionari/mie.dic", "ZETA\r\n");
    ASSERT_TRUE(cartella_utente::prepara(spediti.percorso().string()).has_value());
    EXPECT_EQ(dati.leggi("selvra/dizionari/comuni.dic"), "MIA\r\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/mie.dic"), "ZETA\r\n");
}

TEST(CartellaUtente, ACopyCutShortLeavesNothingAndTheNextStartCopiesTheListWhole) {
    CartellaTemporanea spediti, dati;
    Ambiente xdg("XDG_DATA_HOME", dati.percorso().string());
    std::string forme;
    for (int i = 0; forme.size() < 300000; ++i)
        forme += "FORMA" + std::to_string(i) + "\r\n";
    spediti.scrivi("base.diz", "packed");
    spediti.scrivi("forme.dic", forme);
    const auto cartella = dati.percorso() / "selvra" / "dizionari";

    std::string errore;
    {
        LimiteDimensioneFile disco(100000);
        EXPECT_FALSE(cartella_utente::prepara(spediti.percorso().string(), &errore).has_value());
    }
    EXPECT_EQ(errore,
              "Impossibile copiare forme.dic in " + cartella.string() + ": " + std::strerror(EFBIG) + ".");
    // The lists go in name order: base.diz whole, and of forme.dic not a byte, nor a temporary.
    EXPECT_EQ(nomi(cartella), (std::set<std::string>{"base.diz"}));
    EXPECT_EQ(dati.leggi("selvra/dizionari/base.diz"), "packed");

    ASSERT_TRUE(cartella_utente::prepara(spediti.percorso().string()).has_value());
    EXPECT_EQ(nomi(cartella), (std::set<std::string>{"base.diz", "forme.dic"}));
    const std::string copiata = dati.leggi("selvra/dizionari/forme.dic");
    EXPECT_EQ(copiata.size(), forme.size());
    EXPECT_TRUE(copiata == forme); // not printed: 300 kB
}

TEST(CartellaUtente, AFolderThatCannotBeMadeIsNamedWithTheSystemsReason) {
    struct Caso {
        const char* nome;
        const char* file; // a plain file put in the way, under XDG_DATA_HOME
        const char* xdg;  // XDG_DATA_HOME, under the temporary folder
    };
    const Caso casi[] = {
        {"a file where a parent folder should be", "dati", "dati"},
        {"a file where the folder should be", "selvra/dizionari", ""},
    };
    for (const Caso& c : casi) {
        CartellaTemporanea radice, spediti;
        spediti.scrivi("base.diz", "packed");
        std::filesystem::create_directories((radice.percorso() / c.file).parent_path());
        radice.scrivi(c.file, "in the way");
        const std::string xdg = (radice.percorso() / c.xdg).string();
        Ambiente dati("XDG_DATA_HOME", xdg);
        const std::string cartella = cartella_utente::percorso();
        std::string errore;
        EXPECT_FALSE(cartella_utente::prepara(spediti.percorso().string(), &errore).has_value()) << c.nome;
        EXPECT_EQ(errore, "Impossibile creare la cartella dei dizionari " + cartella + ": " +
                              std::strerror(ENOTDIR) + ".")
            << c.nome;
    }
}

TEST(CartellaUtente, ShippedListsThatCannotBeReadAreNamedWithTheReason) {
    CartellaTemporanea dati;
    Ambiente xdg("XDG_DATA_HOME", dati.percorso().string());
    std::string errore;
    EXPECT_FALSE(cartella_utente::prepara((dati.percorso() / "nessuna").string(), &errore).has_value());
    EXPECT_EQ(errore, "Impossibile leggere i dizionari forniti in " + (dati.percorso() / "nessuna").string() +
                          ": " + std::strerror(ENOENT) + ".");
}

} // namespace
} // namespace selvra
