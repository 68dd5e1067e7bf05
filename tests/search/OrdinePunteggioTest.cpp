// Result lines in order of score: a line's score is its word's, or its best word's, and the
// ranking covers every line handed over, not only the first ones.
#include "search/OrdinePunteggio.h"

#include "DizionariProva.h"
#include "dictionaries/Punteggi.h"
#include "search/RicercaParole.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

std::vector<std::string> testi(const OrdinePunteggio& o) {
    std::vector<std::string> t;
    for (const auto& r : o.righe())
        t.push_back(r.testo);
    return t;
}

TEST(OrdinePunteggio, BestScoreFirstEqualScoresKeepTheirOrder) {
    Punteggi p;
    p.aggiungiPunteggi("BELLA\t30\nBELLE\t80\nCASA\t90\nCOSA\t40\nRUDE\t40\n");
    const struct {
        const char* riga;
        int punteggio;
    } casi[] = {{"CASA -1", 90},
                {"BELL(AE) -1", 80},
                {"COSA -3", 40},
                {"MAI -1", Punteggi::predefinito},
                {" nessuna parola ", Punteggi::predefinito},
                {"", -1}};
    for (const auto& c : casi)
        EXPECT_EQ(punteggioRiga(c.riga, p), c.punteggio) << c.riga;
    OrdinePunteggio o(p, 10);
    for (const char* r : {"COSA -1", "MAI -1", "BELL(AE) -1", "RUDE -2", "CASA -1"})
        o.aggiungi(r);
    EXPECT_EQ(testi(o), (std::vector<std::string>{"CASA -1", "BELL(AE) -1", "MAI -1", "COSA -1", "RUDE -2"}));
    EXPECT_EQ(o.righe().front().punteggio, 90);
}

TEST(OrdinePunteggio, KeepsTheBestOfEveryLineWhateverComesFirst) {
    Punteggi p;
    p.aggiungiPunteggi("ABACO\t10\nABATE\t20\nALARE\t20\nZUPPA\t95\nZAINO\t70\n");
    const struct {
        std::vector<const char*> righe;
        std::size_t quante;
        std::vector<std::string> attese;
    } casi[] = {
        // The best come last: the first ones kept do not stay for being first.
        {{"ABACO -1", "ABATE -1", "ALARE -1", "ZAINO -1", "ZUPPA -1"}, 2, {"ZUPPA -1", "ZAINO -1"}},
        // Of equal scores the first seen stays when only some fit.
        {{"ABATE -1", "ALARE -1", "ABACO -1"}, 1, {"ABATE -1"}},
        {{"ABACO -1", "ALARE -1", "ABATE -1"}, 2, {"ALARE -1", "ABATE -1"}},
        {{"ZUPPA -1"}, 0, {}},
        {{}, 3, {}},
    };
    for (const auto& c : casi) {
        OrdinePunteggio o(p, c.quante);
        for (const char* r : c.righe)
            o.aggiungi(r);
        EXPECT_EQ(testi(o), c.attese) << c.quante;
        EXPECT_EQ(o.viste(), c.righe.size());
    }
}

// A search of many matches ranked: the best-scored word is alphabetically late, far past the
// first 50 matches the plain search stops at.
TEST(OrdinePunteggio, RanksEveryMatchOfASearchNotItsFirstFifty) {
    std::vector<std::string> lista;
    std::string punti;
    for (int i = 0; i < 80; ++i) {
        std::string w = "A";
        w += static_cast<char>('A' + i / 26);
        w += static_cast<char>('A' + i % 26);
        w += 'A';
        lista.push_back(w);
        punti += w + "\t" + std::to_string(10 + i % 7) + "\n";
    }
    lista.push_back("AZZA");
    punti += "AZZA\t100\n";
    const Dizionari d = test::dizionari({{"ZZZ"}, lista});
    Punteggi p;
    p.aggiungiPunteggi(punti);
    for (const std::size_t quante : {std::size_t{RicercaParole::limiteNormale}, std::size_t{1000}}) {
        test::RitmoProva ritmo;
        OrdinePunteggio o(p, quante);
        // Ranked, the search goes on past 50 lines.
        const RicercaParole r{"A??A", 4, 0, true};
        const auto esito = r.esegui(d, ritmo, [&](std::string riga) { o.aggiungi(std::move(riga)); });
        EXPECT_EQ(esito.righe, 81);
        const auto righe = o.righe();
        ASSERT_EQ(righe.size(), std::min<std::size_t>(quante, 81));
        EXPECT_EQ(righe.front().testo, "AZZA -2");
        EXPECT_EQ(righe.front().punteggio, 100);
        // Next, the best of the rest (16), first seen first.
        EXPECT_EQ(righe[1].testo, "AAGA -2");
        EXPECT_EQ(righe[1].punteggio, 16);
    }
}

} // namespace
} // namespace selvra
