// The Crossword Compiler files: what is written read back, what is read of files other tools
// write, and what is refused and why.
#include "publish/Jpz.h"
#include "SchemaProva.h"
#include "publish/ArchivioZip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace selvra {
namespace {

using namespace std::string_literals;
using test::griglia;

Cruciverba prova() {
    Cruciverba cv;
    cv.griglia = griglia({"CASA#", "O#?MO", "SE??#", "A#R\xc8?"});
    cv.definizioni.imposta({0, 0, false}, "Dimora «accogliente» & <cara>");
    cv.definizioni.imposta({0, 0, true}, "Che cos’è? Una…");
    cv.definizioni.imposta({1, 2, false}, "Lo usa il pescatore");
    cv.titolo = "Prova — piccola";
    cv.autore = "Zoë D'Annunzio";
    cv.copyright = "© 2027";
    cv.note = "Due righe\r\ndi note";
    cv.segni.imposta(0, 1, Segni::cerchio);
    cv.segni.imposta(2, 1, Segni::ombra);
    cv.segni.imposta(3, 2, Segni::cerchio | Segni::ombra);
    return cv;
}

void uguali(const Cruciverba& letto, const Cruciverba& atteso) {
    EXPECT_EQ(letto.griglia.schema, atteso.griglia.schema);
    EXPECT_EQ(letto.definizioni.tutte(), atteso.definizioni.tutte());
    EXPECT_EQ(letto.titolo, atteso.titolo);
    EXPECT_EQ(letto.autore, atteso.autore);
    EXPECT_EQ(letto.copyright, atteso.copyright);
    EXPECT_EQ(letto.note, atteso.note);
    EXPECT_EQ(letto.segni, atteso.segni);
}

TEST(Jpz, SavedAndReadBackKeepsEverythingZippedOrPlain) {
    Cruciverba atteso = prova();
    atteso.griglia.schema.back().clear(); // the spare row of a grid read
    std::string errore;
    const auto zippato = jpz::scrivi(prova(), &errore);
    ASSERT_TRUE(zippato) << errore;
    EXPECT_TRUE(archivio_zip::eZip(*zippato));
    EXPECT_EQ(jpz::scrivi(prova()), zippato) << "the same crossword gives the same bytes";
    const auto letto = jpz::leggi(*zippato, &errore);
    ASSERT_TRUE(letto) << errore;
    uguali(*letto, atteso);
    const auto piano = jpz::leggi(jpz::scriviXml(prova()), &errore);
    ASSERT_TRUE(piano) << errore;
    uguali(*piano, atteso);
}

TEST(Jpz, WritesADraftAsNoClue) {
    Cruciverba cv = prova();
    cv.definizioni.imposta({0, 0, true}, "bozza del tesauro", true);
    EXPECT_EQ(jpz::scriviXml(cv).find("bozza del tesauro"), std::string::npos);
    const auto t = jpz::scrivi(cv);
    ASSERT_TRUE(t);
    const auto letto = jpz::leggi(*t);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->definizioni.testo({0, 0, true}), "");
    EXPECT_EQ(letto->definizioni.testo({0, 0, false}), cv.definizioni.testo({0, 0, false}));
}

TEST(Jpz, WritesTheCellsWordsAndClues) {
    const std::string xml = jpz::scriviXml(prova());
    for (const char* atteso : {
             "<crossword-compiler-applet xmlns=\"http://crossword.info/xml/crossword-compiler-applet\">",
             "alphabet=\"ABCDEFGHIJKLMNOPQRSTUVWXYZÈ\"",
             "<cell x=\"1\" y=\"1\" solution=\"C\" number=\"1\" />",
             "<cell x=\"2\" y=\"1\" solution=\"A\" background-shape=\"circle\" />",
             "<cell x=\"5\" y=\"1\" type=\"block\" />",
             "<cell x=\"3\" y=\"2\" number=\"4\" />",
             "<cell x=\"4\" y=\"4\" solution=\"È\" />",
             "<word id=\"1\" x=\"1-4\" y=\"1\" />",
             "<word id=\"2\" x=\"1\" y=\"1-4\" />",
             "<b>Orizzontali</b>",
             "<clue word=\"1\" number=\"1\">Dimora «accogliente» &amp; &lt;cara&gt;</clue>",
             "<creator>Zoë D'Annunzio</creator>",
         })
        EXPECT_NE(xml.find(atteso), std::string::npos) << atteso << "\n" << xml;
}

