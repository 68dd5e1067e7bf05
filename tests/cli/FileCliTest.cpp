// The files selvra reads and writes, end to end: outputs never over the input, never in place
// of a folder or a FIFO, through links to their target with its permission bits; inputs it
// cannot read named with the reason; names and list lines shown with control bytes escaped.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"
#include "ProcessoFiglio.h"
#include "SenzaCaratteri.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace selvra {
namespace {

namespace fs = std::filesystem;

using test::svr;
using test::Uscita;

std::string q(const std::string& percorso) {
    return "'" + percorso + "'";
}

mode_t permessi(const std::string& percorso) {
    struct stat info {};
    return ::stat(percorso.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class FileCli : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("ALA\nARE\nERA\nORE\nSALA\n").codici);
        lavoro.scrivi("ala.svr", svr({"?LA", "###"}));
        lavoro.scrivi("cw.ipuz",
                      R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
            "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["E", "A"]]})");
        fs::create_directory(lavoro.percorso() / "sub");
    }
    // `prima` goes before the command: environment settings for it. esporta reads no
    // dictionaries and takes no folder.
    Uscita esegui(const std::string& argomenti, const std::string& prima = "") const {
        const bool dizionari = argomenti.rfind("esporta ", 0) != 0;
        return test::esegui(prima + std::string(SELVRA_CLI) +
                                (dizionari ? " --cartella " + cartella.percorso().string() : "") + " " +
                                argomenti,
                            esiti);
    }
    std::string in(const char* nome) const { return lavoro / nome; }

    test::CartellaTemporanea cartella, privata, lavoro, esiti;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
};

// The writers, each given its output path, with what a written file starts with.
struct Scrittore {
    const char* nome;
    std::function<std::string(const std::string&)> argomenti;
    std::string inizio;
};

std::vector<Scrittore> scrittori(const std::string& schema) {
    return {
        {"--uscita", [=](const std::string& u) { return "riempi " + q(schema) + " --uscita " + q(u); },
         svr({"ALA", "###"})},
        {"--ipuz", [=](const std::string& u) { return "esporta " + q(schema) + " --ipuz " + q(u); },
         "{\n  \"version\""},
        {"--pdf", [=](const std::string& u) { return "esporta " + q(schema) + " --pdf " + q(u); }, "%PDF"},
        {"--svg", [=](const std::string& u) { return "esporta " + q(schema) + " --svg " + q(u); }, "<?xml"},
        {"--png", [=](const std::string& u) { return "esporta " + q(schema) + " --png " + q(u); },
         "\x89PNG\r\n"},
        {"--html", [=](const std::string& u) { return "esporta " + q(schema) + " --html " + q(u); },
         "<!DOCTYPE html>"},
        {"--griglia-pdf",
         [=](const std::string& u) { return "esporta " + q(schema) + " --griglia-pdf " + q(u); }, "%PDF"},
        {"--griglia-svg",
         [=](const std::string& u) { return "esporta " + q(schema) + " --griglia-svg " + q(u); }, "<?xml"},
        {"--griglia-eps",
         [=](const std::string& u) { return "esporta " + q(schema) + " --griglia-eps " + q(u); },
         "%!PS-Adobe-3.0 EPSF"},
        {"--testo", [=](const std::string& u) { return "esporta " + q(schema) + " --testo " + q(u); },
         "ORIZZONTALI\n"},
    };
}

