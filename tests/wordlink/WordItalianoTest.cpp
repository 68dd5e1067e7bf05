// The word-processor layer against Debian's Italian dictionary and thesaurus.
#include "CartellaTemporanea.h"
#include "wordlink/ElaboratoreTesti.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace selvra::word {
namespace {

// Compares whole strings exactly, so the expected words have to be given in the capitals the
// thesaurus layer returns.
bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(WordItaliano, SynonymsOfKnownAndUnknownWords) {
    auto globale = fabbricaItaliana()->creaGlobale();
    const InfoSinonimi bello = globale->SynonymInfo("bello", 1040);
    EXPECT_GT(bello.MeaningCount, 1);
    EXPECT_TRUE(contiene(bello.SynonymList(1), "AMENO"));
    EXPECT_TRUE(bello.AntonymList().empty()); // the Italian thesaurus has none
    // A meaning index far beyond MeaningCount gives an empty list and no exception.
    EXPECT_TRUE(bello.SynonymList(99).empty());
    // As typed: upper case and a trailing blank find the same entry.
    EXPECT_EQ(globale->SynonymInfo("BELLO ", 1040).MeaningCount, bello.MeaningCount);
    // An unknown word is no error either: the lookup returns a result with zero meanings.
    EXPECT_EQ(globale->SynonymInfo("zqxwv", 1040).MeaningCount, 0);
    // Multi-word synonyms keep their blanks.
    const InfoSinonimi altrimenti = globale->SynonymInfo("altrimenti", 1040);
    bool conBlank = false;
    // Meanings are numbered from 1, so the loop runs up to and including MeaningCount.
    for (int m = 1; m <= altrimenti.MeaningCount; ++m)
        for (const auto& s : altrimenti.SynonymList(m))
            conBlank = conBlank || s.find(' ') != std::string::npos;
    EXPECT_TRUE(conBlank);
}

TEST(WordItaliano, SpellingVerdictAndSuggestions) {
    auto globale = fabbricaItaliana()->creaGlobale();
    EXPECT_EQ(globale->GetSpellingSuggestions("casa", false, 1040).SpellingErrorType, 0);
    EXPECT_EQ(globale->GetSpellingSuggestions("perché", false, 1040).SpellingErrorType, 0);
    // Only the capitals wrong: an error type other than 1, and no suggestions.
    for (const char* nome : {"roma", "italia", "milano"}) {
        const Suggerimenti s = globale->GetSpellingSuggestions(nome, false, 1040);
        EXPECT_EQ(s.SpellingErrorType, 2) << nome;
        EXPECT_EQ(s.Count(), 0) << nome;
    }
    // A real misspelling stays type 1 even where the right word needs a capital, unlike "roma"
    // above, which is type 2.
    EXPECT_EQ(globale->GetSpellingSuggestions("rooma", false, 1040).SpellingErrorType, 1);
    const Suggerimenti sbagliata = globale->GetSpellingSuggestions("caasa", false, 1040);
    EXPECT_EQ(sbagliata.SpellingErrorType, 1);
    // ASSERT stops the test here, since searching an empty list below would only add a second,
    // less telling failure.
    ASSERT_GT(sbagliata.Count(), 0);
    bool casa = false;
    // Suggestions come back in capitals although the word was typed in small letters, hence
    // "CASA".
    for (const auto& v : sbagliata.voci)
        casa = casa || v.Name == "CASA";
    EXPECT_TRUE(casa);
}

TEST(WordItaliano, CapitalsWithoutAccents) {
    EXPECT_EQ(inMaiuscolo("perché"), "PERCHE");
    EXPECT_EQ(inMaiuscolo("città"), "CITTA");
    EXPECT_EQ(inMaiuscolo("in caso contrario"), "IN CASO CONTRARIO");
    EXPECT_EQ(inMaiuscolo("l'acqua"), "L'ACQUA");
}

TEST(WordItaliano, StartingSavesTheScratchDocumentAndNeedsTheData) {
    test::CartellaTemporanea cartella;
    auto app = fabbricaItaliana()->creaApplicazione();
    app->setVisible(false);
    app->DocumentsAdd();
    app->SaveAs(1, cartella / "~cruci.doc");
    EXPECT_TRUE(cartella.esiste("~cruci.doc"));
    // Close expects the path given to SaveAs. Another path throws, and the call with the right
    // path must still go through afterwards.
    EXPECT_THROW(app->Close(cartella / "altro.doc", 0), ErroreAutomazione);
    app->Close(cartella / "~cruci.doc", 0);
    app->Quit();
    // Quitting leaves the saved document on disk.
    EXPECT_TRUE(cartella.esiste("~cruci.doc"));

    test::CartellaTemporanea vuota;
    // With the dictionary directory pointing at an empty folder, the application object fails on
    // creation, while the global object is created and fails only at its first lookup.
    test::Ambiente senzaDati("SELVRA_HUNSPELL_DIR", vuota.percorso().string());
    EXPECT_THROW(fabbricaItaliana()->creaApplicazione(), ErroreAutomazione);
    auto globale = fabbricaItaliana()->creaGlobale();
    EXPECT_THROW(globale->SynonymInfo("bello", 1040), ErroreAutomazione);
}

} // namespace
} // namespace selvra::word
