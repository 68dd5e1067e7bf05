// The dictionary folder of the installed selvra, run without --cartella: the current folder
// when it holds base.diz, else the setter's own, else the lists installed beside the program.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace selvra {
namespace {

namespace fs = std::filesystem;

using test::svr;
using test::Uscita;

void scrivi(const fs::path& cartella, const std::string& nome, const std::string& contenuto) {
    std::ofstream(cartella / nome, std::ios::binary) << contenuto;
}

// An installed program: bin/selvra (a link to the one built, or a copy), its unpacker beside
// it, the shipped lists in share/selvra/dizionari; a home; a folder to start in. Each folder's
// lists name it, so `dizionari` tells which was loaded.
class CartellaCli : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(radice.percorso() / "bin");
        for (const fs::path& f :
             {fs::path(SELVRA_CLI), fs::path(SELVRA_CLI).parent_path() / "libSELVDLL.so"}) {
            const fs::path qui = radice.percorso() / "bin" / f.filename();
            std::error_code e;
            fs::create_hard_link(f, qui, e);
            if (e) fs::copy_file(f, qui);
        }
        fs::create_directories(installata());
        fs::create_directories(utente());
        lavoro.scrivi("g.svr", svr({"CASE", "####"}));
    }
    std::string installata() const { return radice / "share/selvra/dizionari"; }
    std::string utente() const { return casa / ".local/share/selvra/dizionari"; }
    static void liste(const std::string& cartella, const char* nome) {
        scrivi(cartella, "base.diz", impacca("CASA\n").codici);
        scrivi(cartella, std::string(nome) + ".dic", "CASO\r\n");
    }
    // Runs the installed program in the work folder, with the home as HOME.
    Uscita esegui(const std::string& argomenti, const std::string& ambiente = "XDG_DATA_HOME=") const {
        return test::esegui("cd " + lavoro.percorso().string() + " && env HOME=" + casa.percorso().string() +
                                " " + ambiente + " " + (radice / "bin/selvra") + " " + argomenti,
                            esiti);
    }

    test::CartellaTemporanea radice, casa, lavoro, esiti, privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
};

TEST_F(CartellaCli, TheFirstFolderHoldingTheMainDictionary) {
    const struct {
        const char* caso;
        bool corrente, mia, installata;
        std::string testo;
    } casi[] = {
        {"the current folder first", true, true, true, "D1- base.diz (1 voci)\nD2- corrente.dic (1 voci)\n|"},
        {"then the setter's", false, true, true, "D1- base.diz (1 voci)\nD2- utente.dic (1 voci)\n|"},
        {"then the installed lists", false, false, true,
         "D1- base.diz (1 voci)\nD2- installata.dic (1 voci)\n|"},
    };
    for (const auto& c : casi) {
        std::error_code e;
        for (const std::string& d : {lavoro.percorso().string(), utente(), installata()})
            for (const char* f : {"base.diz", "corrente.dic", "utente.dic", "installata.dic"})
                fs::remove(fs::path(d) / f, e);
        if (c.corrente) liste(lavoro.percorso().string(), "corrente");
        if (c.mia) liste(utente(), "utente");
        if (c.installata) liste(installata(), "installata");
        const Uscita u = esegui("dizionari");
        EXPECT_EQ(u.codice, 0) << c.caso;
        EXPECT_EQ(u.testo, c.testo) << c.caso;
        // The scores come from the same folder.
        scrivi(installata(), "punteggi.txt", "CASA\t77\n");
        if (!c.corrente && !c.mia) {
            EXPECT_EQ(esegui("cerca CASA").testo, "CASA: nel dizionario 1 (base.diz), punteggio 77\n|")
                << c.caso;
        }
    }
    // --cartella still names any folder, the current one's lists notwithstanding.
    liste(lavoro.percorso().string(), "corrente");
    liste(utente(), "utente");
    const Uscita data = esegui("dizionari --cartella " + utente());
    EXPECT_EQ(data.testo, "D1- base.diz (1 voci)\nD2- utente.dic (1 voci)\n|");
}

TEST_F(CartellaCli, XdgDataHomeNamesTheSettersFolder) {
    test::CartellaTemporanea dati;
    fs::create_directories(dati.percorso() / "selvra" / "dizionari");
    liste(dati / "selvra/dizionari", "dati");
    liste(utente(), "utente");
    const Uscita u = esegui("dizionari", "XDG_DATA_HOME=" + dati.percorso().string());
    EXPECT_EQ(u.testo, "D1- base.diz (1 voci)\nD2- dati.dic (1 voci)\n|");
}

TEST_F(CartellaCli, WhenNoneHoldsTheListsTheMessageSaysWhereItLooked) {
    const std::string dove = lavoro.percorso().string() + ", " + utente() + " e " + installata();
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"dizionari", 3,
         "|... manca il dizionario obbligatorio: base.diz !\nselvra: base.diz cercato in " + dove + "\n"},
        {"lettere g.svr", 3,
         "|... manca il dizionario obbligatorio: base.diz !\nselvra: base.diz cercato in " + dove + "\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
    // definizioni still gives the thesaurus's drafts, and says what it lacks.
    const Uscita u = esegui("definizioni g.svr");
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(u.testo.rfind("1 Orizzontale CASE:", 0), 0u) << u.testo;
    EXPECT_EQ(u.testo.find("(plurale)"), std::string::npos) << u.testo;
    EXPECT_EQ(u.testo.substr(u.testo.find('|')),
              "|selvra: lemmi.txt e nomi.txt cercati in " + dove + ": bozze dal solo thesaurus\n");
}

// The clue drafts take their lemmas from the installed lists when the current folder has none
// (not fewer drafts without a word).
TEST_F(CartellaCli, DefinizioniFindsTheLemmasTheSameWay) {
    scrivi(installata(), "lemmi.txt", "CASE\tCASA\tplurale\n");
    const Uscita u = esegui("definizioni g.svr");
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(u.testo.rfind("1 Orizzontale CASE: abitazione (plurale)", 0), 0u) << u.testo;
    EXPECT_EQ(u.testo.substr(u.testo.find('|')), "|");
}

} // namespace
} // namespace selvra
