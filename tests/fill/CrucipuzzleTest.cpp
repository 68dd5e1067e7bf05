// The crucipuzzle: words and key folded, the rules checked on grids written by hand, requests
// that cannot fit refused with the figures, and composed puzzles checked by a plain reading.
#include "fill/Crucipuzzle.h"
#include "fill/ComposizioneCrucipuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace selvra {
namespace {

using namespace std::chrono_literals;
using Esito = ComposizioneCrucipuzzle::Esito;
using Celle = std::set<std::pair<int, int>>;

TEST(Crucipuzzle, PiegaLeParoleELaChiave) {
    const struct {
        const char* testo;
        const char* piegata;
        bool rifiutata;
    } casi[] = {
        {"Città", "CITTA", false},
        {"L'Aquila", "LAQUILA", false},
        {"sant’Anna", "SANTANNA", false},
        {"Alto-Adige", "ALTOADIGE", false},
        {"  perché  no ", "PERCHENO", false},
        {"ÀÉÌÒÙ àèìòù", "AEIOUAEIOU", false},
        {"R2D2", "", true},
        {"pesca!", "", true},
        {"caff\xE8", "", true}, // Latin-1, not UTF-8
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_EQ(Crucipuzzle::piega(c.testo, &errore), c.piegata) << c.testo;
        EXPECT_EQ(!errore.empty(), c.rifiutata) << c.testo << ": " << errore;
    }
    // A phrase's punctuation is no letter of the key, and no gap.
    EXPECT_EQ(Crucipuzzle::piega("Ciao, mondo!", nullptr, true), "CIAOMONDO");
    EXPECT_EQ(Crucipuzzle::gruppiChiave("Ciao, mondo!"), (std::vector<int>{4, 5}));
    EXPECT_EQ(Crucipuzzle::gruppiChiave("L'alba del sole"), (std::vector<int>{1, 4, 3, 4}));
    EXPECT_EQ(Crucipuzzle::gruppiChiave(" città  "), (std::vector<int>{5}));
}

Crucipuzzle aMano(std::vector<std::string> righe, std::vector<Crucipuzzle::Parola> parole,
                  std::string chiave) {
    Crucipuzzle c;
    c.nRighe = static_cast<int>(righe.size());
    c.nColonne = static_cast<int>(righe[0].size());
    c.righe = std::move(righe);
    c.parole = std::move(parole);
    c.chiave = std::move(chiave);
    return c;
}

TEST(Crucipuzzle, RegoleSuSchemiScrittiAMano) {
    const struct {
        const char* nome;
        Crucipuzzle c;
        const char* problema; // a piece of the only problem, or "" for none
    } casi[] = {
        {"one word across, the key after it", aMano({"ORA", "XYZ"}, {{"ORA", {0, 0, 0, 1, 3}}}, "XYZ"), ""},
        {"a second reading backwards", aMano({"ORA", "ARO", "XYZ"}, {{"ORA", {0, 0, 0, 1, 3}}}, "ARO XYZ"),
         "da riga 2, colonna 3 ←"},
        {"a second reading on a diagonal",
         aMano({"ORAB", "CRDE", "FGAH"}, {{"ORA", {0, 0, 0, 1, 3}}}, "BCRDEFGAH"), "da riga 1, colonna 1 ↘"},
        {"a second reading going up", aMano({"AXO", "RYR", "OZA"}, {{"ORA", {2, 0, -1, 0, 3}}}, "XOYRZA"),
         "da riga 1, colonna 3 ↓"},
        {"a palindrome's two readings are one place",
         aMano({"ANNA", "BCDE"}, {{"ANNA", {0, 3, 0, -1, 4}}}, "BCDE"), ""},
        {"a word inside a longer one's place is part of it",
         aMano({"ORARIO", "ORAXYZ"}, {{"ORARIO", {0, 0, 0, 1, 6}}, {"ORA", {1, 0, 0, 1, 3}}}, "XYZ"), ""},
        {"a word whose place is inside a longer one's",
         aMano({"ORARIO", "XYZABC"}, {{"ORARIO", {0, 0, 0, 1, 6}}, {"ORA", {0, 0, 0, 1, 3}}}, "XYZABC"),
         "«ORA» sta dentro «ORARIO»"},
        {"a word read where it is not marked", aMano({"ORA", "XYZ"}, {{"ORA", {1, 0, 0, 1, 3}}}, "ORA"),
         "«ORA» non si legge"},
        {"letters left over that are not the key",
         aMano({"ORA", "XYZ"}, {{"ORA", {0, 0, 0, 1, 3}}}, "XY Z W"), "«XYZ», non la chiave «XYZW»"},
    };
    for (const auto& caso : casi) {
        const auto problemi = caso.c.problemi();
        if (std::string(caso.problema).empty()) {
            EXPECT_TRUE(problemi.empty()) << caso.nome << ": " << (problemi.empty() ? "" : problemi[0]);
        } else {
            ASSERT_EQ(problemi.size(), 1u) << caso.nome;
            EXPECT_NE(problemi[0].find(caso.problema), std::string::npos) << caso.nome << ": " << problemi[0];
        }
    }
    EXPECT_EQ(aMano({"ORA", "ARO", "XYZ"}, {{"ORA", {0, 0, 0, 1, 3}}}, "").chiaveLetta(), "AROXYZ");
}

TEST(Crucipuzzle, RichiesteCheNonStanno) {
    const std::vector<std::string> frutta{"mela", "pera", "fico", "kiwi"}; // 16 letters
    const struct {
        std::vector<std::string> parole;
        const char* chiave;
        int righe, colonne;
        const char* messaggio; // the whole sentence
    } casi[] = {
        {frutta, "ciao", 1, 6, "lo schema va da 2 a 25 righe e da 2 a 35 colonne, non 1x6"},
        {frutta, "ciao", 26, 4, "lo schema va da 2 a 25 righe e da 2 a 35 colonne, non 26x4"},
        {{}, "ciao", 4, 4, "l'elenco non ha parole"},
        {{"mela", "Mela"}, "ciao", 4, 4, "«MELA» è due volte nell'elenco"},
        {{"re", "mela"}, "ciao", 4, 4, "«re» ha meno di 3 lettere"},
        {{"melograno"}, "ciao", 4, 4, "«MELOGRANO» ha 9 lettere: in uno schema 4x4 ne stanno al più 4"},
        {{"mel0"}, "ciao", 4, 4, "«mel0» contiene «0», che non è una lettera"},
        {frutta, " ' ", 4, 4, "la chiave non ha lettere"},
        // 16 + 4 = 20 letters for 30 cells: 10 short.
        {frutta, "ciao", 5, 6,
         "poche lettere: 30 caselle per 20 lettere (16 delle parole, 4 della chiave); allunga la chiave "
         "di 10 lettere, aggiungi parole per 10 lettere o usa uno schema 3x6"},
        // 16 + 4 = 20 letters for 12 cells: 8 shared cells wanted, 5 allowed.
        {frutta, "ciao", 4, 3,
         "troppe lettere: 12 caselle per 20 lettere (16 delle parole, 4 della chiave): servirebbero 8 "
         "caselle in comune fra le parole, al più 5 (una ogni tre lettere delle parole); togli parole per 4 "
         "lettere, accorcia la chiave di 3 lettere o usa uno schema 6x3"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ComposizioneCrucipuzzle::controlla(c.parole, c.chiave, c.righe, c.colonne), c.messaggio);
    EXPECT_EQ(ComposizioneCrucipuzzle::controlla(frutta, "ciao", 4, 4), "");
    const auto r = ComposizioneCrucipuzzle::componi(frutta, "ciao", 5, 6, {});
    EXPECT_EQ(r.esito, Esito::TempoScaduto);
    EXPECT_FALSE(r.crucipuzzle.composto());
}

// The cells of one reading.
Celle celle(int r, int c, int dr, int dc, int l) {
    Celle s;
    for (int i = 0; i < l; ++i)
        s.insert({r + i * dr, c + i * dc});
    return s;
}

// What is wrong with a composed puzzle, read plainly from its letters: every reading of every
// word in the eight directions, each set of cells once, those inside another word's cells left
// aside; then the cells of no word, row by row. Empty when nothing.
std::string difetti(const Crucipuzzle& c, const std::vector<std::string>& parole, const std::string& chiave) {
    const int R = c.nRighe, C = c.nColonne;
    if (static_cast<int>(c.righe.size()) != R) return "rows";
    std::vector<Celle> posti;
    for (const auto& p : c.parole)
        posti.push_back(
            celle(p.posto.riga, p.posto.colonna, p.posto.dRiga, p.posto.dColonna, p.posto.lunghezza));
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const std::string& w = parole[i];
        std::set<Celle> letture;
        for (int r = 0; r < R; ++r)
            for (int col = 0; col < C; ++col)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        if (dr == 0 && dc == 0) continue;
                        std::string t;
                        for (int k = 0; k < static_cast<int>(w.size()); ++k) {
                            const int rr = r + k * dr, cc = col + k * dc;
                            if (rr < 0 || rr >= R || cc < 0 || cc >= C) break;
                            t += c.righe[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)];
                        }
                        if (t == w) letture.insert(celle(r, col, dr, dc, static_cast<int>(w.size())));
                    }
        int proprie = 0;
        for (const Celle& l : letture) {
            bool dentro = false;
            for (std::size_t j = 0; j < posti.size(); ++j)
                dentro =
                    dentro || (j != i && std::includes(posti[j].begin(), posti[j].end(), l.begin(), l.end()));
            if (l == posti[i])
                ++proprie;
            else if (!dentro)
                return w + " read a second time";
        }
        if (proprie != 1) return w + " not at its place";
    }
    Celle tutte;
    for (const Celle& p : posti)
        tutte.insert(p.begin(), p.end());
    std::string resto;
    for (int r = 0; r < R; ++r)
        for (int col = 0; col < C; ++col)
            if (!tutte.count({r, col}))
                resto += c.righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
    return resto == chiave ? "" : "key " + resto;
}

