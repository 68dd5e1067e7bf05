// The stored index of the words end to end: written at the first start, used by the next with
// the same words, messages and fills as a fresh build, rebuilt and said when a source changed
// or the file is damaged, and never in the way of a plain search.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

using test::Uscita;

class IndiceCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        // An out-of-order entry: the loader's warning must come at every start, index or not.
        cartella.scrivi("base.diz", impacca("ALA\nARE\nBELL!\nCAS(\nERA\nLE\nORE\nRE\nSALA\nNOI\n").codici);
        cartella.scrivi("punteggi.txt", "ALA\t90\nORE\t10\nSALA\tmolto\n");
        lavoro.scrivi("ala.svr", test::svr({"?LA", "###"}));
        lavoro.scrivi("cas.svr", test::svr({"CAS?", "###?"}));
        lavoro.scrivi("vuoto.svr", test::svr({"???", "???"}));
    }
    test::CartellaTemporanea cache;
    test::Ambiente xdg{"XDG_CACHE_HOME", cache.percorso().string()};
};

TEST_F(IndiceCli, TheNextStartGivesWhatTheFirstGave) {
    const std::string comandi[] = {"parole --punteggi", "parole --lunghezza 3", "lettere " + in("cas.svr"),
                                   "riempi " + in("ala.svr") + " --seme 4",
                                   "libero " + in("vuoto.svr") + " --seme 2 --tempo 5"};
    for (const std::string& comando : comandi) {
        std::filesystem::remove(cartella / "indice.bin");
        const Uscita prima = esegui(comando);
        ASSERT_TRUE(cartella.esiste("indice.bin")) << comando;
        const Uscita dopo = esegui(comando);
        EXPECT_EQ(dopo.codice, prima.codice) << comando;
        EXPECT_EQ(dopo.testo, prima.testo) << comando;
        // Options off the defaults build the words as before, the index untouched.
        const Uscita costruito = esegui(comando + " --solo 1,2,3,4,5,6");
        EXPECT_EQ(costruito.testo, prima.testo) << comando;
    }
    const Uscita u = esegui("parole --punteggi");
    EXPECT_EQ(u.testo.substr(u.testo.find('|')), "|Questa parola NOI è fuori sequenza\n"
                                                 "punteggi.txt: 1 righe non valide ignorate\n" +
                                                     test::senzaStile)
        << u.testo;
}

TEST_F(IndiceCli, AChangedSourceOrADamagedFileIsRebuiltAndSaid) {
    const Uscita prima = esegui("parole");
    ASSERT_EQ(prima.codice, 0);
    cartella.scrivi("escluse.txt", "ALA\n");
    Uscita u = esegui("parole");
    EXPECT_EQ(("\n" + u.testo).find("\nALA\n"), std::string::npos) << u.testo;
    EXPECT_NE(u.testo.find("Indice delle parole rifatto: escluse.txt è comparso\n"), std::string::npos)
        << u.testo;
    // Said once: the next start has it right.
    EXPECT_EQ(esegui("parole").testo.find("Indice"), std::string::npos);

    std::string b = cartella.leggi("indice.bin");
    b[b.size() / 2] ^= 1;
    cartella.scrivi("indice.bin", b);
    u = esegui("parole");
    EXPECT_NE(u.testo.find("Indice delle parole rifatto: indice.bin è danneggiato\n"), std::string::npos)
        << u.testo;
    EXPECT_EQ(u.testo.substr(0, u.testo.find('|')),
              esegui("parole --solo 1").testo.substr(0, u.testo.find('|')));
    cartella.scrivi("indice.bin", b.substr(0, 40));
    EXPECT_NE(esegui("parole").testo.find("Indice delle parole rifatto: indice.bin è troncato\n"),
              std::string::npos);

    // A packed list rewritten: the lists are unpacked again, not taken from the index.
    cartella.scrivi("base.diz", impacca("ALA\nORA\nRE\n").codici);
    u = esegui("parole");
    EXPECT_EQ(u.testo.substr(0, u.testo.find('|')), "RE\nORA\n");
    EXPECT_NE(u.testo.find("base.diz è cambiato"), std::string::npos) << u.testo;
}

