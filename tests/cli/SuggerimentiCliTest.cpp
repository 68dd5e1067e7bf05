// selvra riempi --suggerisci end to end: the black cells that make a grid fillable, each
// checked by a fill, and its exit codes.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class SuggerimentiCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("ALA\nARE\nBELL!\nCAS(\nERA\nLE\nORE\nRE\nSALA\n").codici);
        lavoro.scrivi("sei.svr", svr({"??????", "######"}));
        lavoro.scrivi("q.svr", svr({"Q?????", "######"}));
        lavoro.scrivi("quattro.svr", svr({"????", "####"}));
    }
};

TEST_F(SuggerimentiCli, ExitCodesAndMessages) {
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        // No word of six letters. A black cell at either end leaves BELLA or BELLE; one that
        // leaves a cell in no slot (1,2 and 1,5) or cuts the grid in two (1,3 and 1,4) is no
        // suggestion.
        {"riempi " + in("sei.svr") + " --sigle 0 --fili 1 --suggerisci", 0,
         "1,1: punteggio medio 50\n1,6: punteggio medio 50\n|" + test::senzaStile +
             "Provati 2 candidati: 2 suggerimenti, ciascuno verificato riempiendo lo schema\n"},
        // The setter's Q stays, and no word starts with it.
        {"riempi " + in("q.svr") + " --sigle 0 --fili 1 --suggerisci", 5,
         "|" + test::senzaStile +
             "Nessuna casella nera che renda lo schema riempibile (provato 1 candidato)\n"},
        {"riempi " + in("quattro.svr") + " --suggerisci", 0,
         "|" + test::senzaStile + "Lo schema si riempie senza caselle nere in più\n"},
        {"riempi " + in("sei.svr") + " --suggerisci --zona 1,1,1,3", 2,
         "|selvra: --suggerisci vale per tutto lo schema, non per una --zona\n"},
        // The slot proved impossible, with its letters.
        {"riempi " + in("sei.svr") + " --sigle 0", 4,
         "|" + test::senzaStile + "1 Orizzontale: nessuna parola per ??????\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

TEST_F(SuggerimentiCli, TheOutputFileGetsTheBestSuggestionFilled) {
    const Uscita u =
        esegui("riempi " + in("sei.svr") + " --sigle 0 --fili 1 --suggerisci --uscita " + in("pieno.svr"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    const std::string pieno = lavoro.leggi("pieno.svr");
    // The first listed, 1,1, filled: a black cell, then BELLA or BELLE.
    EXPECT_TRUE(pieno == svr({"#BELLA", "######"}) || pieno == svr({"#BELLE", "######"})) << pieno;
}

} // namespace
} // namespace selvra
