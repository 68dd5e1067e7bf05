// The reasons of a word's score in one line, from the sorted files of the dictionary folder,
// each found by halving its file; and that halving itself on files large and odd.
#include "dictionaries/MotiviPunteggio.h"
#include "dictionaries/RigaOrdinata.h"

#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

// The i-th word of the large file: B and four letters, in byte order.
std::string nome(int i) {
    std::string w;
    for (int k = i, n = 0; n < 4; ++n, k /= 26)
        w.insert(w.begin(), static_cast<char>('A' + k % 26));
    return "B" + w;
}
std::string valore(int i) {
    return std::to_string(i % 8) + "." + std::to_string(i % 10);
}

TEST(RigaOrdinata, FindsEveryLineOfALargeFileAndNoOtherWord) {
    constexpr int quante = 20000;
    std::string t = "# Selvra: frequenza delle parole (Zipf), da wordfreq.\n# seconda riga di intestazione\n";
    for (int i = 0; i < quante; ++i)
        t += nome(i) + "\t" + valore(i) + "\n";
    test::CartellaTemporanea c;
    c.scrivi("frequenze.txt", t);
    const std::string f = c / "frequenze.txt";
    for (const int i : {0, 1, 28, 1999, 10000, quante - 2, quante - 1})
        EXPECT_EQ(rigaOrdinata(f, nome(i)), valore(i)) << nome(i);
    for (int i = 0; i < quante; i += 97)
        EXPECT_EQ(rigaOrdinata(f, nome(i)), valore(i)) << nome(i);
    // Words before, between and past the lines, prefixes and extensions of words.
    for (const std::string& w :
         {std::string("AAAA"), std::string("BAAA"), nome(5) + "A", nome(quante - 1) + "A", nome(quante),
          std::string("ZZZZ"), std::string("#"), std::string()})
        EXPECT_EQ(rigaOrdinata(f, w), std::nullopt) << w;
}

TEST(RigaOrdinata, OddFilesAnswerSafely) {
    test::CartellaTemporanea c;
    const std::string lunga(20000, 'X');
    const struct {
        std::string testo, parola;
        std::optional<std::string> resto;
    } casi[] = {
        {"\xEF\xBB\xBF"
         "CASA\t5.9\n",
         "CASA", "5.9"},                               // a byte-order mark
        {"CASA\t5.9\r\nCASE\t4.0\r\n", "CASE", "4.0"}, // CR LF
        {"CASA\t5.9", "CASA", "5.9"},                  // no final line end
        {"CASA\n", "CASA", ""},                        // no tab
        {"", "CASA", std::nullopt},                    // empty
        {"# solo intestazione\n", "CASA", std::nullopt},
        {"ABACO\t1\n" + lunga + "\nZUPPA\t2\n", "ZUPPA", "2"}, // a line longer than a read
        {"ZUPPA\t2\nABACO\t1\n", "ZUPPA", "2"},                // out of order: read, no fault
    };
    for (const auto& x : casi) {
        c.scrivi("f.txt", x.testo);
        EXPECT_EQ(rigaOrdinata(c / "f.txt", x.parola), x.resto) << x.testo.substr(0, 30);
    }
    EXPECT_EQ(rigaOrdinata(c / "manca.txt", "CASA"), std::nullopt);
    EXPECT_EQ(rigaOrdinata(c.percorso().string(), "CASA"), std::nullopt); // a folder
}

TEST(MotiviPunteggio, OneLineWithAndWithoutEachFile) {
    const std::string freq = "# intestazione\nCASA\t5.9\nCASE\t4.9\nSTATO\t5.2\nZUPPA\tmolto\n";
    const std::string lemmi = "# intestazione\nCASE\tCASA\tplurale\nCASI\tCASO\t\nSTATI\tSTATO\tplurale\n";
    const std::string radici = "# intestazione\nCASE\tCASA\nSTA\tSTARE\nSTATO\tSTARE STATO\n";
    const std::vector<std::string> due{"base.diz", "forme.dic"};
    const struct {
        bool frequenze, lemmi, radici;
        const char* parola;
        int punteggio;
        std::vector<std::string> liste;
        std::string atteso;
    } casi[] = {
        {true, true, true, "CASE", 87, due,
         "Punteggio 87: frequenza 4,9 (wordfreq); in base.diz e forme.dic; plurale di CASA"},
        {false, true, true, "CASE", 87, due, "Punteggio 87: in base.diz e forme.dic; plurale di CASA"},
        // Without lemmi.txt the lemmas of radici.txt.
        {true, false, true, "CASE", 87, due,
         "Punteggio 87: frequenza 4,9 (wordfreq); in base.diz e forme.dic; forma di CASA"},
        {true,
         false,
         true,
         "STATO",
         60,
         {"base.diz"},
         "Punteggio 60: frequenza 5,2 (wordfreq); in base.diz; forma di STARE o STATO"},
        {true, false, false, "CASE", 87, due,
         "Punteggio 87: frequenza 4,9 (wordfreq); in base.diz e forme.dic"},
        {false, false, false, "CASE", 87, due, "Punteggio 87: in base.diz e forme.dic"},
        {false, false, false, "CASE", 87, {}, "Punteggio 87"},
        // A lemma with no note.
        {true, true, true, "CASI", 40, {"a", "b", "c"}, "Punteggio 40: in a, b e c; forma di CASO"},
        // A word no file has; a frequency that is no number.
        {true, true, true, "ZUPPA", 50, {}, "Punteggio 50"},
        {true,
         true,
         true,
         "CASA",
         0,
         {"base.diz"},
         "Punteggio 0 (esclusa): frequenza 5,9 (wordfreq); in base.diz"},
    };
    for (const auto& x : casi) {
        test::CartellaTemporanea c;
        if (x.frequenze) c.scrivi("frequenze.txt", freq);
        if (x.lemmi) c.scrivi("lemmi.txt", lemmi);
        if (x.radici) c.scrivi("radici.txt", radici);
        EXPECT_EQ(motiviPunteggio(x.parola, x.punteggio, c.percorso().string(), x.liste), x.atteso)
            << x.parola << " " << x.frequenze << x.lemmi << x.radici;
    }
}

} // namespace
} // namespace selvra
