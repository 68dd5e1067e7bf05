// The crucipuzzle as a wordsearch ipuz: written and read back, read as other programs write it,
// and refused with the reason.
#include "publish/IpuzCrucipuzzle.h"
#include "fill/ComposizioneCrucipuzzle.h"
#include "publish/Ipuz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace selvra {
namespace {

std::vector<std::string> testi(const Crucipuzzle& c) {
    std::vector<std::string> t;
    for (const auto& p : c.parole)
        t.push_back(p.testo + "@" + std::to_string(p.posto.riga) + "," + std::to_string(p.posto.colonna) +
                    "," + std::to_string(p.posto.dRiga) + "," + std::to_string(p.posto.dColonna));
    std::sort(t.begin(), t.end());
    return t;
}

TEST(IpuzCrucipuzzle, UnCrucipuzzleScrittoSiRilegge) {
    ComposizioneCrucipuzzle::Opzioni o;
    o.seme = 3;
    auto fatto =
        ComposizioneCrucipuzzle::componi({"cane", "gatto", "topo", "orso", "lupo"}, "la volpe", 5, 5, o);
    ASSERT_EQ(fatto.esito, ComposizioneCrucipuzzle::Esito::Composto);
    Crucipuzzle c = fatto.crucipuzzle;
    c.titolo = "Animali – del bosco";
    const std::string testo = ipuz_crucipuzzle::scrivi(c);
    EXPECT_TRUE(ipuz_crucipuzzle::eCrucipuzzle(testo));
    std::string errore;
    const auto letto = ipuz_crucipuzzle::leggi(testo, &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->righe, c.righe);
    EXPECT_EQ(letto->chiave, "la volpe");
    EXPECT_EQ(letto->titolo, c.titolo);
    EXPECT_EQ(testi(*letto), testi(c));
    EXPECT_TRUE(letto->problemi().empty());

    // Not composed yet: the words and the key alone.
    Crucipuzzle vuoto = fatto.crucipuzzle;
    vuoto.righe.clear();
    const auto senza = ipuz_crucipuzzle::leggi(ipuz_crucipuzzle::scrivi(vuoto), &errore);
    ASSERT_TRUE(senza) << errore;
    EXPECT_FALSE(senza->composto());
    EXPECT_EQ(senza->parole.size(), 5u);
    EXPECT_EQ(senza->chiave, "la volpe");
    EXPECT_EQ(senza->nRighe, 5);
}

TEST(IpuzCrucipuzzle, ComeLoScrivonoAltriProgrammi) {
    // Lower-case letters, cells as objects, a word without its cells, cells counted from 0,
    // no key: the key is what the words leave.
    const std::string testo = "\xEF\xBB\xBF"
                              R"(ipuz({"version": "http://ipuz.org/v1",
        "kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 3, "height": 2},
        "puzzle": [["o", {"value": "r"}, "a"], ["x", "y", "z"]],
        "solution": {"ORA": {"cells": [[0, 0], [1, 0], [2, 0]]}}}))";
    std::string errore;
    const auto c = ipuz_crucipuzzle::leggi(testo, &errore);
    ASSERT_TRUE(c) << errore;
    EXPECT_EQ(c->righe, (std::vector<std::string>{"ORA", "XYZ"}));
    EXPECT_EQ(c->chiave, "XYZ");
    EXPECT_TRUE(c->problemi().empty());
    const auto elenco = ipuz_crucipuzzle::leggi(
        R"({"kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 3, "height": 2},
            "puzzle": [["A", "R", "O"], ["X", "Y", "Z"]], "solution": ["ora"]})",
        &errore);
    ASSERT_TRUE(elenco) << errore;
    ASSERT_EQ(elenco->parole.size(), 1u);
    EXPECT_EQ(elenco->parole[0].posto, (PostoParola{0, 2, 0, -1, 3}));
    EXPECT_EQ(elenco->chiave, "XYZ");
}

TEST(IpuzCrucipuzzle, IlLettoreDeiCruciverbaDiceDoveSiApre) {
    std::string errore;
    EXPECT_FALSE(ipuz::leggi(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/wordsearch#1"],
        "dimensions": {"width": 3, "height": 2}, "puzzle": [["O", "R", "A"], ["X", "Y", "Z"]]})",
                             &errore));
    EXPECT_EQ(errore,
              "Il file ipuz è un crucipuzzle (wordsearch), non un cruciverba: nella finestra si apre con "
              "File → Apri File... o Strumenti → Crucipuzzle...");
}

TEST(IpuzCrucipuzzle, FileRifiutati) {
    const std::string tipo = R"("kind": ["http://ipuz.org/wordsearch#1"], )";
    const struct {
        std::string testo;
        const char* errore;
    } casi[] = {
        {"{", "il testo non è JSON valido"},
        {std::string(40, '[') + std::string(40, ']'), "troppi livelli annidati"},
        {R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 3}})",
         "non è un crucipuzzle"},
        {"{" + tipo + R"("dimensions": {"width": 36, "height": 3}})", "da 2 a 25 righe e da 2 a 35 colonne"},
        {"{" + tipo + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [["A", "B"]]})",
         "non ha 2 righe"},
        {"{" + tipo + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [["A", "B"], ["C"]]})",
         "La riga 2 dello schema del file ipuz non ha 2 caselle"},
        {"{" + tipo + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [["A", "B"], ["C", "7"]]})",
         "riga 2, colonna 2 del file ipuz contiene «7», non una lettera"},
        {"{" + tipo +
             R"("dimensions": {"width": 3, "height": 2}, "puzzle": [["O", "R", "A"], ["X", "Y", "Z"]],
             "solution": {"ORA": {"cells": [[1, 2], [2, 2], [3, 2]]}}})",
         "«ORA» non si legge nelle caselle che il file ipuz le dà"},
        {"{" + tipo +
             R"("dimensions": {"width": 3, "height": 2}, "puzzle": [["O", "R", "A"], ["X", "Y", "Z"]],
             "solution": {"ORA": {"cells": [[1, 1], [3, 1], [2, 1]]}}})",
         "Le caselle di «ORA» nel file ipuz non sono in fila"},
        {"{" + tipo +
             R"("dimensions": {"width": 3, "height": 2}, "puzzle": [["O", "R", "A"], ["X", "Y", "Z"]],
             "solution": ["MELA"]})",
         "«MELA» non è nello schema del file ipuz"},
        {"{" + tipo + R"("dimensions": {"width": 3, "height": 2}, "solution": ["ORA", "ora"]})",
         "«ORA» è due volte fra le parole del file ipuz"},
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_FALSE(ipuz_crucipuzzle::leggi(c.testo, &errore)) << c.testo;
        EXPECT_NE(errore.find(c.errore), std::string::npos) << c.testo << ": " << errore;
    }
}

} // namespace
} // namespace selvra
