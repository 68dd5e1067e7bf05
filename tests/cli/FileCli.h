// What the tests of selvra's files share: a dictionary folder, a work folder with a grid and
// a crossword, and a private folder for the temporary files of the writers.
#pragma once

#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;
namespace fs = std::filesystem;

inline std::string q(const std::string& percorso) {
    return "'" + percorso + "'";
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

} // namespace
} // namespace selvra
