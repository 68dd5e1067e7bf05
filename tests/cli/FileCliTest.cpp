// The files selvra reads and writes, end to end: outputs never over the input, never in place
// of a folder or a FIFO, through links to their target with its permission bits; inputs it
// cannot read named with the reason; names and list lines shown with control bytes escaped.
#include "FileCli.h"
#include "ProcessoFiglio.h"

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

mode_t permessi(const std::string& percorso) {
    struct stat info {};
    return ::stat(percorso.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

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
