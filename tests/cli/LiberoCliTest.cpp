// selvra libero end to end, on a small dictionary folder: exit codes, messages, the grid written.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class LiberoCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz",
                        impacca("ALA\nARE\nBELL!\nCAS(\nERA\nLE\nOCA\nORA\nORE\nRE\nSALA\n").codici);
        lavoro.scrivi("vuoto.svr", svr({"???", "???", "???"}));
        lavoro.scrivi("scritto.svr", svr({"O??", "???", "??A"}));
        lavoro.scrivi("due.svr", svr({"???", "???"}));
        lavoro.scrivi("grande.svr", svr({"??????", "??????", "??????", "??????", "??????", "??????"}));
    }
};

TEST_F(LiberoCli, ExitCodesAndMessages) {
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        // Every layout of at most one black cell leaves a column of two letters, no word here.
        {"libero " + in("due.svr") + " --sigle 0 --nere 17", 4,
         "|" + test::senzaStile + "Nessuno schema con al massimo il 17 % di caselle nere\n"},
        {"libero " + in("due.svr") + " --sigle 0 --nere 0", 4,
         "|" + test::senzaStile + "Nessuno schema con al massimo il 0 % di caselle nere\n"},
        // Six rows of six letters and three black cells at most: never, but too big to prove.
        {"libero " + in("grande.svr") + " --sigle 0 --nere 10 --tempo 0.3", 5,
         "|" + test::senzaStile + "Tempo scaduto: schema non composto\n"},
        {"libero " + in("vuoto.svr") + " --nere 101", 2,
         "|selvra: --nere vuole una percentuale da 0 a 100, non '101'\n"},
        {"libero " + in("vuoto.svr") + " --nere molte", 2,
         "|selvra: --nere vuole una percentuale da 0 a 100, non 'molte'\n"},
        {"libero " + in("manca.svr"), 2, "|selvra: " + in("manca.svr") + ": non esiste\n"},
        {"libero", 2, "|selvra: comando o argomenti non validi (vedi selvra --help)\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

// Percentages and seconds are decimal digits with at most one point, as the other numbers are
// digits only: no hexadecimal, exponent, infinity, sign or blank that a C library would read.
TEST_F(LiberoCli, DecimalValuesAreDigitsOnly) {
    for (const std::string valore : {"0x10", "0X1p4", "1e1", "1E1", "inf", "INF", "infinity", "nan", "nan(1)",
                                     " 5", "5 ", "+5", "-0", "1.2.3", ".", "", "5,5"}) {
        const struct {
            std::string argomenti, testo;
        } casi[] = {
            {"libero " + in("vuoto.svr") + " --nere '" + valore + "'",
             "|selvra: --nere vuole una percentuale da 0 a 100, non '" + valore + "'\n"},
            {"libero " + in("vuoto.svr") + " --tempo '" + valore + "'",
             "|selvra: --tempo vuole un numero di secondi, non '" + valore + "'\n"},
            {"riempi " + in("vuoto.svr") + " --tempo '" + valore + "'",
             "|selvra: --tempo vuole un numero di secondi, non '" + valore + "'\n"},
        };
        for (const auto& c : casi) {
            const Uscita u = esegui(c.argomenti);
            EXPECT_EQ(u.codice, 2) << c.argomenti;
            EXPECT_EQ(u.testo, c.testo) << c.argomenti;
        }
    }
    // Taken: composed, or no grid within that share.
    for (const char* valore : {"16", "12.5", "0.5", ".5", "5.", "007"}) {
        const Uscita u = esegui("libero " + in("vuoto.svr") + " --nere " + valore + " --tempo " + valore);
        EXPECT_TRUE(u.codice == 0 || u.codice == 4) << valore << ' ' << u.testo;
    }
}

TEST_F(LiberoCli, TheGridIsComposedKeepingTheSettersLetters) {
    for (const char* opzioni : {" --sigle 0 --nere 50 --affiancate", " --nere 34 --simmetria --affiancate"}) {
        const Uscita u = esegui("libero " + in("scritto.svr") + opzioni + " --uscita " + in("fatto.svr"));
        ASSERT_EQ(u.codice, 0) << opzioni << u.testo;
        EXPECT_EQ(u.testo.rfind("|" + test::senzaStile + "Composto: ", 0), 0u) << u.testo;
        EXPECT_NE(u.testo.find(" caselle nere su 9 ("), std::string::npos) << u.testo;
        const std::string g = lavoro.leggi("fatto.svr");
        ASSERT_EQ(g.size(), svr({"???", "???", "???"}).size()) << g;
        EXPECT_EQ(g.substr(0, 7), "3,3\r\n\"O") << g;
        EXPECT_EQ(g.substr(g.size() - 4), "A\"\r\n") << g;
        EXPECT_EQ(g.find('?'), std::string::npos) << g;
    }
    // Printed when no file is named, as riempi does.
    const Uscita u = esegui("libero " + in("vuoto.svr"));
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.testo.rfind("3,3\r\n", 0), 0u) << u.testo;
}

} // namespace
} // namespace selvra