// As Crossword Compiler and the applets write it: another root, a prefix, words as cell lists,
// markup in the clues, void cells, a cell not listed, clue lists in either order.
constexpr const char* esterno = R"(<?xml version="1.0" encoding="UTF-8"?>
<cc:crossword-compiler xmlns:cc="http://crossword.info/xml/crossword-compiler">
 <cc:rectangular-puzzle>
  <cc:metadata><cc:title>Il <i>titolo</i></cc:title><cc:creator>Io</cc:creator></cc:metadata>
  <cc:crossword>
   <cc:grid width="3" height="3">
    <cc:cell x="1" y="1" solution="a" number="1"/>
    <cc:cell x="2" y="1" solution="B" number="2" background-shape="circle"/>
    <cc:cell x="3" y="1" type="void"/>
    <cc:cell x="1" y="2" solution="C"/>
    <cc:cell x="2" y="2"/>
    <cc:cell x="3" y="2" type="block"/>
    <cc:cell x="1" y="3" solution="é"/>
   </cc:grid>
   <cc:word id="d1"><cc:cells x="1" y="1"/><cc:cells x="1" y="2"/><cc:cells x="1" y="3"/></cc:word>
   <cc:word id="a1" x="1-2" y="1"/>
   <cc:word id="a3" x="1-2" y="2"/>
   <cc:word id="d2" x="2" y="1-2"/>
   <cc:word id="x" x="3" y="3"/>
   <cc:clues><cc:title>Down</cc:title>
    <cc:clue word="d1" number="1">Va <b>giù</b> &amp; poi</cc:clue>
    <cc:clue word="d2" number="2">Due</cc:clue>
   </cc:clues>
   <cc:clues><cc:title>Across</cc:title>
    <cc:clue word="a1" number="1">Uno</cc:clue>
    <cc:clue word="a3" number="3">Tre</cc:clue>
    <cc:clue word="x" number="9">nessuna parola</cc:clue>
    <cc:clue word="manca" number="9">nemmeno</cc:clue>
   </cc:clues>
  </cc:crossword>
 </cc:rectangular-puzzle>
</cc:crossword-compiler>)";

TEST(Jpz, ReadsOtherToolsFiles) {
    std::string errore;
    const auto letto = jpz::leggi(esterno, &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->griglia.schema, (std::vector<std::string>{"aB\x10", "C?\x10", "\xe9\x10\x10", ""}));
    EXPECT_EQ(letto->titolo, "Il titolo");
    EXPECT_EQ(letto->autore, "Io");
    EXPECT_EQ(letto->definizioni.tutte(), (std::map<Definizioni::Chiave, std::string>{
                                              {{0, 0, false}, "Uno"},
                                              {{0, 0, true}, "Va giù & poi"},
                                              {{0, 1, true}, "Due"},
                                              {{1, 0, false}, "Tre"},
                                          }));
    EXPECT_TRUE(letto->segni.cerchiata(0, 1));
    EXPECT_EQ(letto->segni.tutti().size(), 1u);
}

// A file laid out as Qxw (Debian's qxw) exports Crossword Compiler XML: every cell with its
// colours, white ones too, the clues with their lengths.
TEST(Jpz, ReadsWhatQxwWrites) {
    std::ifstream f(std::string(SELVRA_PUBLISH_FIXTURES) + "/qxw.jpz", std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::string errore;
    const auto letto = jpz::leggi(testo, &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->griglia.schema, (std::vector<std::string>{"CASA", "A\x10RE", "NODO", ""}));
    EXPECT_EQ(letto->titolo, "Piccolo");
    EXPECT_EQ(letto->autore, "Anna");
    EXPECT_EQ(letto->definizioni.tutte().size(), 6u);
    EXPECT_EQ(letto->definizioni.testo({1, 2, false}), "Sovrano");
    EXPECT_EQ(letto->definizioni.testo({0, 3, true}), "Ode");
    EXPECT_EQ(letto->segni.segno(0, 2), Segni::cerchio);
    EXPECT_EQ(letto->segni.segno(1, 2), Segni::ombra);
    EXPECT_EQ(letto->segni.tutti().size(), 2u);
}

TEST(Jpz, ReadsThePuzzleWithoutItsRoot) {
    std::string errore;
    const auto letto = jpz::leggi("<rectangular-puzzle><metadata><creator>Io</creator></metadata><crossword>"
                                  "<grid width=\"2\" height=\"2\"/></crossword></rectangular-puzzle>",
                                  &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->autore, "Io");
}

TEST(Jpz, ReadsTheEncodingTheFileDeclares) {
    const std::string latino1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                "<crossword-compiler><rectangular-puzzle><metadata><title>Perch\xe9</title>"
                                "</metadata><crossword><grid width=\"2\" height=\"2\">"
                                "<cell x=\"1\" y=\"1\" solution=\"\xc8\"/></grid></crossword>"
                                "</rectangular-puzzle></crossword-compiler>";
    std::string errore;
    const auto letto = jpz::leggi(latino1, &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->titolo, "Perché");
    EXPECT_EQ(letto->griglia.cella(0, 0), '\xc8');
}

// An archive of the given files, as another program would zip them.
std::string archivio(const std::vector<std::pair<std::string, std::string>>& file) {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &e);
    zip_source_keep(memoria);
    zip_t* a = zip_open_from_source(memoria, ZIP_TRUNCATE, &e);
    for (const auto& [nome, dati] : file)
        zip_file_add(a, nome.c_str(), zip_source_buffer(a, dati.data(), dati.size(), 0), 0);
    zip_close(a);
    zip_source_open(memoria);
    std::string t;
    char blocco[4096];
    for (zip_int64_t n; (n = zip_source_read(memoria, blocco, sizeof blocco)) > 0;)
        t.append(blocco, static_cast<std::size_t>(n));
    zip_source_close(memoria);
    zip_source_free(memoria);
    zip_error_fini(&e);
    return t;
}