TEST(Crucipuzzle, ComponeEIlControlloSempliceLoConferma) {
    const struct {
        std::vector<std::string> parole;
        const char* chiave;
        int righe, colonne;
    } casi[] = {
        {{"ORA", "ERA"}, "SI", 2, 4},
        {{"mela", "pera", "fico", "kiwi"}, "buona frutta", 5, 5},
        {{"cane", "gatto", "topo", "orso", "lupo"}, "la volpe", 5, 5},
        {{"roma", "milano", "torino", "napoli", "bari", "genova", "pisa", "siena", "lecce", "como"},
         "l'Italia è bella",
         7,
         8},
        {{"orario", "ora", "rosa", "amor", "roma"}, "il sole e la luna", 5, 6},
        // Packed tight (169 cells, 172 letters of words): the last words find room only when the
        // ones before were set against each other.
        {{"Agrigento", "Ancona", "Arezzo",  "Asti",  "Bari",    "Bergamo", "Bologna", "Brescia",
          "Cagliari",  "Como",   "Cremona", "Enna",  "Firenze", "Genova",  "Lecce",   "Lucca",
          "Milano",    "Modena", "Napoli",  "Nuoro", "Padova",  "Parma",   "Pisa",    "Roma",
          "Siena",     "Torino", "Trento",  "Udine", "Varese",  "Verona"},
         "Belle città",
         13,
         13},
    };
    for (const auto& c : casi)
        for (std::uint64_t seme : {0u, 1u, 7u}) {
            ComposizioneCrucipuzzle::Opzioni o;
            o.seme = seme;
            o.tempo = 30s; // a bound only: the same seed gives the same grid
            const auto r = ComposizioneCrucipuzzle::componi(c.parole, c.chiave, c.righe, c.colonne, o);
            ASSERT_EQ(r.esito, Esito::Composto) << c.chiave << " seed " << seme;
            std::vector<std::string> piegate;
            for (const auto& w : c.parole)
                piegate.push_back(Crucipuzzle::piega(w));
            EXPECT_EQ(difetti(r.crucipuzzle, piegate, Crucipuzzle::piega(c.chiave)), "")
                << c.chiave << " seed " << seme;
            EXPECT_TRUE(r.crucipuzzle.problemi().empty());
            EXPECT_EQ(r.crucipuzzle.chiave, c.chiave);
            // The same seed, the same grid.
            EXPECT_EQ(
                ComposizioneCrucipuzzle::componi(c.parole, c.chiave, c.righe, c.colonne, o).crucipuzzle.righe,
                r.crucipuzzle.righe);
        }
}

