// The letter estimates of the fill. On a grid whose slots cross without closing a loop, the
// messages settle on the exact shares of each letter over every fill of the grid.
#include "fill/Credenze.h"
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "fill/Lessico.h"
#include "fill/Rete.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace selvra {
namespace {

std::vector<std::string> paroleACaso() {
    std::mt19937 caso(11);
    std::set<std::string> parole;
    for (const auto& [l, n] : {std::pair{3, 90}, std::pair{5, 400}})
        for (int i = 0; i < n; ++i) {
            std::string w;
            for (int k = 0; k < l; ++k)
                w += "AEIORST"[std::uniform_int_distribution<int>(0, 6)(caso)];
            parole.insert(w);
        }
    return {parole.begin(), parole.end()};
}

// A comb: one word of five across the top, a word of three down from its first, middle and last
// letter. Every fill is an across word with, under each of those letters, a down word starting
// with it (repeats are no concern of the estimates); counted here, per cell and letter.
std::map<std::pair<int, char>, double> contaRiempimenti(const std::vector<std::string>& parole, char fissa) {
    std::vector<std::string> cinque, tre;
    for (const std::string& w : parole)
        (w.size() == 5 ? cinque : tre).push_back(w);
    std::map<std::pair<int, char>, double> quanti;
    double tutti = 0;
    for (const std::string& a : cinque) {
        if (fissa && a[2] != fissa) continue;
        std::vector<std::vector<const std::string*>> giu(3);
        double peso = 1;
        for (int k = 0; k < 3; ++k) {
            for (const std::string& w : tre)
                if (w[0] == a[static_cast<std::size_t>(2 * k)])
                    giu[static_cast<std::size_t>(k)].push_back(&w);
            peso *= static_cast<double>(giu[static_cast<std::size_t>(k)].size());
        }
        if (peso == 0) continue;
        tutti += peso;
        for (int c = 0; c < 5; ++c)
            quanti[{c, a[static_cast<std::size_t>(c)]}] += peso;
        for (int k = 0; k < 3; ++k)
            for (const std::string* w : giu[static_cast<std::size_t>(k)])
                for (int r = 1; r < 3; ++r)
                    quanti[{r * 5 + 2 * k, (*w)[static_cast<std::size_t>(r)]}] +=
                        peso / static_cast<double>(giu[static_cast<std::size_t>(k)].size());
    }
    for (auto& [chiave, n] : quanti)
        n /= tutti;
    return quanti;
}

TEST(Credenze, OnAGridWithoutLoopsTheEstimatesAreTheSharesOverEveryFill) {
    const std::vector<std::string> parole = paroleACaso();
    const Dizionari d = test::dizionari({parole});
    const Lessico l(
        d, [](int) { return true; }, 0);
    for (const char fissa : {'\0', 'O'}) {
        std::string riga = "?????";
        if (fissa) riga[2] = fissa;
        const Schema g = test::griglia({riga, "?#?#?", "?#?#?"});
        Rete rete(l, g, false);
        ASSERT_TRUE(rete.propaga());
        Credenze credenze(rete);
        credenze.aggiorna(60);
        const auto atteso = contaRiempimenti(parole, fissa);
        for (const int c : {0, 1, 2, 3, 4, 5, 7, 9, 10, 12, 14}) {
            const auto stima = credenze.stima(c);
            for (int x = 0; x < Lessico::lettere; ++x) {
                const auto i = atteso.find({c, static_cast<char>('A' + x)});
                EXPECT_NEAR(stima[static_cast<std::size_t>(x)], i == atteso.end() ? 0.0 : i->second, 1e-4)
                    << "fixed " << (fissa ? fissa : '-') << ", cell " << c << ", letter "
                    << static_cast<char>('A' + x);
            }
        }
    }
}

} // namespace
} // namespace selvra
