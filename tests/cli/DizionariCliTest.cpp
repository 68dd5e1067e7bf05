// The shipped packed lists read by several programs started together, as a setter's scripts
// and the window do: each unpacks into files of its own, so none reads another's half-written
// or deleted list.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace selvra {
namespace {

using test::CartellaTemporanea;

TEST(DizionariCli, ProgramsStartedTogetherEachReadEveryWord) {
    CartellaTemporanea privata, esiti;
    test::Ambiente tmp("SELVRA_TMPDIR", privata.percorso().string());
    const std::string parole =
        std::string(SELVRA_CLI) + " --cartella " + std::string(SELVRA_DIZIONARI_SPEDITI) + " parole";
    ASSERT_EQ(std::system((parole + " >" + (esiti / "sola") + " 2>&1").c_str()), 0);
    const std::string sola = esiti.leggi("sola");
    const auto righe = std::count(sola.begin(), sola.end(), '\n');
    ASSERT_GT(righe, 100000) << sola.substr(0, 200);

    constexpr int insieme = 8;
    std::string comando;
    for (int i = 0; i < insieme; ++i)
        comando += parole + " >" + (esiti / std::to_string(i)) + " 2>&1 & ";
    ASSERT_EQ(std::system((comando + "wait").c_str()), 0);
    for (int i = 0; i < insieme; ++i) {
        const std::string testo = esiti.leggi(std::to_string(i));
        EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), righe) << i << ": " << testo.substr(0, 200);
        EXPECT_TRUE(testo == sola) << i;
    }
    EXPECT_TRUE(std::filesystem::is_empty(privata.percorso())); // each took its own files away
}

} // namespace
} // namespace selvra
