// selvra cerca: the words that fit a request, the result lines as the window's list shows
// them; a request of letters alone says whether that word is in the active lists.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "search/OrdinePunteggio.h"
#include "search/Presenza.h"
#include "search/RicercaParole.h"
#include "search/Richiesta.h"

#include <algorithm>
#include <functional>
#include <iostream>

namespace selvra::cli {

namespace {

// "CASA: nel dizionario 1 (base.diz), punteggio 87"; 1 when no active list has it.
int cercaParola(const std::string& parola, const Dizionari& d, RitmoShell& ritmo, const Punteggi& punteggi) {
    const std::vector<int> slot = dizionariCon(
        d, [&](int k) { return ritmo.attivo(k); }, parola);
    if (slot.empty()) {
        std::cout << parola << ": non è nei dizionari attivi\n";
        return 1;
    }
    std::vector<std::string> dove;
    for (const int k : slot)
        dove.push_back(std::to_string(k) + " (" + leggibile(d.nomeDiz[static_cast<std::size_t>(k)]) + ")");
    const int p = punteggi.punteggio(parola);
    std::cout << parola << (slot.size() == 1 ? ": nel dizionario " : ": nei dizionari ") << elenco(dove)
              << ", punteggio " << p << (p == Punteggi::escluso ? " (esclusa)" : "") << '\n';
    return 0;
}

int esegui(const Argomenti& a) {
    const std::string* max = a.valore("max");
    const std::string* testa = a.valore("testa");
    // -1: the request's own length (a plain int: GCC's optimizer warns on an optional here).
    const int massimo = max ? numero(*max, "--max", rigaPiuLunga, perRigaPiuLunga) : -1;
    const int liberaTesta = testa ? numero(*testa, "--testa", rigaPiuLunga, perRigaPiuLunga) : 0;
    const bool estesa = a.presente("estesa"), libera = !a.presente("senza-libera");
    RitmoShell ritmo;
    leggiSolo(a, ritmo);

    const std::string q = maiuscole(a.posizionali[0]);
    const bool parola = !q.empty() && q.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    const auto stelle = std::count(q.begin(), q.end(), '*');
    if (!parola && (q.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ?*") != std::string::npos || stelle > 1 ||
                    (stelle == 1 && q.front() != '*' && q.back() != '*') || !richiestaAccettabile(q)))
        rifiuta(" Richiesta errata! ");

    Dizionari d;
    const std::string cartella = carica(a, d);
    if (parola) return cercaParola(q, d, ritmo, punteggiDi(cartella));

    Richiesta r;
    r.richiesta = q;
    r.testom = q;
    r.richMax =
        std::string(static_cast<std::size_t>(massimo >= 0 ? massimo : static_cast<int>(q.size())), '?');
    r.liberaTesta = std::string(static_cast<std::size_t>(liberaTesta), '?');
    // In order of score every match is ranked, then the best are printed; a plain search
    // reads no scores.
    const bool perPunteggio = a.presente("per-punteggio");
    const Punteggi punteggi = perPunteggio ? punteggiDi(cartella) : Punteggi();
    RicercaParole ricerca{r.richiesta, r.richMax.size(), r.liberaTesta.size(), estesa || perPunteggio};
    OrdinePunteggio ordine(punteggi, estesa ? static_cast<std::size_t>(ricerca.massimeRighe)
                                            : std::size_t{RicercaParole::limiteNormale});
    const std::function<void(std::string)> emetti =
        perPunteggio
            ? std::function<void(std::string)>([&](std::string riga) { ordine.aggiungi(std::move(riga)); })
            : std::function<void(std::string)>([](const std::string& riga) { stampa(riga); });
    const auto trovate = ricerca.esegui(d, ritmo, emetti);
    if (trovate.troncata)
        std::cerr << "Troppe parole: ricerca fermata a " << ricerca.massimeRighe << " righe\n";
    // As in the window: an empty search of a request ending in an empty cell is tried once
    // more with a free tail.
    if (trovate.righe == 0 && libera && q.back() == '?') {
        Richiesta nuova = r;
        nuova.richiesta = r.testom;
        if (liberaCoda(nuova) == Rifiuto::Nessuno) {
            RicercaParole ancora{nuova.richiesta, nuova.richMax.size(), nuova.liberaTesta.size(),
                                 estesa || perPunteggio};
            ancora.esegui(d, ritmo, emetti);
        }
    }
    if (perPunteggio)
        for (const auto& riga : ordine.righe())
            stampa(riga.testo);
    return 0;
}

} // namespace

extern const Comando cerca{
    .nome = "cerca",
    .argomenti = "RICHIESTA",
    .quanti = 1,
    .aiuto = "le parole che riempiono le caselle: lettere A-Z, ? per una casella\n"
             "vuota, un * a un estremo per una lunghezza libera (es. C?S?, CA*, *ERIA);\n"
             "una parola sola (senza ? né *, es. CASA): in quali dizionari attivi è e\n"
             "con che punteggio",
    .opzioni =
        {
            {"max", "N", "lunghezza massima della parola (predefinita: quella della richiesta)"},
            {"testa", "N", "caselle libere in testa, per una richiesta che comincia con *"},
            {"estesa", nullptr, "ricerca estesa: tutti i risultati, non solo i primi 50"},
            {"senza-libera", nullptr,
             "senza \"Lunghezza Libera\": nessun nuovo tentativo con la coda libera"},
            {"per-punteggio", nullptr, "le parole migliori prima (punteggi.txt)"},
        },
    .comuni = {"cartella", "solo"},
    .uscita = "0 fatto (anche senza risultati; per una parola: è nei dizionari attivi),\n"
              "1 la parola non è nei dizionari attivi, 2 richiesta rifiutata, 3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
