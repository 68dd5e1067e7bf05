// The dictionaries the build ships, as the loader and the fill engine see them.
#include "CartellaTemporanea.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

namespace selvra {
namespace {

struct AscoltoRegistrato : CaricatoreDizionari::Ascolto {
    std::vector<std::string> fuoriOrdine, avvisi;
    void fuoriSequenza(const std::string& parola) override { fuoriOrdine.push_back(parola); }
    void avviso(const std::string& messaggio) override { avvisi.push_back(messaggio); }
};

TEST(DizionariSpediti, LoadSortedWithoutWarningsAndHoldOnlyCapitals) {
    test::CartellaTemporanea privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
    Dizionari d;
    LibreriaSelvdll libreria;
    AscoltoRegistrato ascolto;
    ASSERT_EQ(CaricatoreDizionari::carica(SELVRA_DIZIONARI_SPEDITI, d, libreria, ascolto),
              CaricatoreDizionari::Esito::Caricati);
    EXPECT_TRUE(ascolto.fuoriOrdine.empty()) << ascolto.fuoriOrdine.front();
    EXPECT_TRUE(ascolto.avvisi.empty()) << ascolto.avvisi.front();

    std::vector<std::string> nomi;
    std::set<std::string> parole; // every word of every list, the marked lines spelt out
    for (int k = 1; k <= d.numero(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        nomi.push_back(d.nomeDiz[i]);
        const std::string& t = d.testoDiz[i];
        ASSERT_GE(t.size(), 2u) << d.nomeDiz[i];
        EXPECT_EQ(t.substr(t.size() - 2), "\r\n") << d.nomeDiz[i];
        std::string prima;
        for (std::size_t inizio = 0, fine; inizio < t.size(); inizio = fine + 2) {
            fine = t.find("\r\n", inizio);
            const std::string riga = t.substr(inizio, fine - inizio);
            // Packed lists keep their vowel-set marks; every plain list is A-Z only.
            const bool marcata = k <= 2 && riga.size() >= 2 && !vocaliDiMarca(riga.back()).empty();
            const std::string lettere = marcata ? riga.substr(0, riga.size() - 1) : riga;
            ASSERT_TRUE(!lettere.empty() && std::all_of(lettere.begin(), lettere.end(),
                                                        [](char c) { return c >= 'A' && c <= 'Z'; }))
                << d.nomeDiz[i] << ": " << riga;
            ASSERT_LT(prima, riga) << d.nomeDiz[i];
            prima = riga;
            if (marcata) {
                for (const char v : vocaliDiMarca(riga.back()))
                    parole.insert(lettere + v);
            } else {
                parole.insert(riga);
            }
        }
    }
    // The inflected forms sit in a slot the searches and the fill engine read (1 to 6).
    const std::vector<std::string> attesi = {"base.diz", "encic.diz", "comuni.dic", "forme.dic"};
    EXPECT_EQ(nomi, attesi);
    // No list holds a verb with a pronoun attached, whichever source gave it.
    for (const char* p : {"AIUTATEMELO", "CHIEDERMI", "FARLO", "DAMMI", "DIMMELO", "ANDARSENE"})
        EXPECT_EQ(parole.count(p), 0u) << p;
    for (const char* p : {"CASA", "CANE", "AMAVI", "ANIMALI", "PAROLA", "CAVALLO", "GIALLO", "BELLA"})
        EXPECT_EQ(parole.count(p), 1u) << p;
}

// punteggi.txt scores each word once, in byte order, 1 to 100; the words the fills showed to
// be no words are gone or under the default minimum, ordinary words and names well above it.
TEST(DizionariSpediti, ScoreOrdinaryWordsAboveAndNonWordsBelowTheMinimum) {
    std::ifstream f(std::string(SELVRA_DIZIONARI_SPEDITI) + "/punteggi.txt", std::ios::binary);
    ASSERT_TRUE(f);
    std::map<std::string, int> punteggi;
    std::string prima;
    for (std::string riga; std::getline(f, riga);) {
        if (riga.empty() || riga[0] == '#') continue;
        const auto tab = riga.find('\t');
        ASSERT_NE(tab, std::string::npos) << riga;
        const std::string parola = riga.substr(0, tab);
        const int p = std::stoi(riga.substr(tab + 1));
        ASSERT_LT(prima, parola);
        ASSERT_TRUE(p >= 1 && p <= 100) << riga;
        prima = parola;
        punteggi[parola] = p;
    }
    for (const char* p :
         {"SVI",    "ONISSI", "ARSENTE",        "PIRTLE",         "ZIC",          "TRIEI",        "NIVIA",
          "SAINT",  "CRENNI", "ASSERA",         "STATOI",         "STARI",        "MDCCLIII",     "CLXIV",
          "DCII",   "CCCI",   "INTARTARISSERO", "AUTOECCITARONO", "SVANTAGGERAI", "RIATTRAEVATE", "RIGAR",
          "SONDAR", "OSTAR",  "SPICCONAR",      "SCADEVASI"}) {
        const auto i = punteggi.find(p);
        if (i != punteggi.end()) {
            EXPECT_LT(i->second, 30) << p;
        }
    }
    for (const char* p :
         {"CASA", "CANE", "AMORE", "ANDARE", "ANDATO", "BELLA", "ROMA",    "MILANO", "DANTE",
          "ORA",  "ETA",  "ALA",   "ARE",    "REA",    "RAS",   "AIO",     "TORO",   "LAGO",
          "MARE", "PANE", "SOLE",  "LUNA",   "ITALIA", "ONU",   "VENEZIA", "NAPOLI", "PETRARCA"}) {
        const auto i = punteggi.find(p);
        ASSERT_NE(i, punteggi.end()) << p;
        EXPECT_GE(i->second, 60) << p;
    }
}

// The file's lines as WORD -> value, its '#' header apart; fails on a line out of order.
std::map<std::string, std::string> righe(const char* nome, std::string& intestazione) {
    std::ifstream f(std::string(SELVRA_DIZIONARI_SPEDITI) + "/" + nome, std::ios::binary);
    EXPECT_TRUE(f) << nome;
    std::map<std::string, std::string> r;
    std::string prima;
    for (std::string riga; std::getline(f, riga);) {
        if (!riga.empty() && riga[0] == '#') {
            EXPECT_TRUE(r.empty()) << nome << ": " << riga;
            intestazione += riga + '\n';
            continue;
        }
        const auto tab = riga.find('\t');
        EXPECT_NE(tab, std::string::npos) << nome << ": " << riga;
        if (tab == std::string::npos) continue;
        EXPECT_LT(prima, riga.substr(0, tab)) << nome;
        prima = riga.substr(0, tab);
        r[prima] = riga.substr(tab + 1);
    }
    return r;
}

// How often Italian text uses a word decides how good it is, the lexicons whether it is
// Italian at all: the words an editor found scored wrong, as the build scores them now.
TEST(DizionariSpediti, ScoreByHowOftenItalianTextUsesAWordAndOnlyItalianWordsHigh) {
    std::string intestazione;
    const auto punteggi = righe("punteggi.txt", intestazione);
    for (const char* credito : {"wordfreq", "Robyn Speer", "SUBTLEX", "OpenSubtitles", "CC BY-SA 4.0"})
        EXPECT_NE(intestazione.find(credito), std::string::npos) << credito;
    const auto punteggio = [&](const char* p) {
        const auto i = punteggi.find(p);
        return i == punteggi.end() ? 0 : std::stoi(i->second);
    };
    for (const char* p : {"CASTAGNA", "ASCIA", "CESTINI", "MINISTERI", "PELLICANO", "IONIO", "TORERO",
                          "RADAR", "CANE", "APE", "BIRRA", "IRONIE"})
        EXPECT_GE(punteggio(p), 60) << p;
    // Absent counts as no score at all.
    for (const char* p : {"UNIX", "RELEASE", "LOS", "SIE", "GEV", "MINISTER", "ONISSI", "TROIAIO", "DOPING"})
        EXPECT_LE(punteggio(p), 30) << p;
}

// The words Italian text uses often that the Debian lists lack join them as regular forms of a
// word of the lists; surnames written in lower case, plurals of another spelling, foreign words
// and forms with a pronoun do not.
TEST(DizionariSpediti, FrequentWordsTheListsLackJoinAsRegularForms) {
    std::string intestazione;
    const auto punteggi = righe("punteggi.txt", intestazione);
    for (const char* p : {"COMBATTENTI", "CONTRIBUENTI", "STRUTTURALI", "POSSEDEVANO"})
        EXPECT_TRUE(punteggi.count(p)) << p;
    for (const char* p : {"ARCI", "GORI", "LANDI", "ARMANI", "BACIAMI", "BRUCE", "MINISTER", "RELEASES"})
        EXPECT_FALSE(punteggi.count(p)) << p;
}

// frequenze.txt: the Zipf value, one decimal, of every word of the lists wordfreq has, under a
// header that credits it.
TEST(DizionariSpediti, FrequenciesOfTheWordsOfTheListsWithTheirCredit) {
    std::string intestazione, nessuna;
    const auto frequenze = righe("frequenze.txt", intestazione);
    const auto punteggi = righe("punteggi.txt", nessuna);
    for (const char* credito : {"wordfreq 3.2", "Robyn Speer", "SUBTLEX", "OpenSubtitles", "CC BY-SA 4.0"})
        EXPECT_NE(intestazione.find(credito), std::string::npos) << credito;
    for (const auto& [parola, zipf] : frequenze) {
        ASSERT_TRUE(punteggi.count(parola)) << parola;
        ASSERT_TRUE(zipf.size() == 3 && std::isdigit(static_cast<unsigned char>(zipf[0])) && zipf[1] == '.' &&
                    std::isdigit(static_cast<unsigned char>(zipf[2])))
            << parola << ' ' << zipf;
    }
    const struct {
        const char* parola;
        const char* zipf;
    } casi[] = {{"CASA", "5.9"}, {"CANE", "4.9"}, {"PELLICANO", "2.6"}, {"CITTA", "5.8"}, {"PERCHE", "6.3"}};
    for (const auto& c : casi) {
        const auto i = frequenze.find(c.parola);
        ASSERT_NE(i, frequenze.end()) << c.parola;
        EXPECT_EQ(i->second, c.zipf) << c.parola;
    }
    EXPECT_GT(frequenze.size(), 100000u);
}

} // namespace
} // namespace selvra
