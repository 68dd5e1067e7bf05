// The loader on small dictionary folders, with the real unpacker library.
#include "dictionaries/CaricatoreDizionari.h"
#include "CartellaPrivata.h"
#include "CartellaTemporanea.h"
#include "Impacca.h"
#include "TabellaCoppie.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/TestiDizionari.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace selvra {
namespace {

using test::Ambiente;
using test::CartellaTemporanea;

struct AscoltoRegistrato : CaricatoreDizionari::Ascolto {
    std::vector<std::string> fuoriOrdine;
    std::vector<std::string> avvisi;
    int cessioni = 0;
    void cedi() override { ++cessioni; }
    void fuoriSequenza(const std::string& parola) override { fuoriOrdine.push_back(parola); }
    void avviso(const std::string& messaggio) override { avvisi.push_back(messaggio); }
};

class Caricatore : public ::testing::Test {
  protected:
    void impacca(const char* nome, const std::string& lista) {
        const Impaccato p = selvra::impacca(lista);
        ASSERT_TRUE(p.errore.empty()) << p.errore;
        cartella.scrivi(nome, p.codici);
    }
    CaricatoreDizionari::Esito carica() {
        return CaricatoreDizionari::carica(cartella.percorso().string(), d, libreria, ascolto, &dettaglio);
    }