TEST_F(FileCli, AnOutputOverTheInputOrOverTheOtherOutputIsRefused) {
    const std::string schema = lavoro.leggi("ala.svr"), cruciverba = lavoro.leggi("cw.ipuz");
    fs::create_symlink(in("ala.svr"), in("collegamento"));
    fs::create_hard_link(in("ala.svr"), in("fisso"));
    fs::create_symlink("y.ipuz", in("appeso")); // leads to a file not there yet
    const auto stesso = [](const char* opzione, const std::string& uscita, const std::string& altro) {
        return "|selvra: " + std::string(opzione) + " " + uscita + " è lo stesso file di " + altro +
               ": nulla scritto\n";
    };
    const struct {
        std::string argomenti, testo;
    } casi[] = {
        {"esporta " + in("ala.svr") + " --ipuz " + in("ala.svr"),
         stesso("--ipuz", in("ala.svr"), in("ala.svr"))},
        {"esporta " + in("cw.ipuz") + " --pdf " + in("cw.ipuz"),
         stesso("--pdf", in("cw.ipuz"), in("cw.ipuz"))},
        {"esporta " + in("ala.svr") + " --pdf " + in("collegamento"),
         stesso("--pdf", in("collegamento"), in("ala.svr"))},
        {"esporta " + in("collegamento") + " --ipuz " + in("fisso"),
         stesso("--ipuz", in("fisso"), in("collegamento"))},
        {"esporta " + in("ala.svr") + " --ipuz " + in("sub/../ala.svr"),
         stesso("--ipuz", in("sub/../ala.svr"), in("ala.svr"))},
        {"esporta " + in("ala.svr") + " --ipuz " + in("x.ipuz") + " --pdf " + in("x.ipuz"),
         stesso("--pdf", in("x.ipuz"), "--ipuz " + in("x.ipuz"))},
        {"esporta " + in("ala.svr") + " --ipuz " + in("./x.ipuz") + " --pdf " + in("sub/../x.ipuz"),
         stesso("--pdf", in("sub/../x.ipuz"), "--ipuz " + in("./x.ipuz"))},
        {"esporta " + in("ala.svr") + " --ipuz " + in("appeso") + " --pdf " + in("y.ipuz"),
         stesso("--pdf", in("y.ipuz"), "--ipuz " + in("appeso"))},
        {"esporta " + in("ala.svr") + " --svg " + in("collegamento"),
         stesso("--svg", in("collegamento"), in("ala.svr"))},
        {"esporta " + in("cw.ipuz") + " --png " + in("cw.ipuz") + " --soluzione",
         stesso("--png", in("cw.ipuz"), in("cw.ipuz"))},
        {"esporta " + in("ala.svr") + " --pdf " + in("x.ipuz") + " --png " + in("./x.ipuz"),
         stesso("--png", in("./x.ipuz"), "--pdf " + in("x.ipuz"))},
        {"esporta " + in("ala.svr") + " --svg " + in("y.ipuz") + " --png " + in("appeso"),
         stesso("--png", in("appeso"), "--svg " + in("y.ipuz"))},
        {"esporta " + in("cw.ipuz") + " --html " + in("cw.ipuz"),
         stesso("--html", in("cw.ipuz"), in("cw.ipuz"))},
        {"esporta " + in("ala.svr") + " --ipuz " + in("x.ipuz") + " --html " + in("./x.ipuz"),
         stesso("--html", in("./x.ipuz"), "--ipuz " + in("x.ipuz"))},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, 2) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
        EXPECT_EQ(lavoro.leggi("ala.svr"), schema) << c.argomenti;
        EXPECT_EQ(lavoro.leggi("cw.ipuz"), cruciverba) << c.argomenti;
        EXPECT_FALSE(lavoro.esiste("x.ipuz")) << c.argomenti;
        EXPECT_FALSE(lavoro.esiste("y.ipuz")) << c.argomenti;
        EXPECT_TRUE(fs::is_symlink(in("collegamento"))) << c.argomenti;
    }
}

