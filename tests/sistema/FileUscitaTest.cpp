// The one writer of every output, on real files: what it refuses to replace, whose the file
// stays, what a killed writer left, a real file size limit, a folder that takes no file.
#include "sistema/FileUscita.h"
#include "CartellaTemporanea.h"
#include "ProcessoFiglio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace selvra {
namespace {

namespace fs = std::filesystem;

using test::CartellaTemporanea;
using test::Condizioni;
using test::Fine;

constexpr const char* protetto = "il file è protetto dalla scrittura";
constexpr const char* altrui = "il file appartiene a un altro utente";

struct stat stato(const std::string& percorso) {
    struct stat info {};
    ::lstat(percorso.c_str(), &info);
    return info;
}

TEST(Protezione, DecidesFromTheModeTheOwnerAndWhatTheUserMayWrite) {
    const struct {
        const char* nome;
        mode_t modo;
        uid_t proprietario, utente;
        bool puoScrivere;
        const char* atteso;
    } casi[] = {
        {"the user's own file", 0644, 1000, 1000, true, nullptr},
        {"the user's own file, written by the owner only", 0200, 1000, 1000, true, nullptr},
        {"the user's own read-only file", 0444, 1000, 1000, false, protetto},
        {"a file the group may write but its owner not", 0464, 1000, 1000, false, protetto},
        {"root and a read-only file it could write", 0444, 0, 0, true, protetto},
        {"root and a user's read-only file", 0440, 1000, 0, true, protetto},
        {"root and a user's file: the owner is given back", 0600, 1000, 0, true, nullptr},
        {"another user's file the user cannot write", 0644, 0, 1000, false, protetto},
        {"another user's read-only file", 0444, 0, 1000, false, protetto},
        {"another user's file the user may write in place", 0666, 0, 1000, true, altrui},
    };
    for (const auto& c : casi) {
        const char* r = protezione(c.modo, c.proprietario, c.utente, c.puoScrivere);
        EXPECT_EQ(std::string(r ? r : ""), std::string(c.atteso ? c.atteso : "")) << c.nome;
    }
}

// Whoever runs the test, root too: a file without its owner's write bit stays as it is, and so
// does the file a link leads to.
TEST(FileUscita, AReadOnlyFileIsNeverReplaced) {
    CartellaTemporanea cartella;
    cartella.scrivi("finito.svr", "prima");
    ASSERT_EQ(::chmod((cartella / "finito.svr").c_str(), 0444), 0);
    fs::create_symlink("finito.svr", cartella.percorso() / "collegamento.svr");
    for (const char* nome : {"finito.svr", "collegamento.svr"}) {
        const FileUscita f = fileUscita(cartella / nome);
        EXPECT_EQ(rifiutoUscita(f), protetto) << nome;
        EXPECT_EQ(scriviFile(f, "dopo"), protetto) << nome;
        EXPECT_EQ(cartella.leggi("finito.svr"), "prima") << nome;
        EXPECT_EQ(stato(cartella / "finito.svr").st_mode & 07777, 0444u) << nome;
        EXPECT_TRUE(fs::is_symlink(cartella.percorso() / "collegamento.svr"));
    }
}

// A file made read-only after it was checked, as during a long fill, is refused at the write.
TEST(FileUscita, TheFileIsLookedAtAgainWhenWritten) {
    CartellaTemporanea cartella;
    cartella.scrivi("pieno.svr", "prima");
    const FileUscita f = fileUscita(cartella / "pieno.svr");
    ASSERT_EQ(rifiutoUscita(f), "");
    ASSERT_EQ(::chmod((cartella / "pieno.svr").c_str(), 0444), 0);
    EXPECT_EQ(scriviFile(f, "dopo"), protetto);
    EXPECT_EQ(cartella.leggi("pieno.svr"), "prima");
}

// An ordinary user, in a folder every user may write: what it may not write in place, or
// would take from its owner, is refused and keeps its owner; its own files are written.
TEST(FileUscita, AnotherUsersFileOrAProtectedOneIsRefusedToAnOrdinaryUser) {
    if (!test::altroUtentePossibile()) GTEST_SKIP() << "only root can run code as another user";
    CartellaTemporanea cartella;
    ASSERT_EQ(::chmod(cartella.percorso().c_str(), 0777), 0);
    const uid_t utente = test::uidNessuno();
    const struct {
        const char* nome;
        mode_t modo;
        bool suo; // the user's own file; else root's; no mode: not there
        const char* atteso;
    } casi[] = {
        {"mio-protetto.svr", 0444, true, protetto}, {"di-root-protetto.svr", 0444, false, protetto},
        {"di-root.svr", 0644, false, protetto},     {"di-root-aperto.svr", 0666, false, altrui},
        {"mio.svr", 0640, true, nullptr},           {"nuovo.svr", 0, true, nullptr},
    };
    for (const auto& c : casi) {
        const std::string percorso = cartella / c.nome;
        if (c.modo != 0) {
            cartella.scrivi(c.nome, "prima");
            ASSERT_EQ(::chmod(percorso.c_str(), c.modo), 0);
            if (c.suo) {
                ASSERT_EQ(::chown(percorso.c_str(), utente, test::gidNessuno()), 0);
            }
        }
        const Fine fine = test::inFiglio(Condizioni::nessuno(), [&] {
            return scriviFile(fileUscita(percorso), "dopo") == (c.atteso ? c.atteso : "") ? 0 : 1;
        });
        EXPECT_EQ(fine.codice, 0) << c.nome;
        EXPECT_EQ(cartella.leggi(c.nome), c.atteso ? "prima" : "dopo") << c.nome;
        const struct stat info = stato(percorso);
        EXPECT_EQ(info.st_uid, c.suo ? utente : 0) << c.nome;
        if (c.modo != 0) {
            EXPECT_EQ(info.st_mode & 07777, c.modo) << c.nome;
        }
    }
    for (const auto& voce : fs::directory_iterator(cartella.percorso()))
        EXPECT_NE(voce.path().filename().string().rfind(".selvra-", 0), 0u) << voce.path();
}

// Root writing a user's file gives it back: the owner, the group and the mode stay.
TEST(FileUscita, RootKeepsTheOwnerAndTheGroupOfTheFileItReplaces) {
    if (!test::altroUtentePossibile()) GTEST_SKIP() << "only root can give a file to another user";
    CartellaTemporanea cartella;
    cartella.scrivi("suo.svr", "prima");
    const std::string percorso = cartella / "suo.svr";
    ASSERT_EQ(::chown(percorso.c_str(), test::uidNessuno(), test::gidNessuno()), 0);
    ASSERT_EQ(::chmod(percorso.c_str(), 0640), 0);
    EXPECT_EQ(scriviFile(fileUscita(percorso), "dopo"), "");
    EXPECT_EQ(cartella.leggi("suo.svr"), "dopo");
    const struct stat info = stato(percorso);
    EXPECT_EQ(info.st_uid, test::uidNessuno());
    EXPECT_EQ(info.st_gid, test::gidNessuno());
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// What a writer killed part-way left (a temporary file of its own name that no write has
// touched for a minute) goes at the next write into that folder; nothing else does.
TEST(FileUscita, TheNextWriteRemovesWhatAKilledWriterLeft) {
    CartellaTemporanea cartella;
    const auto vecchio = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    enum Tipo { file, recente, cartellina, collegamento, diAltri };
    const struct {
        const char* nome;
        Tipo tipo;
        bool tolto;
    } casi[] = {
        {".selvra-Ab12Cd", file, true},        {".selvra-Ab12Ce", recente, false},
        {".selvra-Ab12C", file, false},        {".selvra-Ab12Cd7", file, false},
        {".selvra-Ab_2Cd", file, false},       {"selvra-Ab12Cd", file, false},
        {".selvra-Ab12Cf", cartellina, false}, {".selvra-Ab12Cg", collegamento, false},
        {".selvra-Ab12Ch", diAltri, false},
    };
    for (const auto& c : casi) {
        const fs::path p = cartella.percorso() / c.nome;
        if (c.tipo == diAltri && !test::altroUtentePossibile()) continue;
        if (c.tipo == cartellina)
            fs::create_directory(p);
        else if (c.tipo == collegamento)
            fs::create_symlink("nessuno", p);
        else
            cartella.scrivi(c.nome, "mezzo");
        if (c.tipo == diAltri) {
            ASSERT_EQ(::chown(p.c_str(), test::uidNessuno(), test::gidNessuno()), 0);
        }
        if (c.tipo != recente && c.tipo != collegamento) fs::last_write_time(p, vecchio);
    }
    ASSERT_EQ(scriviFile(fileUscita(cartella / "schema.svr"), "dopo"), "");
    EXPECT_EQ(cartella.leggi("schema.svr"), "dopo");
    for (const auto& c : casi) {
        if (c.tipo == diAltri && !test::altroUtentePossibile()) continue;
        EXPECT_EQ(fs::exists(fs::symlink_status(cartella.percorso() / c.nome)), !c.tolto) << c.nome;
    }
}

// A real file size limit, with its signal at the default as `ulimit -f` leaves it: the write
// fails with its reason, the program goes on, the earlier file is whole and nothing is left.
TEST(FileUscita, AFileSizeLimitIsAFailedWriteNotTheEnd) {
    CartellaTemporanea cartella;
    cartella.scrivi("pieno.svr", "prima");
    const std::string percorso = cartella / "pieno.svr";
    const Fine fine = test::inFiglio(Condizioni::limite(4096), [&] {
        const bool motivo = scriviFile(fileUscita(percorso), std::string(100000, 'x')) ==
                            "il file supera la dimensione massima consentita";
        return motivo && scriviFile(fileUscita(percorso), "dopo").empty() ? 0 : 1; // and it goes on
    });
    EXPECT_EQ(fine.segnale, 0);
    EXPECT_EQ(fine.codice, 0);
    EXPECT_EQ(cartella.leggi("pieno.svr"), "dopo");
    std::vector<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella.percorso()))
        nomi.push_back(voce.path().filename().string());
    EXPECT_EQ(nomi, std::vector<std::string>{"pieno.svr"});
}

TEST(FileUscita, AFolderThatTakesNoNewFileIsNotAMissingOne) {
    CartellaTemporanea cartella;
    const struct {
        std::string percorso, motivo;
    } casi[] = {
        {"/proc/self/mem", "nella cartella non si possono creare file"},
        {cartella / "manca/x.svr", "la cartella non esiste"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(scriviFile(fileUscita(c.percorso), "dopo"), c.motivo) << c.percorso;
}

} // namespace
} // namespace selvra
