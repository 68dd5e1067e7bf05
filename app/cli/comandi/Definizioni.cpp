// selvra definizioni: clue drafts from the Italian thesaurus for every slot of a grid.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Terminale.h"
#include "publish/Bozze.h"
#include "wordlink/Tesauro.h"

#include <iostream>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    const Cruciverba cruciverba = cruciverbaDa(a.posizionali[0]);
    const word::Tesauro tesauro;
    if (!tesauro.errore().empty()) {
        std::cerr << "selvra: " << leggibile(tesauro.errore()) << '\n';
        return 3;
    }
    // The lemmas and the kinds of names lie beside the lists; without them the drafts come from
    // the thesaurus alone, which the setter should know.
    const Cartella cartella = cartellaPer(a, {Bozze::fileLemmi, Bozze::fileNomi});
    if (cartella.percorso.empty())
        std::cerr << "selvra: " << Bozze::fileLemmi << " e " << Bozze::fileNomi << " cercati in "
                  << leggibile(elenco(cartella.cercate)) << ": bozze dal solo thesaurus\n";
    std::vector<std::string> avvisi;
    const Bozze bozze =
        cartella.percorso.empty() ? Bozze(tesauro) : Bozze::carica(cartella.percorso, tesauro, &avvisi);
    for (const std::string& v : avvisi)
        std::cerr << leggibile(v) << '\n';
    for (const Bozze::Voce& v : bozze.perCruciverba(cruciverba)) {
        std::string riga = std::to_string(v.voce.numero) +
                           (v.voce.chiave.verticale ? " Verticale " : " Orizzontale ") +
                           utf8(v.voce.risposta) + ':';
        for (std::size_t i = 0; i < v.bozze.size(); ++i)
            riga += (i == 0 ? " " : "; ") + leggibile(v.bozze[i]);
        std::cout << riga << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

} // namespace

extern const Comando definizioni{
    .nome = "definizioni",
    .argomenti = "GRIGLIA",
    .quanti = 1,
    .aiuto = "bozze di definizioni dal thesaurus italiano per ogni parola di uno\n"
             "schema (.svr) o di un cruciverba (.ipuz): una riga \"N Orizzontale\n"
             "PAROLA: bozza; bozza\", prima le orizzontali poi le verticali, per numero\n"
             "(nulla dopo i due punti se non ce ne sono o la parola ha caselle vuote);\n"
             "sinonimi, forme flesse (lemmi.txt) e nomi (nomi.txt della cartella; senza\n"
             "--cartella, la prima che ha lemmi.txt o nomi.txt, nello stesso ordine)",
    .opzioni = {},
    .comuni = {"cartella"},
    .uscita = "0 fatto, 2 file di partenza rifiutato, 3 thesaurus italiano mancante.",
    .esegui = esegui,
};

} // namespace selvra::cli
