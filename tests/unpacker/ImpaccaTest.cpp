// The packer against the unpacker: what it packs comes back with CR LF line ends.
#include "Impacca.h"
#include "CartellaPrivata.h"
#include "CartellaTemporanea.h"
#include "TabellaCoppie.h"
#include "dictionaries/LibreriaSelvdll.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::Ambiente;
using test::CartellaTemporanea;
using test::DirectoryCorrente;

TEST(Impacca, RoundTripsThroughTheUnpacker) {
    CartellaTemporanea dizionari, privata;
    Ambiente tmp("SELVRA_TMPDIR", privata.percorso().string());
    DirectoryCorrente qui(dizionari.percorso());
    LibreriaSelvdll libreria;
    const struct {
        const char* nome;
        std::string lista;
        std::string atteso;
    } casi[] = {
        {"LF lines", "CASA\nCANE\nTERRA\n", "CASA\r\nCANE\r\nTERRA\r\n"},
        {"CR LF lines", "CASA\r\nCANE\r\n", "CASA\r\nCANE\r\n"},
        {"last line without end", "AB\nBELL!", "AB\r\nBELL!\r\n"},
        {"marks, blanks and digits", "AD HOC\nX2\n'COMMENTO\n", "AD HOC\r\nX2\r\n'COMMENTO\r\n"},
        {"empty line inside", "A\n\nB\n", "A\r\n\r\nB\r\n"},
        {"empty list", "", ""},
    };
    for (const auto& c : casi) {
        const Impaccato p = impacca(c.lista);
        ASSERT_TRUE(p.errore.empty()) << c.nome << ": " << p.errore;
        dizionari.scrivi("base.diz", p.codici);
        ASSERT_EQ(libreria.espandi(1), 0) << c.nome;
        EXPECT_EQ(privata.leggi(cartella_privata::nome("base")), c.atteso) << c.nome;
        EXPECT_EQ(p.decodificati, c.atteso.size() + 1) << c.nome;
    }
}

TEST(Impacca, UsesTheFewestCodes) {
    // Each letter pair of the table is one code; the line end is one more.
    const struct {
        const char* riga;
        std::size_t codici;
    } casi[] = {
        {"", 1},     {"A", 2}, {"ER", 2}, {"TERRA", 4}, // T ER RA
        {"ERA", 3},                                     // ER A or E RA
        {"QQ", 3},                                      // no pair
        {"RERE", 3},                                    // RE RE
    };
    for (const auto& c : casi)
        EXPECT_EQ(codiciRiga(c.riga), c.codici) << c.riga;
    // The whole file: codes of every line, then the filler.
    EXPECT_EQ(impacca("TERRA\nERA\n").codici.size(), 4u + 3u + 1u);
}

TEST(Impacca, RefusesWhatTheFormatCannotHold) {
    const Impaccato minuscole = impacca("CASA\nCANE\nperche\n");
    EXPECT_TRUE(minuscole.codici.empty());
    EXPECT_NE(minuscole.errore.find("riga 3"), std::string::npos) << minuscole.errore;

    const Impaccato accento = impacca("PERCH\xC9\n");
    EXPECT_NE(accento.errore.find("riga 1"), std::string::npos) << accento.errore;

    // 110000 lines of four letters decode to 660001 bytes.
    std::string lunga;
    for (int i = 0; i < 110000; ++i)
        lunga += "QQQQ\n";
    const Impaccato troppo = impacca(lunga);
    EXPECT_TRUE(troppo.codici.empty());
    EXPECT_NE(troppo.errore.find("660000"), std::string::npos) << troppo.errore;
}

} // namespace
} // namespace selvra
