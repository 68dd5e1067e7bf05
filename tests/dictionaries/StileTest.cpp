// The house style: the classes each choice refuses, the style file read line by line (every bad
// line refused and named, nothing changed then) and written back, the classes and pairs files
// read with their bad and unsorted lines counted.
#include "dictionaries/Stile.h"
#include "dictionaries/Classi.h"
#include "dictionaries/Coppie.h"
#include "dictionaries/FiltroStile.h"

#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

TEST(Stile, EachChoiceRefusesItsClasses) {
    constexpr std::uint8_t V = Stile::verbo, R = Stile::rara, S = Stile::straniera, O = Stile::volgare,
                           A = Stile::arcaica;
    const struct {
        const char* chiave;
        const char* valore;
        std::uint8_t rifiutate;
    } casi[] = {
        {"verbi", "senza-rare", R | S | O | A}, // the defaults
        {"verbi", "tutte", S | O | A},          {"verbi", "essenziali", V | R | S | O | A},
        {"straniere", "si", R | O | A},         {"volgari", "si", R | S | A},
        {"arcaiche", "si", R | S | O},          {"coppie", "tutte", R | S | O | A},
    };
    for (const auto& c : casi) {
        Stile s;
        EXPECT_EQ(s.imposta(c.chiave, c.valore), "") << c.chiave;
        EXPECT_EQ(s.rifiutate(), c.rifiutate) << c.chiave << '=' << c.valore;
        EXPECT_EQ(s.valore(c.chiave), c.valore);
        EXPECT_EQ(s.soloElenco, std::string_view(c.chiave) != "coppie");
    }
}

TEST(Stile, TheFileIsReadLineByLineAndABadLineChangesNothing) {
    Stile tutto;
    tutto.verbi = Stile::Verbi::Tutte;
    tutto.straniere = tutto.volgari = tutto.arcaiche = true;
    tutto.soloElenco = false;
    Stile essenziale;
    essenziale.verbi = Stile::Verbi::Essenziali;
    Stile senzaNereVicine;
    senzaNereVicine.nereVicine = false;
    const struct {
        std::string testo;
        std::string errore;
        Stile atteso;
    } casi[] = {
        {"", "", Stile{}},
        {"# nulla da cambiare\n\n   \n", "", Stile{}},
        {"verbi=tutte\nstraniere=si\nvolgari=si\narcaiche=si\ncoppie=tutte\n", "", tutto},
        {"nere-vicine = no\n", "", senzaNereVicine},
        // Blanks around either side, CR LF, a byte-order mark, no final line end.
        {"\xEF\xBB\xBF  verbi =\tessenziali \r\n# ok\r\ncoppie= elenco", "", essenziale},
        {"verbi=tutte\ncolore=rosso\n",
         "riga 2: chiave sconosciuta 'colore' (valgono verbi, straniere, volgari, "
         "arcaiche, coppie e nere-vicine)",
         Stile{}},
        {"\n\nverbi=rare\n",
         "riga 3: valore 'rare' non valido per verbi (vale tutte, senza-rare o essenziali)", Stile{}},
        {"straniere=sì\n", "riga 1: valore 'sì' non valido per straniere (vale si o no)", Stile{}},
        {"volgari=\n", "riga 1: valore '' non valido per volgari (vale si o no)", Stile{}},
        {"arcaiche=SI\n", "riga 1: valore 'SI' non valido per arcaiche (vale si o no)", Stile{}},
        {"coppie=poche\n", "riga 1: valore 'poche' non valido per coppie (vale tutte o elenco)", Stile{}},
        {"nere-vicine=forse\n", "riga 1: valore 'forse' non valido per nere-vicine (vale si o no)", Stile{}},
        {"verbi tutte\n", "riga 1: 'verbi tutte' non è chiave=valore", Stile{}},
        {"=si\n",
         "riga 1: chiave sconosciuta '' (valgono verbi, straniere, volgari, arcaiche, coppie e nere-vicine)",
         Stile{}},
        {"straniere=si\n# due volte\nstraniere=no\n", "riga 3: straniere è già data alla riga 1", Stile{}},
        // A line is quoted only in part.
        {std::string(100, 'x') + "\n", "riga 1: '" + std::string(40, 'x') + "...' non è chiave=valore",
         Stile{}},
    };
    for (const auto& c : casi) {
        Stile s;
        EXPECT_EQ(Stile::leggi(c.testo, s), c.errore) << c.testo;
        EXPECT_EQ(s, c.atteso) << c.testo;
    }
}

TEST(Stile, AWrittenFileReadsBackTheSameAndAMissingOneIsSaid) {
    test::CartellaTemporanea cartella;
    Stile s;
    s.verbi = Stile::Verbi::Essenziali;
    s.volgari = true;
    s.soloElenco = false;
    ASSERT_EQ(s.scriviFile(cartella / "rivista.txt"), "");
    EXPECT_EQ(cartella.leggi("rivista.txt").substr(0, 1), "#");
    Stile letto;
    EXPECT_EQ(Stile::leggiFile(cartella / "rivista.txt", letto), "");
    EXPECT_EQ(letto, s);

    EXPECT_EQ(Stile::leggiFile(cartella / "manca.txt", letto), "non esiste");
    EXPECT_NE(Stile::leggiFile(cartella.percorso().string(), letto), "");
    cartella.scrivi("grande.txt", std::string(Stile::massimoFile + 1, '#'));
    EXPECT_EQ(Stile::leggiFile(cartella / "grande.txt", letto), "troppo grande");
    EXPECT_EQ(letto, s);
    std::filesystem::create_directory(cartella / "cartella");
    EXPECT_NE(s.scriviFile(cartella / "cartella"), "");
}

