// selvra crucipuzzle: composes a word search whose letters left over spell the key phrase, and
// writes it as ipuz, as pages (PDF) and as pictures (SVG, PNG). It reads no dictionaries.
// Its entry of the table; selvra-pagine runs it (cli/pagine/Crucipuzzle.cpp), selvra hands it over.
#include "cli/Comando.h"
#include "cli/Pagine.h"

namespace selvra::cli {

extern const Comando crucipuzzle{
    .nome = "crucipuzzle",
    .argomenti = "PAROLE.txt",
    .quanti = 1,
    .aiuto = "compone un crucipuzzle: le parole dell'elenco (una per riga; righe vuote e\n"
             "righe che cominciano con # saltate) nascoste nelle otto direzioni, ognuna\n"
             "una volta sola, e le lettere rimaste, lette per righe, che danno la chiave;\n"
             "accenti, apostrofi e spazi tolti. Stampa lo schema, le parole in ordine\n"
             "alfabetico e le caselle della chiave; non usa i dizionari",
    .opzioni =
        {
            {"chiave", "\"FRASE\"", "la chiave: le sue lettere sono le caselle fuori dalle parole"},
            {"righe", "R", "le righe dello schema, da 2 a 25"},
            {"colonne", "C", "le colonne dello schema, da 2 a 35"},
            {"seme", "N", "un altro seme, un altro schema (predefinito: 0)"},
            {"tempo", "SECONDI", "tempo massimo (predefinito: 30)"},
            {"per-lunghezza", nullptr, "le parole raggruppate per lunghezza (\"4 lettere\", ...)"},
            {"titolo", "T", "il titolo, nel file ipuz e sulle pagine"},
            {"uscita", "FILE.ipuz", "il crucipuzzle nel formato ipuz (wordsearch)"},
            {"pdf", "FILE.pdf", "le pagine da stampare: schema, parole e chiave; la soluzione a parte"},
            {"svg", "FILE.svg", "lo schema con le parole e la chiave come immagine vettoriale"},
            {"png", "FILE.png", "lo stesso come immagine PNG (300 punti per pollice)"},
            {"soluzione", nullptr, "nelle immagini la soluzione: le parole cerchiate, la chiave scritta"},
        },
    .comuni = {},
    .uscita = "0 composto (e scritto), 1 non composto nel tempo (nulla scritto) o file non\n"
              "scritto, 2 elenco, chiave, misure od opzioni rifiutati, o parole e chiave che\n"
              "non stanno nello schema (il motivo e cosa cambiare su stderr; nulla scritto).",
    .esegui = pagine::crucipuzzle,
};

} // namespace selvra::cli
