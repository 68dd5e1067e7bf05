// selvra definizioni end to end: the clue drafts of every slot of a grid or an ipuz file, from
// Debian's Italian thesaurus and the lemmas and kinds of names of a small dictionary folder.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"

#include <gtest/gtest.h>

#include <sstream>

namespace selvra {
namespace {

using test::svr;
using test::Uscita;

class DefinizioniCli : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella.scrivi("lemmi.txt", "# lemmi\nCASE\tCASA\tplurale\nNOTE\tNOTA\tplurale\n");
        cartella.scrivi("nomi.txt", "ITALIA\tStato\n");
        // CASE, an empty slot, NOTE, ITALIA across; CANI, S?TA, E?EL, OT down.
        lavoro.scrivi("schema.svr", svr({"CASE##", "A#???#", "NOTE##", "ITALIA"}));
        lavoro.scrivi("ora.ipuz",
                      R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 2},
            "puzzle": [[1, 0, 0], ["#", "#", "#"]], "solution": [["O", "R", "A"], ["#", "#", "#"]]})");
        lavoro.scrivi("rotto.svr", "2,4\r\n\"CAS?\"\r\n");
    }
    Uscita esegui(const std::string& argomenti, const std::string& prima = "") const {
        return test::esegui(prima + std::string(SELVRA_CLI) + " definizioni --cartella " +
                                cartella.percorso().string() + " " + argomenti,
                            esiti);
    }
    std::string in(const char* nome) const { return lavoro / nome; }

    // The lines printed on stdout.
    static std::vector<std::string> righe(const Uscita& u) {
        std::vector<std::string> r;
        std::istringstream in(u.testo.substr(0, u.testo.find('|')));
        for (std::string riga; std::getline(in, riga);)
            r.push_back(riga);
        return r;
    }

    test::CartellaTemporanea cartella, lavoro, esiti;
};

TEST_F(DefinizioniCli, OneLinePerSlotAcrossThenDownWithTheDraftsOfItsAnswer) {
    const Uscita u = esegui(in("schema.svr"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    const auto r = righe(u);
    ASSERT_EQ(r.size(), 8u) << u.testo;
    // Across by number, then down by number; the drafts after the colon, joined by "; ".
    const std::vector<std::string> inizi = {"1 Orizzontale CASE: abitazione (plurale); ",
                                            "4 Orizzontale ???:",
                                            "5 Orizzontale NOTE: ",
                                            "7 Orizzontale ITALIA: ",
                                            "1 Verticale CANI:",
                                            "2 Verticale S?TA:",
                                            "3 Verticale E?EL:",
                                            "6 Verticale OT:"};
    for (std::size_t i = 0; i < inizi.size(); ++i)
        EXPECT_EQ(r[i].rfind(inizi[i], 0), 0u) << r[i];
    // A slot with an empty cell has nothing after its colon; a name ends with its kind.
    EXPECT_EQ(r[1], "4 Orizzontale ???:");
    EXPECT_EQ(r[5], "2 Verticale S?TA:");
    EXPECT_EQ(r[6], "3 Verticale E?EL:");
    EXPECT_EQ(r[3].substr(r[3].size() - 6), " Stato") << r[3];
    EXPECT_NE(r[2].find(" (plurale)"), std::string::npos) << r[2];
    EXPECT_EQ(u.testo.substr(u.testo.find('|')), "|");
}

TEST_F(DefinizioniCli, ReadsIpuzFilesAndWarnsOfLinesItSkips) {
    cartella.scrivi("lemmi.txt", "CASE\tCASA\tplurale\nrotta\n");
    const Uscita u = esegui(in("ora.ipuz"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    const auto r = righe(u);
    ASSERT_EQ(r.size(), 1u) << u.testo;
    EXPECT_EQ(r[0].rfind("1 Orizzontale ORA: adesso", 0), 0u) << r[0];
    EXPECT_NE(u.testo.find("|lemmi.txt: 1 righe non valide ignorate\n"), std::string::npos) << u.testo;
}

// A draft from the folder's files reaches the terminal with its control characters escaped,
// the bidirectional ones too (an override would turn the rest of the line around).
TEST_F(DefinizioniCli, ControlCharactersOfADraftAreShownEscaped) {
    cartella.scrivi("nomi.txt", "ITALIA\tSta\xe2\x80\xaeto\xe2\x81\xa7 \xd8\x9c\xc2\x9b\n");
    const Uscita u = esegui(in("schema.svr"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    const auto r = righe(u);
    ASSERT_EQ(r.size(), 8u) << u.testo;
    const std::string atteso = " Sta\\xe2\\x80\\xaeto\\xe2\\x81\\xa7 \\xd8\\x9c\\xc2\\x9b";
    EXPECT_EQ(r[3].rfind("7 Orizzontale ITALIA:", 0), 0u) << r[3];
    EXPECT_EQ(r[3].substr(r[3].size() - atteso.size()), atteso) << r[3];
}

TEST_F(DefinizioniCli, RefusesWhatItCannotReadAndSaysWhenTheThesaurusIsMissing) {
    const struct {
        std::string argomenti;
        int codice;
        const char* messaggio;
    } casi[] = {
        {in("manca.svr"), 2, "non esiste"},
        {in("rotto.svr"), 2, "non contiene uno schema valido"},
        {lavoro.percorso().string(), 2, "cartella"},
        {"", 2, "comando o argomenti non validi"},
        {in("schema.svr") + " " + in("ora.ipuz"), 2, "comando o argomenti non validi"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti << ": " << u.testo;
        EXPECT_NE(u.testo.find(c.messaggio), std::string::npos) << c.argomenti << ": " << u.testo;
        EXPECT_EQ(u.testo.front(), '|') << "nothing on stdout: " << u.testo;
    }
    const Uscita senza = esegui(in("schema.svr"), "SELVRA_MYTHES_DIR=" + cartella.percorso().string() + " ");
    EXPECT_EQ(senza.codice, 3) << senza.testo;
    EXPECT_NE(senza.testo.find("|selvra: Manca il thesaurus italiano"), std::string::npos) << senza.testo;
}

} // namespace
} // namespace selvra