TEST(Classi, LinesAreReadCountedAndLookedUp) {
    Classi c;
    const Classi::Esito e = c.aggiungi("# classi delle parole\n"
                                       "AMOR\tA\n"
                                       "DELIRASSERO\tVR\n"
                                       "LOS S\r\n"  // a blank separates too; CR LF
                                       "NOCLASSE\n" // no letters
                                       "CASA\tX\n"  // no such class
                                       "\tV\n"      // no word
                                       "Q\tV\n"     // one letter
                                       "AMORE\tA\n" // out of order after LOS
                                       "PARLA\tV\n"
                                       "PARLA\tS\n"); // twice: both classes
    EXPECT_EQ(e.scartate, 4);
    EXPECT_EQ(e.fuoriOrdine, 2);
    const struct {
        const char* parola;
        std::uint8_t classi;
    } casi[] = {
        {"AMOR", Stile::arcaica},
        {"AMORE", Stile::arcaica},
        {"DELIRASSERO", Stile::verbo | Stile::rara},
        {"LOS", Stile::straniera},
        {"PARLA", Stile::verbo | Stile::straniera},
        {"CASA", 0},
        {"NOCLASSE", 0},
        {"AMO", 0},
    };
    for (const auto& k : casi)
        EXPECT_EQ(c.di(k.parola), k.classi) << k.parola;
    EXPECT_EQ(c.quante(), 5u);

    // The one-pass lookup agrees, word after word in byte order.
    const char* cinque[] = {"AMORE", "CASAS", "PARLA", "ZZZZZ"};
    Classi::Scorrimento scorri(&c, 5);
    for (const char* w : cinque) {
        std::uint8_t lettere[5];
        for (int i = 0; i < 5; ++i)
            lettere[i] = static_cast<std::uint8_t>(w[i] - 'A');
        EXPECT_EQ(scorri.di(lettere), c.di(w)) << w;
    }
}

TEST(Coppie, PairsWithTheirNotesAndTheBadLinesCounted) {
    Coppie c;
    const Coppie::Esito e = c.aggiungi("# coppie\nDO\tnota musicale\nTO\tTorino\r\nRE\nX\nABC\tno\n"
                                       "MI \nTO Torino\nfe\tferro\n");
    EXPECT_EQ(e.scartate, 3);    // X, ABC, "TO Torino"
    EXPECT_EQ(e.fuoriOrdine, 3); // RE after TO, MI after RE, FE after MI
    for (const char* si : {"DO", "TO", "RE", "MI", "FE"})
        EXPECT_TRUE(c.contiene(si)) << si;
    for (const char* no : {"TR", "AB", "X", "TOR", "to"})
        EXPECT_FALSE(c.contiene(no)) << no;
    EXPECT_EQ(c.quante(), 5u);
}

TEST(FiltroStile, TheFolderFilesAndTheNoteOfWhatIsMissing) {
    test::CartellaTemporanea cartella;
    std::vector<std::string> avvisi;
    FiltroStile f = FiltroStile::leggi(cartella.percorso().string(), &avvisi);
    EXPECT_TRUE(avvisi.empty());
    EXPECT_TRUE(f.mancaClassi && f.mancaCoppie && !f.classi && !f.coppie);
    EXPECT_EQ(f.nota(),
              "Nella cartella dei dizionari mancano classi.txt e coppie.txt: lo stile della rivista "
              "non toglie né parole né coppie.");
    f.stile.soloElenco = false;
    EXPECT_EQ(f.nota(), "Nella cartella dei dizionari manca classi.txt: lo stile della rivista non toglie "
                        "parole per la loro classe.");
    // A style that refuses nothing needs no file.
    f.stile.verbi = Stile::Verbi::Tutte;
    f.stile.straniere = f.stile.volgari = f.stile.arcaiche = true;
    EXPECT_EQ(f.nota(), "");

    cartella.scrivi("classi.txt", "# classi\nAMOR\tA\nLOS\tZ\nCASA\tV\nBENE\tV\n");
    cartella.scrivi("coppie.txt", "# coppie\nTO\tTorino\n");
    f = FiltroStile::leggi(cartella.percorso().string(), &avvisi);
    EXPECT_EQ(avvisi, (std::vector<std::string>{"classi.txt: 1 righe non valide ignorate",
                                                "classi.txt: 1 righe fuori ordine"}));
    ASSERT_TRUE(f.classi && f.coppie);
    EXPECT_EQ(f.nota(), "");
    EXPECT_TRUE(f.rifiuta(f.classi->di("AMOR")));
    EXPECT_FALSE(f.rifiuta(f.classi->di("CASA")));
    EXPECT_TRUE(f.soloCoppie());

    avvisi.clear();
    std::filesystem::remove(cartella / "coppie.txt");
    std::filesystem::create_directory(cartella / "coppie.txt");
    f = FiltroStile::leggi(cartella.percorso().string(), &avvisi);
    ASSERT_EQ(avvisi.size(), 3u);
    EXPECT_EQ(avvisi[2].substr(0, 22), "coppie.txt non letto: ");
    EXPECT_FALSE(f.coppie);
    EXPECT_FALSE(f.mancaCoppie);
    EXPECT_FALSE(f.soloCoppie());
}

} // namespace
} // namespace selvra
