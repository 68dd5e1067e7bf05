// The check before sending: each kind of finding on a small grid that shows it, and what it
// leaves alone.
#include "publish/ControlloInvio.h"
#include "SchemaProva.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace selvra {
namespace {

using controllo_invio::Tipo;

struct Definizione {
    Definizioni::Chiave chiave;
    std::string testo;
    bool bozza = false;
};

// The lines of one kind.
std::vector<std::string> righe(const std::vector<controllo_invio::Rilievo>& rilievi, Tipo tipo) {
    std::vector<std::string> v;
    for (const auto& r : rilievi)
        if (r.tipo == tipo) v.push_back(r.testo);
    return v;
}

TEST(ControlloInvio, FindsEachKindWhereItIs) {
    Radici radici;
    radici.aggiungi("CASE\tCASA\n");
    Punteggi punteggi;
    punteggi.imposta("RE", 10);
    FiltroStile stile;
    auto classi = std::make_shared<Classi>();
    classi->aggiungi("BAR\tS\n");
    stile.classi = classi;
    auto coppie = std::make_shared<Coppie>();
    coppie->aggiungi("RE\n");
    stile.coppie = coppie;
    FiltroStile senzaNereVicine;
    senzaNereVicine.stile.nereVicine = false;
    const controllo_invio::Riferimenti tutti{&radici, &punteggi, 20, &stile};

    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::vector<Definizione> definizioni;
        controllo_invio::Riferimenti riferimenti;
        Tipo tipo;
        std::vector<std::string> attese;
    } casi[] = {
        {"missing clues, a blank one too",
         {"RE", "AD"},
         {{{0, 0, false}, "Sovrano"}, {{1, 0, false}, "Anno Domini"}, {{0, 1, true}, " \t"}},
         {},
         Tipo::Mancante,
         {"1 Verticale: manca la definizione", "2 Verticale: manca la definizione"}},
        {"a draft is no clue, and not missing either",
         {"RE", "AD"},
         {{{0, 0, false}, "Sovrano", true}, {{1, 0, false}, "Anno Domini"}},
         {},
         Tipo::Bozza,
         {"1 Orizzontale: la definizione è una bozza non rivista"}},
        {"empty cells",
         {"R?", "AD"},
         {},
         {},
         Tipo::Incompleta,
         {"1 Orizzontale: la risposta ha caselle vuote", "2 Verticale: la risposta ha caselle vuote"}},
        {"the answer, folded, split at an apostrophe or a dash",
         {"CASA#", "#####", "CITTA", "#####", "AMORE"},
         {{{0, 0, false}, "Nell'ex-casa"}, {{2, 0, false}, "La città"}, {{4, 0, false}, "Disamore"}},
         {},
         Tipo::ContieneRisposta,
         {"1 Orizzontale: la definizione contiene la risposta",
          "2 Orizzontale: la definizione contiene la risposta",
          "3 Orizzontale: la definizione contiene DISAMORE, in cui c'è la risposta"}},
        {"a word starting as the answer: five letters, or all of a shorter one",
         {"CAMPANA", "#######", "CASA###", "#######", "RE#####"},
         {{{0, 0, false}, "Suona sul campanile"}, {{2, 0, false}, "Un casale"}, {{4, 0, false}, "Regnante"}},
         {},
         Tipo::ContieneRisposta,
         {"1 Orizzontale: la definizione contiene CAMPANILE, che comincia come la risposta",
          "2 Orizzontale: la definizione contiene CASALE, che comincia come la risposta",
          "3 Orizzontale: la definizione contiene REGNANTE, che comincia come la risposta"}},
        {"no clue gives it away: a short answer inside a word, a draft",
         {"RE#", "###", "CASA"},
         {{{0, 0, false}, "Sovrano, però"}, {{2, 0, false}, "Una casa", true}},
         {},
         Tipo::ContieneRisposta,
         {}},
        {"one lemma twice, one entry twice",
         {"CASA#", "#####", "CASE#", "#####", "CASA#"},
         {},
         tutti,
         Tipo::StessaRadice,
         {"2 Orizzontale: CASE ha la stessa radice di CASA (1 Orizzontale)",
          "3 Orizzontale: CASA è già nello schema (1 Orizzontale)"}},
        {"one entry twice without the lemmas",
         {"RE#", "###", "RE#"},
         {},
         {},
         Tipo::StessaRadice,
         {"2 Orizzontale: RE è già nello schema (1 Orizzontale)"}},
        {"one clue twice, but for case and blanks",
         {"RE#", "###", "RA#"},
         {{{0, 0, false}, "Il  sovrano"}, {{2, 0, false}, "il sovrano "}},
         {},
         Tipo::Ripetuta,
         {"2 Orizzontale: la definizione ripete quella di 1 Orizzontale"}},
        {"under the minimum score",
         {"RE#", "###", "TU#"},
         {},
         tutti,
         Tipo::Punteggio,
         {"1 Orizzontale: RE ha punteggio 10, sotto il minimo 20"}},
        {"the house style's classes and pairs",
         {"BAR", "###", "TU#", "###", "RE#"},
         {},
         tutti,
         Tipo::FuoriStile,
         {"1 Orizzontale: BAR è fuori dallo stile della rivista (straniera)",
          "2 Orizzontale: TU non è fra le coppie ammesse (coppie.txt)"}},
        {"black cells side by side, the style forbidding them",
         {"RE#", "A##"},
         {},
         {nullptr, nullptr, 0, &senzaNereVicine},
         Tipo::NereVicine,
         {"Casella 1,3: nera sopra la nera 2,3", "Casella 2,2: nera accanto alla nera 2,3"}},
        {"black cells side by side, the style allowing them",
         {"RE#", "A##"},
         {},
         tutti,
         Tipo::NereVicine,
         {}},
        {"a white cell in no slot",
         {"RE#", "##A"},
         {},
         {},
         Tipo::NonIncrociata,
         {"Casella 2,3: casella bianca fuori da ogni parola"}},
    };
    for (const auto& c : casi) {
        Cruciverba cv;
        cv.griglia = test::griglia(c.righe);
        for (const auto& d : c.definizioni)
            cv.definizioni.imposta(d.chiave, d.testo, d.bozza);
        EXPECT_EQ(righe(controllo_invio::controlla(cv, c.riferimenti), c.tipo), c.attese) << c.nome;
    }
}