TEST_F(FileCli, AnOutputThatIsNoRegularFileIsLeftAlone) {
    ASSERT_EQ(::mkfifo(in("fifo").c_str(), 0644), 0);
    fs::create_symlink("fifo", in("verso-fifo"));
    fs::create_directory(in("cartella"));
    const struct {
        const char* nome;
        const char* motivo;
        fs::file_type tipo; // what the path still is afterwards, links not followed
    } posti[] = {
        {"fifo", "è una FIFO", fs::file_type::fifo},
        {"verso-fifo", "è una FIFO", fs::file_type::symlink},
        {"cartella", "è una cartella", fs::file_type::directory},
    };
    for (const auto& s : scrittori(in("ala.svr")))
        for (const auto& p : posti) {
            const Uscita u = esegui(s.argomenti(in(p.nome)));
            EXPECT_EQ(u.codice, 1) << s.nome << ' ' << p.nome;
            EXPECT_EQ(u.testo, "|selvra: " + in(p.nome) + " non scritto: " + p.motivo + ", non un file\n")
                << s.nome << ' ' << p.nome;
            EXPECT_EQ(fs::symlink_status(in(p.nome)).type(), p.tipo) << s.nome << ' ' << p.nome;
        }
    EXPECT_EQ(fs::status(in("verso-fifo")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(in("cartella")));
}

// Every writer writes where a link leads, keeps the link, and keeps the permission bits of
// the file it replaces.
TEST_F(FileCli, OutputsGoThroughLinksAndKeepTheirPermissions) {
    const struct {
        const char* uscita;    // the path given
        const char* bersaglio; // the file written
        const char* collegamento;
        mode_t modo; // of the file there before; 0 for none
    } casi[] = {
        {"semplice", "semplice", nullptr, 0600}, {"altro", "altro", nullptr, 0640},
        {"assoluto", "t1", nullptr, 0600}, // the link gets the absolute path below
        {"sub/relativo", "t2", "../t2", 0604},   {"sub/appeso", "sub/nuovo", "nuovo", 0},
    };
    for (const auto& s : scrittori(in("ala.svr")))
        for (const auto& c : casi) {
            const std::string uscita = in(c.uscita), bersaglio = in(c.bersaglio);
            std::error_code e;
            fs::remove(uscita, e);
            fs::remove(bersaglio, e);
            if (c.modo != 0) {
                lavoro.scrivi(c.bersaglio, "prima");
                ASSERT_EQ(::chmod(bersaglio.c_str(), c.modo), 0);
            }
            const std::string dove = c.collegamento ? c.collegamento : bersaglio;
            if (uscita != bersaglio) fs::create_symlink(dove, uscita);

            const Uscita u = esegui(s.argomenti(uscita));
            EXPECT_EQ(u.codice, 0) << s.nome << ' ' << c.uscita << ' ' << u.testo;
            EXPECT_EQ(lavoro.leggi(c.bersaglio).rfind(s.inizio, 0), 0u) << s.nome << ' ' << c.uscita;
            if (uscita != bersaglio) {
                EXPECT_TRUE(fs::is_symlink(uscita)) << s.nome << ' ' << c.uscita;
                EXPECT_EQ(fs::read_symlink(uscita, e).string(), dove) << s.nome << ' ' << c.uscita;
            }
            if (c.modo != 0) {
                EXPECT_EQ(permessi(bersaglio), c.modo) << s.nome << ' ' << c.uscita;
            }
        }
    // No temporary file is left behind.
    for (const auto& voce : fs::recursive_directory_iterator(lavoro.percorso()))
        EXPECT_EQ(voce.path().filename().string().rfind(".selvra", 0), std::string::npos) << voce.path();
}

// A file marked read-only is never replaced, whoever runs the command (root could write it,
// but it was marked to stay as it is), nor the one a link leads to.
TEST_F(FileCli, AReadOnlyOutputIsRefusedByEveryWriter) {
    lavoro.scrivi("finito", "prima");
    ASSERT_EQ(::chmod(in("finito").c_str(), 0444), 0);
    fs::create_symlink("finito", in("collegamento"));
    for (const auto& s : scrittori(in("ala.svr")))
        for (const char* nome : {"finito", "collegamento"}) {
            const Uscita u = esegui(s.argomenti(in(nome)));
            EXPECT_EQ(u.codice, 1) << s.nome << ' ' << nome;
            EXPECT_EQ(u.testo, "|selvra: " + in(nome) + " non scritto: il file è protetto dalla scrittura\n")
                << s.nome << ' ' << nome;
            EXPECT_EQ(lavoro.leggi("finito"), "prima") << s.nome << ' ' << nome;
            EXPECT_EQ(permessi(in("finito")), 0444u) << s.nome << ' ' << nome;
        }
}

// An ordinary user in a folder every user may write: its own read-only file, and root's files
// it could not write in place or would take from root, are refused and stay as they are.
TEST_F(FileCli, AnOrdinaryUserCannotReplaceAProtectedFileNorTakeAnothersOne) {
    if (!test::altroUtentePossibile()) GTEST_SKIP() << "only root can run the command as another user";
    for (const fs::path& p : {cartella.percorso(), lavoro.percorso()})
        fs::permissions(p, fs::perms::all);
    const uid_t utente = test::uidNessuno();
    const struct {
        const char* nome;
        mode_t modo;
        bool suo; // the user's own; else root's; no mode: not there
        const char* motivo;
    } casi[] = {
        {"finito.svr", 0444, true, "il file è protetto dalla scrittura"},
        {"di-root.svr", 0444, false, "il file è protetto dalla scrittura"},
        {"di-root-aperto.svr", 0666, false, "il file appartiene a un altro utente"},
        {"mio.svr", 0644, true, nullptr},
        {"nuovo.svr", 0, true, nullptr},
    };
    for (const auto& c : casi) {
        const std::string uscita = in(c.nome);
        if (c.modo != 0) {
            lavoro.scrivi(c.nome, "prima");
            ASSERT_EQ(::chmod(uscita.c_str(), c.modo), 0);
            if (c.suo) {
                ASSERT_EQ(::chown(uscita.c_str(), utente, test::gidNessuno()), 0);
            }
        }
        const test::Fine f = test::esegui(test::Condizioni::nessuno(),
                                          {"/usr/bin/env", "SELVRA_TMPDIR=" + in("privata-di-nessuno"),
                                           SELVRA_CLI, "--cartella", cartella.percorso().string(), "riempi",
                                           in("ala.svr"), "--uscita", uscita});
        EXPECT_EQ(f.codice, c.motivo ? 1 : 0) << c.nome << ' ' << f.testo;
        if (c.motivo) {
            EXPECT_EQ(f.testo, "|selvra: " + uscita + " non scritto: " + c.motivo + "\n") << c.nome;
            EXPECT_EQ(lavoro.leggi(c.nome), "prima") << c.nome;
            EXPECT_EQ(permessi(uscita), c.modo) << c.nome;
        } else {
            EXPECT_EQ(lavoro.leggi(c.nome), svr({"ALA", "###"})) << c.nome;
        }
        struct stat info {};
        ASSERT_EQ(::stat(uscita.c_str(), &info), 0) << c.nome;
        EXPECT_EQ(info.st_uid, c.suo ? utente : 0) << c.nome;
    }
}

// Under a real file size limit, the signal at its default as `ulimit -f` leaves it: the
// command says why, exits 1, and leaves the earlier file whole and nothing beside it.
TEST_F(FileCli, AFileSizeLimitIsReportedAndLeavesNothingBehind) {
    const std::string motivo = "il file supera la dimensione massima consentita";
    const struct {
        const char* opzione;
        std::string testo;
    } casi[] = {
        {"--ipuz", "|selvra: " + in("uscita") + " non scritto: " + motivo + "\n"},
        {"--pdf", "|selvra: Impossibile scrivere il file PDF " + in("uscita") + ": " + motivo + ".\n"},
        {"--svg", "|selvra: Impossibile scrivere il file SVG " + in("uscita") + ": " + motivo + ".\n"},
        {"--png", "|selvra: Impossibile scrivere il file PNG " + in("uscita") + ": " + motivo + ".\n"},
    };
    for (const auto& c : casi) {
        lavoro.scrivi("uscita", "prima");
        const test::Fine f = test::esegui(test::Condizioni::limite(64),
                                          {SELVRA_CLI, "esporta", in("cw.ipuz"), c.opzione, in("uscita")});
        EXPECT_EQ(f.segnale, 0) << c.opzione;
        EXPECT_EQ(f.codice, 1) << c.opzione;
        EXPECT_EQ(f.testo, c.testo) << c.opzione;
        EXPECT_EQ(lavoro.leggi("uscita"), "prima") << c.opzione;
        for (const auto& voce : fs::directory_iterator(lavoro.percorso()))
            EXPECT_NE(voce.path().filename().string().rfind(".selvra-", 0), 0u) << c.opzione << voce.path();
    }
    // What the command prints goes past the limit too: a failed write, not the end.
    test::Condizioni stampa = test::Condizioni::limite(4);
    stampa.uscitaSuFile = in("aiuto.txt");
    const test::Fine aiuto = test::esegui(stampa, {SELVRA_CLI, "--help"});
    EXPECT_EQ(aiuto.segnale, 0);
    EXPECT_GE(aiuto.codice, 0);
    EXPECT_EQ(lavoro.leggi("aiuto.txt").size(), 4u);
}

// A path in a folder that takes no new file, such as the process's own view under /proc, is
// refused with that reason; the folder is there.
TEST_F(FileCli, AnOutputInAFolderThatTakesNoFileSaysSo) {
    const std::string motivo = "nella cartella non si possono creare file";
    const struct {
        const char* opzione;
        std::string testo;
    } casi[] = {
        {"--ipuz", "|selvra: /proc/self/mem non scritto: " + motivo + "\n"},
        {"--pdf", "|selvra: Impossibile scrivere il file PDF /proc/self/mem: " + motivo + ".\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui("esporta " + in("cw.ipuz") + " " + c.opzione + " /proc/self/mem");
        EXPECT_EQ(u.codice, 1) << c.opzione;
        EXPECT_EQ(u.testo, c.testo) << c.opzione;
    }
}

TEST_F(FileCli, RiempiMayWriteOverItsOwnGrid) {
    const Uscita u = esegui("riempi " + in("ala.svr") + " --uscita " + in("ala.svr"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(lavoro.leggi("ala.svr"), svr({"ALA", "###"}));
}

// A name starting with a dash is a file after "--", and an unknown option before it.
TEST_F(FileCli, AFileNameStartingWithADashIsReadAfterTheEndOfTheOptions) {
    lavoro.scrivi("-ala.svr", svr({"?LA", "###"}));
    const std::string qui = "cd " + lavoro.percorso().string() + " && ";
    const Uscita u = esegui("riempi -- -ala.svr", qui);
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(u.testo.substr(0, u.testo.find('|')), svr({"ALA", "###"}));
    const Uscita esporta = esegui("esporta --ipuz x.ipuz -- -ala.svr", qui);
    EXPECT_EQ(esporta.codice, 0) << esporta.testo;
    EXPECT_TRUE(lavoro.esiste("x.ipuz"));
    const Uscita senza = esegui("riempi -ala.svr", qui);
    EXPECT_EQ(senza.codice, 2);
    EXPECT_EQ(senza.testo, "|selvra: opzione sconosciuta -a (vedi selvra riempi --help)\n");
}

TEST_F(FileCli, AnOutputNameOfTheLongestLengthWorksForEveryWriter) {
    for (const auto& s : scrittori(in("ala.svr"))) {
        const std::string nome = std::string(255 - 4, s.nome[2]) + ".out";
        const Uscita u = esegui(s.argomenti(in(nome.c_str())));
        EXPECT_EQ(u.codice, 0) << s.nome << ' ' << u.testo;
        EXPECT_EQ(lavoro.leggi(nome).rfind(s.inizio, 0), 0u) << s.nome;
    }
}

TEST_F(FileCli, AnInputThatCannotBeReadIsNamedWithTheReason) {
    ASSERT_EQ(::mkfifo(in("fifo.svr").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(in("fifo.ipuz").c_str(), 0644), 0);
    fs::create_symlink("fifo.svr", in("verso-fifo.svr"));
    fs::create_directory(in("cartella.svr"));
    fs::create_directory(in("cartella.ipuz"));
    lavoro.scrivi("grande.svr", svr({"?LA", "###"}) + std::string(64 * 1024, ' '));
    lavoro.scrivi("rotto.svr", "2,3\r\n\"?LA\"\r\n");
    const struct {
        const char* nome;
        std::string motivo;
    } casi[] = {
        {"manca.svr", "non esiste"},
        {"manca.ipuz", "non esiste"},
        {"sub/manca/x.svr", "non esiste"},
        {"ala.svr/x.svr", "una parte del percorso non è una cartella"},
        {"fifo.svr", "è una FIFO, non un file"},
        {"fifo.ipuz", "è una FIFO, non un file"},
        {"verso-fifo.svr", "è una FIFO, non un file"},
        {"cartella.svr", "è una cartella, non un file"},
        {"cartella.ipuz", "è una cartella, non un file"},
        {"grande.svr", "troppo grande per uno schema (più di 65536 byte)"},
        {"rotto.svr", "non contiene uno schema valido"},
    };
    for (const auto& c : casi)
        for (const std::string comando : {"esporta", "riempi", "lettere"}) {
            if (comando != "esporta" && std::string(c.nome).find(".ipuz") != std::string::npos) continue;
            const Uscita u =
                esegui(comando + " " + in(c.nome) + (comando == "esporta" ? " --ipuz " + in("x.ipuz") : ""));
            EXPECT_EQ(u.codice, 2) << comando << ' ' << c.nome;
            EXPECT_EQ(u.testo, "|selvra: " + in(c.nome) + ": " + c.motivo + "\n") << comando << ' ' << c.nome;
            EXPECT_FALSE(lavoro.esiste("x.ipuz")) << c.nome;
        }
}

TEST_F(FileCli, ThePdfIsWrittenWithoutWarningsWhenTheRuntimeFolderIsNotSet) {
    const Uscita u = esegui("esporta " + in("cw.ipuz") + " --pdf " + in("p.pdf"),
                            "env -u XDG_RUNTIME_DIR TMPDIR=" + privata.percorso().string() + " ");
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.testo, "|");
    EXPECT_EQ(lavoro.leggi("p.pdf").rfind("%PDF", 0), 0u);
    EXPECT_TRUE(fs::is_empty(privata.percorso())); // its private runtime folder is gone
}

// The clues as plain text, the grid alone, the pages' settings into the ipuz written; without
// Ghostscript, what needs it is not written and the setter is told why.
TEST_F(FileCli, ExportWritesTheCluesAsTextTheGridAloneAndThePagesSettings) {
    lavoro.scrivi("def.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
        "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["E", "A"]],
        "clues": {"Across": [[1, "Nota &amp; <i>re</i>"], [3, "Un'epoca"]], "Down": [[1, "Vi si nasce"]]}})");
    Uscita u = esegui("esporta " + in("def.ipuz") + " --testo " + in("a.txt"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(lavoro.leggi("a.txt"),
              "ORIZZONTALI\n1. Nota & re\n3. Un'epoca\n\nVERTICALI\n1. Vi si nasce\n2. ...\n");
    u = esegui("esporta " + in("def.ipuz") + " --impaginazione continua --carta A5 --testo " + in("b.txt") +
               " --ipuz " + in("b.ipuz"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(lavoro.leggi("b.txt"),
              "ORIZZONTALI: 1. Nota & re - 3. Un'epoca\n\nVERTICALI: 1. Vi si nasce - 2. ...\n");
    EXPECT_NE(lavoro.leggi("b.ipuz").find(R"("org.selvra:pages": {"layout":"continua","paper":"A5"})"),
              std::string::npos);
    EXPECT_NE(lavoro.leggi("b.ipuz").find(R"("Nota &amp; <i>re</i>")"), std::string::npos);
    // The file's settings hold when none is given: the text is run in.
    u = esegui("esporta " + in("b.ipuz") + " --testo " + in("c.txt"));
    EXPECT_EQ(lavoro.leggi("c.txt"), lavoro.leggi("b.txt"));
    u = esegui("esporta " + in("def.ipuz") + " --griglia-svg " + in("g.svg") + " --lato 12.5 --titolo Onde");
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_NE(lavoro.leggi("g.svg").find("<title>Onde</title>"), std::string::npos);
    EXPECT_NE(lavoro.leggi("g.svg").find("width=\"25.5mm\""), std::string::npos);
    for (const char* opzioni : {" --griglia-eps ", " --grigio --pdf "}) {
        u = esegui("esporta " + in("def.ipuz") + opzioni + in("senza"), "PATH=/nessuna ");
        EXPECT_EQ(u.codice, 1) << opzioni;
        EXPECT_NE(u.testo.find("Ghostscript (il programma gs) non è installato"), std::string::npos)
            << u.testo;
        EXPECT_FALSE(lavoro.esiste("senza")) << opzioni;
    }
}

// The options of esporta out of their values are refused before anything is read or written.
TEST_F(FileCli, ExportOptionsOutOfTheirValuesAreRefused) {
    const std::string dpi = "|selvra: --dpi vuole un numero da 72 a 1200 (punti per pollice)\n";
    const std::string carta =
        "|selvra: --carta vuole A4, A5, Letter o una misura LARGHEZZAxALTEZZA in mm, non ";
    const std::string nessuna =
        "|selvra: esporta vuole --ipuz, --puz, --jpz, --pdf, --svg, --png, --html, --griglia-pdf, "
        "--griglia-svg, --griglia-eps o --testo e il file\n";
    const struct {
        std::string opzioni, testo;
    } casi[] = {
        {"--png " + in("x.png") + " --dpi 71", dpi},
        {"--png " + in("x.png") + " --dpi 1201", dpi},
        {"--png " + in("x.png") + " --dpi 0", dpi},
        {"--png " + in("x.png") + " --dpi 99999999999999999999999", dpi},
        {"--png " + in("x.png") + " --dpi -300", "|selvra: --dpi vuole un numero, non '-300'\n"},
        {"--png " + in("x.png") + " --dpi 3OO", "|selvra: --dpi vuole un numero, non '3OO'\n"},
        {"--pdf " + in("x.png") + " --carta A3", carta + "'A3'\n"},
        {"--pdf " + in("x.png") + " --carta ''", carta + "''\n"},
        {"--pdf " + in("x.png") + " --carta 100x", carta + "'100x'\n"},
        {"--pdf " + in("x.png") + " --carta 50x300",
         "|selvra: il foglio deve misurare da 70 a 1000 mm per lato\n"},
        {"--pdf " + in("x.png") + " --impaginazione a-capo",
         "|selvra: --impaginazione vuole classica o continua, non 'a-capo'\n"},
        {"--pdf " + in("x.png") + " --margine 51", "|selvra: i margini devono essere da 0 a 50 mm\n"},
        {"--pdf " + in("x.png") + " --margine -1",
         "|selvra: --margine vuole una misura in millimetri, non '-1'\n"},
        {"--pdf " + in("x.png") + " --carta 100x100 --margine 35",
         "|selvra: i margini lasciano troppo poco spazio sul foglio\n"},
        {"--pdf " + in("x.png") + " --lato 2.5", "|selvra: la casella deve misurare da 3 a 30 mm\n"},
        {"--griglia-svg " + in("x.png") + " --lato 31", "|selvra: la casella deve misurare da 3 a 30 mm\n"},
        {"--pdf " + in("x.png") + " --corpo 4",
         "|selvra: il corpo delle definizioni deve essere da 5 a 24 punti\n"},
        {"--pdf " + in("x.png") + " --corpo 9pt", "|selvra: --corpo vuole una misura in punti, non '9pt'\n"},
        {"--dpi 300 --soluzione --titolo T", nessuna},
        {"--png", "|selvra: --png vuole un valore\n"},
        {"--svg " + in("x.png") + " --titolo", "|selvra: --titolo vuole un valore\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui("esporta " + in("cw.ipuz") + " " + c.opzioni);
        EXPECT_EQ(u.codice, 2) << c.opzioni;
        EXPECT_EQ(u.testo, c.testo) << c.opzioni;
        EXPECT_FALSE(lavoro.esiste("x.png")) << c.opzioni;
    }
}

// The title and the author given replace the file's in the ipuz and the PDF; the PDF's paper
// and its solution page as asked; the images with the numbers, or the letters when asked, at
// the resolution asked.
TEST_F(FileCli, ExportWritesTheDetailsPaperAndImagesAsAsked) {
    const auto comando = [&](const std::string& c) { return test::esegui(c, esiti).testo; };
    // Width and height of a PNG, from its header.
    const auto lato = [&](const char* nome) {
        const std::string b = lavoro.leggi(nome);
        const auto numero = [&](std::size_t da) {
            return (static_cast<unsigned char>(b[da]) << 24 | static_cast<unsigned char>(b[da + 1]) << 16 |
                    static_cast<unsigned char>(b[da + 2]) << 8 | static_cast<unsigned char>(b[da + 3]));
        };
        return b.size() < 24 ? std::pair{0, 0} : std::pair{numero(16), numero(20)};
    };

    Uscita u = esegui("esporta " + in("cw.ipuz") + " --ipuz " + in("t.ipuz") + " --pdf " + in("t.pdf") +
                      " --titolo 'Il titolo nuovo' --autore 'Tecla Ciàmpoli' --carta letter");
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string ipuz = lavoro.leggi("t.ipuz");
    EXPECT_NE(ipuz.find("\"title\": \"Il titolo nuovo\""), std::string::npos) << ipuz;
    EXPECT_NE(ipuz.find("\"author\": \"Tecla Ciàmpoli\""), std::string::npos) << ipuz;
    const std::string testo = comando("pdftotext " + in("t.pdf") + " -");
    EXPECT_NE(testo.find("Il titolo nuovo"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Tecla Ciàmpoli"), std::string::npos) << testo;
    EXPECT_NE(testo.find("SOLUZIONE"), std::string::npos) << testo;
    const std::string info = comando("pdfinfo " + in("t.pdf"));
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;

    u = esegui("esporta " + in("cw.ipuz") + " --pdf " + in("s.pdf") + " --senza-soluzione --carta A4");
    ASSERT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(comando("pdftotext " + in("s.pdf") + " -").find("SOLUZIONE"), std::string::npos);
    EXPECT_NE(comando("pdfinfo " + in("s.pdf")).find("Pages:           1\n"), std::string::npos);
    EXPECT_NE(comando("pdfinfo " + in("s.pdf")).find("595 x 842 pts (A4)"), std::string::npos);

    // cw.ipuz: 2 x 2 cells, 16.5 mm a side with the frame.
    u = esegui("esporta " + in("cw.ipuz") + " --svg " + in("v.svg") + " --png " + in("v.png") + " --dpi 72");
    ASSERT_EQ(u.codice, 0) << u.testo;
    u = esegui("esporta " + in("cw.ipuz") + " --svg " + in("l.svg") + " --png " + in("l.png") +
               " --soluzione");
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string vuoto = lavoro.leggi("v.svg"), pieno = lavoro.leggi("l.svg");
    EXPECT_NE(vuoto.find("width=\"16.5mm\" height=\"16.5mm\""), std::string::npos) << vuoto;
    EXPECT_NE(vuoto.find(">3</text>"), std::string::npos) << vuoto;
    EXPECT_EQ(vuoto.find(">R</text>"), std::string::npos) << vuoto;
    EXPECT_NE(pieno.find(">R</text>"), std::string::npos) << pieno;
    EXPECT_EQ(lato("v.png"), (std::pair{47, 47}));   // at 72 dpi
    EXPECT_EQ(lato("l.png"), (std::pair{195, 195})); // at 300, by default
}

// The circled and shaded cells of an ipuz file reach the images and the ipuz file written.
TEST_F(FileCli, ExportDrawsAndKeepsTheMarkedCells) {
    lavoro.scrivi("segni.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
            "styles": {"tondo": {"shapebg": "circle"}},
            "puzzle": [[{"cell": 1, "style": "tondo"}, 2], [3, {"cell": 0, "style": {"color": "FF0000"}}]],
            "solution": [["R", "E"], ["E", "A"]]})");
    const Uscita u =
        esegui("esporta " + in("segni.ipuz") + " --svg " + in("s.svg") + " --ipuz " + in("s.ipuz"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string svg = lavoro.leggi("s.svg");
    EXPECT_NE(svg.find("<circle cx=\"42.5\" cy=\"42.5\""), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<circle", svg.find("<circle") + 1), std::string::npos) << "one circle";
    EXPECT_NE(svg.find("fill=\"#dcdcdc\""), std::string::npos) << svg;
    const std::string ipuz = lavoro.leggi("s.ipuz");
    EXPECT_NE(ipuz.find(R"({"cell": 1, "style": "tondo"})"), std::string::npos) << ipuz;
    EXPECT_NE(ipuz.find(R"({"cell": 0, "style": {"color":"FF0000"}})"), std::string::npos) << ipuz;
}

TEST_F(FileCli, ACrosswordsClueOfNoSlotIsNamedOnStderr) {
    lavoro.scrivi("perse.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
            "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["E", "A"]],
            "clues": {"Across": [[1, "Sovrano"], [5, "Fuori schema"]]}})");
    const Uscita u = esegui("esporta " + in("perse.ipuz") + " --ipuz " + in("p.ipuz"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    EXPECT_NE(
        u.testo.find("perse.ipuz: La definizione 5 Orizzontale (\"Fuori schema\") non ha una parola nello "
                     "schema: tralasciata."),
        std::string::npos)
        << u.testo;
}

// On a system without fonts the pages and the images would come out without a word: each is
// refused with the reason and 1, nothing written in its place; the ipuz file needs no font.
TEST_F(FileCli, WithoutAUsableFontPagesAndImagesAreRefused) {
    const test::ConfigurazioneSenzaCaratteri senza;
    lavoro.scrivi("vecchio.pdf", "vecchio");
    const Uscita u = esegui("esporta " + in("cw.ipuz") + " --pdf " + in("vecchio.pdf") + " --svg " +
                                in("x.svg") + " --png " + in("x.png") + " --ipuz " + in("x.ipuz"),
                            "FONTCONFIG_FILE=" + senza.file() + " ");
    EXPECT_EQ(u.codice, 1) << u.testo;
    EXPECT_EQ(u.testo, "|selvra: Impossibile disegnare le pagine del file PDF " + in("vecchio.pdf") +
                           ": nessun carattere utilizzabile per il testo.\n"
                           "selvra: Impossibile disegnare l'immagine SVG " +
                           in("x.svg") +
                           ": nessun carattere utilizzabile per il testo.\n"
                           "selvra: Impossibile disegnare l'immagine PNG " +
                           in("x.png") + ": nessun carattere utilizzabile per il testo.\n");
    EXPECT_EQ(lavoro.leggi("vecchio.pdf"), "vecchio");
    EXPECT_FALSE(lavoro.esiste("x.svg"));
    EXPECT_FALSE(lavoro.esiste("x.png"));
    EXPECT_EQ(lavoro.leggi("x.ipuz").rfind("{\n  \"version\"", 0), 0u);
}

// Control bytes in list lines and in file names reach the terminal escaped, and so do the
// bidirectional controls; other characters as they are.
TEST_F(FileCli, ControlBytesAreShownEscaped) {
    cartella.scrivi("e\x1b.dic", "CA\x1bO\r\nCA\x85\x41\r\nCA\xC8\r\n");
    const struct {
        std::string argomenti;
        int codice;
        std::string testo;
    } casi[] = {
        {"cerca 'CA*' --max 5 --solo 2", 0, "CA\\x1bO -2\nCA\\x85A -2\nCAÈ -2\n|"},
        {"dizionari", 0, "D1- base.diz (5 voci)\nD2- e\\x1b.dic (3 voci)\n|"},
        {"esporta " + q(in("m\x1b\xff\xC3\xA0.svr")) + " --ipuz " + q(in("x.ipuz")), 2,
         "|selvra: " + in("m\\x1b\\xffà.svr") + ": non esiste\n"},
        {"esporta " + in("ala.svr") + " --ipuz " + q(in("n\x07\xC2\x9B/x.ipuz")), 1,
         "|selvra: " + in("n\\x07\\xc2\\x9b/x.ipuz") + " non scritto: la cartella non esiste\n"},
        {"cerca 'CA*' --max '\x1b[2J'", 2, "|selvra: --max vuole un numero, non '\\x1b[2J'\n"},
        // The bidirectional controls, which would turn the rest of the line around, each byte
        // escaped; their neighbours (U+061B, U+2029, U+202F, U+2065, U+2010) shown as they are.
        {"esporta " + q(in("m\xe2\x80\xaezoo\xe2\x81\xa7.svr")) + " --ipuz " + q(in("x.ipuz")), 2,
         "|selvra: " + in("m\\xe2\\x80\\xaezoo\\xe2\\x81\\xa7.svr") + ": non esiste\n"},
        {"cerca 'CA*' --max "
         "'\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xad\xe2\x81\xa6\xe2\x81\xa9'",
         2,
         "|selvra: --max vuole un numero, non '\\xd8\\x9c\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xe2\\x80\\xaa"
         "\\xe2\\x80\\xad\\xe2\\x81\\xa6\\xe2\\x81\\xa9'\n"},
        {"cerca 'CA*' --max '\xd8\x9b\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x80\x90'", 2,
         "|selvra: --max vuole un numero, non '\xd8\x9b\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x80\x90'\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti;
        EXPECT_EQ(u.testo, c.testo) << c.argomenti;
    }
}

} // namespace
} // namespace selvra
