// selvra esporta: a grid or a crossword written as an ipuz, .puz or .jpz file, as pages to print (PDF),
// as a picture of the grid (SVG, PNG), as the grid alone for a layout program (PDF, SVG, EPS), as
// the clues in plain text and as a web page to solve it in. It reads no dictionaries.
// Its entry of the table; selvra-pagine runs it (cli/pagine/Esporta.cpp), selvra hands it over.
#include "cli/Comando.h"
#include "cli/Pagine.h"

namespace selvra::cli {

extern const Comando esporta{
    .nome = "esporta",
    .argomenti = "GRIGLIA",
    .quanti = 1,
    .aiuto = "uno schema (.svr) o un cruciverba (.ipuz, .puz o .jpz, con le definizioni)\n"
             "in un altro formato; non usa i dizionari",
    .opzioni =
        {
            {"ipuz", "FILE.ipuz", "il cruciverba nel formato ipuz: schema, numeri, soluzione, definizioni"},
            {"puz", "FILE.puz",
             "il cruciverba nel formato di Across Lite: schema, soluzione, definizioni,\n"
             "caselle cerchiate; lo schema va riempito tutto, i testi in Latin-1"},
            {"jpz", "FILE.jpz", "il cruciverba nel formato di Crossword Compiler (XML compresso)"},
            {"pdf", "FILE.pdf", "le pagine da stampare: titolo, schema vuoto, definizioni, soluzione"},
            {"svg", "FILE.svg", "lo schema vuoto coi numeri come immagine vettoriale, caselle di 8 mm"},
            {"png", "FILE.png", "lo stesso come immagine PNG"},
            {"html", "FILE.html",
             "una pagina web per risolvere il cruciverba nel browser, senza\nbisogno di rete: schema, "
             "definizioni, controlli, progressi salvati"},
            {"soluzione", nullptr, "nelle immagini la soluzione (le lettere) invece dello schema vuoto"},
            {"dpi", "N", "la risoluzione della PNG, da 72 a 1200 punti per pollice\n(predefinita: 300)"},
            {"titolo", "T", "il titolo, nei file di cruciverba e nel PDF (al posto di quello del file)"},
            {"autore", "A", "l'autore, nei file di cruciverba e nel PDF (al posto di quello del file)"},
            {"bozze", nullptr,
             "nel PDF le bozze non riviste, in corsivo sotto \"BOZZA\"; senza, al loro\n"
             "posto il numero e la riga vuota, come per una definizione mancante"},
            {"carta", "A4|A5|Letter|LxA",
             "il formato dei fogli del PDF, o una misura in mm come 230x300\n"
             "(predefinito: A4)"},
            {"senza-soluzione", nullptr, "il PDF senza la pagina della soluzione"},
            {"impaginazione", "classica|continua",
             "le definizioni una per riga in due colonne (classica, predefinita)\n"
             "o di seguito come nei settimanali, in colonne accanto e sotto lo schema"},
            {"margine", "MM", "i margini delle pagine, da 0 a 50 mm (predefiniti: 15)"},
            {"lato", "MM", "la casella dello schema vuoto nel PDF e dello schema da solo,\nda 3 a 30 mm"},
            {"carattere", "NOME", "il carattere delle definizioni (predefinito: Liberation Sans)"},
            {"corpo", "PUNTI", "il corpo delle definizioni, da 5 a 24 punti (predefinito: 9.5)"},
            {"grigio", nullptr,
             "le pagine per la tipografia: solo nero puro (DeviceGray) e i riquadri\n"
             "TrimBox e BleedBox, con Ghostscript (gs)"},
            {"griglia-pdf", "FILE.pdf",
             "lo schema da solo per l'impaginazione, in PDF (caselle di --lato,\n"
             "predefinite 8 mm; la soluzione con --soluzione)"},
            {"griglia-svg", "FILE.svg", "lo stesso in SVG"},
            {"griglia-eps", "FILE.eps", "lo stesso in EPS, con Ghostscript (gs)"},
            {"testo", "FILE.txt",
             "le definizioni in testo semplice (UTF-8) da incollare, in elenco o\n"
             "di seguito con --impaginazione continua"},
        },
    .comuni = {},
    .uscita = "0 scritto, 2 file di partenza rifiutato, opzione fuori dai valori ammessi o\n"
              "uscita che è il file di partenza o un'altra uscita (nulla scritto; il motivo su\n"
              "stderr), 1 file non scritto (un .puz di uno schema non pieno: nulla scritto).",
    .esegui = pagine::esporta,
};

} // namespace selvra::cli