TEST(Crucipuzzle, LaChiaveNonScriveUnaParola) {
    // On 2 x 3, ORA takes a row and the key the other: ARO there reads ORA backwards, a second
    // occurrence every layout has. ARX makes none.
    ComposizioneCrucipuzzle::Opzioni o;
    o.tempo = 300ms;
    EXPECT_EQ(ComposizioneCrucipuzzle::componi({"ora"}, "aro", 2, 3, o).esito, Esito::TempoScaduto);
    // One word cannot cross itself: the one shared cell wanted is never found, and the time
    // still ends the search.
    EXPECT_EQ(ComposizioneCrucipuzzle::componi({"mela"}, "ciao x", 2, 4, o).esito, Esito::TempoScaduto);
    const auto r = ComposizioneCrucipuzzle::componi({"ora"}, "arx", 2, 3, o);
    ASSERT_EQ(r.esito, Esito::Composto);
    EXPECT_EQ(r.crucipuzzle.chiaveLetta(), "ARX");
}

TEST(Crucipuzzle, UnaRichiestaFermataSiFerma) {
    // 8 x 8 with words that share nothing: 64 cells for 63 letters, a search with nowhere to go.
    const std::vector<std::string> parole{"AAAAAAA", "BBBBBBB", "CCCCCCC", "DDDDDDD", "EEEEEEE",
                                          "FFFFFFF", "GGGGGGG", "HHHHHHH", "IIIIIII"};
    const std::atomic<bool> ferma{true};
    ComposizioneCrucipuzzle::Opzioni o;
    o.ferma = &ferma;
    const auto r = ComposizioneCrucipuzzle::componi(parole, "X", 8, 8, o);
    EXPECT_EQ(r.esito, Esito::Fermato);
    EXPECT_FALSE(r.crucipuzzle.composto());
    EXPECT_EQ(r.crucipuzzle.parole.size(), parole.size());
}

} // namespace
} // namespace selvra
