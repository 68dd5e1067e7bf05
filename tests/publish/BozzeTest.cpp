// Clue drafts: which thesaurus texts an entry gets and in what order, the lemmas and kinds of
// names read from the dictionary folder, and the drafts of every slot of a grid. The thesaurus
// is a small fake here; tests/cli/DefinizioniCliTest.cpp runs the real one.
#include "publish/Bozze.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace selvra {
namespace {

using Elenco = std::vector<std::string>;

// A thesaurus of a few words; `ogniAltra` answers every other word with one meaning.
struct TesauroFinto : word::FonteSignificati {
    std::map<std::string, std::vector<word::Significato>> significatiDi;
    std::map<std::string, Elenco> vociConDi;
    std::vector<word::Significato> ogniAltra;

    std::vector<word::Significato> significati(const std::string& parola) const override {
        const auto i = significatiDi.find(parola);
        return i != significatiDi.end() ? i->second : ogniAltra;
    }
    Elenco vociCon(const std::string& parola) const override {
        const auto i = vociConDi.find(parola);
        return i != vociConDi.end() ? i->second : Elenco{};
    }
};

TesauroFinto tesauroDiProva() {
    TesauroFinto t;
    t.significatiDi["CASA"] = {{"casa", "(s.f.)", {"casale", "abitazione", "edificio", "stabile"}},
                               {"casa", "(s.f.)", {"dimora", "nido"}},
                               {"casa", "(s.f. Luogo dove si abita)", {"residenza"}},
                               {"casa", "(s.f. Casata)", {"famiglia"}}};
    t.significatiDi["CANTARE"] = {{"cantare", "(v.)", {"intonare", "cantarellare", "gorgheggiare"}},
                                  {"cantare", "(v. transitivo?)", {"confessare"}}};
    t.vociConDi["DIMORA"] = {"casa", "dimorare", "alloggio"};
    t.vociConDi["CASA"] = {"abitazione", "casato"};
    t.vociConDi["CANTARE"] = {"intonare"};
    return t;
}

TEST(Bozze, OneSynonymOfEachMeaningThenTheGlossesThenTheOthersAtMostSix) {
    const TesauroFinto t = tesauroDiProva();
    const Bozze b(t);
    // "casale" starts as CASA does; "Casata" becomes "casata", which does too.
    EXPECT_EQ(b.di("CASA"),
              (Elenco{"abitazione", "dimora", "residenza", "famiglia", "Luogo dove si abita", "edificio"}));
    // A remark on grammar is no gloss; the head words holding the word come after its synonyms.
    EXPECT_EQ(b.di("CANTARE"), (Elenco{"intonare", "confessare", "gorgheggiare"}));
    EXPECT_EQ(b.di("DIMORA").back(), "alloggio");
}

TEST(Bozze, TakesOnlyWhatIsNeitherTheEntryNorOfItsFamilyNorALongPhrase) {
    const struct {
        const char *parola, *testo;
        bool presa;
    } casi[] = {
        {"CASA", "casa", false},
        {"CASA", "Casa", false},
        {"CASA", "casetta", false},
        {"CASA", "la casetta", false},
        {"CASA", "occasione", true},
        {"ARTE", "cartello", false}, // holds the entry
        {"ORA", "lavoratore", true}, // three letters may be inside another word
        {"ORA", "orario", false},
        {"PERCHE", "perché", false},
        {"AMICO", "amichevole", false},
        {"ABBACINAMENTO", "l'abbacinare", false},
        {"CRISI", "in difficoltà", true},
        {"CRISI", "momento di grande difficoltà e tensione", false},
        {"CRISI", "", false},
    };
    for (const auto& c : casi) {
        TesauroFinto t;
        t.significatiDi[c.parola] = {{"x", "(s.f.)", {c.testo}}};
        EXPECT_EQ(Bozze(t).di(c.parola) == Elenco{c.testo}, c.presa) << c.parola << " " << c.testo;
    }
}

TEST(Bozze, AFormWithoutSynonymsGetsItsLemmasWithTheNote) {
    const TesauroFinto t = tesauroDiProva();
    Bozze b(t);
    EXPECT_EQ(b.aggiungiLemmi("CASE\tCASA\tplurale\nCANTAVO\tCANTARE\timperfetto\nCANTA\tCANTARE\t\n"
                              "DIMORE\tDIMORA\tplurale\nCASA\tCASO\tfemminile\n"),
              0u);
    EXPECT_EQ(b.di("CASE"),
              (Elenco{"abitazione (plurale)", "dimora (plurale)", "residenza (plurale)", "famiglia (plurale)",
                      "Luogo dove si abita (plurale)", "edificio (plurale)"}));
    EXPECT_EQ(b.di("CANTAVO"),
              (Elenco{"intonare (imperfetto)", "confessare (imperfetto)", "gorgheggiare (imperfetto)"}));
    // An unsure form (no note) gets nothing of its lemma; a form with synonyms of its own keeps them.
    EXPECT_EQ(b.di("CANTA"), Elenco{});
    EXPECT_EQ(b.di("CASA").front(), "abitazione");
    EXPECT_EQ(b.di("DIMORE"), (Elenco{"casa (plurale)", "alloggio (plurale)"}));
    EXPECT_EQ(b.lemma("CASE"), (std::pair<std::string, std::string>{"CASA", "plurale"}));
    EXPECT_EQ(b.lemma("ZETA"), (std::pair<std::string, std::string>{}));
}

TEST(Bozze, ANameGetsItsKindAlwaysAndNothingIsMadeUp) {
    TesauroFinto t = tesauroDiProva();
    t.significatiDi["ITALIA"] = {{"Italia", "(s.f.)", {"a", "b", "c", "d", "e", "f", "g"}}};
    Bozze b(t);
    EXPECT_EQ(b.aggiungiNomi("ITALIA\tStato\nROMA\tCittà metropolitana\n"), 0u);
    EXPECT_EQ(b.di("ITALIA"), (Elenco{"a", "b", "c", "d", "e", "Stato"}));
    EXPECT_EQ(b.di("ROMA"), Elenco{"Città metropolitana"});
    EXPECT_EQ(b.tipo("ROMA"), "Città metropolitana");
    for (const char* nulla : {"ZETA", "casa", "CA?A", "", "PERCHÉ", "CASA "})
        EXPECT_EQ(b.di(nulla), Elenco{}) << nulla;
}

TEST(Bozze, ReadsTheFolderSkippingAndCountingLinesThatSayNothing) {
    const TesauroFinto t = tesauroDiProva();
    test::CartellaTemporanea cartella;
    cartella.scrivi("lemmi.txt",
                    "# lemmi\n\nCASE\tCASA\tplurale\ncase\tcasa\tplurale\nCASE\n"
                    "A\tB\tC\tD\nCANTAVO\tCANTARE\timperfetto\r\nBELLE\tBELLO\n"
                    "ABITO\tABITARE\tpresente\nCASE\tCASO\tfemminile plurale\nAMO\tAMARE\t\x01\n");
    cartella.scrivi("nomi.txt",
                    "ITALIA\tStato\nFRANCIA\t\nX\nSPAGNA\tStato\textra\nGENOVA\tCittà metropolitana\r\n");
    std::vector<std::string> avvisi;
    const Bozze b = Bozze::carica(cartella.percorso().string(), t, &avvisi);
    EXPECT_EQ(avvisi,
              (Elenco{"lemmi.txt: 4 righe non valide ignorate", "nomi.txt: 3 righe non valide ignorate"}));
    const std::pair<std::string, std::string> attesi[][2] = {
        {{"CASE", ""}, {"CASO", "femminile plurale"}}, // of two lines of a form, the later
        {{"CANTAVO", ""}, {"CANTARE", "imperfetto"}},  {{"BELLE", ""}, {"BELLO", ""}},
        {{"ABITO", ""}, {"ABITARE", "presente"}},      {{"AMO", ""}, {"", ""}},
    };
    for (const auto& a : attesi)
        EXPECT_EQ(b.lemma(a[0].first), a[1]) << a[0].first;
    EXPECT_EQ(b.tipo("ITALIA"), "Stato");
    EXPECT_EQ(b.tipo("GENOVA"), "Città metropolitana");
    EXPECT_EQ(b.tipo("FRANCIA"), "");

    // No files: no lemmas and no warning; a folder in place of a file: a warning naming it.
    test::CartellaTemporanea vuota;
    avvisi.clear();
    EXPECT_EQ(Bozze::carica(vuota.percorso().string(), t, &avvisi).lemma("CASE").first, "");
    EXPECT_TRUE(avvisi.empty());
    std::filesystem::create_directory(vuota.percorso() / "lemmi.txt");
    EXPECT_EQ(Bozze::carica(vuota.percorso().string(), t, &avvisi).di("CASE"), Elenco{});
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].rfind("lemmi.txt non letto: ", 0), 0u) << avvisi[0];
}

TEST(Bozze, EverySlotOfAGridWithTheDraftsOfItsAnswer) {
    TesauroFinto t = tesauroDiProva();
    t.ogniAltra = {{"x", "(s.m.)", {"qualcosa"}}};
    const Bozze b(t);
    Schema g;
    g.nuovo(2, 4);
    const std::string righe[] = {"CASA", std::string("A") + Schema::nera + "?" + Schema::nera};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            g.scrivi(r, c, righe[r][static_cast<std::size_t>(c)]);
    Cruciverba cw;
    cw.griglia = g;
    const auto voci = b.perCruciverba(cw);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].voce.risposta, "CASA");
    EXPECT_FALSE(voci[0].voce.chiave.verticale);
    EXPECT_EQ(voci[0].bozze.front(), "abitazione");
    EXPECT_EQ(voci[1].voce.risposta, "CA");
    EXPECT_TRUE(voci[1].voce.chiave.verticale);
    EXPECT_EQ(voci[1].bozze, Elenco{"qualcosa"});
    EXPECT_EQ(voci[2].voce.risposta, "S?"); // an empty cell: no drafts, whatever the thesaurus says
    EXPECT_EQ(voci[2].bozze, Elenco{});
}

} // namespace
} // namespace selvra
