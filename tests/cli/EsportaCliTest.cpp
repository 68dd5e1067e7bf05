// What `selvra esporta` writes: the clues as text, the grid alone, the pages' settings, the
// details and paper, the marked cells; options out of their values refused; a clue of no slot
// named; no pages without a usable font.
#include "FileCli.h"
#include "SenzaCaratteri.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

// A suite of its own: gtest wants one fixture class per suite, and each file has its own FileCli.
class EsportaCli : public FileCli {};

// The clues as plain text, the grid alone, the pages' settings into the ipuz written; without
// Ghostscript, what needs it is not written and the setter is told why.
TEST_F(EsportaCli, ExportWritesTheCluesAsTextTheGridAloneAndThePagesSettings) {
    lavoro.scrivi("def.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
        "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["E", "A"]],
        "clues": {"Across": [[1, "Nota &amp; <i>re</i>"], [3, "Un'epoca"]], "Down": [[1, "Vi si nasce"]]}})");
    Uscita u = esegui("esporta " + in("def.ipuz") + " --testo " + in("a.txt"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(lavoro.leggi("a.txt"),
              "ORIZZONTALI\n1. Nota & re\n3. Un'epoca\n\nVERTICALI\n1. Vi si nasce\n2. ...\n");
    u = esegui("esporta " + in("def.ipuz") + " --impaginazione continua --carta A5 --testo " + in("b.txt") +
               " --ipuz " + in("b.ipuz"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(lavoro.leggi("b.txt"),
              "ORIZZONTALI: 1. Nota & re - 3. Un'epoca\n\nVERTICALI: 1. Vi si nasce - 2. ...\n");
    EXPECT_NE(lavoro.leggi("b.ipuz").find(R"("org.selvra:pages": {"layout":"continua","paper":"A5"})"),
              std::string::npos);
    EXPECT_NE(lavoro.leggi("b.ipuz").find(R"("Nota &amp; <i>re</i>")"), std::string::npos);
    // The file's settings hold when none is given: the text is run in.
    u = esegui("esporta " + in("b.ipuz") + " --testo " + in("c.txt"));
    EXPECT_EQ(lavoro.leggi("c.txt"), lavoro.leggi("b.txt"));
    u = esegui("esporta " + in("def.ipuz") + " --griglia-svg " + in("g.svg") + " --lato 12.5 --titolo Onde");
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_NE(lavoro.leggi("g.svg").find("<title>Onde</title>"), std::string::npos);
    EXPECT_NE(lavoro.leggi("g.svg").find("width=\"25.5mm\""), std::string::npos);
    for (const char* opzioni : {" --griglia-eps ", " --grigio --pdf "}) {
        u = esegui("esporta " + in("def.ipuz") + opzioni + in("senza"), "PATH=/nessuna ");
        EXPECT_EQ(u.codice, 1) << opzioni;
        EXPECT_NE(u.testo.find("Ghostscript (il programma gs) non è installato"), std::string::npos)
            << u.testo;
        EXPECT_FALSE(lavoro.esiste("senza")) << opzioni;
    }
}

// The options of esporta out of their values are refused before anything is read or written.
TEST_F(EsportaCli, ExportOptionsOutOfTheirValuesAreRefused) {
    const std::string dpi = "|selvra: --dpi vuole un numero da 72 a 1200 (punti per pollice)\n";
    const std::string carta =
        "|selvra: --carta vuole A4, A5, Letter o una misura LARGHEZZAxALTEZZA in mm, non ";
    const std::string nessuna =
        "|selvra: esporta vuole --ipuz, --puz, --jpz, --pdf, --svg, --png, --html, --griglia-pdf, "
        "--griglia-svg, --griglia-eps o --testo e il file\n";
    const struct {
        std::string opzioni, testo;
    } casi[] = {
        {"--png " + in("x.png") + " --dpi 71", dpi},
        {"--png " + in("x.png") + " --dpi 1201", dpi},
        {"--png " + in("x.png") + " --dpi 0", dpi},
        {"--png " + in("x.png") + " --dpi 99999999999999999999999", dpi},
        {"--png " + in("x.png") + " --dpi -300", "|selvra: --dpi vuole un numero, non '-300'\n"},
        {"--png " + in("x.png") + " --dpi 3OO", "|selvra: --dpi vuole un numero, non '3OO'\n"},
        {"--pdf " + in("x.png") + " --carta A3", carta + "'A3'\n"},
        {"--pdf " + in("x.png") + " --carta ''", carta + "''\n"},
        {"--pdf " + in("x.png") + " --carta 100x", carta + "'100x'\n"},
        {"--pdf " + in("x.png") + " --carta 50x300",
         "|selvra: il foglio deve misurare da 70 a 1000 mm per lato\n"},
        {"--pdf " + in("x.png") + " --impaginazione a-capo",
         "|selvra: --impaginazione vuole classica o continua, non 'a-capo'\n"},
        {"--pdf " + in("x.png") + " --margine 51", "|selvra: i margini devono essere da 0 a 50 mm\n"},
        {"--pdf " + in("x.png") + " --margine -1",
         "|selvra: --margine vuole una misura in millimetri, non '-1'\n"},
        {"--pdf " + in("x.png") + " --carta 100x100 --margine 35",
         "|selvra: i margini lasciano troppo poco spazio sul foglio\n"},
        {"--pdf " + in("x.png") + " --lato 2.5", "|selvra: la casella deve misurare da 3 a 30 mm\n"},
        {"--griglia-svg " + in("x.png") + " --lato 31", "|selvra: la casella deve misurare da 3 a 30 mm\n"},
        {"--pdf " + in("x.png") + " --corpo 4",
         "|selvra: il corpo delle definizioni deve essere da 5 a 24 punti\n"},
        {"--pdf " + in("x.png") + " --corpo 9pt", "|selvra: --corpo vuole una misura in punti, non '9pt'\n"},
        {"--dpi 300 --soluzione --titolo T", nessuna},
        {"--png", "|selvra: --png vuole un valore\n"},
        {"--svg " + in("x.png") + " --titolo", "|selvra: --titolo vuole un valore\n"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui("esporta " + in("cw.ipuz") + " " + c.opzioni);
        EXPECT_EQ(u.codice, 2) << c.opzioni;
        EXPECT_EQ(u.testo, c.testo) << c.opzioni;
        EXPECT_FALSE(lavoro.esiste("x.png")) << c.opzioni;
    }
}

// The title and the author given replace the file's in the ipuz and the PDF; the PDF's paper
// and its solution page as asked; the images with the numbers, or the letters when asked, at
// the resolution asked.
TEST_F(EsportaCli, ExportWritesTheDetailsPaperAndImagesAsAsked) {
    const auto comando = [&](const std::string& c) { return test::esegui(c, esiti).testo; };
    // Width and height of a PNG, from its header.
    const auto lato = [&](const char* nome) {
        const std::string b = lavoro.leggi(nome);
        const auto numero = [&](std::size_t da) {
            return (static_cast<unsigned char>(b[da]) << 24 | static_cast<unsigned char>(b[da + 1]) << 16 |
                    static_cast<unsigned char>(b[da + 2]) << 8 | static_cast<unsigned char>(b[da + 3]));
        };
        return b.size() < 24 ? std::pair{0, 0} : std::pair{numero(16), numero(20)};
    };

    Uscita u = esegui("esporta " + in("cw.ipuz") + " --ipuz " + in("t.ipuz") + " --pdf " + in("t.pdf") +
                      " --titolo 'Il titolo nuovo' --autore 'Tecla Ciàmpoli' --carta letter");
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string ipuz = lavoro.leggi("t.ipuz");
    EXPECT_NE(ipuz.find("\"title\": \"Il titolo nuovo\""), std::string::npos) << ipuz;
    EXPECT_NE(ipuz.find("\"author\": \"Tecla Ciàmpoli\""), std::string::npos) << ipuz;
    const std::string testo = comando("pdftotext " + in("t.pdf") + " -");
    EXPECT_NE(testo.find("Il titolo nuovo"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Tecla Ciàmpoli"), std::string::npos) << testo;
    EXPECT_NE(testo.find("SOLUZIONE"), std::string::npos) << testo;
    const std::string info = comando("pdfinfo " + in("t.pdf"));
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;

    u = esegui("esporta " + in("cw.ipuz") + " --pdf " + in("s.pdf") + " --senza-soluzione --carta A4");
    ASSERT_EQ(u.codice, 0) << u.testo;
    EXPECT_EQ(comando("pdftotext " + in("s.pdf") + " -").find("SOLUZIONE"), std::string::npos);
    EXPECT_NE(comando("pdfinfo " + in("s.pdf")).find("Pages:           1\n"), std::string::npos);
    EXPECT_NE(comando("pdfinfo " + in("s.pdf")).find("595 x 842 pts (A4)"), std::string::npos);

    // cw.ipuz: 2 x 2 cells, 16.5 mm a side with the frame.
    u = esegui("esporta " + in("cw.ipuz") + " --svg " + in("v.svg") + " --png " + in("v.png") + " --dpi 72");
    ASSERT_EQ(u.codice, 0) << u.testo;
    u = esegui("esporta " + in("cw.ipuz") + " --svg " + in("l.svg") + " --png " + in("l.png") +
               " --soluzione");
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string vuoto = lavoro.leggi("v.svg"), pieno = lavoro.leggi("l.svg");
    EXPECT_NE(vuoto.find("width=\"16.5mm\" height=\"16.5mm\""), std::string::npos) << vuoto;
    EXPECT_NE(vuoto.find(">3</text>"), std::string::npos) << vuoto;
    EXPECT_EQ(vuoto.find(">R</text>"), std::string::npos) << vuoto;
    EXPECT_NE(pieno.find(">R</text>"), std::string::npos) << pieno;
    EXPECT_EQ(lato("v.png"), (std::pair{47, 47}));   // at 72 dpi
    EXPECT_EQ(lato("l.png"), (std::pair{195, 195})); // at 300, by default
}

// The circled and shaded cells of an ipuz file reach the images and the ipuz file written.
TEST_F(EsportaCli, ExportDrawsAndKeepsTheMarkedCells) {
    lavoro.scrivi("segni.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
            "styles": {"tondo": {"shapebg": "circle"}},
            "puzzle": [[{"cell": 1, "style": "tondo"}, 2], [3, {"cell": 0, "style": {"color": "FF0000"}}]],
            "solution": [["R", "E"], ["E", "A"]]})");
    const Uscita u =
        esegui("esporta " + in("segni.ipuz") + " --svg " + in("s.svg") + " --ipuz " + in("s.ipuz"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    const std::string svg = lavoro.leggi("s.svg");
    EXPECT_NE(svg.find("<circle cx=\"42.5\" cy=\"42.5\""), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<circle", svg.find("<circle") + 1), std::string::npos) << "one circle";
    EXPECT_NE(svg.find("fill=\"#dcdcdc\""), std::string::npos) << svg;
    const std::string ipuz = lavoro.leggi("s.ipuz");
    EXPECT_NE(ipuz.find(R"({"cell": 1, "style": "tondo"})"), std::string::npos) << ipuz;
    EXPECT_NE(ipuz.find(R"({"cell": 0, "style": {"color":"FF0000"}})"), std::string::npos) << ipuz;
}

TEST_F(EsportaCli, ACrosswordsClueOfNoSlotIsNamedOnStderr) {
    lavoro.scrivi("perse.ipuz",
                  R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
            "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["E", "A"]],
            "clues": {"Across": [[1, "Sovrano"], [5, "Fuori schema"]]}})");
    const Uscita u = esegui("esporta " + in("perse.ipuz") + " --ipuz " + in("p.ipuz"));
    ASSERT_EQ(u.codice, 0) << u.testo;
    EXPECT_NE(
        u.testo.find("perse.ipuz: La definizione 5 Orizzontale (\"Fuori schema\") non ha una parola nello "
                     "schema: tralasciata."),
        std::string::npos)
        << u.testo;
}

// On a system without fonts the pages and the images would come out without a word: each is
// refused with the reason and 1, nothing written in its place; the ipuz file needs no font.
TEST_F(EsportaCli, WithoutAUsableFontPagesAndImagesAreRefused) {
    const test::ConfigurazioneSenzaCaratteri senza;
    lavoro.scrivi("vecchio.pdf", "vecchio");
    const Uscita u = esegui("esporta " + in("cw.ipuz") + " --pdf " + in("vecchio.pdf") + " --svg " +
                                in("x.svg") + " --png " + in("x.png") + " --ipuz " + in("x.ipuz"),
                            "FONTCONFIG_FILE=" + senza.file() + " ");
    EXPECT_EQ(u.codice, 1) << u.testo;
    EXPECT_EQ(u.testo, "|selvra: Impossibile disegnare le pagine del file PDF " + in("vecchio.pdf") +
                           ": nessun carattere utilizzabile per il testo.\n"
                           "selvra: Impossibile disegnare l'immagine SVG " +
                           in("x.svg") +
                           ": nessun carattere utilizzabile per il testo.\n"
                           "selvra: Impossibile disegnare l'immagine PNG " +
                           in("x.png") + ": nessun carattere utilizzabile per il testo.\n");
    EXPECT_EQ(lavoro.leggi("vecchio.pdf"), "vecchio");
    EXPECT_FALSE(lavoro.esiste("x.svg"));
    EXPECT_FALSE(lavoro.esiste("x.png"));
    EXPECT_EQ(lavoro.leggi("x.ipuz").rfind("{\n  \"version\"", 0), 0u);
}

} // namespace
} // namespace selvra
