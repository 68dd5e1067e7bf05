// selvra lettere: the letters every empty cell of a grid can still take, and the words that
// can no longer be completed.
#include "fill/Lettere.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"

#include <iostream>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    const int sigle = leggiSigle(a);
    const Qualita qualita = leggiQualita(a);
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    // The grid is checked before the dictionaries take their time to load.
    const Schema griglia = schemaDa(a.posizionali[0]);
    const Lessico lessico = lessicoDi(a, ritmo, sigle, qualita);

    const Lettere lettere(lessico, griglia);
    bool morte = false;
    for (int r = 0; r < griglia.nRighe; ++r)
        for (int c = 0; c < griglia.nColonne; ++c)
            if (lettere.vuota(r, c)) {
                const std::uint32_t m = lettere.possibili(r, c);
                morte = morte || m == 0;
                std::cout << r + 1 << ',' << c + 1 << ' ' << Lettere::testo(m) << '\n';
            }
    const auto bloccati = lettere.bloccati();
    for (const int s : bloccati)
        std::cout << lettere.spazi()[static_cast<std::size_t>(s)].nome() << ": nessuna parola\n";
    return morte || !bloccati.empty() ? 4 : 0;
}

} // namespace

extern const Comando lettere{
    .nome = "lettere",
    .argomenti = "SCHEMA.svr",
    .quanti = 1,
    .aiuto = "le lettere possibili in ogni casella vuota, una riga \"R,C LETTERE\" per\n"
             "casella (riga e colonna da 1; \"-\" per una casella morta), poi una riga\n"
             "\"N Orizzontale: nessuna parola\" per ogni parola bloccata",
    .opzioni = {},
    .comuni = {"cartella", "solo", "sigle", "qualita", "stile"},
    .uscita = "0 fatto, 4 caselle morte o parole bloccate, 2 schema rifiutato, 3 dizionari non\n"
              "caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
