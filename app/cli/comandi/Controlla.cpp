// selvra controlla: the check before sending, one finding a line, as an editor would send the
// crossword back.
#include "archivio/Ripetizioni.h"
#include "cli/ArchivioCli.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Radici.h"
#include "publish/ControlloInvio.h"

#include <iostream>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    const Stile stile = leggiStile(a);
    const Qualita qualita = leggiQualita(a);
    const Cruciverba cruciverba = cruciverbaDa(a.posizionali[0]);
    // The scores, the lemmas and the classes lie beside the lists; without them the entries are
    // checked only against each other and the grid, which the setter should know.
    const Cartella cartella = cartellaPer(a, {Punteggi::filePunteggi, Radici::fileRadici, Classi::nomeFile});
    Punteggi punteggi;
    Radici radici;
    FiltroStile filtro;
    if (cartella.percorso.empty()) {
        std::cerr << "selvra: " << Punteggi::filePunteggi << ", " << Radici::fileRadici << " e "
                  << Classi::nomeFile << " cercati in " << leggibile(elenco(cartella.cercate))
                  << ": nessun controllo di punteggi, radici e classi delle parole\n";
    } else {
        punteggi = punteggiDi(cartella.percorso);
        std::vector<std::string> avvisi;
        filtro = FiltroStile::leggi(cartella.percorso, &avvisi);
        radici = Radici::leggi(cartella.percorso, &avvisi);
        for (const std::string& avviso : avvisi)
            std::cerr << leggibile(avviso) << '\n';
    }
    filtro.stile = stile;
    const controllo_invio::Riferimenti riferimenti{cartella.percorso.empty() ? nullptr : &radici,
                                                   cartella.percorso.empty() ? nullptr : &punteggi,
                                                   qualita.minimo, &filtro};
    auto rilievi = controllo_invio::controlla(cruciverba, riferimenti);
    // With --recenti, what the magazine printed lately, from the setter's archive.
    if (const std::string* v = a.valore("recenti")) {
        const int mesi = numero(*v, "--recenti", 1200);
        std::string errore;
        std::vector<Ripetizione> ripetute;
        if (const auto archivio = archivioDi(a, false, &errore))
            ripetute = ripetizioniRecenti(*archivio, cruciverba, a.posizionali[0],
                                          a.valore("rivista") ? *a.valore("rivista") : "", Archivio::oggi(),
                                          mesi, &errore);
        if (!errore.empty())
            std::cerr << "selvra: --recenti: " << leggibile(errore) << ": nessun controllo dell'archivio\n";
        controllo_invio::aggiungi(rilievi, selvra::rilievi(ripetute, cruciverba));
    }
    for (const auto& r : rilievi)
        std::cout << leggibile(r.testo) << '\n';
    std::cout << controllo_invio::quotaNere(cruciverba.griglia) << '\n';
    if (!std::cout.flush()) return 2;
    return rilievi.empty() ? 0 : 1;
}

} // namespace

extern const Comando controlla{
    .nome = "controlla",
    .argomenti = "GRIGLIA",
    .quanti = 1,
    .aiuto = "il controllo prima dell'invio di uno schema (.svr) o di un cruciverba\n"
             "(.ipuz): una riga per ogni cosa che la redazione rimanderebbe indietro\n"
             "(definizioni mancanti, bozze non riviste, definizioni che contengono la\n"
             "risposta o una parola che comincia come lei, due parole della stessa\n"
             "radice, definizioni ripetute, parole sotto il punteggio minimo o fuori\n"
             "dallo stile, caselle nere vicine se lo stile le vieta, caselle bianche\n"
             "fuori da ogni parola), poi la quota di caselle nere",
    .opzioni =
        {
            {"recenti", "MESI",
             "anche le parole di 7 lettere o più e le definizioni già usate dalla rivista\n"
             "negli ultimi MESI mesi, dall'archivio dei cruciverba"},
            {"rivista", "R", "con --recenti, la rivista (predefinita: tutte)"},
            {"archivio", "FILE", "con --recenti, un altro file di archivio"},
        },
    .comuni = {"cartella", "qualita", "stile"},
    .uscita = "0 nulla da segnalare, 1 qualcosa da segnalare, 2 file di partenza rifiutato o\n"
              "opzione fuori dai valori ammessi.",
    .esegui = esegui,
};

} // namespace selvra::cli