// Where the folder cannot take the file, the cache folder does; where neither can, the words
// are built in memory at every start, and said.
TEST_F(IndiceCli, AFolderThatCannotTakeTheIndex) {
    std::filesystem::create_directory(cartella / "indice.bin");
    const Uscita prima = esegui("parole");
    EXPECT_EQ(prima.testo.find("Indice"), std::string::npos) << prima.testo;
    EXPECT_TRUE(std::filesystem::exists(cache / "selvra/indici"));
    EXPECT_EQ(esegui("parole").testo, prima.testo);

    std::filesystem::remove_all(cache / "selvra");
    cache.scrivi("selvra", "");
    const Uscita u = esegui("parole");
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.testo.substr(0, u.testo.find('|')), prima.testo.substr(0, prima.testo.find('|')));
    EXPECT_NE(
        u.testo.find("Indice delle parole tenuto in memoria, non scritto: è una cartella, non un file\n"),
        std::string::npos)
        << u.testo;
}

// A plain search never reads the scores, nor the index: a missing, broken or unreadable scores
// file changes nothing of it.
TEST_F(IndiceCli, APlainSearchNeedsNoScores) {
    const Uscita prima = esegui("cerca 'A?A'");
    ASSERT_EQ(prima.testo, "ALA -1\n|Questa parola NOI è fuori sequenza\n");
    for (const auto& guasta : std::vector<std::function<void()>>{
             [&] { std::filesystem::remove(cartella / "punteggi.txt"); },
             [&] { cartella.scrivi("punteggi.txt", std::string(1000, '\xFF')); },
             [&] { std::filesystem::create_directory(cartella / "punteggi.txt"); }}) {
        std::filesystem::remove_all(cartella / "punteggi.txt");
        cartella.scrivi("indice.bin", "rotto");
        guasta();
        EXPECT_EQ(esegui("cerca 'A?A'").testo, prima.testo);
        EXPECT_EQ(cartella.leggi("indice.bin"), "rotto");
    }
    // Ranked by score, the broken file is read and said.
    EXPECT_NE(esegui("cerca 'A?A' --per-punteggio").testo.find("punteggi.txt"), std::string::npos);
}

// A grid only a word outside the house style fills: the fallback reads the lists itself when the
// words came from the index, and says nothing more than a fresh build does.
TEST_F(IndiceCli, TheFallbackOutsideTheStyleWithTheIndex) {
    cartella.scrivi("classi.txt", "ALA\tVR\n");
    cartella.scrivi("coppie.txt", "LE\nRE\n");
    std::filesystem::remove(cartella / "indice.bin");
    const Uscita prima = esegui("riempi " + in("ala.svr") + " --seme 1");
    ASSERT_EQ(prima.codice, 0) << prima.testo;
    ASSERT_EQ(prima.testo.substr(0, prima.testo.find('|')), test::svr({"ALA", "###"})) << prima.testo;
    ASSERT_TRUE(cartella.esiste("indice.bin"));
    EXPECT_EQ(esegui("riempi " + in("ala.svr") + " --seme 1").testo, prima.testo);
}

// Starts at once with no index: each builds the words and writes the file, and whichever
// rename comes last, the next start finds a whole index and the same words.
TEST_F(IndiceCli, StartsAtOnceEachWriteAWholeIndex) {
    const Uscita sola = esegui("parole --punteggi");
    std::filesystem::remove(cartella / "indice.bin");
    std::string comando;
    for (int i = 0; i < 6; ++i)
        comando += std::string(SELVRA_CLI) + " --cartella " + cartella.percorso().string() +
                   " parole --punteggi >" + (lavoro / std::to_string(i)) + " 2>" +
                   (lavoro / ("e" + std::to_string(i))) + " & ";
    ASSERT_EQ(std::system((comando + "wait").c_str()), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lavoro.leggi(std::to_string(i)) + "|" + lavoro.leggi("e" + std::to_string(i)), sola.testo)
            << i;
    const Uscita dopo = esegui("parole --punteggi");
    EXPECT_EQ(dopo.testo, sola.testo);
    EXPECT_EQ(dopo.testo.find("Indice"), std::string::npos);
}

} // namespace
} // namespace selvra
