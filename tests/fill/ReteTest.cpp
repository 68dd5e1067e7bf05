// The network a search walks: lists of hundreds of words, so that a slot's candidates span
// many blocks of its bitset and most of them empty as letters are set.
#include "fill/Rete.h"
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "fill/Lessico.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>

namespace selvra {
namespace {

// Words of three to six letters over six letters, about a third of the possible ones.
Dizionari moltiParole() {
    std::mt19937 caso(7);
    std::set<std::string> parole;
    for (int l = 3; l <= 6; ++l)
        for (int i = 0; i < 1500; ++i) {
            std::string w;
            for (int k = 0; k < l; ++k)
                w += "AEIORS"[std::uniform_int_distribution<int>(0, 5)(caso)];
            parole.insert(w);
        }
    return test::dizionari({std::vector<std::string>(parole.begin(), parole.end())});
}

struct Stato {
    std::vector<std::vector<std::uint64_t>> candidati;
    std::vector<int> conte;
    std::vector<std::uint32_t> maschere;
    bool operator==(const Stato&) const = default;
};

// The network as the search sees it; on the way, what every slot says of itself must agree:
// its count is its bitset's, and no block outside its live ones holds a word.
Stato stato(const Rete& rete) {
    Stato s;
    for (int i = 0; i < static_cast<int>(rete.spazi().size()); ++i) {
        const std::uint64_t* b = rete.candidati(i);
        s.candidati.emplace_back(b, b + rete.gruppo(i).blocchi);
        s.conte.push_back(rete.conta(i));
        int n = 0;
        for (const std::uint64_t x : s.candidati.back())
            n += std::popcount(x);
        EXPECT_EQ(rete.conta(i), n) << rete.spazi()[static_cast<std::size_t>(i)].nome();
        std::vector<bool> viva(s.candidati.back().size(), false);
        int prima = -1;
        for (const int k : rete.vivi(i)) {
            EXPECT_GT(k, prima);
            prima = k;
            viva[static_cast<std::size_t>(k)] = true;
        }
        for (std::size_t k = 0; k < viva.size(); ++k) {
            if (!viva[k]) {
                EXPECT_EQ(s.candidati.back()[k], 0u) << "block " << k;
            }
        }
    }
    for (int c = 0; c < rete.righe() * rete.colonne(); ++c)
        s.maschere.push_back(rete.maschera(c));
    return s;
}

// Letters set level by level, with now and then a word taken out of a slot: each level gives
// what a fresh network with those letters written gives (when no word is taken out), and
// taking the levels back gives each earlier state exactly.
TEST(Rete, LevelsTakenBackGiveTheStateAsItWasAndLettersSetGiveAFreshStart) {
    const Dizionari d = moltiParole();
    const Lessico l(
        d, [](int) { return true; }, 0);
    ASSERT_GT(l.parole(5).blocchi, 8);
    const std::vector<std::vector<std::string>> griglie{
        {"?????", "?#???", "?????", "???#?"},
        {"??????", "??????", "??????"},
        {"????#", "?????", "#????"},
    };
    for (const auto& righe : griglie)
        for (const unsigned seme : {1u, 2u, 3u, 4u}) {
            const std::string dove = righe[0] + " seed " + std::to_string(seme);
            std::mt19937 caso(seme);
            Schema g = test::griglia(righe);
            Rete rete(l, g, false);
            ASSERT_TRUE(rete.propaga());
            std::vector<Stato> prima{stato(rete)};
            bool tolta = false;
            for (int livello = 0; livello < 6; ++livello) {
                // An open cell whose slots keep another open cell (a slot written whole
                // would also exclude its word from the others in a fresh start).
                std::vector<int> aperte;
                for (int c = 0; c < rete.righe() * rete.colonne(); ++c) {
                    const std::uint32_t m = rete.maschera(c);
                    if (!rete.bianca(c) || std::popcount(m) < 2) continue;
                    bool resta = true;
                    for (const int s : rete.attraverso(c)) {
                        if (s < 0) continue;
                        int vuote = 0;
                        for (const int k : rete.spazi()[static_cast<std::size_t>(s)].caselle)
                            vuote += g.cella(k / g.nColonne, k % g.nColonne) == Schema::vuota;
                        resta = resta && vuote > 1;
                    }
                    if (resta) aperte.push_back(c);
                }
                if (aperte.empty()) break;
                const int c = aperte[std::uniform_int_distribution<std::size_t>(0, aperte.size() - 1)(caso)];
                std::vector<int> lettere;
                for (std::uint32_t m = rete.maschera(c); m; m &= m - 1)
                    lettere.push_back(std::countr_zero(m));
                const int x =
                    lettere[std::uniform_int_distribution<std::size_t>(0, lettere.size() - 1)(caso)];
                rete.sali();
                rete.restringi(c, 1u << x);
                rete.propaga();
                g.scrivi(c / g.nColonne, c % g.nColonne, static_cast<char>('A' + x));
                bool esaurito = false;
                for (int s = 0; s < static_cast<int>(rete.spazi().size()); ++s)
                    esaurito = esaurito || rete.conta(s) == 0;
                // (Once a slot runs out, a cell only set keeps no letter where a written one keeps its own.)
                if (!tolta && !esaurito) {
                    Rete fresca(l, g, false);
                    fresca.propaga();
                    EXPECT_EQ(stato(rete), stato(fresca)) << dove << " level " << livello + 1;
                }
                if (livello % 2 == 1) {
                    // The first candidate of the longest slot, out.
                    int lunga = 0;
                    for (int s = 0; s < static_cast<int>(rete.spazi().size()); ++s)
                        if (rete.spazi()[static_cast<std::size_t>(s)].lunghezza() >
                            rete.spazi()[static_cast<std::size_t>(lunga)].lunghezza())
                            lunga = s;
                    if (rete.conta(lunga) > 0) {
                        const int k = rete.vivi(lunga).front();
                        const std::uint64_t b = rete.candidati(lunga)[k];
                        if (b) {
                            rete.escludi(lunga, k * 64 + std::countr_zero(b));
                            rete.propaga();
                            tolta = true;
                        }
                    }
                }
                prima.push_back(stato(rete));
            }
            while (rete.livello() > 0) {
                prima.pop_back();
                rete.scendi();
                EXPECT_EQ(stato(rete), prima.back()) << dove << " back to level " << rete.livello();
            }
        }
}

} // namespace
} // namespace selvra
