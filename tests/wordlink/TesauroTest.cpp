// The Italian thesaurus looked up by grid words, against Debian's mythes-it.
#include "wordlink/Tesauro.h"
#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace selvra::word {
namespace {

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The meaning of `significati` whose synonyms hold `sinonimo`, or null.
const Significato* conSinonimo(const std::vector<Significato>& significati, const std::string& sinonimo) {
    for (const Significato& s : significati)
        if (contiene(s.sinonimi, sinonimo)) return &s;
    return nullptr;
}

TEST(Tesauro, MeaningsOfTheHeadWordsAGridWordFoldsTo) {
    const Tesauro t;
    ASSERT_EQ(t.errore(), "");
    const struct {
        const char *parola, *voce, *sinonimo, *categoria;
    } casi[] = {
        {"CASA", "casa", "abitazione", "(s.f.)"},
        {"PERCHE", "perché", "affinché", "(cong.)"}, // the accent dropped, the synonym's kept
        {"CANTARE", "cantare", "intonare", "(v.)"},
        {"BELLO", "bello", "grazioso", "(agg.)"},
        {"ABBACCHIO", "abbacchio", "agnello", "(s.m. Cibo a base di agnello)"}, // a gloss after the kind
    };
    for (const auto& c : casi) {
        const auto significati = t.significati(c.parola);
        const Significato* s = conSinonimo(significati, c.sinonimo);
        ASSERT_NE(s, nullptr) << c.parola;
        EXPECT_EQ(s->voce, c.voce) << c.parola;
        EXPECT_EQ(s->categoria, c.categoria) << c.parola;
        EXPECT_NE(s->sinonimi.front(), "") << c.parola;
    }
    EXPECT_GT(t.significati("CASA").size(), 1u);
    // Phrases keep their blanks; words not in the thesaurus, lower case and accented input find nothing.
    EXPECT_NE(conSinonimo(t.significati("PERCHE"), "per quale motivo"), nullptr);
    for (const char* nulla : {"ZQXWV", "casa", "PERCHÉ", "", "CAS A"})
        EXPECT_TRUE(t.significati(nulla).empty()) << nulla;
}

TEST(Tesauro, HeadWordsWhoseSynonymsHoldAWord) {
    const Tesauro t;
    const struct {
        const char *parola, *voce;
    } casi[] = {
        {"ABITAZIONE", "casa"},
        {"DIMORA", "casa"},
        {"INTONARE", "cantare"},
        {"AFFINCHE", "perché"}, // the synonym folded too
    };
    for (const auto& c : casi)
        EXPECT_TRUE(contiene(t.vociCon(c.parola), c.voce)) << c.parola;
    // Each head word once, never the word itself; a word no list holds finds nothing.
    const auto abitazione = t.vociCon("ABITAZIONE");
    EXPECT_EQ(std::count(abitazione.begin(), abitazione.end(), "casa"), 1);
    EXPECT_FALSE(contiene(abitazione, "abitazione"));
    EXPECT_TRUE(t.vociCon("ZQXWV").empty());
    EXPECT_TRUE(t.vociCon("IN CRISI").empty());
}

TEST(Tesauro, ReadsAThesaurusInTheFolderNamedAndRefusesOneItsIndexDoesNotMatch) {
    test::CartellaTemporanea cartella;
    const std::string dati =
        "UTF-8\ncasa|2\n(s.f.)|abitazione|dimora\n(s.f.)|nido\nperché|1\n(cong.)|affinché\n";
    cartella.scrivi("th_it_IT_v2.dat", dati);
    cartella.scrivi("th_it_IT_v2.idx", "UTF-8\n2\ncasa|6\nperché|50\n");
    const test::Ambiente mythes("SELVRA_MYTHES_DIR", cartella.percorso().string());
    EXPECT_EQ(Tesauro::file().indice, cartella / "th_it_IT_v2.idx");
    EXPECT_EQ(Tesauro::file().dati, cartella / "th_it_IT_v2.dat");
    {
        const Tesauro t;
        ASSERT_EQ(t.errore(), "");
        const auto casa = t.significati("CASA");
        ASSERT_EQ(casa.size(), 2u);
        EXPECT_EQ(casa[0].sinonimi, (std::vector<std::string>{"abitazione", "dimora"}));
        EXPECT_EQ(casa[1].categoria, "(s.f.)");
        EXPECT_EQ(t.significati("PERCHE").at(0).sinonimi, std::vector<std::string>{"affinché"});
        EXPECT_EQ(t.vociCon("NIDO"), std::vector<std::string>{"casa"});
    }
    // Each index MyThes would trust and misread is refused whole, and says why.
    for (const char* indice : {
             "UTF-8\n2\ncasa|6\nperché|9999\n", // a position past the end of the data
             "UTF-8\n2\ncasa|7\nperché|50\n",   // not where the entry starts
             "UTF-8\n2\nperché|50\ncasa|6\n",   // out of order
             "UTF-8\n3\ncasa|6\nperché|50\n",   // a count that is not the entries'
             "ISO8859-1\n2\ncasa|6\nperché|50\n",
             "\xff\xfe garbage|x\n|\n||||\n",
             "",
         }) {
        cartella.scrivi("th_it_IT_v2.idx", indice);
        const Tesauro t;
        EXPECT_NE(t.errore().find("non si può usare"), std::string::npos) << indice;
        EXPECT_TRUE(t.significati("CASA").empty()) << indice;
        EXPECT_TRUE(t.vociCon("NIDO").empty()) << indice;
    }
    // Data with fewer meanings than an entry promises.
    cartella.scrivi("th_it_IT_v2.idx", "UTF-8\n2\ncasa|6\nperché|50\n");
    cartella.scrivi("th_it_IT_v2.dat",
                    "UTF-8\ncasa|3\n(s.f.)|abitazione|dimora\n(s.f.)|nido\nperché|1\n(cong.)|affinché\n");
    EXPECT_NE(Tesauro().errore(), "");
}

// A file over its limit is refused before it is read (the files here are sparse: no disk).
TEST(Tesauro, FilesLargerThanAThesaurusAreRefusedUnread) {
    for (const auto& [nome, limite] : {std::pair{"th_it_IT_v2.idx", Tesauro::massimoIndice},
                                       std::pair{"th_it_IT_v2.dat", Tesauro::massimoDati}}) {
        test::CartellaTemporanea cartella;
        cartella.scrivi("th_it_IT_v2.dat", "UTF-8\ncasa|1\n(s.f.)|abitazione\n");
        cartella.scrivi("th_it_IT_v2.idx", "UTF-8\n1\ncasa|6\n");
        std::filesystem::resize_file(cartella / nome, limite + 1);
        const Tesauro t(Tesauro::File{cartella / "th_it_IT_v2.idx", cartella / "th_it_IT_v2.dat"});
        EXPECT_NE(t.errore().find("troppo grande"), std::string::npos) << t.errore();
        EXPECT_NE(t.errore().find(nome), std::string::npos) << t.errore();
        EXPECT_EQ(t.voci(), 0u);
    }
}

TEST(Tesauro, AMissingThesaurusIsEmptyAndSaysWhy) {
    test::CartellaTemporanea vuota;
    const test::Ambiente mythes("SELVRA_MYTHES_DIR", vuota.percorso().string());
    const Tesauro t;
    EXPECT_NE(t.errore().find("Manca il thesaurus italiano"), std::string::npos) << t.errore();
    EXPECT_NE(t.errore().find(vuota / "th_it_IT_v2.idx"), std::string::npos) << t.errore();
    EXPECT_EQ(t.voci(), 0u);
    EXPECT_TRUE(t.significati("CASA").empty());
    EXPECT_TRUE(t.vociCon("ABITAZIONE").empty());
}

} // namespace
} // namespace selvra::word
