// selvra starts selvra-pagine, from its own folder, for the commands that draw, started through
// a link too; without it, a message and exit 3, nothing written.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

namespace fs = std::filesystem;

using test::svr;
using test::Uscita;

// Puts a program at a path of the test's own, making the parent folders first. A hard link is a
// plain file there, where a symbolic link would lead back to the folder the program was built in.
// The error code keeps a refused link, as between two file systems, from throwing: the file is
// then copied.
void metti(const fs::path& da, const fs::path& a) {
    fs::create_directories(a.parent_path());
    std::error_code e;
    fs::create_hard_link(da, a, e);
    if (e) fs::copy_file(da, a);
}

TEST(PagineCli, TheCommandsThatDrawRunInTheProgramOfThePages) {
    const struct {
        const char* caso;
        // The value "lavoro" is no path under the prefix: it puts the program in the folder the
        // command runs from.
        const char* pagine; // where selvra-pagine is, under the prefix; none when missing
        bool eseguibile;
        bool link; // selvra started through a link from another folder
        int codice;
        const char* errore; // with @ for the prefix
    } casi[] = {
        {"beside the program", "bin/selvra-pagine", true, false, 0, ""},
        {"through a link", "bin/selvra-pagine", true, true, 0, ""},
        {"missing", nullptr, true, false, 3,
         "selvra: manca una parte del programma: @/bin/selvra-pagine non c'è\n"},
        {"in the current folder only", "lavoro", true, false, 3,
         "selvra: manca una parte del programma: @/bin/selvra-pagine non c'è\n"},
        {"not executable", "bin/selvra-pagine", false, false, 3,
         "selvra: manca una parte del programma: @/bin/selvra-pagine non è eseguibile\n"},
    };
    for (const auto& c : casi) {
        // New folders for each case, so that no program or g.svg of an earlier case can decide a
        // later one.
        test::CartellaTemporanea radice, lavoro, esiti;
        metti(SELVRA_CLI, radice / "bin/selvra");
        if (c.pagine) {
            const fs::path pagine = std::string(c.pagine) == "lavoro" ? lavoro.percorso() / "selvra-pagine"
                                                                      : radice.percorso() / c.pagine;
            if (c.eseguibile) {
                metti(SELVRA_PAGINE, pagine);
            } else {
                // A true copy, not metti: permissions belong to the file and not to its name, so
                // taking the execute bit from a hard link would take it from the built program
                // too.
                fs::create_directories(pagine.parent_path());
                fs::copy_file(SELVRA_PAGINE, pagine);
                fs::permissions(pagine, fs::perms::owner_read | fs::perms::group_read);
            }
        }
        fs::path selvra = radice / "bin/selvra";
        if (c.link) {
            selvra = lavoro.percorso() / "selvra";
            fs::create_symlink(radice / "bin/selvra", selvra);
        }
        lavoro.scrivi("g.svr", svr({"CA", "SO"}));
        // Run from lavoro, so the fourth case has selvra-pagine in the current folder and must
        // still fail with 3.
        const Uscita u = test::esegui("cd " + lavoro.percorso().string() + " && " + selvra.string() +
                                          " esporta g.svr --svg g.svg",
                                      esiti);
        std::string errore = c.errore;
        // "@/bin/selvra-pagine" becomes the full path under this case's prefix; an empty message
        // stays empty.
        for (std::size_t p; (p = errore.find('@')) != std::string::npos;)
            errore.replace(p, 1, radice.percorso().string());
        EXPECT_EQ(u.codice, c.codice) << c.caso;
        // Nothing comes before the bar, so standard output is empty even when the drawing
        // succeeds.
        EXPECT_EQ(u.testo, "|" + errore) << c.caso;
        EXPECT_EQ(fs::exists(lavoro / "g.svg"), c.codice == 0) << c.caso;
    }
}

// The help and the refusals are selvra's own, without the program of the pages.
TEST(PagineCli, HelpAndRefusalsNeedNoProgramOfThePages) {
    test::CartellaTemporanea radice, esiti;
    metti(SELVRA_CLI, radice / "bin/selvra");
    const std::string solo = radice / "bin/selvra";
    // Neither a.svr nor p.txt is ever written: the answer must not depend on them.
    for (const char* argomenti : {"esporta --help", "crittografato --help", "crucipuzzle --help", "esporta",
                                  "esporta a.svr --dpi", "crucipuzzle --sigle 2 p.txt"}) {
        const Uscita senza = test::esegui(solo + " " + argomenti, esiti);
        const Uscita con = test::esegui(std::string(SELVRA_CLI) + " " + argomenti, esiti);
        EXPECT_EQ(senza.codice, con.codice) << argomenti;
        EXPECT_EQ(senza.testo, con.testo) << argomenti;
        // Equal codes alone would also pass if both runs lacked the program of the pages.
        EXPECT_NE(senza.codice, 3) << argomenti;
    }
}

} // namespace
} // namespace selvra
