// The selvra command end to end, on a small dictionary folder.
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

Uscita esegui(const std::string& argomenti) {
    const test::CartellaTemporanea esiti;
    return test::esegui(std::string(SELVRA_CLI) + " " + argomenti, esiti);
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

std::string oltre(const char* opzione) {
    return "selvra: " + std::string(opzione) +
           " vuole un numero da 0 a 67108864, la riga più lunga che un dizionario può avere\n";
}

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
        {"cerca 'C*S?'", 2, "| Richiesta errata! \n"},
        // Word lengths and free heads end at the longest line a list can hold.
        {"cerca 'CA*' --max 67108864", 0, "CAS(AE) -1\nCASO -2\n|"},
        {"cerca 'CA*' --max 67108865", 2, "|" + oltre("--max")},
        {"cerca 'CA*' --max 2000000000", 2, "|" + oltre("--max")},
        {"cerca 'CA*' --max 99999999999999999999999", 2, "|" + oltre("--max")},
        {"cerca '*CA' --testa 2000000000 --max 5", 2, "|" + oltre("--testa")},
        {"cerca 'CA*' --max ' 5'", 2, "|selvra: --max vuole un numero, non ' 5'\n"},
        {"cerca 'CA*' --max +5", 2, "|selvra: --max vuole un numero, non '+5'\n"},
        {"cerca 'CA*' --max -1", 2, "|selvra: --max vuole un numero, non '-1'\n"},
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

// A request of letters alone asks whether the word is in the active lists, through the
// main dictionary's vowel-set marks too, and with its score.
TEST_F(Cli, ALoneWordSaysWhetherTheActiveListsHoldIt) {
    cartella.scrivi("altre.dic", "COSA\r\n'CASI\r\n");
    cartella.scrivi("punteggi.txt", "CASA\t87\nCASO\t12\n");
    cartella.scrivi("escluse.txt", "MORA\n");
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"cerca CASA", 0, "CASA: nel dizionario 1 (base.diz), punteggio 87\n|"}, // CAS! is CASA and CASE
        {"cerca case", 0, "CASE: nel dizionario 1 (base.diz), punteggio 50\n|"},
        {"cerca BELLO", 0, "BELLO: nel dizionario 1 (base.diz), punteggio 50\n|"},
        {"cerca CASO", 0, "CASO: nel dizionario 3 (mie.dic), punteggio 12\n|"},
        {"cerca COSA", 0, "COSA: nei dizionari 1 (base.diz) e 2 (altre.dic), punteggio 50\n|"},
        {"cerca COSA --solo 2,3", 0, "COSA: nel dizionario 2 (altre.dic), punteggio 50\n|"},
        {"cerca MORA", 0, "MORA: nel dizionario 1 (base.diz), punteggio 0 (esclusa)\n|"},
        {"cerca CASI", 1, "CASI: non è nei dizionari attivi\n|"}, // not a vowel of CAS!, and a comment
        {"cerca CAS", 1, "CAS: non è nei dizionari attivi\n|"},
        {"cerca CASO --solo 1,2", 1, "CASO: non è nei dizionari attivi\n|"},
        {"cerca 'CA-A'", 2, "| Richiesta errata! \n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(in() + c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

// The options as command lines take them: with "=" or apart, anywhere on the line, "--" ending
// them; an unknown one, or one of another command, named in the refusal.
TEST_F(Cli, OptionsFollowTheConventions) {
    const std::string ignota = "selvra: opzione sconosciuta ";
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"cerca 'CA*' --max=5", 0, "CAS(AE) -1\nCASO -2\n|"},
        {"cerca --max 5 'CA*'", 0, "CAS(AE) -1\nCASO -2\n|"},
        {"--solo=2 cerca 'c?s?'", 0, "CASO -2\n|"},
        {"cerca 'CA*' --max 3 --max 5", 0, "CAS(AE) -1\nCASO -2\n|"}, // the last one counts
        {"cerca 'CA*' --max=-1", 2, "|selvra: --max vuole un numero, non '-1'\n"},
        {"cerca 'CA*' --max=", 2, "|selvra: --max vuole un numero, non ''\n"},
        // After "--" a request starting with "-" is a request, not an option.
        {"cerca -- -CA", 2, "| Richiesta errata! \n"},
        {"cerca -- --max", 2, "| Richiesta errata! \n"},
        {"cerca -CA", 2, "|" + ignota + "-C (vedi selvra cerca --help)\n"},
        {"cerca 'C?S?' --foo", 2, "|" + ignota + "--foo (vedi selvra cerca --help)\n"},
        {"--foo=3 cerca 'C?S?'", 2, "|" + ignota + "--foo (vedi selvra cerca --help)\n"},
        {"--foo", 2, "|" + ignota + "--foo (vedi selvra --help)\n"},
        {"cerca 'C?S?' --vocali", 2, "|" + ignota + "--vocali (vedi selvra cerca --help)\n"},
        {"anagrammi roma --solo 1", 2, "|" + ignota + "--solo (vedi selvra anagrammi --help)\n"},
        {"dizionari --qualita 3", 2, "|" + ignota + "--qualita (vedi selvra dizionari --help)\n"},
        {"cerca 'C?S?' --version", 2, "|" + ignota + "--version (vedi selvra cerca --help)\n"},
        {"cerca 'C?S?' --estesa=si", 2, "|selvra: --estesa non vuole un valore\n"},
        {"cerca 'C?S?' --max", 2, "|selvra: --max vuole un valore\n"},
        {"cerca", 2, "|selvra: comando o argomenti non validi (vedi selvra --help)\n"},
        {"cerca 'C?S?' 'C?S?'", 2, "|selvra: comando o argomenti non validi (vedi selvra --help)\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(in() + c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
    const Uscita versione = esegui("--version");
    EXPECT_EQ(versione.codice, 0);
    EXPECT_EQ(versione.testo, "selvra " SELVRA_VERSIONE "\n|");
}

// Every command has its own help, on stdout, and the whole help holds each of them.
TEST(CliAiuto, EveryCommandHasItsOwnHelp) {
    const Uscita tutto = esegui("--help");
    ASSERT_EQ(tutto.codice, 0);
    EXPECT_EQ(tutto.testo.rfind("uso: selvra COMANDO", 0), 0u) << tutto.testo;
    EXPECT_EQ(esegui("-h").testo, tutto.testo);
    const char* comandi[] = {"cerca",  "incrocio", "anagrammi", "dizionari", "lettere",
                             "riempi", "libero",   "parole",    "esporta",   "definizioni"};
    for (const std::string c : comandi) {
        const Uscita u = esegui(c + " --help");
        EXPECT_EQ(u.codice, 0) << c;
        ASSERT_EQ(u.testo.rfind("uso: selvra " + c + " [OPZIONI]", 0), 0u) << u.testo;
        EXPECT_EQ(u.testo.back(), '|') << c << ": nothing on stderr";
        EXPECT_EQ(esegui("-h " + c).testo, u.testo) << c;
        // Its part: from its name to the shared options, as the whole help has it.
        const std::size_t da = u.testo.find("\n  " + c), a = u.testo.find("\nOpzioni comuni:");
        ASSERT_NE(da, std::string::npos) << u.testo;
        ASSERT_NE(a, std::string::npos) << u.testo;
        const std::string parte = u.testo.substr(da, a - da);
        EXPECT_NE(tutto.testo.find(parte), std::string::npos) << parte;
        for (const std::string altro : comandi) {
            if (altro == c) continue;
            EXPECT_EQ(u.testo.find("\n  " + altro + " "), std::string::npos) << c << ": " << altro;
        }
    }
    EXPECT_NE(esegui("cerca --help").testo.find("--per-punteggio"), std::string::npos);
    EXPECT_EQ(esegui("cerca --help").testo.find("--ipuz"), std::string::npos);
    EXPECT_EQ(esegui("cerca --help").testo.find("--sigle"), std::string::npos);
    EXPECT_NE(esegui("riempi --help").testo.find("--sigle"), std::string::npos);
    // Without a command the whole help goes to stderr, as for a mistake.
    const Uscita niente = esegui("");
    EXPECT_EQ(niente.codice, 2);
    EXPECT_EQ(niente.testo, "|" + tutto.testo.substr(0, tutto.testo.size() - 1));
}

TEST(CliSenzaDizionari, AFolderWithoutTheMainDictionaryExitsThree) {
    test::CartellaTemporanea vuota;
    const Uscita u = esegui("--cartella " + vuota.percorso().string() + " cerca 'C?'");
    EXPECT_EQ(u.codice, 3);
    EXPECT_EQ(u.testo, "|... manca il dizionario obbligatorio: base.diz !\n");
}

// esporta needs no dictionaries: grid and ipuz files in, an ipuz file out.
TEST(CliEsporta, WritesIpuzFilesFromGridAndIpuzFiles) {
    test::CartellaTemporanea lavoro;
    lavoro.scrivi("schema.svr", "2,3\r\n\"CA\x10\"\r\n\"OR?\"\r\n");
    lavoro.scrivi("rotto.svr", "2,3\r\n\"CA\x10\"\r\n");
    lavoro.scrivi("mano.IPUZ",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
        "puzzle": [[1, 2, "#"], [3, 0, 0]], "solution": [["c", "À", "#"], ["O", "R", "E"]],
        "clues": {"Across": [[3, "Sessanta minuti, più o meno"]], "Down": [{"number": "2", "clue": "«Altare»"}]},
        "title": "Però"})");
    lavoro.scrivi("sudoku.ipuz", R"({"kind": ["http://ipuz.org/sudoku#1"]})");
    const std::string inizio = "{\n"
                               "  \"version\": \"http://ipuz.org/v2\",\n"
                               "  \"kind\": [\"http://ipuz.org/crossword#1\"],\n"
                               "  \"dimensions\": {\"width\": 3, \"height\": 2},\n"
                               "  \"puzzle\": [\n"
                               "    [1, 2, \"#\"],\n"
                               "    [3, 0, 0]\n"
                               "  ],\n"
                               "  \"solution\": [\n"
                               "    [\"C\", \"A\", \"#\"],\n";
    const std::string schema = inizio + "    [\"O\", \"R\", null]\n"
                                        "  ],\n"
                                        "  \"clues\": {\n"
                                        "    \"Across\": [\n"
                                        "      [1, \"\"],\n"
                                        "      [3, \"\"]\n"
                                        "    ],\n"
                                        "    \"Down\": [\n"
                                        "      [1, \"\"],\n"
                                        "      [2, \"\"]\n"
                                        "    ]\n"
                                        "  }\n"
                                        "}\n";
    const std::string mano = inizio + "    [\"O\", \"R\", \"E\"]\n"
                                      "  ],\n"
                                      "  \"clues\": {\n"
                                      "    \"Across\": [\n"
                                      "      [1, \"\"],\n"
                                      "      [3, \"Sessanta minuti, più o meno\"]\n"
                                      "    ],\n"
                                      "    \"Down\": [\n"
                                      "      [1, \"\"],\n"
                                      "      [2, \"«Altare»\"]\n"
                                      "    ]\n"
                                      "  },\n"
                                      "  \"title\": \"Però\"\n"
                                      "}\n";
    const std::string aperto = "|selvra: ";
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
        const char* uscita; // the file written, compared with `scritto`
        std::string scritto;
    } casi[] = {
        {"esporta " + (lavoro / "schema.svr") + " --ipuz " + (lavoro / "a.ipuz"), 0, "|", "a.ipuz", schema},
        {"esporta " + (lavoro / "a.ipuz") + " --ipuz " + (lavoro / "b.ipuz"), 0, "|", "b.ipuz", schema},
        {"esporta " + (lavoro / "mano.IPUZ") + " --ipuz " + (lavoro / "c.ipuz"), 0, "|", "c.ipuz", mano},
        // Never over its own input: the file stays as it was.
        {"esporta " + (lavoro / "c.ipuz") + " --ipuz " + (lavoro / "c.ipuz"), 2,
         "|selvra: --ipuz " + (lavoro / "c.ipuz") + " è lo stesso file di " + (lavoro / "c.ipuz") +
             ": nulla scritto\n",
         "c.ipuz", mano},
        {"esporta " + (lavoro / "rotto.svr") + " --ipuz " + (lavoro / "x.ipuz"), 2,
         aperto + (lavoro / "rotto.svr") + ": non contiene uno schema valido\n", "x.ipuz", ""},
        {"esporta " + (lavoro / "manca.ipuz") + " --ipuz " + (lavoro / "x.ipuz"), 2,
         aperto + (lavoro / "manca.ipuz") + ": non esiste\n", "x.ipuz", ""},
        {"esporta " + (lavoro / "sudoku.ipuz") + " --ipuz " + (lavoro / "x.ipuz"), 2,
         aperto + (lavoro / "sudoku.ipuz") + ": Il file ipuz non contiene un cruciverba.\n", "x.ipuz", ""},
        {"esporta " + (lavoro / "schema.svr") + " --ipuz " + (lavoro / "manca/x.ipuz"), 1,
         "|selvra: " + (lavoro / "manca/x.ipuz") + " non scritto: la cartella non esiste\n", "x.ipuz", ""},
        {"esporta " + (lavoro / "rotto.svr") + " --pdf " + (lavoro / "x.pdf"), 2,
         aperto + (lavoro / "rotto.svr") + ": non contiene uno schema valido\n", "x.pdf", ""},
        {"esporta " + (lavoro / "schema.svr"), 2,
         "|selvra: esporta vuole --ipuz, --puz, --jpz, --pdf, --svg, --png, --html, --griglia-pdf, "
         "--griglia-svg, --griglia-eps o --testo e il file\n",
         "x.ipuz", ""},
        {"esporta " + (lavoro / "schema.svr") + " --ipuz", 2, "|selvra: --ipuz vuole un valore\n", "x.ipuz",
         ""},
        {"esporta --ipuz " + (lavoro / "x.ipuz"), 2,
         "|selvra: comando o argomenti non validi (vedi selvra --help)\n", "x.ipuz", ""},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
        EXPECT_EQ(lavoro.leggi(c.uscita), c.scritto) << c.argomenti;
    }
    EXPECT_NE(esegui("--help").testo.find("esporta GRIGLIA"), std::string::npos);

    // The PDF, with the ipuz at the same time, drawn without any display.
    const Uscita pdf = esegui("esporta " + (lavoro / "mano.IPUZ") + " --pdf " + (lavoro / "p.pdf") +
                              " --ipuz " + (lavoro / "p.ipuz"));
    EXPECT_EQ(pdf.codice, 0) << pdf.testo;
    EXPECT_EQ(lavoro.leggi("p.pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(lavoro.leggi("p.ipuz"), mano);
}

} // namespace
} // namespace selvra
