// selvra dizionari: the lists loaded, slot by slot, with the number of entries of each.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Terminale.h"

#include <iostream>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    Dizionari d;
    carica(a, d);
    for (int k = 1; k <= d.numero(); ++k) {
        const auto slot = static_cast<std::size_t>(k);
        int voci = 0;
        for (std::int32_t pos = 1; pos <= d.lunDiz[slot];) {
            const std::int32_t e = fineRiga(d.testoDiz[slot], pos);
            const std::string_view t =
                senzaSpazi(std::string_view(d.testoDiz[slot])
                               .substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(e - pos)));
            if (!t.empty() && t.front() != '\'' && t.front() != '#') ++voci;
            pos = e + 2;
        }
        std::cout << 'D' << k << "- " << leggibile(d.nomeDiz[slot]) << " (" << voci << " voci)\n";
    }
    return 0;
}

} // namespace

extern const Comando dizionari{
    .nome = "dizionari",
    .argomenti = "",
    .quanti = 0,
    .aiuto = "i dizionari caricati, col numero di voci",
    .opzioni = {},
    .comuni = {"cartella"},
    .uscita = "0 fatto, 3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
