// The selvra command end to end, on a small dictionary folder.
#include "CartellaTemporanea.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace selvra {
namespace {

struct Uscita {
    int codice;
    std::string testo; // what went to stdout, "|", what went to stderr
};

Uscita esegui(const std::string& argomenti) {
    test::CartellaTemporanea lavoro;
    const std::string comando =
        std::string(SELVRA_CLI) + " " + argomenti + " >" + (lavoro / "out") + " 2>" + (lavoro / "err");
    const int stato = std::system(comando.c_str());
    return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, lavoro.leggi("out") + "|" + lavoro.leggi("err")};
}

class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("BELL@\nCAS!\nCOSA\nMORA\nRAMO\nROMA\n").codici);
        cartella.scrivi("mie.dic", "CASO\r\nCESTO\r\n");
    }
    std::string in() const { return "--cartella " + cartella.percorso().string() + " "; }
    test::CartellaTemporanea cartella, privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
};

TEST_F(Cli, PrintsTheListLines) {
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"cerca 'C?S?'", 0, "CAS(AE) -1\nCOSA -1\nCASO -2\n|"},
        {"cerca 'c?s?' --solo 2", 0, "CASO -2\n|"},
        {"cerca 'BELL?'", 0, "BELL(AEIO) -1\n|"},
        {"cerca 'CES?\?\?' --senza-libera", 0, "|"},
        {"cerca 'CES?\?\?'", 0, "CESTO -2\n|"}, // the automatic free-tail retry
        {"cerca 'CA*' --max 5", 0, "CAS(AE) -1\nCASO -2\n|"},
        {"cerca CASA", 2, "| Richiesta errata! \n"},
        {"cerca 'C*S?'", 2, "| Richiesta errata! \n"},
        {"anagrammi roma", 0, "MORA\nRAMO\n|"},
        {"anagrammi xyz", 0, " \n nessun Anagramma \n|"},
        {"incrocio '?#?O' 'C#SA'", 0, "A\n|"},
        {"incrocio '?#' '#?'", 2, "| errore CASELLA \n"},
        {"dizionari", 0, "D1- base.diz (6 voci)\nD2- mie.dic (2 voci)\n|"},
        {"boh", 2, "|selvra: comando o argomenti non validi (vedi selvra --help)\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(in() + c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

TEST(CliSenzaDizionari, AFolderWithoutTheMainDictionaryExitsThree) {
    test::CartellaTemporanea vuota;
    const Uscita u = esegui("--cartella " + vuota.percorso().string() + " cerca 'C?'");
    EXPECT_EQ(u.codice, 3);
    EXPECT_EQ(u.testo, "|... manca il dizionario obbligatorio: base.diz !\n");
}

} // namespace
} // namespace selvra
