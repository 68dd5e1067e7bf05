// selvra cerca --per-punteggio end to end: every match is ranked before the first 50 are
// printed, and a search that does not rank reads no scores.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::Uscita;

// 60 words of four letters, alphabetical, the best-scored last: a plain search stops at 50
// without reaching it.
class RicercaCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        std::string lista, punti = "# punteggi\n";
        for (int i = 0; i < 59; ++i) {
            std::string w = "B";
            w += static_cast<char>('A' + i / 26);
            w += static_cast<char>('A' + i % 26);
            w += 'A';
            lista += w + "\n";
            punti += w + "\t" + std::to_string(20 + i % 3) + "\n";
        }
        lista += "BZZA\n";
        punti += "BZZA\t99\n";
        cartella.scrivi("base.diz", impacca(lista).codici);
        cartella.scrivi("punteggi.txt", punti);
    }
    // The first line printed and how many.
    static std::pair<std::string, std::size_t> primaEQuante(const std::string& uscita) {
        const std::string out = uscita.substr(0, uscita.find('|'));
        std::size_t n = 0;
        for (const char c : out)
            n += c == '\n';
        return {out.substr(0, out.find('\n')), n};
    }
};

TEST_F(RicercaCli, RanksEveryMatchThenCutsAtFifty) {
    const struct {
        std::string argomenti;
        std::string prima;
        std::size_t quante;
    } casi[] = {
        {"cerca 'B??A'", "BAAA -1", 50},
        {"cerca 'B??A' --per-punteggio", "BZZA -1", 50},
        {"cerca 'B??A' --per-punteggio --estesa", "BZZA -1", 60},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, 0) << c.argomenti;
        EXPECT_EQ(primaEQuante(u.testo), std::make_pair(c.prima, c.quante)) << c.argomenti;
    }
    // Next after the best: the first seen of the best of the rest (22).
    const std::string out = esegui("cerca 'B??A' --per-punteggio").testo;
    EXPECT_EQ(out.substr(0, 16), "BZZA -1\nBACA -1\n");
}

TEST_F(RicercaCli, APlainSearchReadsNoScores) {
    // A scores file with a bad line is told of whenever it is read.
    cartella.scrivi("punteggi.txt", "BZZA\t99\nBAAA\tmolto\n");
    const Uscita semplice = esegui("cerca 'BZ?A'");
    EXPECT_EQ(semplice.testo, "BZZA -1\n|");
    const Uscita ordinata = esegui("cerca 'BZ?A' --per-punteggio");
    EXPECT_EQ(ordinata.testo.substr(0, 9), "BZZA -1\n|");
    EXPECT_NE(ordinata.testo.find("punteggi.txt"), std::string::npos) << ordinata.testo;
}

} // namespace
} // namespace selvra
