// The board the free grid's searches share: the best grid is kept by the order of merit
// whatever the order of the offers, and the failures of every search add up.
#include "fill/LavagnaLibera.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace selvra::schema_libero {
namespace {

TEST(LavagnaLibera, KeepsTheBestGridByTheOrderOfMerit) {
    struct Offerta {
        int nere;
        double media;
        int qualita;
        bool presa;
    };
    const struct {
        const char* nome;
        std::vector<Offerta> offerte;
        int nere; // of the grid kept
    } casi[] = {
        {"fewer black cells", {{30, 40, 30, true}, {28, 35, 30, true}, {29, 60, 30, false}}, 28},
        {"as many, better words", {{30, 40, 30, true}, {30, 45, 30, true}, {30, 44, 30, false}}, 30},
        {"a higher least score first", {{26, 40, 0, true}, {30, 40, 30, true}, {27, 50, 0, false}}, 30},
        {"the same grid again", {{30, 40, 30, true}, {30, 40, 30, false}}, 30},
    };
    for (const auto& caso : casi) {
        Lavagna l(4);
        long versione = 0;
        for (const Offerta& o : caso.offerte) {
            Schema g;
            g.nuovo(1, 1);
            g.scrivi(0, 0, static_cast<char>('A' + o.nere % 26));
            EXPECT_EQ(l.offri(g, o.nere, o.media, o.qualita), o.presa) << caso.nome << " " << o.nere;
            versione += o.presa;
            EXPECT_EQ(l.versione(), versione) << caso.nome;
        }
        EXPECT_EQ(l.migliore().nere, caso.nere) << caso.nome;
        EXPECT_EQ(l.migliore().griglia.cella(0, 0), static_cast<char>('A' + caso.nere % 26)) << caso.nome;
    }
}

TEST(LavagnaLibera, TheFailuresOfEverySearchAddUp) {
    Lavagna l(3);
    std::vector<std::thread> ricerche;
    for (int i = 0; i < 4; ++i)
        ricerche.emplace_back([&l] {
            for (int k = 0; k < 1000; ++k)
                l.fallita(1);
        });
    for (std::thread& t : ricerche)
        t.join();
    EXPECT_EQ(l.fallite(0), 0);
    EXPECT_EQ(l.fallite(1), 4000);
    EXPECT_EQ(l.fallite(2), 0);
}

} // namespace
} // namespace selvra::schema_libero
