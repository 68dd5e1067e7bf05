// The house style in the fill engine's index: each choice leaves out the words of its classes,
// free runs come only from the words kept, and with the list of pairs a two-letter slot takes
// only a listed pair, in the index and in a fill.
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "fill/Lessico.h"
#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"
#include "fill/Spazio.h"

#include <gtest/gtest.h>

#include <memory>

namespace selvra {
namespace {

std::vector<std::string> tutte(const Lessico& l) {
    return l.elenco();
}

std::vector<std::string> libere(const Lessico& l, int n) {
    std::vector<std::string> v;
    const Lessico::Gruppo& g = l.perSpazio(n);
    for (int i = 0; i < g.quante; ++i)
        v.push_back(g.parola(i));
    std::sort(v.begin(), v.end());
    return v;
}

FiltroStile filtro(const Stile& s, std::string_view classi, std::string_view coppie) {
    FiltroStile f;
    f.stile = s;
    auto c = std::make_shared<Classi>();
    c->aggiungi(classi);
    f.classi = std::move(c);
    auto p = std::make_shared<Coppie>();
    p->aggiungi(coppie);
    f.coppie = std::move(p);
    return f;
}

const char* const classi = "# classi\n"
                           "AMOR\tA\n"
                           "CAZZO\tO\n"
                           "LOS\tS\n"
                           "PARLA\tV\n"
                           "TASTANTE\tVR\n";

TEST(StileLessico, EachChoiceLeavesOutTheWordsOfItsClasses) {
    // Two lists: a word's class holds in whichever list it is.
    const Dizionari d =
        test::dizionari({{"AMOR", "CASA", "CAZZO", "PARLA"}, {"LOS", "RE", "TASTANTE", "TR"}});
    auto stile = [](const char* chiave, const char* valore) {
        Stile s;
        EXPECT_EQ(s.imposta(chiave, valore), "");
        s.soloElenco = false; // the pairs apart
        return s;
    };
    using V = std::vector<std::string>;
    const struct {
        Stile stile;
        V parole;
    } casi[] = {
        {stile("verbi", "senza-rare"), V{"RE", "TR", "CASA", "PARLA"}},
        {stile("verbi", "tutte"), V{"RE", "TR", "CASA", "PARLA", "TASTANTE"}},
        {stile("verbi", "essenziali"), V{"RE", "TR", "CASA"}},
        {stile("straniere", "si"), V{"RE", "TR", "LOS", "CASA", "PARLA"}},
        {stile("volgari", "si"), V{"RE", "TR", "CASA", "CAZZO", "PARLA"}},
        {stile("arcaiche", "si"), V{"RE", "TR", "AMOR", "CASA", "PARLA"}},
    };
    for (const auto& c : casi) {
        const FiltroStile f = filtro(c.stile, classi, "RE\n");
        const Lessico l(
            d, [](int) { return true; }, 0, Lessico::massimeLettere, nullptr, 0, &f);
        EXPECT_EQ(tutte(l), c.parole) << c.stile.testo();
    }
    // Without the classes file the style has nothing to go by: every word stays.
    FiltroStile senza;
    senza.stile.verbi = Stile::Verbi::Essenziali;
    const Lessico l(
        d, [](int) { return true; }, 0, Lessico::massimeLettere, nullptr, 0, &senza);
    EXPECT_EQ(tutte(l), (V{"RE", "TR", "LOS", "AMOR", "CASA", "CAZZO", "PARLA", "TASTANTE"}));
}

TEST(StileLessico, FreeRunsComeOnlyFromTheWordsKept) {
    const Dizionari d = test::dizionari({{"LOS", "CASA"}});
    Stile s;
    s.soloElenco = false;
    const FiltroStile f = filtro(s, classi, "");
    const Lessico l(
        d, [](int) { return true; }, 2, Lessico::massimeLettere, nullptr, 0, &f);
    EXPECT_EQ(libere(l, 2), (std::vector<std::string>{"AS", "CA", "SA"})); // no LO, no OS
}

TEST(StileLessico, WithTheListATwoLetterSlotTakesOnlyAListedPair) {
    const Dizionari d = test::dizionari({{"RE", "TR", "ZO", "CASA", "TORO"}});
    const char* const coppie = "# coppie\nRE\tnota\nTO\tTorino\nXY\tnessuna parola la ha\n";
    using V = std::vector<std::string>;
    const struct {
        int sigle;
        bool soloElenco;
        V due;
    } casi[] = {
        // Free runs: the adjacent pairs of the words, listed ones only with the list.
        {2, true, V{"RE", "TO"}},
        {2, false, V{"AS", "CA", "OR", "RE", "RO", "SA", "TO", "TR", "ZO"}},
        // No free runs: the words of two letters, listed ones only with the list.
        {0, true, V{"RE"}},
        {0, false, V{"RE", "TR", "ZO"}},
    };
    for (const auto& c : casi) {
        Stile s;
        s.soloElenco = c.soloElenco;
        const FiltroStile f = filtro(s, "", coppie);
        const Lessico l(
            d, [](int) { return true; }, c.sigle, Lessico::massimeLettere, nullptr, 0, &f);
        EXPECT_EQ(libere(l, 2), c.due) << "sigle " << c.sigle << " elenco " << c.soloElenco;
        // Longer slots are as they were.
        EXPECT_EQ(l.elenco(4), (V{"CASA", "TORO"}));
    }
    // Without the pairs file a two-letter slot takes what it takes with every pair.
    FiltroStile senza;
    const Lessico l(
        d, [](int) { return true; }, 0, Lessico::massimeLettere, nullptr, 0, &senza);
    EXPECT_EQ(libere(l, 2), (V{"RE", "TR", "ZO"}));
}

TEST(StileLessico, FillsPlaceOnlyWhatTheStyleTakes) {
    // A column of two letters under TORO and CASA: T? takes TR or TO without the list; with it
    // only TO, the one pair of both.
    const Dizionari d = test::dizionari({{"CASA", "LOS", "TORO", "TOS", "TR"}});
    const Schema g = test::griglia({"????", "?###"});
    Stile s;
    const FiltroStile f = filtro(s, classi, "TO\n");
    for (const int sigle : {0, 2}) {
        const Lessico l(
            d, [](int) { return true; }, sigle, Lessico::massimeLettere, nullptr, 0, &f);
        for (std::uint64_t seme = 0; seme < 6; ++seme) {
            Riempitore::Opzioni o;
            o.seme = seme;
            const auto r = Riempitore::riempi(l, g, o);
            if (sigle == 0) { // TO is no word of the lists
                EXPECT_EQ(r.esito, Riempitore::Esito::Impossibile);
                continue;
            }
            ASSERT_EQ(r.esito, Riempitore::Esito::Riempito) << seme;
            EXPECT_EQ(r.griglia.schema[0], "TORO");
            EXPECT_EQ(r.griglia.schema[1].substr(0, 1), "O");
        }
    }
    // A three-letter slot: LOS is foreign, TOS is not.
    const Schema tre = test::griglia({"???"});
    const Lessico l(
        d, [](int) { return true; }, 0, Lessico::massimeLettere, nullptr, 0, &f);
    for (std::uint64_t seme = 0; seme < 6; ++seme) {
        Riempitore::Opzioni o;
        o.seme = seme;
        const auto r = Riempitore::riempi(l, tre, o);
        ASSERT_EQ(r.esito, Riempitore::Esito::Riempito);
        EXPECT_EQ(r.griglia.schema[0], "TOS");
    }
    // The free grid too: its two-letter slots take the listed pairs only.
    SchemaLibero::Opzioni libero;
    libero.nere = 0.5;
    libero.tempo = std::chrono::milliseconds(300);
    const Lessico l2(
        d, [](int) { return true; }, 2, Lessico::massimeLettere, nullptr, 0, &f);
    const auto composto = SchemaLibero::componi(l2, test::griglia({"???", "???"}), libero);
    ASSERT_EQ(composto.esito, Riempitore::Esito::Riempito);
    for (const Spazio& sp : Spazio::di(composto.griglia)) {
        if (sp.lunghezza() != 2) continue;
        std::string w;
        for (const int k : sp.caselle)
            w += composto.griglia.cella(k / composto.griglia.nColonne, k % composto.griglia.nColonne);
        EXPECT_EQ(w, "TO") << composto.griglia.schema[0] << '/' << composto.griglia.schema[1];
    }
}

TEST(StileLessico, TheFallbackLetsInTheRareVerbFormsAloneAndNamesThem) {
    const Dizionari d = test::dizionari({{"AMOR", "CASA", "CAZZO", "LOS", "TASTANTE"}});
    const FiltroStile f = filtro(Stile{}, classi, "");
    const FiltroStile largo = f.perRipiego();
    const auto tutti = [](int) { return true; };
    // The fallback's index holds the rare verb form at the least score; the foreign, vulgar
    // and archaic words stay out of it.
    const Lessico l(d, tutti, 0, Lessico::massimeLettere, nullptr, 0, &largo);
    EXPECT_EQ(l.elenco(), (std::vector<std::string>{"CASA", "TASTANTE"}));
    EXPECT_EQ(l.punteggio("TASTANTE"), 1);
    EXPECT_EQ(l.punteggio("CASA"), Punteggi::predefinito);

    const Lessico stretto(d, tutti, 0, Lessico::massimeLettere, nullptr, 0, &f);
    auto riempi = [&](const Schema& g, bool fuori) {
        Riempitore::Opzioni o;
        o.qualita = 20;
        o.ripiego = true;
        if (fuori)
            o.fuoriStile = [&] {
                return std::make_shared<const Lessico>(d, tutti, 0, Lessico::massimeLettere, nullptr, 0,
                                                       &largo);
            };
        return Riempitore::riempi(stretto, g, o);
    };
    // Only the rare form fits: the fill takes it only from the fallback's index, and says so.
    const Schema otto = test::griglia({"????????"});
    EXPECT_EQ(riempi(otto, false).esito, Riempitore::Esito::Impossibile);
    const auto r = riempi(otto, true);
    ASSERT_EQ(r.esito, Riempitore::Esito::Riempito);
    EXPECT_EQ(r.griglia.schema[0], "TASTANTE");
    EXPECT_TRUE(r.ripiego);
    EXPECT_EQ(r.fuoriStile, std::vector<std::string>{"TASTANTE"});
    // A vulgar word never comes in, and a fill the style allows names nothing.
    EXPECT_EQ(riempi(test::griglia({"?????"}), true).esito, Riempitore::Esito::Impossibile);
    const auto casa = riempi(test::griglia({"????"}), true);
    ASSERT_EQ(casa.esito, Riempitore::Esito::Riempito);
    EXPECT_TRUE(casa.fuoriStile.empty());
}

} // namespace
} // namespace selvra
