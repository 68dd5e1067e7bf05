// The score of a word from what the sources say about it.
#include "Punteggio.h"

#include <gtest/gtest.h>

#include <functional>

namespace selvra::vocabolario {
namespace {

Indizi comune(bool elenco, bool voce, bool forma, Modo modo = Modo::Voce) {
    Indizi i;
    i.elenco = elenco, i.voce = voce, i.forma = forma, i.modo = modo;
    return i;
}

Indizi con(Indizi i, const std::function<void(Indizi&)>& cambia) {
    cambia(i);
    return i;
}

struct Caso {
    const char* parola;
    Indizi indizi;
    int minimo, massimo;
};

void verifica(const std::vector<Caso>& casi) {
    for (const auto& c : casi) {
        const int p = punteggio(c.indizi, c.parola);
        EXPECT_GE(p, c.minimo) << c.parola;
        EXPECT_LE(p, c.massimo) << c.parola;
    }
}

TEST(Punteggio, FallsInTheBandItsEvidenceEarns) {
    const Indizi rea = con(comune(true, false, true, Modo::Nominale), [](Indizi& x) { x.breve = true; });
    verifica({
        {"CASA",
         con(comune(true, true, true), [](Indizi& x) { x.tesauro = true, x.corpus = 221, x.zipf = 5.9; }), 80,
         100},
        {"ROMA",
         con(comune(true, true, false), [](Indizi& x) { x.nome = true, x.corpus = 63, x.zipf = 5.6; }), 80,
         100},
        {"TEVERE", con(comune(true, true, false), [](Indizi& x) { x.nome = true, x.zipf = 3.6; }), 80, 100},
        // Both lists and nothing else: text never uses it.
        {"ARDIGLIONE", comune(true, true, false), 30, 49},
        {"MANGIAVANO", con(comune(false, false, true, Modo::VerboComune), [](Indizi& x) { x.zipf = 3.2; }),
         60, 79},
        {"CANTERANNO", con(comune(false, false, true, Modo::VerboRaro), [](Indizi& x) { x.zipf = 2.45; }), 40,
         59},
        {"SVI",
         con(comune(true, false, true, Modo::Nominale),
             [](Indizi& x) { x.tesauroLemma = true, x.zipf = 2.07; }),
         10, 29},
        {"ZIC", con(comune(true, false, false), [](Indizi& x) { x.zipf = 1.78; }), 1, 9},
        {"ONISSI", comune(false, true, true), 1, 9},
        {"NIVIA", con(comune(false, true, false), [](Indizi& x) { x.nome = true; }), 1, 9},
        {"INTARTARISSERO", comune(false, false, true, Modo::VerboRaro), 1, 9},
        {"REA", rea, 60, 79},
        {"REA", con(rea, [](Indizi& x) { x.tesauro = true, x.zipf = 3.5; }), 80, 100},
    });
}

// What an editor grading fills asked for: ordinary Italian words well above the fills' default
// minimum, foreign, vulgar and unknown words under it, with the evidence the shipped sources
// give each.
TEST(Punteggio, ItalianTextDecidesHowGoodAndTheLexiconsWhetherItalian) {
    const auto voce = [](double zipf, bool flette, bool straniere = false, double italianita = 5) {
        return con(comune(false, true, true), [=](Indizi& x) {
            x.zipf = zipf, x.flette = flette, x.straniere = straniere, x.italianita = italianita;
        });
    };
    verifica({
        {"CASTAGNA",
         con(comune(true, false, true, Modo::Nominale),
             [](Indizi& x) { x.tesauro = true, x.straniere = true, x.italianita = 2.3, x.zipf = 3.25; }),
         60, 100},
        {"ASCIA",
         con(comune(true, false, true, Modo::VerboComune),
             [](Indizi& x) { x.tesauro = true, x.straniere = true, x.italianita = 7.6, x.zipf = 3.43; }),
         60, 100},
        {"CESTINI",
         con(comune(true, false, true, Modo::VerboComune),
             [](Indizi& x) { x.tesauroLemma = true, x.zipf = 3.04; }),
         60, 100},
        {"MINISTERI",
         con(comune(true, false, true, Modo::Nominale),
             [](Indizi& x) { x.tesauroLemma = true, x.zipf = 3.78; }),
         60, 100},
        {"PELLICANO", voce(2.64, true), 60, 100},
        {"IONIO", voce(2.98, true), 60, 100},
        {"TORERO", voce(2.59, true, true, 9.1), 60, 100},
        {"RADAR", voce(3.79, false, true, 2.4), 60, 100},
        {"CANE",
         con(comune(true, true, true),
             [](Indizi& x) { x.flette = true, x.straniere = true, x.italianita = -0.9, x.zipf = 4.92; }),
         60, 100},
        {"APE",
         con(comune(true, true, true),
             [](Indizi& x) { x.flette = true, x.straniere = true, x.italianita = -1.1, x.zipf = 3.69; }),
         60, 100},
        {"BIRRA",
         con(comune(true, false, true, Modo::Nominale), [](Indizi& x) { x.corpus = 26, x.zipf = 4.56; }), 60,
         100},
        {"UNIX",
         con(comune(true, true, true), [](Indizi& x) { x.corpus = 237, x.italianita = 1.4, x.zipf = 3.17; }),
         1, 30},
        {"RELEASE", con(voce(3.49, false, true, -5.6), [](Indizi& x) { x.corpus = 54; }), 1, 30},
        {"LOS",
         con(comune(false, true, false),
             [](Indizi& x) { x.nome = true, x.straniere = true, x.italianita = -4.9, x.zipf = 4.49; }),
         1, 30},
        {"SIE",
         con(comune(false, false, true, Modo::Nominale),
             [](Indizi& x) { x.tesauroLemma = true, x.straniere = true, x.italianita = 1.7, x.zipf = 3.15; }),
         1, 30},
        {"GEV",
         con(comune(false, true, false),
             [](Indizi& x) { x.nome = true, x.italianita = -4.6, x.zipf = 2.12; }),
         1, 30},
        {"MINISTER", voce(2.8, false, true, -4.6), 1, 30},
        {"DOPING", voce(3.45, false, true, -6.2), 1, 30},
        {"ONISSI", voce(0, true), 1, 30},
        {"TROIAIO",
         con(comune(true, true, true), [](Indizi& x) { x.flette = true, x.volgare = true, x.zipf = 2.0; }), 1,
         30},
    });
}

TEST(Punteggio, ForeignWordsAreTheOnesNoInflectionOrThesaurusVouchesFor) {
    const auto straniera_ = [](std::string_view parola, const std::function<void(Indizi&)>& cambia) {
        return straniera(con(comune(false, true, true), cambia), parola);
    };
    const auto inglese = [](Indizi& x) { x.straniere = true, x.italianita = -5; };
    const struct {
        const char* parola;
        std::function<void(Indizi&)> cambia;
        bool attesa;
    } casi[] = {
        {"UNIX", [](Indizi&) {}, true},                           // ends as no Italian word does
        {"AD", [](Indizi& x) { x.elenco = true; }, false},        // both lexicons, Italian letters
        {"UNIX", [](Indizi& x) { x.elenco = true; }, true},       // both, but with an X
        {"RELEASE", inglese, true},                               // an English list, English spelling
        {"RELEASE", [](Indizi& x) { x.italianita = -5; }, false}, // in no foreign list
        {"RADAR", [](Indizi& x) { x.straniere = true, x.italianita = 2.4; }, false}, // Italian spelling
        {"CONCLAVE", [&](Indizi& x) { inglese(x), x.flette = true; }, false},        // inflects
        {"NARRATIVE", [&](Indizi& x) { inglese(x), x.voce = false, x.modo = Modo::Nominale; }, false},
        {"CANE", [&](Indizi& x) { inglese(x), x.elenco = true; }, false},           // both lexicons
        {"FILM", [&](Indizi& x) { inglese(x), x.tesauro = true; }, false},          // the thesaurus
        {"WEEKEND", [&](Indizi& x) { inglese(x), x.zipf = 4.6; }, false},           // established
        {"LOS", [&](Indizi& x) { inglese(x), x.nome = true, x.zipf = 4.5; }, true}, // no name is established
        {"DANTE", [&](Indizi& x) { inglese(x), x.nome = true, x.elenco = true; }, false}, // witalian's names
        {"ONU", [](Indizi& x) { x.breve = true; }, false},
        {"SIE",
         [](Indizi& x) { x.voce = false, x.modo = Modo::Nominale, x.straniere = true, x.italianita = 1.7; },
         true},
        {"ORI",
         [](Indizi& x) { x.voce = false, x.modo = Modo::Nominale, x.straniere = true, x.italianita = 3; },
         false},
        {"SIE", [](Indizi& x) { x.voce = false, x.modo = Modo::Nominale, x.italianita = 1.7; }, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(straniera_(c.parola, c.cambia), c.attesa) << c.parola;
}

TEST(Punteggio, MoreEvidenceNeverLowersTheScore) {
    Indizi i = comune(false, false, true, Modo::VerboRaro);
    int prima = punteggio(i, "CASA");
    const auto cresce = [&](auto cambia) {
        cambia(i);
        const int ora = punteggio(i, "CASA");
        EXPECT_GE(ora, prima);
        prima = ora;
    };
    cresce([](Indizi& x) { x.modo = Modo::VerboComune; });
    cresce([](Indizi& x) { x.tesauroLemma = true; });
    cresce([](Indizi& x) { x.zipf = 2.1; });
    cresce([](Indizi& x) { x.zipf = 2.6; });
    cresce([](Indizi& x) { x.elenco = true; });
    cresce([](Indizi& x) { x.voce = true; });
    cresce([](Indizi& x) { x.tesauro = true; });
    cresce([](Indizi& x) { x.corpus = 1; });
    cresce([](Indizi& x) { x.corpus = 1000000; });
    cresce([](Indizi& x) { x.zipf = 7; });
    EXPECT_EQ(prima, 100);
    // The frequency alone, on the weakest lexical evidence: never a step down.
    Indizi solo = comune(false, true, true);
    for (double z = 0; z < 8; z += 0.05) {
        solo.zipf = z;
        const int a = punteggio(solo, "PELLICANO");
        solo.zipf = z + 0.05;
        EXPECT_GE(punteggio(solo, "PELLICANO"), a) << z;
    }
}

} // namespace
} // namespace selvra::vocabolario
