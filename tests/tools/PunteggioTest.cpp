// The score of a word from what the sources say about it.
#include "Punteggio.h"

#include <gtest/gtest.h>

namespace selvra::vocabolario {
namespace {

Indizi comune(bool elenco, bool voce, bool forma, Modo modo = Modo::Voce) {
    Indizi i;
    i.elenco = elenco, i.voce = voce, i.forma = forma, i.modo = modo;
    return i;
}

TEST(Punteggio, FallsInTheBandItsEvidenceEarns) {
    Indizi casa = comune(true, true, true);
    casa.tesauro = true, casa.corpus = 221;
    Indizi roma = comune(true, true, false);
    roma.nome = true, roma.corpus = 63;
    Indizi tevere = roma;
    tevere.corpus = 1;
    Indizi svi = comune(true, false, true, Modo::VerboComune);
    svi.tesauroLemma = true;
    Indizi mangiavano = comune(false, false, true, Modo::VerboComune);
    mangiavano.tesauroLemma = true, mangiavano.corpusLemma = 116;
    Indizi canteranno = mangiavano;
    canteranno.modo = Modo::VerboRaro;
    Indizi intartarissero = comune(false, false, true, Modo::VerboRaro);
    Indizi nivia = comune(false, true, false);
    nivia.nome = true;
    Indizi rea = comune(true, false, true, Modo::Nominale);
    rea.breve = true;
    const struct {
        const char* parola;
        Indizi indizi;
        int minimo, massimo;
    } casi[] = {
        {"CASA", casa, 80, 100},
        {"ROMA", roma, 80, 100},
        {"TEVERE", tevere, 60, 79},
        {"a word in both lists and nothing else", comune(true, true, false), 30, 49},
        {"MANGIAVANO", mangiavano, 30, 49},
        {"CANTERANNO", canteranno, 10, 29},
        {"SVI", svi, 10, 29},
        {"ZIC", comune(true, false, false), 1, 9},
        {"ONISSI", comune(false, true, false), 1, 9},
        {"NIVIA", nivia, 1, 9},
        {"INTARTARISSERO", intartarissero, 1, 9},
        {"REA", rea, 60, 79},
    };
    for (const auto& c : casi) {
        const int p = punteggio(c.indizi);
        EXPECT_GE(p, c.minimo) << c.parola;
        EXPECT_LE(p, c.massimo) << c.parola;
    }
}

TEST(Punteggio, MoreEvidenceNeverLowersTheScore) {
    Indizi i = comune(false, false, true, Modo::VerboRaro);
    int prima = punteggio(i);
    const auto cresce = [&](auto cambia) {
        cambia(i);
        const int ora = punteggio(i);
        EXPECT_GE(ora, prima);
        prima = ora;
    };
    cresce([](Indizi& x) { x.modo = Modo::VerboComune; });
    cresce([](Indizi& x) { x.tesauroLemma = true; });
    cresce([](Indizi& x) { x.corpusLemma = 1000; });
    cresce([](Indizi& x) { x.elenco = true; });
    cresce([](Indizi& x) { x.voce = true; });
    cresce([](Indizi& x) { x.tesauro = true; });
    cresce([](Indizi& x) { x.corpus = 1; });
    cresce([](Indizi& x) { x.corpus = 1000000; });
    EXPECT_EQ(prima, 100);
}

} // namespace
} // namespace selvra::vocabolario