TEST(Jpz, ReadsAZipOfOneFileWhateverItsName) {
    std::string errore;
    const auto letto = jpz::leggi(archivio({{"cartella/", ""}, {"Puzzle 12.XML", esterno}}), &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->autore, "Io");
}

std::string conGriglia(const std::string& attributi, const std::string& celle = "") {
    return "<crossword-compiler-applet><rectangular-puzzle><crossword><grid " + attributi + ">" + celle +
           "</grid></crossword></rectangular-puzzle></crossword-compiler-applet>";
}

TEST(Jpz, RefusesBadFilesWithTheReason) {
    struct Caso {
        const char* nome;
        std::string byte;
        std::string messaggio;
    };
    const std::string piccola = "width=\"2\" height=\"2\"";
    const std::vector<Caso> casi = {
        {"not XML", "<a><b></a>",
         "Il file non è un cruciverba .jpz: il testo non è XML valido (Start-end tags mismatch)."},
        {"another root", "<puzzle/>",
         "Il file non è un cruciverba .jpz di Crossword Compiler: manca <crossword-compiler-applet>."},
        {"another puzzle",
         "<crossword-compiler><rectangular-puzzle><acrostic/></rectangular-puzzle></crossword-compiler>",
         "Il file .jpz non contiene un cruciverba (forse un altro gioco di Crossword Compiler)."},
        {"no size", conGriglia(""), "Il file .jpz non indica le dimensioni dello schema."},
        {"too tall", conGriglia("width=\"3\" height=\"26\""),
         "Lo schema del file .jpz ha 26 x 3 caselle (righe per colonne): uno schema ha da 2 a 25 righe e da "
         "2 "
         "a 35 colonne."},
        {"a rebus", conGriglia(piccola, "<cell x=\"1\" y=\"2\" solution=\"QU\"/>"),
         "La casella 2,1 del file .jpz contiene «QU»: una casella tiene una sola lettera, dell'alfabeto "
         "latino."},
        {"beyond Latin-1", conGriglia(piccola, "<cell x=\"2\" y=\"1\" solution=\"Ł\"/>"),
         "La casella 1,2 del file .jpz contiene «Ł»: una casella tiene una sola lettera, dell'alfabeto "
         "latino."},
        {"the grid's own marker", conGriglia(piccola, "<cell x=\"2\" y=\"1\" solution=\"@\"/>"),
         "La casella 1,2 del file .jpz contiene «@», che non è una lettera."},
        {"a barred grid", conGriglia(piccola, "<cell x=\"2\" y=\"1\" solution=\"A\" left-bar=\"true\"/>"),
         "Lo schema del file .jpz è a barre (le caselle separate da tratti): Selvra compone schemi a caselle "
         "nere."},
        {"a cell outside", conGriglia(piccola, "<cell x=\"3\" y=\"1\"/>"),
         "Il file .jpz ha una casella fuori dallo schema (x=\"3\", y=\"1\")."},
        {"two files zipped", archivio({{"a.xml", esterno}, {"b.xml", esterno}}),
         "Il file .jpz compresso non si può leggere: l'archivio zip contiene 2 file: un cruciverba compresso "
         "ne "
         "contiene uno solo."},
        {"a broken zip", "PK\3\4 not really",
         "Il file .jpz compresso non si può leggere: l'archivio zip è danneggiato o non è un archivio zip."},
        {"unpacking past the limit", archivio({{"a.xml", std::string(jpz::dimensioneMassima + 1, ' ')}}),
         "Il file .jpz compresso non si può leggere: il file dell'archivio zip è troppo grande (più di "
         "4194304 "
         "byte)."},
        {"too big", std::string(jpz::dimensioneMassima + 1, ' '),
         "Il file è troppo grande per un cruciverba .jpz."},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = jpz::leggi(c.byte, &errore);
        EXPECT_FALSE(letto) << c.nome;
        EXPECT_EQ(errore, c.messaggio) << c.nome;
    }
    std::string profondo = "<crossword-compiler><rectangular-puzzle><metadata><title>";
    for (int i = 0; i < 40; ++i)
        profondo += "<i>";
    for (int i = 0; i < 40; ++i)
        profondo += "</i>";
    profondo += "</title></metadata><crossword><grid " + piccola +
                "/></crossword></rectangular-puzzle></crossword-compiler>";
    std::string errore;
    EXPECT_FALSE(jpz::leggi(profondo, &errore));
    EXPECT_EQ(errore, "Il file .jpz ha un testo con troppi livelli annidati.");
}

} // namespace
} // namespace selvra
