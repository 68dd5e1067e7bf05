// selvra lettere, riempi and parole end to end, on a small dictionary folder.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class RiempimentoCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("ALA\nARE\nBELL!\nCAS(\nERA\nLE\nORE\nRE\nSALA\n").codici);
        lavoro.scrivi("cas.svr", svr({"CAS?", "###?"}));
        lavoro.scrivi("cas4.svr", svr({"CAS?", "####"}));
        lavoro.scrivi("ala.svr", svr({"?LA", "###"}));
        lavoro.scrivi("lontana.svr", svr({"CAS?#", "###?#", "????#", "#?###", "#?QQQ"}));
        lavoro.scrivi("rotto.svr", "2,4\r\n\"CAS?\"\r\n");
    }
};

TEST_F(RiempimentoCli, ExitCodesAndFormats) {
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"lettere " + in("cas4.svr"), 0, "1,4 EO\n|" + test::senzaStile},
        {"lettere " + in("cas.svr"), 0, "1,4 EO\n2,4 LR\n|" + test::senzaStile}, // a two-letter run of a word
        // The crossing words cannot agree: the one that runs out first, as riempi names it.
        {"lettere " + in("cas.svr") + " --sigle 0", 4,
         "1,4 -\n2,4 -\n2 Verticale: nessuna parola\n|" + test::senzaStile},
        // A word no list has, far from the written letters: it alone is named and dead, and
        // the other cells keep their letters (not "1 Orizzontale" and every cell dead).
        {"lettere " + in("lontana.svr") + " --sigle 0", 4,
         "1,4 EO\n2,4 R\n3,1 CS\n3,2 A\n3,3 LS\n3,4 AE\n4,2 LR\n5,2 -\n5 Orizzontale: nessuna parola\n|" +
             test::senzaStile},
        // Every word scores the same without a scores file.
        {"riempi " + in("ala.svr"), 0,
         svr({"ALA", "###"}) + "|" + test::senzaStile +
             "Riempito: punteggio medio 50 su 1 parola; più deboli: ALA 50\n"},
        // The slot that runs out, with its letters: here words fit it, the crossings do not.
        {"riempi " + in("cas.svr") + " --sigle 0", 4,
         "|" + test::senzaStile + "2 Verticale: nessuna parola per ?? che si accordi con gli incroci\n"},
        {"riempi " + in("cas4.svr") + " --tempo 0.0001", 5,
         "|" + test::senzaStile + "Tempo scaduto: schema non riempito\n"},
        {"parole --lunghezza 2", 0, "LE\nRE\n|" + test::senzaStile},
        {"parole", 0, "LE\nRE\nALA\nARE\nERA\nORE\nCASE\nCASO\nSALA\nBELLA\nBELLE\n|" + test::senzaStile},
        {"lettere " + in("rotto.svr"), 2,
         "|selvra: " + in("rotto.svr") + ": non contiene uno schema valido\n"},
        {"riempi " + in("manca.svr"), 2, "|selvra: " + in("manca.svr") + ": non esiste\n"},
        {"riempi " + in("cas.svr") + " --zona 1,1,3,3", 2,
         "|selvra: --zona fuori dallo schema (2 righe, 4 colonne)\n"},
        {"riempi " + in("cas.svr") + " --zona 1,2", 2, "|selvra: --zona vuole R1,C1,R2,C2\n"},
        {"riempi " + in("cas.svr") + " --tempo mai", 2,
         "|selvra: --tempo vuole un numero di secondi, non 'mai'\n"},
        {"lettere " + in("cas.svr") + " --sigle 10", 2, "|selvra: --sigle vuole un numero da 0 a 9\n"},
        // A seed is digits only: a blank before a minus is no way round the sign.
        {"riempi " + in("ala.svr") + " --seme ' -1'", 2, "|selvra: --seme vuole un numero, non ' -1'\n"},
        {"riempi " + in("ala.svr") + " --seme -1", 2, "|selvra: --seme vuole un numero, non '-1'\n"},
        {"riempi " + in("ala.svr") + " --seme 18446744073709551616", 2,
         "|selvra: --seme vuole un numero, non '18446744073709551616'\n"},
        {"riempi " + in("ala.svr") + " --seme 18446744073709551615", 0,
         svr({"ALA", "###"}) + "|" + test::senzaStile +
             "Riempito: punteggio medio 50 su 1 parola; più deboli: ALA 50\n"},
        // One search is enough; none, or more than the limit, is no way to search.
        {"riempi " + in("ala.svr") + " --fili 1", 0,
         svr({"ALA", "###"}) + "|" + test::senzaStile +
             "Riempito: punteggio medio 50 su 1 parola; più deboli: ALA 50\n"},
        {"riempi " + in("ala.svr") + " --fili 0", 2, "|selvra: --fili vuole un numero da 1 a 256\n"},
        {"riempi " + in("ala.svr") + " --fili 257", 2, "|selvra: --fili vuole un numero da 1 a 256\n"},
        {"riempi " + in("ala.svr") + " --fili due", 2, "|selvra: --fili vuole un numero, non 'due'\n"},
        {"lettere", 2, "|selvra: comando o argomenti non validi (vedi selvra --help)\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

TEST_F(RiempimentoCli, TheOutputFileIsWrittenOnlyWhenFilled) {
    EXPECT_EQ(esegui("riempi " + in("ala.svr") + " --uscita " + in("pieno.svr")).codice, 0);
    EXPECT_EQ(lavoro.leggi("out"), "");
    EXPECT_EQ(lavoro.leggi("pieno.svr"), svr({"ALA", "###"}));

    lavoro.scrivi("vecchio.svr", "prima");
    EXPECT_EQ(esegui("riempi " + in("cas4.svr") + " --tempo 0.0001 --uscita " + in("vecchio.svr")).codice, 5);
    EXPECT_EQ(lavoro.leggi("vecchio.svr"), "prima");

    // A folder that does not exist: nothing is written, and the exit says so.
    const Uscita u = esegui("riempi " + in("ala.svr") + " --uscita " + in("manca/pieno.svr"));
    EXPECT_EQ(u.codice, 1);
}

// The scores of the folder: the fill takes the better word, leaves out those under the least
// score or excluded, and says how good its words are; `parole` and `cerca` show and use them.
TEST_F(RiempimentoCli, ScoresAndTheSettersListsOfTheFolder) {
    cartella.scrivi("punteggi.txt", "# punteggi\nALA\t15\nARE\t90\nERA\t60\nORE\t40\nCASE\t30\nCASO\t80\n");
    cartella.scrivi("escluse.txt", "ere\nORE\n");
    lavoro.scrivi("tre.svr", svr({"???", "###"}));
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"riempi " + in("tre.svr"), 0,
         svr({"ARE", "###"}) + "|" + test::senzaStile +
             "Riempito: punteggio medio 90 su 1 parola; più deboli: ARE 90\n"},
        // ALA is under 20: by default the fill falls back on every word and says so; a minimum
        // asked for holds.
        {"riempi " + in("ala.svr"), 0,
         svr({"ALA", "###"}) + "|" + test::senzaStile +
             "Riempito anche con parole sotto il punteggio 20: punteggio medio 15 su 1 parola; "
             "più deboli: ALA 15\n"},
        {"riempi " + in("ala.svr") + " --qualita 20", 4,
         "|" + test::senzaStile + "1 Orizzontale: nessuna parola per ?LA con punteggio di almeno 20\n"},
        {"riempi " + in("ala.svr") + " --qualita 0", 0,
         svr({"ALA", "###"}) + "|" + test::senzaStile +
             "Riempito: punteggio medio 15 su 1 parola; più deboli: ALA 15\n"},
        {"riempi " + in("ala.svr") + " --qualita 101", 2, "|selvra: --qualita vuole un numero da 0 a 100\n"},
        {"parole --lunghezza 3 --punteggi", 0, "ARE 90\nERA 60\nALA 15\n|" + test::senzaStile},
        {"parole --punteggi --lunghezza 4 --qualita 50", 0, "CASO 80\nSALA 50\n|" + test::senzaStile},
        {"cerca 'CAS?' --per-punteggio", 0, "CAS(EO) -1\n|"},
        {"cerca '?R?' --per-punteggio", 0, "ARE -1\nERA -1\nORE -1\n|"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

TEST(RiempimentoCliSenzaDizionari, AFolderWithoutTheMainDictionaryExitsThree) {
    test::CartellaTemporanea vuota, lavoro;
    lavoro.scrivi("g.svr", svr({"??", "??"}));
    const std::string comando = std::string(SELVRA_CLI) + " --cartella " + vuota.percorso().string() +
                                " lettere " + (lavoro / "g.svr") + " >/dev/null 2>&1";
    const int stato = std::system(comando.c_str());
    EXPECT_EQ(WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, 3);
}

} // namespace
} // namespace selvra
