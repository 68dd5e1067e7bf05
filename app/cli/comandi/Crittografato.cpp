// selvra crittografato: a filled grid as a cruciverba crittografato, its letters numbered, the
// givens chosen (or checked) so that it has one solution only, proved; printed and written.
// Its entry of the table; selvra-pagine runs it (cli/pagine/Crittografato.cpp), selvra hands it over.
#include "cli/Comando.h"
#include "cli/Pagine.h"

namespace selvra::cli {

extern const Comando crittografato{
    .nome = "crittografato",
    .argomenti = "SCHEMA",
    .quanti = 1,
    .aiuto = "fa di uno schema riempito (.svr o .ipuz) un cruciverba crittografato: ogni\n"
             "lettera un numero, e le poche lettere date che bastano perché la soluzione\n"
             "sia una sola sulle parole dei dizionari attivi, provato da una ricerca\n"
             "completa (--sigle, --qualita e --stile come in riempi); stampa lo schema\n"
             "coi numeri, la chiave e le lettere date. Un crittografato .ipuz tiene i suoi\n"
             "numeri e le sue lettere date, verificate",
    .opzioni =
        {
            {"ordine", "apparizione|caso",
             "i numeri alle lettere nell'ordine in cui compaiono leggendo lo schema\n"
             "(predefinito) o a caso"},
            {"seme", "N", "i numeri a caso, da questo seme (lo stesso seme, gli stessi numeri)"},
            {"tempo", "SECONDI", "tempo massimo per la prova (predefinito: 10)"},
            {"date", "LETTERE",
             "le lettere date scelte da chi compone (\"AE\" o \"A,E\"): dice se bastano\n"
             "e, se no, mostra un'altra soluzione"},
            {"uscita", "FILE.ipuz", "il crittografato nel formato ipuz"},
            {"pdf", "FILE.pdf", "le pagine da stampare: schema coi numeri e chiave, poi la soluzione"},
            {"svg", "FILE.svg", "lo schema coi numeri e la chiave come immagine vettoriale"},
            {"png", "FILE.png", "lo stesso come immagine PNG (300 punti per pollice)"},
        },
    .comuni = {"cartella", "solo", "sigle", "qualita", "stile"},
    .uscita = "0 soluzione unica provata, 1 unicità non provata (tempo scaduto), soluzione\n"
              "non unica, nessuna soluzione, parole dello schema non nei dizionari o file non\n"
              "scritto, 2 schema o opzioni rifiutati, 3 dizionari non caricati.",
    .esegui = pagine::crittografato,
};

} // namespace selvra::cli
