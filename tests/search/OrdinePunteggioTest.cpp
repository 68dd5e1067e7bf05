// Result lines in order of score: a line's score is its word's, or its best word's.
#include "search/OrdinePunteggio.h"

#include "dictionaries/Punteggi.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

TEST(OrdinePunteggio, BestScoreFirstEqualScoresKeepTheirOrder) {
    Punteggi p;
    p.aggiungiPunteggi("BELLA\t30\nBELLE\t80\nCASA\t90\nCOSA\t40\nRUDE\t40\n");
    const struct {
        const char* riga;
        int punteggio;
    } casi[] = {{"CASA -1", 90}, {"BELL(AE) -1", 80}, {"COSA -3", 40}, {"MAI -1", Punteggi::predefinito},
                {" nessuna parola ", Punteggi::predefinito}, {"", -1}};
    for (const auto& c : casi)
        EXPECT_EQ(punteggioRiga(c.riga, p), c.punteggio) << c.riga;
    std::vector<std::string> righe{"COSA -1", "MAI -1", "BELL(AE) -1", "RUDE -2", "CASA -1"};
    ordinaPerPunteggio(righe, p);
    EXPECT_EQ(righe, (std::vector<std::string>{"CASA -1", "BELL(AE) -1", "MAI -1", "COSA -1", "RUDE -2"}));
}

} // namespace
} // namespace selvra