// A finding names the slot or the cell the window moves to.
TEST(ControlloInvio, NamesTheSlotOrTheCell) {
    Cruciverba cv;
    cv.griglia = test::griglia({"RE#", "##A"});
    const auto r = controllo_invio::controlla(cv);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tipo, Tipo::Mancante);
    EXPECT_FALSE(r[0].casella);
    EXPECT_EQ(r[0].chiave, (Definizioni::Chiave{0, 0, false}));
    EXPECT_EQ(r[0].lunghezza, 2);
    EXPECT_EQ(r[1].tipo, Tipo::NonIncrociata);
    EXPECT_TRUE(r[1].casella);
    EXPECT_EQ(r[1].chiave, (Definizioni::Chiave{1, 2, false}));
}

TEST(ControlloInvio, FindingsOfAnotherSourceGoWhereTheirKindIs) {
    using controllo_invio::Tipo;
    auto di = [](Tipo t, const char* testo) {
        controllo_invio::Rilievo r;
        r.tipo = t;
        r.testo = testo;
        return r;
    };
    std::vector<controllo_invio::Rilievo> v{di(Tipo::Mancante, "a"), di(Tipo::Ripetuta, "b"),
                                            di(Tipo::Punteggio, "c")};
    controllo_invio::aggiungi(v, {di(Tipo::GiaUsata, "d"), di(Tipo::GiaUsata, "e")});
    std::vector<std::string> testi;
    for (const auto& r : v)
        testi.push_back(r.testo);
    EXPECT_EQ(testi, (std::vector<std::string>{"a", "b", "d", "e", "c"}));
}

TEST(ControlloInvio, GivesTheShareOfBlackCells) {
    EXPECT_EQ(controllo_invio::quotaNere(test::griglia({"RE#", "##A"})), "Caselle nere: 3 su 6 (50%)");
    EXPECT_EQ(controllo_invio::quotaNere(test::griglia({"RE#", "AD#", "DA#"})), "Caselle nere: 3 su 9 (33%)");
}

} // namespace
} // namespace selvra
