// The settings file is read only when it is a regular file of a sensible size; anything else is
// set aside, whole, and the program starts as a user without settings does.
#include "sistema/FileImpostazioni.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace selvra {
namespace {

namespace fs = std::filesystem;

TEST(FileImpostazioni, OnlyARegularFileOfASensibleSizeIsRead) {
    const struct {
        const char* nome;
        void (*prepara)(const fs::path&);
        bool messoDaParte;
        const char* parola; // in the message
    } casi[] = {
        {"no file yet", [](const fs::path&) {}, false, ""},
        {"a settings file", [](const fs::path& p) { std::ofstream(p) << "[finestra]\nx=1\n"; }, false, ""},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true, "FIFO"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, true, "cartella"},
        {"too large",
         [](const fs::path& p) { std::ofstream(p) << std::string(massimoImpostazioni + 1, 'x'); }, true,
         "troppo grande"},
        {"a link to a FIFO",
         [](const fs::path& p) {
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(p.string() + ".fifo", p);
         },
         true, "FIFO"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const test::CartellaTemporanea c;
        const fs::path p = c / "SelvraV7.ini";
        caso.prepara(p);
        const auto prima = fs::symlink_status(p).type();
        const FileImpostazioni esito = controllaImpostazioni(p.string(), massimoImpostazioni);
        EXPECT_TRUE(esito.leggibile);
        EXPECT_EQ(!esito.messaggio.empty(), caso.messoDaParte);
        EXPECT_NE(esito.messaggio.find(caso.parola), std::string::npos) << esito.messaggio;
        if (caso.messoDaParte) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(p)));
            // Whole, beside it, under a name that says so.
            EXPECT_EQ(fs::symlink_status(p.string() + ".messo-da-parte").type(), prima);
            EXPECT_NE(esito.messaggio.find("SelvraV7.ini.messo-da-parte"), std::string::npos);
        }
    }
}

TEST(FileImpostazioni, ASecondFileSetAsideKeepsTheFirst) {
    const test::CartellaTemporanea c;
    const fs::path p = c / "SelvraV7.ini";
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        EXPECT_TRUE(controllaImpostazioni(p.string(), massimoImpostazioni).leggibile);
    }
    EXPECT_TRUE(fs::is_fifo(p.string() + ".messo-da-parte"));
    EXPECT_TRUE(fs::is_fifo(p.string() + ".messo-da-parte.2"));
}

// Run by a user who may not rename in the folder: as root, a child that has become nobody.
TEST(FileImpostazioni, OneThatCannotBeSetAsideIsNotRead) {
    const test::CartellaTemporanea c;
    const fs::path cartella = c / "sola-lettura";
    fs::create_directory(cartella);
    fs::permissions(c.percorso(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const fs::path p = cartella / "SelvraV7.ini";
    ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
    fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const FileImpostazioni esito = controllaImpostazioni(p.string(), massimoImpostazioni);
        ::_exit(!esito.leggibile && esito.messaggio.find("non si può mettere da parte") != std::string::npos
                    ? 0
                    : 1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    fs::permissions(cartella, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_TRUE(fs::is_fifo(p)); // left where it was
}

} // namespace
} // namespace selvra
