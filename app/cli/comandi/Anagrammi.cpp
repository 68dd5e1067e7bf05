// selvra anagrammi: the anagrams of a word in the main dictionary.
#include "search/Anagrammi.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    Dizionari d;
    carica(a, d);
    const std::string parola(senzaSpazi(maiuscole(a.posizionali[0])));
    if (anagrammi(
            d, parola, [] {}, stampa) == 0)
        for (const char* riga : {" ", " nessun Anagramma "}) // the two lines the list shows
            stampa(riga);
    return 0;
}

} // namespace

extern const Comando anagrammi{
    .nome = "anagrammi",
    .argomenti = "PAROLA",
    .quanti = 1,
    .aiuto = "gli anagrammi nel dizionario principale",
    .opzioni = {},
    .comuni = {"cartella"},
    .uscita = "0 fatto (anche senza anagrammi), 3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
