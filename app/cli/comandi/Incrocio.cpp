// selvra incrocio: the letters that can go in the cell a row and a column share.
#include "search/Incrocio.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"

#include <algorithm>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    const std::string riga = maiuscole(a.posizionali[0]), colonna = maiuscole(a.posizionali[1]);
    for (const std::string& p : {riga, colonna}) {
        const bool lettere = p.find_first_not_of("?#") != std::string::npos;
        if (p.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ?#") != std::string::npos ||
            std::count(p.begin(), p.end(), '#') != 1 || !lettere || p.size() < 2)
            rifiuta(" errore CASELLA ");
    }
    Dizionari d;
    carica(a, d);
    const Incrocio incrocio{riga, colonna, a.presente("vocali"), !a.presente("senza-libera")};
    incrocio.esegui(
        d, ritmo, [](char) {}, stampa);
    return 0;
}

} // namespace

extern const Comando incrocio{
    .nome = "incrocio",
    .argomenti = "RIGA COLONNA",
    .quanti = 2,
    .aiuto = "le lettere per la casella # comune alla riga e alla colonna (es. ?#?O C#SA)",
    .opzioni =
        {
            {"vocali", nullptr, "prova solo le vocali"},
            {"senza-libera", nullptr, "le parole devono occupare tutte le caselle"},
        },
    .comuni = {"cartella", "solo"},
    .uscita = "0 fatto (anche senza lettere), 2 riga o colonna rifiutate, 3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
