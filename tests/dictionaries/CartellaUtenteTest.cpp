// The setter's own dictionary folder: where it is, and what its first start copies into it.
#include "dictionaries/CartellaUtente.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::Ambiente;
using test::CartellaTemporanea;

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
    const auto cartella = cartella_utente::prepara(spediti.percorso().string());
    ASSERT_TRUE(cartella.has_value());
    EXPECT_EQ(*cartella, (dati.percorso() / "selvra" / "dizionari").string());
    EXPECT_TRUE(dati.esiste("selvra/dizionari/base.diz"));
    EXPECT_FALSE(dati.esiste("selvra/dizionari/leggimi.txt"));

    dati.scrivi("selvra/dizionari/comuni.dic", "MIA\r\n");
    dati.scrivi("selvra/dizionari/mie.dic", "ZETA\r\n");
    ASSERT_TRUE(cartella_utente::prepara(spediti.percorso().string()).has_value());
    EXPECT_EQ(dati.leggi("selvra/dizionari/comuni.dic"), "MIA\r\n");
    EXPECT_EQ(dati.leggi("selvra/dizionari/mie.dic"), "ZETA\r\n");
}

} // namespace
} // namespace selvra
