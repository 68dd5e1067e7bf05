// selvra with the house style (--stile) end to end: the words each style takes, the pairs of a
// two-letter slot, a style file refused by its line, a folder without the classes and pairs.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class StileCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz",
                        impacca("AMOR\nCASA\nCAZZO\nLOS\nPARLA\nRE\nTASTANTE\nTORO\nTR\n").codici);
        cartella.scrivi("classi.txt",
                        "# Classi delle parole, per prova\nAMOR\tA\nCAZZO\tO\nLOS\tS\nPARLA\tV\n"
                        "TASTANTE\tVR\n");
        cartella.scrivi("coppie.txt", "# Coppie, per prova\nRE\tnota musicale\nTO\tTorino\n");
        lavoro.scrivi("tutto.txt", "# ogni parola\nverbi=tutte\nstraniere=si\nvolgari=si\narcaiche=si\n"
                                   "coppie=tutte\n");
        lavoro.scrivi("essenziale.txt", "verbi = essenziali\n");
        lavoro.scrivi("straniere.txt", "straniere=si\r\n");
        lavoro.scrivi("sbagliato.txt", "# stile\nverbi=tutte\ncolore=rosso\n");
        lavoro.scrivi("due.svr", svr({"????", "?###"}));
    }
};

TEST_F(StileCli, TheStyleDecidesTheWordsOfEveryFillingCommand) {
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        // The defaults: no rare verb form, foreign, vulgar or archaic word, listed pairs only.
        {"parole", 0, "RE\nCASA\nTORO\nPARLA\n|"},
        {"parole --stile " + in("tutto.txt"), 0, "RE\nTR\nLOS\nAMOR\nCASA\nTORO\nCAZZO\nPARLA\nTASTANTE\n|"},
        {"parole --stile " + in("essenziale.txt"), 0, "RE\nCASA\nTORO\n|"},
        {"parole --stile " + in("straniere.txt"), 0, "RE\nLOS\nCASA\nTORO\nPARLA\n|"},
        // T? under TORO: of the free runs only the listed TO.
        {"lettere " + in("due.svr"), 0, "1,1 T\n1,2 O\n1,3 R\n1,4 O\n2,1 O\n|"},
        {"riempi " + in("due.svr"), 0,
         svr({"TORO", "O###"}) + "|Riempito: punteggio medio 50 su 1 parola; più deboli: TORO 50\n"},
        {"lettere " + in("due.svr") + " --stile " + in("tutto.txt"), 0,
         "1,1 ACT\n1,2 AMO\n1,3 ORS\n1,4 AOR\n2,1 AEMNORSZ\n|"},
        // Only TR is a word of two letters, and no listed pair: no fill.
        {"riempi " + in("due.svr") + " --sigle 0", 4,
         "|1 Verticale: nessuna parola per ?? che si accordi con gli incroci\n"},
        {"libero " + in("due.svr") + " --stile " + in("sbagliato.txt"), 2,
         "|selvra: --stile " + in("sbagliato.txt") +
             ": riga 3: chiave sconosciuta 'colore' (valgono verbi, straniere, volgari, arcaiche, "
             "coppie e nere-vicine)\n"},
        {"riempi " + in("due.svr") + " --stile " + in("manca.txt"), 2,
         "|selvra: --stile " + in("manca.txt") + ": non esiste\n"},
        {"parole --stile", 2, "|selvra: --stile vuole un valore\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

TEST_F(StileCli, AFolderWithoutTheFilesIsToldAndTheStyleFiltersWhatItCan) {
    cartella.scrivi("classi.txt", "# classi\nLOS\tS\nAMOR\tA\nZZZ\tQ\n");
    std::filesystem::remove(cartella / "coppie.txt");
    const struct {
        std::string argomenti;
        std::string testo;
    } casi[] = {
        {"parole",
         "RE\nTR\nCASA\nTORO\nCAZZO\nPARLA\nTASTANTE\n|classi.txt: 1 righe non valide ignorate\n"
         "classi.txt: 1 righe fuori ordine\nNella cartella dei dizionari manca coppie.txt: lo stile della "
         "rivista non limita le caselle di due lettere alle coppie dell'elenco.\n"},
        // A style that takes every pair needs no list of them.
        {"parole --stile " + in("tutto.txt"),
         "RE\nTR\nLOS\nAMOR\nCASA\nTORO\nCAZZO\nPARLA\nTASTANTE\n|"
         "classi.txt: 1 righe non valide ignorate\nclassi.txt: 1 righe fuori "
         "ordine\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, 0) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

} // namespace
} // namespace selvra
