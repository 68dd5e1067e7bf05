#pragma once

// Running the `selvra` command from a test, and the grid files it reads.
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace selvra::test {

/// How a command ended: its exit code, and what went to stdout, "|", what went to stderr.
struct Uscita {
    int codice;
    std::string testo;
};

/// Runs `comando` (a shell command line) with its output into `esiti`.
inline Uscita esegui(const std::string& comando, const CartellaTemporanea& esiti) {
    const std::string completo = comando + " >" + (esiti / "out") + " 2>" + (esiti / "err");
    const int stato = std::system(completo.c_str());
    return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, esiti.leggi("out") + "|" + esiti.leggi("err")};
}

/// What a fill command says first on stderr in a dictionary folder without classi.txt and
/// coppie.txt, with the default house style.
inline const std::string senzaStile =
    "Nella cartella dei dizionari mancano classi.txt e coppie.txt: lo stile "
    "della rivista non toglie né parole né coppie.\n";

/// A grid file from rows with '#' for black cells.
inline std::string svr(const std::vector<std::string>& righe) {
    std::string t = std::to_string(righe.size()) + "," + std::to_string(righe[0].size()) + "\r\n";
    for (std::string r : righe) {
        for (char& c : r)
            if (c == '#') c = '\x10';
        t += "\"" + r + "\"\r\n";
    }
    return t;
}

/// A test of the command on files of its own: `cartella` is the dictionary folder, `lavoro`
/// holds the grids and the outputs, and the command's temporary files go to a folder of the
/// test's (SELVRA_TMPDIR). `SELVRA_CLI` names the command.
class ProvaCli : public ::testing::Test {
  protected:
    /// Runs the command on the dictionary folder with `argomenti`.
    Uscita esegui(const std::string& argomenti) const {
        return test::esegui(std::string(SELVRA_CLI) + " --cartella " + cartella.percorso().string() + " " +
                                argomenti,
                            lavoro);
    }
    /// The path of a file of the work folder.
    std::string in(const char* nome) const { return lavoro / nome; }

    CartellaTemporanea cartella, privata, lavoro;
    Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
};

} // namespace selvra::test
