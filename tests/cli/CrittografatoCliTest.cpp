// selvra crittografato end to end, on a tiny list where the solutions are known.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class CrittografatoCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        // ALE/ELA has four solutions over these words: ALE-ELA, ELA-ALE, ORE-ERO, ERO-ORE.
        cartella.scrivi("base.diz", impacca("ALE\nELA\nERO\nORE\n").codici);
        lavoro.scrivi("ale.svr", svr({"ALE", "###", "ELA"}));
        lavoro.scrivi("vuoto.svr", svr({"AL?", "###", "ELA"}));
        lavoro.scrivi("fuori.svr", svr({"ALI", "###", "ILA"}));
    }
};

const std::string griglia = "Cruciverba crittografato 3 x 3, 3 numeri\n"
                            "  1A  2   3 \n"
                            "  ##  ##  ##\n"
                            "  3   2   1A\n"
                            "Chiave:\n"
                            "  1  2  3\n"
                            "  A  .  .\n"
                            "Lettere date: A (1)\n";

TEST_F(CrittografatoCli, ExitCodesAndWhatItPrints) {
    const struct {
        std::string argomenti;
        int codice;
        std::string inizio; // of stdout and stderr, as "out|err"
    } casi[] = {
        {"crittografato " + in("ale.svr") + " --sigle 0", 0, griglia + "Soluzione unica, provata ("},
        {"crittografato " + in("ale.svr") + " --sigle 0 --date a", 0, griglia + "Soluzione unica, provata ("},
        // L alone leaves ELA-ALE: shown, the letters that differ in lower case.
        {"crittografato " + in("ale.svr") + " --sigle 0 --date L", 1,
         "Cruciverba crittografato 3 x 3, 3 numeri\n  1   2L  3 \n  ##  ##  ##\n  3   2L  1 \nChiave:\n  1  "
         "2  3\n"
         "  .  L  .\nLettere date: L (2)\nSoluzione non unica\nUn'altra soluzione (in minuscolo le lettere "
         "diverse):\neLa\n###\naLe\n|"},
        {"crittografato " + in("ale.svr") + " --date Z", 2,
         "|selvra: --date vuole lettere dello schema: 'Z' non c'è\n"},
        {"crittografato " + in("ale.svr") + " --ordine boh", 2,
         "|selvra: --ordine vuole apparizione o caso, non 'boh'\n"},
        {"crittografato " + in("ale.svr") + " --ordine apparizione --seme 3", 2,
         "|selvra: --seme vale solo per i numeri a caso (--ordine caso)\n"},
        {"crittografato " + in("vuoto.svr"), 2,
         "|selvra: " + in("vuoto.svr") + ": Lo schema non è riempito: la casella 1,3 è vuota.\n"},
        {"crittografato " + in("fuori.svr") + " --sigle 0", 1,
         "|" + test::senzaStile +
             "selvra: le parole dello schema vanno tutte nei dizionari attivi, una volta sola; non vanno:\n"
             "  1 Orizzontale: ALI\n  2 Orizzontale: ILA\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        const std::string atteso = c.inizio;
        // The style's notice comes before what the command says on stderr.
        std::string testo = u.testo;
        if (const auto nota = testo.find(test::senzaStile); nota != std::string::npos && c.codice != 1)
            testo.erase(nota, test::senzaStile.size());
        EXPECT_EQ(testo.substr(0, atteso.size()), atteso) << c.argomenti;
    }
}

TEST_F(CrittografatoCli, TheIpuzKeepsNumbersAndGivensAndThePagesAreWritten) {
    const Uscita scritto =
        esegui("crittografato " + in("ale.svr") + " --sigle 0 --ordine caso --seme 4 --uscita " +
               in("k.ipuz") + " --pdf " + in("k.pdf") + " --svg " + in("k.svg") + " --png " + in("k.png"));
    ASSERT_EQ(scritto.codice, 0) << scritto.testo;
    EXPECT_EQ(lavoro.leggi("k.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(lavoro.leggi("k.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(lavoro.leggi("k.png").substr(1, 3), "PNG");
    // Read back: the same numbers and givens, checked again.
    const Uscita letto = esegui("crittografato " + in("k.ipuz") + " --sigle 0");
    EXPECT_EQ(letto.codice, 0);
    EXPECT_EQ(letto.testo.substr(0, letto.testo.find("Soluzione")),
              scritto.testo.substr(0, scritto.testo.find("Soluzione")));
    // Its givens alone, under other numbers, still hold.
    const Uscita rinumerato = esegui("crittografato " + in("k.ipuz") + " --sigle 0 --ordine apparizione");
    EXPECT_EQ(rinumerato.codice, 0);
    EXPECT_NE(rinumerato.testo.find(griglia), std::string::npos) << rinumerato.testo;
    // Not unique: nothing is written.
    const Uscita doppia =
        esegui("crittografato " + in("ale.svr") + " --sigle 0 --date L --uscita " + in("l.ipuz"));
    EXPECT_EQ(doppia.codice, 1);
    EXPECT_NE(doppia.testo.find("selvra: soluzione unica non provata: nessun file scritto\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(lavoro / "l.ipuz"));
    // An output over the input is refused before anything runs.
    EXPECT_EQ(esegui("crittografato " + in("k.ipuz") + " --uscita " + in("k.ipuz")).codice, 2);
}

} // namespace
} // namespace selvra
