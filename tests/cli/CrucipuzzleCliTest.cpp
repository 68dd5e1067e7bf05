// selvra crucipuzzle end to end: exit codes, the figures of a request that cannot fit, the
// puzzle printed and its files written.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::Uscita;

class CrucipuzzleCli : public test::ProvaCli {
  protected:
    // It reads no dictionaries, and takes no --cartella.
    Uscita esegui(const std::string& argomenti) const {
        return test::esegui(std::string(SELVRA_CLI) + " " + argomenti, lavoro);
    }
    void SetUp() override {
        lavoro.scrivi("frutta.txt", "# frutta\nmela\n\npera\n  fico  \nkiwi\r\n");
        lavoro.scrivi("doppia.txt", "mela\nMela\n");
        lavoro.scrivi("disgiunte.txt", "AAAA\nBBBB\nCCCC\nDDDD\n");
    }
};

TEST_F(CrucipuzzleCli, ExitCodesAndMessages) {
    const std::string frutta = "crucipuzzle " + in("frutta.txt");
    const struct {
        std::string argomenti;
        int codice;
        std::string testo; // stderr, or the start of stdout
    } casi[] = {
        {frutta + " --righe 4 --colonne 4", 2, "|selvra: crucipuzzle vuole --chiave \"FRASE\"\n"},
        {frutta + " --chiave ciao --colonne 4", 2, "|selvra: crucipuzzle vuole --righe N\n"},
        {frutta + " --chiave ciao --righe 26 --colonne 4", 2,
         "|selvra: --righe vuole un numero da 2 a 25, non '26'\n"},
        {frutta + " --chiave ciao --righe 4 --colonne 36", 2,
         "|selvra: --colonne vuole un numero da 2 a 35, non '36'\n"},
        {frutta + " --chiave ciao --righe 5 --colonne 6", 2,
         "|selvra: poche lettere: 30 caselle per 20 lettere (16 delle parole, 4 della chiave); allunga la "
         "chiave "
         "di 10 lettere, aggiungi parole per 10 lettere o usa uno schema 3x6\n"},
        {frutta + " --chiave 'ciao 1' --righe 4 --colonne 4", 2,
         "|selvra: la chiave «ciao 1» contiene «1», che non è una lettera\n"},
        {"crucipuzzle " + in("doppia.txt") + " --chiave ciao --righe 4 --colonne 4", 2,
         "|selvra: «MELA» è due volte nell'elenco\n"},
        {"crucipuzzle " + in("manca.txt") + " --chiave ciao --righe 4 --colonne 4", 2,
         "|selvra: " + in("manca.txt") + ": non esiste\n"},
        {"crucipuzzle " + in("disgiunte.txt") + " --chiave EE --righe 4 --colonne 4 --tempo 0.2", 1,
         "|Tempo scaduto: crucipuzzle non composto (le parole devono avere 2 caselle in comune); prova un "
         "altro "
         "--seme, più --tempo, o uno schema più grande con una chiave più lunga\n"},
        {frutta + " --chiave 'buona frutta' --righe 5 --colonne 5 --uscita " + in("frutta.txt"), 2, ""},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        if (!c.testo.empty()) {
            EXPECT_EQ(u.testo, c.testo) << c.argomenti;
        }
    }
}

TEST_F(CrucipuzzleCli, StampaLoSchemaEScriveIFile) {
    const Uscita u =
        esegui("crucipuzzle " + in("frutta.txt") + " --chiave \"Buona frutta\" --righe 5 --colonne 5 " +
               "--per-lunghezza --uscita " + in("f.ipuz") + " --svg " + in("f.svg"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    // Five rows of five letters, then the list by length, then the key's slots.
    const auto fineSchema = u.testo.find("\n\n");
    ASSERT_NE(fineSchema, std::string::npos);
    EXPECT_EQ(fineSchema, 5u * 10 - 1);
    EXPECT_NE(u.testo.find(
                  "\n4 lettere:\n  FICO\n  KIWI\n  MELA\n  PERA\n\nChiave: _____ ______ (Buona frutta)\n|"),
              std::string::npos)
        << u.testo;
    EXPECT_NE(lavoro.leggi("f.ipuz").find("\"http://ipuz.org/wordsearch#1\""), std::string::npos);
    EXPECT_NE(lavoro.leggi("f.ipuz").find("\"org.selvra:chiave\": \"Buona frutta\""), std::string::npos);
    EXPECT_NE(lavoro.leggi("f.svg").find("<svg"), std::string::npos);
}

} // namespace
} // namespace selvra
