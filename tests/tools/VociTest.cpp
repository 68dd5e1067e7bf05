// The lemmas, classes and two-letter entries the builder gives the fill: the rules on small
// cases, then the shipped files on the words an editor strikes.
#include "Classi.h"
#include "Coppie.h"
#include "Radici.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace selvra::vocabolario {
namespace {

TEST(Classi, ReadEachVerbFormByTenseAndPerson) {
    const struct {
        const char *lemma, *forma;
        bool raro;
        Lettura attesa;
    } casi[] = {
        {"AMARE", "AMARE", false, Lettura::Base},
        {"AMARE", "AMATO", false, Lettura::Base},
        {"AMARE", "AMIAMO", false, Lettura::Base},
        {"AMARE", "AMANDO", false, Lettura::Verbale},
        {"AMARE", "AMAVA", false, Lettura::Verbale},
        {"AMARE", "AMAVATE", false, Lettura::Rara},
        {"AMARE", "AMARONO", false, Lettura::Verbale},
        {"AMARE", "AMAI", false, Lettura::Rara},
        {"INTERSECARE", "INTERSECAMMO", false, Lettura::Rara},
        {"AMARE", "AMERANNO", false, Lettura::Verbale},
        {"AMARE", "AMERETE", false, Lettura::Rara},
        {"AMARE", "AMEREBBE", false, Lettura::Verbale},
        {"AMARE", "AMEREBBERO", false, Lettura::Rara},
        {"AMARE", "AMASSE", false, Lettura::Verbale},
        {"DELIRARE", "DELIRASSERO", false, Lettura::Rara},
        {"ESILIARE", "ESILIASSERO", false, Lettura::Rara},
        {"TEMERE", "TEMETTE", false, Lettura::Verbale},
        {"TEMERE", "TEMESTI", false, Lettura::Rara},
        {"ANDARE", "ANDRAI", false, Lettura::Verbale}, // the future that drops the A
        {"ANDARE", "ANDRETE", false, Lettura::Rara},
        {"ESTRARRE", "RIESTRAEVANO", true, Lettura::Rara}, // a rare verb under a prefix
        {"ESTRARRE", "ESTRAEVANO", false, Lettura::Verbale},
        {"TASTARE", "TASTANTE", false, Lettura::Rara},
        {"AMARE", "CASA", false, Lettura::Nessuna},
    };
    for (const auto& c : casi)
        EXPECT_EQ(lettura(c.lemma, c.forma, c.raro, false), c.attesa) << c.lemma << ' ' << c.forma;
    // A present participle the thesaurus knows as a noun or adjective is a word of its own.
    EXPECT_EQ(lettura("AMARE", "AMANTE", false, true), Lettura::Base);
    EXPECT_EQ(prefisso("ESTRARRE", "RIESTRAEVANO"), "RI");
    EXPECT_EQ(prefisso("RIDERE", "RIDEVA"), "");
}

TEST(Radici, GiveFormsTheirEntryAndIrregularEntriesTheLemmaTheirEndingsTell) {
    const std::unordered_set<std::string> nominali = {"CASA", "CASO", "STATO", "AMICO"},
                                          aggettivi = {"BELLO"}, verbi = {"STARE", "ANDARE"};
    const Radici::Lessico lessico{nominali, aggettivi, verbi};
    Radici r(lessico);
    r.voce("CASO", {"CASA", "CASE", "CASI", "CASO"});
    r.voce("BELLO", {"BELLA", "BELLE", "BELLI", "BELLO"});
    r.voce("ESTRARRE", {"ESTRARRE", "ESTRAEVANO", "RIESTRAEVANO", "RIESTRARRE"});
    r.voce("MIA", {"MIA", "MIE"});
    r.voce("BERE", {"BA", "BE", "BEVO"});
    r.voce("CI", {"CI", "CIO"});
    const std::vector<std::string> parole = {"AMICI", "AMOR", "ANDAVO", "ANDRAI",
                                             "COSI",  "MIA",  "SAN",    "STATO"};
    r.deduci(parole, {"AMICO", "AMORE", "ANDARE", "COSA", "MIO", "SANO", "STARE"});
    r.chiudi();
    const std::map<std::string, std::set<std::string>> attesi = {
        {"CASA", {}},
        {"CASE", {"CASA"}},
        {"CASI", {"CASO"}},
        {"BELLA", {"BELLO"}},
        {"ESTRAEVANO", {"ESTRARRE"}},
        {"RIESTRAEVANO", {"RIESTRARRE"}},
        {"MIE", {"MIA", "MIO"}},
        {"MIA", {"MIO"}},
        {"AMICI", {"AMICO"}},
        {"AMOR", {"AMORE"}},
        {"ANDAVO", {"ANDARE"}},
        {"ANDRAI", {"ANDARE"}},
        {"COSI", {}},
        {"SAN", {}},
        {"STATO", {"STARE"}},
        {"BEVO", {"BERE"}},
        {"BA", {}},
        {"CIO", {}},
    };
    for (const auto& [parola, lemmi] : attesi)
        EXPECT_EQ(r.lemmi(parola), lemmi) << parola;
    EXPECT_EQ(r.righe({"CASA", "CASE", "MIE"}), "CASE\tCASA\nMIE\tMIA MIO\n");
}

TEST(Coppie, RefuseAFileThatIsNoListOfPairs) {
    EXPECT_EQ(erroreCoppie("# coppie\nDO\nRE\nTO\tTorino\n"), std::nullopt);
    const struct {
        const char *testo, *errore;
    } casi[] = {
        {"", "il file è vuoto"},
        {"DO\nRE", "l'ultima riga non finisce con un a capo"},
        {"DO\nRES\n", "riga 2: «RES» non è una coppia di due lettere A-Z"},
        {"DO\nRe\n", "riga 2: «Re» non è una coppia di due lettere A-Z"},
        {"DO\n\nRE\n", "riga 2: «» non è una coppia di due lettere A-Z"},
        {"DO\nTO\t\n", "riga 2: nota vuota dopo la tabulazione"},
        {"DO\r\n", "riga 1: ritorno a capo (CR) nella riga"},
        {"RE\nDO\n", "riga 2: fuori ordine: DO"},
        {"DO\nDO\n", "riga 2: coppia ripetuta: DO"},
        {"# solo commenti\n", "nessuna coppia"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(erroreCoppie(c.testo).value_or("nessun errore"), c.errore) << c.testo;
}

// A shipped "PAROLA<TAB>VALORE" file: comment lines first, then byte-sorted A-Z words, once each.
std::map<std::string, std::string> leggiSpedito(const char* nome) {
    std::ifstream f(std::string(SELVRA_DIZIONARI_SPEDITI) + "/" + nome, std::ios::binary);
    EXPECT_TRUE(f) << nome;
    std::map<std::string, std::string> r;
    std::string riga, prima;
    bool commenti = true;
    while (std::getline(f, riga)) {
        if (commenti && !riga.empty() && riga[0] == '#') continue;
        commenti = false;
        const auto tab = riga.find('\t');
        EXPECT_NE(tab, std::string::npos) << nome << ": " << riga;
        const std::string parola = riga.substr(0, tab);
        EXPECT_TRUE(!parola.empty() &&
                    parola.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
            << nome << ": " << riga;
        EXPECT_LT(prima, parola) << nome;
        prima = parola;
        r[parola] = riga.substr(tab + 1);
    }
    return r;
}

// Two words share a lemma when their sets (the word and its lemmas) meet.
bool stessoLemma(const std::map<std::string, std::string>& radici, const std::string& a,
                 const std::string& b) {
    const auto insieme = [&](const std::string& p) {
        std::set<std::string> s = {p};
        if (const auto i = radici.find(p); i != radici.end()) {
            std::istringstream in(i->second);
            for (std::string l; in >> l;)
                s.insert(l);
        }
        return s;
    };
    const auto x = insieme(a), y = insieme(b);
    return std::any_of(x.begin(), x.end(), [&](const std::string& l) { return y.count(l) > 0; });
}

TEST(VociSpedite, ShareTheLemmasAnEditorStrikesTogether) {
    const auto radici = leggiSpedito("radici.txt");
    const struct {
        const char *a, *b;
        bool attesa;
    } casi[] = {
        {"STO", "STA", true},      {"STO", "STATO", true},       {"ANDAI", "ANDRAI", true},
        {"ERO", "SARAI", true},    {"SII", "FOSSE", true},       {"VADO", "ANDAI", true},
        {"FECE", "FARANNO", true}, {"SONO", "STA", false},       {"MIA", "MIE", true},
        {"MIO", "MIE", true},      {"EMANARE", "EMANATO", true}, {"ITERA", "ITERARE", true},
        {"CASE", "CASA", true},    {"AMICI", "AMICO", true},     {"CASA", "CASO", false},
        {"STO", "STARA", false},   {"ITER", "ITERA", false},     {"CANE", "GATTO", false},
        {"BA", "BE", false},       {"LO", "LI", false},          {"CI", "CIO", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(stessoLemma(radici, c.a, c.b), c.attesa) << c.a << ' ' << c.b;
    // Every lemma line is well formed: A-Z lemmas, one blank between them, none the word itself.
    for (const auto& [parola, lemmi] : radici) {
        EXPECT_TRUE(!lemmi.empty() && lemmi.front() != ' ' && lemmi.back() != ' ' &&
                    lemmi.find("  ") == std::string::npos &&
                    lemmi.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string::npos)
            << parola << '\t' << lemmi;
        std::istringstream in(lemmi);
        for (std::string l; in >> l;)
            ASSERT_NE(l, parola);
    }
}

TEST(VociSpedite, ClassTheWordsAnEditorStrikes) {
    const auto classi = leggiSpedito("classi.txt");
    // Foreign (S) by the rule the scores are capped by: English words are no clipped Italian
    // ones (TERMINAL), established loanwords are no foreign ones (JUDO, GIN).
    const struct {
        const char *parola, *lettere;
    } casi[] = {
        {"DELIRASSERO", "VR"},
        {"ESILIASSERO", "VR"},
        {"RIESTRAEVANO", "VR"},
        {"INTERSECAMMO", "VR"},
        {"TASTANTE", "VR"},
        {"ASSUMENTE", "VR"},
        {"CANTAI", "VR"},
        {"ANDAVA", "V"},
        {"AMASSE", "V"},
        {"DOPING", "S"},
        {"RELEASE", "S"},
        {"LOS", "S"},
        {"UNIX", "S"},
        {"SIE", "S"},
        {"AMOR", "A"},
        {"ESSER", "A"},
        {"CAPITAN", "A"},
        {"TERMINAL", "S"},
        {"ALCOL", ""},
        {"AL", ""},
        {"LIBERAL", "S"},
        {"CAZZO", "O"},
        {"MERDE", "O"},
        {"CASA", ""},
        {"FACCIA", ""},
        {"STATO", ""},
        {"AMANTE", ""},
        {"AMANTI", ""},
        {"CANTANTE", ""},
        {"AMO", ""},
        {"FILM", ""},
        {"SPORT", ""},
        {"BAR", ""},
        {"GAS", ""},
        {"COMPUTER", ""},
        {"JUDO", ""},
        {"GIN", ""},
        {"BYTE", ""},
        {"AD", ""},
        {"GEV", "S"},
        {"TRUST", "S"},
    };
    for (const auto& c : casi) {
        const auto i = classi.find(c.parola);
        EXPECT_EQ(i == classi.end() ? "" : i->second, c.lettere) << c.parola;
    }
    // Letters of VRSOA only, in that order, each once; every R also a V.
    for (const auto& [parola, lettere] : classi) {
        std::size_t dove = 0;
        for (const char l : lettere) {
            const auto p = std::string_view("VRSOA").find(l, dove);
            ASSERT_NE(p, std::string_view::npos) << parola << '\t' << lettere;
            dove = p + 1;
        }
        ASSERT_TRUE(lettere.find('R') == std::string::npos || lettere[0] == 'V') << parola;
    }
}

TEST(VociSpedite, ShipTheHandWrittenPairs) {
    std::ifstream f(std::string(SELVRA_DIZIONARI_SPEDITI) + "/coppie.txt", std::ios::binary);
    ASSERT_TRUE(f);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(erroreCoppie(s.str()), std::nullopt);
    for (const char* p : {"\nIO", "\nRE", "\nTO\tTorino", "\nFE", "\nDO", "\nUE"})
        EXPECT_NE(s.str().find(p), std::string::npos) << p;
    for (const char* p : {"\nGZ", "\nPP", "\nOZ", "\nUL"})
        EXPECT_EQ(s.str().find(p), std::string::npos) << p;
}

} // namespace
} // namespace selvra::vocabolario
