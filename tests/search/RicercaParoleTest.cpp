// The pattern search on small stores, line by line as the list shows them.
#include "search/RicercaParole.h"
#include "DizionariProva.h"
#include "search/Richiesta.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Righe = std::vector<std::string>;

Righe cerca(const Dizionari& d, const std::string& q, std::size_t max = 0, std::size_t testa = 0,
            bool estesa = false, test::RitmoProva* ritmo = nullptr) {
    test::RitmoProva proprio;
    RicercaParole r{q, max ? max : q.size(), testa, estesa};
    Righe righe;
    r.esegui(d, ritmo ? *ritmo : proprio, [&](std::string l) { righe.push_back(std::move(l)); });
    return righe;
}

TEST(RicercaParole, AcceptsOnlyRequestsWithAnEmptyCellAndALetter) {
    const struct {
        const char* q;
        bool ok;
    } casi[] = {{"CASA", false}, {"????", false}, {"?", false},  {"C", false},  {"", false},
                {"C?", true},    {"?A", true},    {"CA*", true}, {"*AB", true}, {"*?", true}};
    for (const auto& c : casi)
        EXPECT_EQ(richiestaAccettabile(c.q), c.ok) << c.q;
}

TEST(RicercaParole, ListsFittingLinesWithTheirDictionaryNumber) {
    const Dizionari d = test::dizionari({{"ZZZ"}, {"CASA", "CASO", "COSA", "CUSPIDE"}});
    EXPECT_EQ(cerca(d, "C?S?"), (Righe{"CASA -2", "CASO -2", "COSA -2"}));

    const Dizionari principale =
        test::dizionari({{"#NOTA", "'CASA", "AD HOC", "ADZHOC", "BELL!", "CAS@", "ROSS)"}, {"#ABC"}});
    const struct {
        const char* q;
        Righe righe;
    } casi[] = {
        {"BELL?", {"BELL(AE) -1"}},
        {"?ELLA", {"BELLA -1"}},
        {"?ELLO", {}},
        {"ADZHO?", {"AD HOC -1", "ADZHOC -1"}}, // a blank in a line fits any letter
        {"?ASA", {"CASA -1"}},                  // CAS@ does; the comment 'CASA never
        {"?OTA", {}},
        {"#AB?", {}},
        {"CAS?", {"CAS(AEIO) -1"}},
        {"?OSSO", {"ROSSO -1"}},
        {"?OSSI", {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cerca(principale, c.q), c.righe) << c.q;
}

TEST(RicercaParole, FreeEndsBoundTheLengthByTheLongestForm) {
    const Dizionari d =
        test::dizionari({{"ZZZ"}, {"AB", "CA", "CAB", "CANE", "CASSA", "CASSONE", "XAB", "YZAB"}});
    // *AB from four cells with two free head cells: right-aligned, one blank per cell left empty.
    EXPECT_EQ(cerca(d, "*AB", 4, 2), (Righe{" CAB -2", " XAB -2", "YZAB -2"}));
    EXPECT_EQ(cerca(d, "CA*", 5), (Righe{"CAB -2", "CANE -2", "CASSA -2"}));
}

TEST(RicercaParole, NormalSearchStopsAtExactlyFiftyAnyAtItsBound) {
    Righe sessanta;
    for (int i = 0; i < 60; ++i)
        sessanta.push_back("CA" + std::string(1, char('A' + i / 26)) + char('A' + i % 26));
    const Dizionari d = test::dizionari({{"ZZZ"}, sessanta});
    EXPECT_EQ(cerca(d, "CA??").size(), 50u);
    EXPECT_EQ(cerca(d, "CA??", 0, 0, true).size(), 60u);

    // The extended search ends at its bound, in any list, and says so.
    const Dizionari uguali = test::dizionari({{"ZZZ"}, Righe(30, "CASA"), Righe(30, "CASA")});
    test::RitmoProva ritmo;
    RicercaParole r{"CA??", 4, 0, true};
    r.massimeRighe = 40;
    int righe = 0;
    const auto esito = r.esegui(uguali, ritmo, [&](const std::string&) { ++righe; });
    EXPECT_EQ(righe, 40);
    EXPECT_EQ(esito.righe, 40);
    EXPECT_TRUE(esito.troncata);
    r.massimeRighe = 61;
    EXPECT_FALSE(r.esegui(uguali, ritmo, [](const std::string&) {}).troncata);
}

TEST(RicercaParole, StopsADictionaryOnceItsOrderRulesOutAHit) {
    // CAPA after CB is never reached: the known prefix CA is passed there.
    const Dizionari d = test::dizionari({{"ZZZ"}, {"CANA", "CASA", "CB", "CAPA"}});
    EXPECT_EQ(cerca(d, "CA?A"), (Righe{"CANA -2", "CASA -2"}));
    // A request starting with a byte that has no index entry scans from the top.
    EXPECT_TRUE(cerca(d, "c?S?").empty());
    // A final short line, without a line end, is still a word.
    const Dizionari corto = test::dizionari({{"ZZZ"}, {}});
    Dizionari senzaFine = corto;
    senzaFine.testoDiz[2] = "CANE\r\nMA";
    senzaFine.lunDiz[2] = 10;
    EXPECT_EQ(cerca(senzaFine, "M?"), (Righe{"MA -2"}));
    // An unpacked list ends in a lone CR: a line end, never part of the word.
    senzaFine.testoDiz[2] = "CANE\r\nZA\r";
    senzaFine.lunDiz[2] = 9;
    EXPECT_EQ(cerca(senzaFine, "Z?"), (Righe{"ZA -2"}));
    EXPECT_EQ(cerca(senzaFine, "?A"), (Righe{"ZA -2"}));
}

TEST(RicercaParole, SkipsInactiveDictionariesAndStopsWhenAsked) {
    const Dizionari d = test::dizionari({{"CASA"}, {"CASO"}, {"COSA"}});
    test::RitmoProva ritmo;
    ritmo.spenti[2] = true;
    EXPECT_EQ(cerca(d, "C?S?", 0, 0, false, &ritmo), (Righe{"CASA -1", "COSA -3"}));

    Righe molte;
    for (int i = 0; i < 20; ++i)
        molte.push_back("CAS" + std::string(1, char('A' + i)));
    const Dizionari grande = test::dizionari({molte});
    test::RitmoProva interrompi;
    interrompi.fermaDopo = 7; // yields once per line: stops before the eighth
    RicercaParole r{"CAS?", 4, 0, false};
    Righe righe;
    const auto esito = r.esegui(grande, interrompi, [&](std::string l) { righe.push_back(l); });
    EXPECT_TRUE(esito.interrotta);
    EXPECT_EQ(righe.size(), 7u);
}

} // namespace
} // namespace selvra