    CartellaTemporanea cartella, privata;
    Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
    LibreriaSelvdll libreria;
    Dizionari d;
    AscoltoRegistrato ascolto;
    std::string dettaglio;
};

TEST_F(Caricatore, BaseOnlyGivesOneSlot) {
    impacca("base.diz", "CANE\nCASA\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    EXPECT_EQ(d.numero(), 1);
    EXPECT_EQ(d.nomeDiz[1], "base.diz");
    EXPECT_EQ(d.testoDiz[1], "CANE\r\nCASA\r\n");
    EXPECT_EQ(d.lunDiz[1], 12);
    EXPECT_EQ(d.iniLet[1][3], 1);
    EXPECT_TRUE(ascolto.avvisi.empty());
    EXPECT_GT(ascolto.cessioni, 0);
}

// Lists of megabytes are read into large pages where the system has them: every byte as in
// the file, at the sizes around those pages.
TEST_F(Caricatore, ListsOfMegabytesAreReadWhole) {
    impacca("base.diz", "CANE\n");
    const std::size_t mega = 1024 * 1024;
    for (const std::size_t lunghezza : {2 * mega - 1, 2 * mega, 2 * mega + 1, 4 * mega + 3, 6 * mega + 5}) {
        std::string lista;
        for (std::size_t i = 0; lista.size() < lunghezza; ++i)
            lista += "P" + std::to_string(1000000 + i) + "\r\n";
        lista.resize(lunghezza);
        cartella.scrivi("grande.dic", lista);
        ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati) << lunghezza;
        EXPECT_EQ(d.testoDiz[2], lista) << lunghezza;
        EXPECT_EQ(d.lunDiz[2], static_cast<std::int32_t>(lunghezza)) << lunghezza;
        EXPECT_EQ(d.iniLet[2]['P' - 64], 1) << lunghezza;
    }
}

TEST_F(Caricatore, PackedListsComeFirstAndTheirPlainFilesAreDeleted) {
    cartella.scrivi("mie.dic", "ZETA\r\n");
    cartella.scrivi("Altre.DIC", "ALFA\r\n");
    impacca("encic.diz", "ROMA\n");
    impacca("base.diz", "CASA\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    ASSERT_EQ(d.numero(), 4);
    EXPECT_EQ(d.nomeDiz[1], "base.diz");
    EXPECT_EQ(d.nomeDiz[2], "encic.diz");
    EXPECT_EQ(d.nomeDiz[3], "Altre.DIC"); // listing order ignores case
    EXPECT_EQ(d.nomeDiz[4], "mie.dic");
    EXPECT_EQ(d.testoDiz[2], "ROMA\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(privata.percorso()));
    EXPECT_EQ(cartella.leggi("mie.dic"), "ZETA\r\n");
}

TEST_F(Caricatore, MainDictionaryMustBeNamedExactly) {
    EXPECT_EQ(carica(), CaricatoreDizionari::Esito::MancaBase);
    impacca("BASE.DIZ", "CASA\n");
    cartella.scrivi("base.dic", "CASA\r\n");
    EXPECT_EQ(carica(), CaricatoreDizionari::Esito::MancaBase);
}

TEST_F(Caricatore, UnknownPackedFilesAndListsBeyondSlotSevenAreLeftOutWithOneWarningEach) {
    impacca("base.diz", "CASA\n");
    impacca("altro.diz", "CASA\n");
    impacca("zeta.diz", "CASA\n");
    for (char c = 'a'; c <= 'h'; ++c)
        cartella.scrivi(std::string(1, c) + ".dic", "CASA\r\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    EXPECT_EQ(d.numero(), 7);
    EXPECT_EQ(d.nomeDiz[2], "a.dic"); // no encic.diz: the lists move up
    EXPECT_EQ(d.nomeDiz[7], "f.dic");
    ASSERT_EQ(ascolto.avvisi.size(), 2u);
    EXPECT_NE(ascolto.avvisi[0].find("altro.diz, zeta.diz"), std::string::npos) << ascolto.avvisi[0];
    EXPECT_NE(ascolto.avvisi[1].find("g.dic, h.dic"), std::string::npos) << ascolto.avvisi[1];
}

TEST_F(Caricatore, ThousandsOfListsGiveOneShortWarning) {
    impacca("base.diz", "CASA\n");
    for (int i = 0; i < 3000; ++i)
        cartella.scrivi("l" + std::to_string(10000 + i) + ".dic", "CASA\r\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    EXPECT_EQ(d.nomeDiz[7], "l10005.dic");
    ASSERT_EQ(ascolto.avvisi.size(), 1u);
    const std::string& avviso = ascolto.avvisi[0];
    EXPECT_NE(avviso.find("l10006.dic, l10007.dic"), std::string::npos) << avviso;
    EXPECT_NE(avviso.find("l10015.dic e altri 2984"), std::string::npos) << avviso;
    EXPECT_EQ(avviso.find("l10016.dic"), std::string::npos) << avviso;
}

// Sizes only: the files are sparse, and those refused are never read.
TEST_F(Caricatore, ListsPastTheSizeLimitsStayEmptyWithAWarning) {
    impacca("base.diz", "CASA\n");
    const auto grande = [&](const char* nome, std::uintmax_t dimensione) {
        cartella.scrivi(nome, "");
        std::filesystem::resize_file(cartella.percorso() / nome, dimensione);
    };
    constexpr std::uintmax_t mega = 1024 * 1024;
    grande("a.dic", CaricatoreDizionari::massimoTesto + 1);
    grande("b.dic", CaricatoreDizionari::massimoTesto);
    grande("c.dic", 60 * mega);
    grande("d.dic", 5 * mega); // would take the lists past the limit for all of them
    cartella.scrivi("e.dic", "ZETA\r\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    ASSERT_EQ(d.numero(), 6);
    EXPECT_EQ(d.lunDiz[2], 0);
    EXPECT_EQ(d.lunDiz[3], static_cast<std::int32_t>(CaricatoreDizionari::massimoTesto));
    EXPECT_EQ(d.lunDiz[4], static_cast<std::int32_t>(60 * mega));
    EXPECT_EQ(d.lunDiz[5], 0);
    EXPECT_EQ(d.testoDiz[6], "ZETA\r\n");
    EXPECT_EQ(ascolto.avvisi,
              (std::vector<std::string>{"Dizionario troppo grande, non caricato: a.dic",
                                        "Dizionari oltre 128 MB in tutto, non caricato: d.dic"}));
}

// A packed file at each limit of its format, as the loader meets it.
TEST_F(Caricatore, PackedFilesAtTheLimitsOfTheFormat) {
    struct Caso {
        const char* nome;
        std::string codici;
        CaricatoreDizionari::Esito esito;
        std::int32_t lunghezza; // of the text loaded
        std::vector<std::string> avvisi = {};
    };
    const std::string riga = std::string(9, 'A') + static_cast<char>(codiceFineRiga); // 10 codes, 11 bytes
    std::string pieno; // 400000 codes: 39999 such lines, one of 8 letters, the closing filler
    for (int i = 0; i < 39999; ++i)
        pieno += riga;
    pieno += std::string(8, 'A') + static_cast<char>(codiceFineRiga) + ' ';
    const std::string coppie(330000, static_cast<char>(primoCodiceCoppia)); // 660000 bytes
    const Caso casi[] = {
        {"empty", "", CaricatoreDizionari::Esito::Caricati, 0, {std::string(testi::baseVuoto)}},
        {"400000 codes", pieno, CaricatoreDizionari::Esito::Caricati, 39999 * 11 + 10},
        {"400001 codes", pieno + ' ', CaricatoreDizionari::Esito::ErroreEspansione, 0},
        {"a text of 660000 bytes", coppie, CaricatoreDizionari::Esito::Caricati, 659999},
        {"one byte more", coppie + ' ', CaricatoreDizionari::Esito::ErroreEspansione, 0},
        {"a code outside the format", std::string(1000, '\xFA'), CaricatoreDizionari::Esito::ErroreEspansione,
         0},
    };
    for (const Caso& c : casi) {
        ascolto = {};
        cartella.scrivi("base.diz", c.codici);
        ASSERT_EQ(carica(), c.esito) << c.nome;
        if (c.esito == CaricatoreDizionari::Esito::Caricati) {
            EXPECT_EQ(d.lunDiz[1], c.lunghezza) << c.nome;
            EXPECT_EQ(ascolto.avvisi, c.avvisi) << c.nome;
        }
        EXPECT_TRUE(std::filesystem::is_empty(privata.percorso())) << c.nome;
    }
}

TEST_F(Caricatore, AListNamedDizInCapitalsIsPlainAndEncicKeepsSlotTwo) {
    impacca("base.diz", "CASA\n");
    impacca("encic.diz", "ROMA\n");
    cartella.scrivi("mie.DIZ", "ZETA\r\n");
    cartella.scrivi("Abc.Diz", "ALFA\r\n");
    cartella.scrivi("altre.dic", "BETA\r\n");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    ASSERT_EQ(d.numero(), 5);
    EXPECT_EQ(d.nomeDiz[2], "encic.diz");
    EXPECT_EQ(d.testoDiz[2], "ROMA\r\n");
    EXPECT_EQ(d.nomeDiz[3], "Abc.Diz");
    EXPECT_EQ(d.testoDiz[3], "ALFA\r\n");
    EXPECT_EQ(d.nomeDiz[4], "mie.DIZ");
    EXPECT_EQ(d.nomeDiz[5], "altre.dic");
    EXPECT_TRUE(ascolto.avvisi.empty());
}

TEST_F(Caricatore, AFailedUnpackingOrAMissingLibraryStopsTheLoad) {
    impacca("base.diz", "CASA\n");
    cartella.scrivi("encic.diz", "AB\xFA");
    EXPECT_EQ(carica(), CaricatoreDizionari::Esito::ErroreEspansione);

    std::filesystem::remove(cartella.percorso() / "encic.diz");
    {
        Ambiente rotta("SELVRA_TMPDIR", (cartella.percorso() / "base.diz" / "x").string());
        EXPECT_EQ(carica(), CaricatoreDizionari::Esito::ErroreEspansione);
    }
    CartellaTemporanea senzaLibreria;
    LibreriaSelvdll assente(senzaLibreria.percorso().string());
    EXPECT_EQ(CaricatoreDizionari::carica(cartella.percorso().string(), d, assente, ascolto, &dettaglio),
              CaricatoreDizionari::Esito::MancaLibreria);
    EXPECT_NE(dettaglio.find("libSELVDLL.so"), std::string::npos);
}

// Unpacks nothing: leaves in the unpacked file's place whatever `metti` puts there.
struct EspansoreFinto : Espansore {
    int risultato = 0;
    std::function<void(const std::string&)> metti;
    std::optional<int> espandi(int slot) override {
        if (metti) metti(cartella_privata::file(slot == 2 ? "encic" : "base"));
        return risultato;
    }
    std::string errore() const override { return {}; }
};

TEST_F(Caricatore, AFailedUnpackingNamesTheListAndWhy) {
    struct Caso {
        const char* nome;
        const char* lista;
        std::string codici;
        const char* tmpdir; // under the dictionary folder; empty: the private folder
        std::string dettaglio;
    };
    const std::string pieno(400001, 'A');
    const std::string coppie(330001, static_cast<char>(primoCodiceCoppia));
    const Caso casi[] = {
        {"codes outside the format", "encic.diz", "AB\xFA", "",
         "Impossibile espandere encic.diz: contiene codici fuori dal formato, è danneggiato."},
        {"over the format's size", "base.diz", pieno, "",
         "Impossibile espandere base.diz: supera i 400000 byte del formato."},
        {"a text too long", "base.diz", coppie, "",
         "Impossibile espandere base.diz: il testo espanso supererebbe i 660000 byte."},
        {"no private folder", "base.diz", "CASA", "base.diz/x",
         "Impossibile espandere base.diz: nessuna cartella privata in cui espanderlo."},
        {"a private folder that cannot be written", "base.diz", "CASA", "privata",
         "Impossibile espandere base.diz: impossibile scrivere il testo espanso nella cartella " +
             (cartella.percorso() / "privata").string() + "."},
    };
    for (const Caso& c : casi) {
        for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso()))
            std::filesystem::remove_all(voce.path());
        impacca("base.diz", "CASA\n");
        cartella.scrivi(c.lista, c.codici);
        std::string tmpdir = privata.percorso().string();
        if (*c.tmpdir) tmpdir = (cartella.percorso() / c.tmpdir).string();
        // A private folder where the unpacked file cannot be created: a folder in its place
        // (no file opens for writing over a folder, whoever runs the test).
        if (std::string_view(c.tmpdir) == "privata")
            std::filesystem::create_directories(cartella.percorso() / "privata" /
                                                cartella_privata::nome("base"));
        Ambiente tmp2("SELVRA_TMPDIR", tmpdir);
        dettaglio.clear();
        EXPECT_EQ(carica(), CaricatoreDizionari::Esito::ErroreEspansione) << c.nome;
        EXPECT_EQ(dettaglio, c.dettaglio) << c.nome;
    }

    // The results the real library gives no case for here.
    for (const auto& [risultato, dettaglioAtteso] :
         {std::pair{1, "Impossibile espandere base.diz: il file non si apre."},
          std::pair{7, "Impossibile espandere base.diz: risultato 7 di SELVDLL."}}) {
        EspansoreFinto finto;
        finto.risultato = risultato;
        dettaglio.clear();
        EXPECT_EQ(CaricatoreDizionari::carica(cartella.percorso().string(), d, finto, ascolto, &dettaglio),
                  CaricatoreDizionari::Esito::ErroreEspansione);
        EXPECT_EQ(dettaglio, dettaglioAtteso);
    }
}

TEST_F(Caricatore, EntriesNamedLikeListsThatAreNotFilesAreLeftOutWithOneWarning) {
    impacca("base.diz", "CASA\n");
    cartella.scrivi("mie.dic", "ZETA\r\n");
    std::filesystem::create_directory(cartella.percorso() / "cartella.dic");
    std::filesystem::create_directory(cartella.percorso() / "Vecchi.DIZ");
    ASSERT_EQ(::mkfifo((cartella.percorso() / "tubo.dic").c_str(), 0600), 0);
    std::filesystem::create_symlink(cartella.percorso() / "nessuno", cartella.percorso() / "rotto.dic");
    std::filesystem::create_symlink(cartella.percorso() / "tubo.dic", cartella.percorso() / "via.dic");
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati); // no FIFO opened: nothing blocks
    ASSERT_EQ(d.numero(), 2);
    EXPECT_EQ(d.nomeDiz[2], "mie.dic");
    EXPECT_EQ(d.testoDiz[2], "ZETA\r\n");
    EXPECT_EQ(ascolto.avvisi,
              (std::vector<std::string>{std::string(testi::nonFile) +
                                        "Vecchi.DIZ, cartella.dic, rotto.dic, tubo.dic, via.dic"}));
}

// The loader opens what it reads without blocking and reads only regular files, whatever is
// put in the place of a listed file.
TEST_F(Caricatore, AFifoInPlaceOfAnUnpackedListIsNotReadAndDoesNotBlock) {
    impacca("base.diz", "CASA\n");
    EspansoreFinto finto;
    finto.metti = [](const std::string& percorso) { ASSERT_EQ(::mkfifo(percorso.c_str(), 0600), 0); };
    ASSERT_EQ(CaricatoreDizionari::carica(cartella.percorso().string(), d, finto, ascolto),
              CaricatoreDizionari::Esito::Caricati);
    EXPECT_EQ(d.lunDiz[1], 0);
    EXPECT_EQ(ascolto.avvisi, (std::vector<std::string>{"Impossibile leggere il dizionario base.diz: " +
                                                        std::string(testi::nonFileNormale)}));
    EXPECT_TRUE(std::filesystem::is_empty(privata.percorso()));
}

TEST_F(Caricatore, AnEmptyMainDictionaryIsLoadedWithAWarning) {
    struct Caso {
        const char* nome;
        std::string base; // the plain text base.diz unpacks to
        std::vector<std::string> avvisi;
    };
    const std::vector<std::string> vuoto{std::string(testi::baseVuoto)};
    const Caso casi[] = {
        {"no bytes", "", vuoto},
        {"blank lines only", "\n  \n", vuoto},
        {"one entry", "CASA\n", {}},
        {"a comment only", "'NOTA\n", {}},
    };
    cartella.scrivi("mie.dic", "");
    for (const Caso& c : casi) {
        ascolto = {};
        impacca("base.diz", c.base);
        ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati) << c.nome;
        EXPECT_EQ(d.numero(), 2) << c.nome;
        EXPECT_EQ(ascolto.avvisi, c.avvisi) << c.nome; // an empty personal list is no news
    }
}

TEST_F(Caricatore, ReadsTheFolderItIsGivenNotTheCurrentOne) {
    impacca("base.diz", "CASA\n");
    CartellaTemporanea altrove;
    const selvra::Impaccato estraneo = selvra::impacca("ESTRANEO\n");
    altrove.scrivi("base.diz", estraneo.codici);
    test::DirectoryCorrente qui(altrove.percorso());
    ASSERT_EQ(carica(), CaricatoreDizionari::Esito::Caricati);
    EXPECT_EQ(d.testoDiz[1], "CASA\r\n");
    EXPECT_EQ(std::filesystem::current_path(), altrove.percorso());
}

TEST(Indicizza, ReportsTenLinesOutOfOrderEachCutShortThenCountsTheRest) {
    Dizionari d;
    d.nomeDiz[1] = "mie.dic";
    d.testoDiz[1] = std::string(1 << 20, 'Z') + "\r\n";
    for (char c = 'Y'; c >= 'A'; --c)
        d.testoDiz[1] += std::string(3, c) + "\r\n";
    d.lunDiz[1] = static_cast<std::int32_t>(d.testoDiz[1].size());
    AscoltoRegistrato ascolto;
    CaricatoreDizionari::indicizza(1, d, ascolto);
    ASSERT_EQ(ascolto.fuoriOrdine.size(), 10u);
    EXPECT_EQ(ascolto.fuoriOrdine.front(), "YYY");
    EXPECT_EQ(ascolto.fuoriOrdine.back(), "PPP");
    EXPECT_EQ(ascolto.avvisi,
              (std::vector<std::string>{"Altre 15 parole fuori sequenza in mie.dic: possono compromettere la "
                                        "ricerca nel suo dizionario."}));

    d.testoDiz[1] = "ZZZ\r\n" + std::string(1 << 20, 'C');
    d.lunDiz[1] = static_cast<std::int32_t>(d.testoDiz[1].size());
    ascolto = {};
    CaricatoreDizionari::indicizza(1, d, ascolto);
    EXPECT_EQ(ascolto.fuoriOrdine, (std::vector<std::string>{std::string(40, 'C') + "..."}));
}

// Index and order check on plain texts.
struct CasoIndice {
    const char* nome;
    std::string testo;
    std::vector<std::pair<int, int>> indice; // letter group -> 1-based position
    std::vector<std::string> fuoriOrdine;
};

TEST(Indicizza, IndexesRunsAndWarnsOncePerLineOutOfOrder) {
    const CasoIndice casi[] = {
        {"out of order", "CASA\r\nCANE\r\nDADO\r\n", {{3, 1}, {4, 13}}, {"CANE"}},
        {"short entries are never compared", "CASA\r\nAB\r\nAA\r\nABBA\r\n", {{3, 1}, {1, 7}}, {}},
        {"comment between runs", "CANE\r\n#NOTA\r\nCASA\r\n", {{3, 14}}, {}},
        {"comments are not checked", "CASA\r\n'AAAA\r\n", {{3, 1}}, {}},
        {"blanks trimmed", "  CANE  \r\n CASA\r\n", {{3, 1}}, {}},
        {"the last short line is indexed", "CASA\r\nZA\r\n", {{3, 1}, {26, 7}}, {}},
        {"a final lone CR ends the last line", "CASA\r\nZA\r", {{3, 1}, {26, 7}}, {}},
        {"no letter group: kept, not indexed, compared in bytes",
         "casa\r\n1ABC\r\n\xC8RA\r\nDADO\r\n",
         {{4, 18}},
         {"1ABC", "DADO"}},
        {"old black notation is group 0", "@ABC\r\nABCD\r\n", {{0, 1}, {1, 7}}, {}},
        {"the last line without CR LF is checked", "CASA\r\nCANE", {{3, 1}}, {"CANE"}},
        {"and so is one ending in a lone CR", "CASA\r\nCANE\r", {{3, 1}}, {"CANE"}},
        {"empty text", "", {{1, 0}}, {}},
        {"split run points at the last", "CANE\r\nDADO\r\nCASA\r\n", {{3, 13}, {4, 7}}, {"CASA"}},
    };
    for (const auto& c : casi) {
        Dizionari d;
        d.nomeDiz[1] = "base.diz";
        d.testoDiz[1] = c.testo;
        d.lunDiz[1] = static_cast<std::int32_t>(c.testo.size());
        AscoltoRegistrato ascolto;
        CaricatoreDizionari::indicizza(1, d, ascolto);
        for (auto [gruppo, posizione] : c.indice)
            EXPECT_EQ(d.iniLet[1][static_cast<std::size_t>(gruppo)], posizione)
                << c.nome << " group " << gruppo;
        EXPECT_EQ(ascolto.fuoriOrdine, c.fuoriOrdine) << c.nome;
    }
}

} // namespace
} // namespace selvra
