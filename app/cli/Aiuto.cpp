// The help texts, laid out from the table of commands: a name or an option on the left, its
// text in a column on the right, each line after the first indented to that column.
#include "cli/Aiuto.h"

#include "cli/Comando.h"

#include <algorithm>

namespace selvra::cli {

namespace {

constexpr std::size_t rientroComando = 2, rientroOpzione = 6, larghezza = 20;

// `etichetta` at `rientro`, then `testo` in the column `larghezza` further on; an etichetta
// too wide for it puts the text on the next line.
std::string voce(std::size_t rientro, const std::string& etichetta, const std::string& testo) {
    std::string r(rientro, ' ');
    r += etichetta;
    if (etichetta.size() < larghezza)
        r += std::string(larghezza - etichetta.size(), ' ');
    else
        r += '\n' + std::string(rientro + larghezza, ' ');
    const std::string a_capo = '\n' + std::string(rientro + larghezza, ' ');
    for (const char c : testo)
        if (c == '\n')
            r += a_capo;
        else
            r += c;
    return r + '\n';
}

std::string opzione(std::size_t rientro, const Opzione& o) {
    return voce(rientro, std::string("--") + o.nome + (o.valore ? std::string(" ") + o.valore : ""), o.aiuto);
}

std::string parte(const Comando& c) {
    std::string r =
        voce(rientroComando, std::string(c.nome) + (*c.argomenti ? " " : "") + c.argomenti, c.aiuto);
    for (const Opzione& o : c.opzioni)
        r += opzione(rientroOpzione, o);
    return r;
}

constexpr const char* aiutoOpzione = "questo aiuto; dopo un comando, solo quello del comando";
constexpr const char* fineOpzioni = "la fine delle opzioni: ciò che segue è un argomento anche se comincia\n"
                                    "con - (selvra cerca -- -ABC)";

constexpr const char* comeOpzioni =
    "Le opzioni stanno prima o dopo il comando e i suoi argomenti; --opzione=valore vale quanto\n"
    "--opzione valore.\n";

constexpr const char* uscita =
    "Uscita: 0 fatto (anche senza risultati), 2 richiesta o schema rifiutati, 3 dizionari non\n"
    "caricati; cerca con una parola: 1 non è nei dizionari attivi; lettere: 4 caselle morte o parole\n"
    "bloccate; riempi: 4 impossibile (le parole rimaste senza scelta su stderr), 5 tempo scaduto\n"
    "(nulla scritto), 1 file di uscita non scritto (anche quando al suo posto c'è una cartella, una\n"
    "FIFO o un dispositivo); libero: come riempi, 4 nessuno schema entro la quota di nere; esporta:\n"
    "2 anche per un file di partenza rifiutato, per un'opzione fuori dai valori ammessi o per\n"
    "un'uscita che è il file di partenza o un'altra uscita (nulla scritto; il motivo su stderr),\n"
    "1 file non scritto; definizioni: 2 anche per un file di partenza rifiutato, 3 thesaurus\n"
    "italiano mancante.\n";

} // namespace

std::string aiutoCompleto() {
    std::string r = "uso: selvra COMANDO [OPZIONI] [ARGOMENTI]\n\n"
                    "Cerca nei dizionari di Selvra (base.diz, encic.diz e le liste .dic della cartella).\n\n"
                    "Comandi:\n";
    for (const Comando* c : comandi())
        r += parte(*c);
    r += "\nOpzioni comuni:\n";
    for (const Opzione& o : opzioniComuni())
        r += opzione(rientroComando, o);
    r += voce(rientroComando, "--help", aiutoOpzione);
    r += voce(rientroComando, "--version", "la versione di selvra");
    r += voce(rientroComando, "--", fineOpzioni);
    return r + '\n' + comeOpzioni + '\n' + uscita;
}

std::string aiutoDi(const Comando& c) {
    std::string r = std::string("uso: selvra ") + c.nome + " [OPZIONI]" + (*c.argomenti ? " " : "") +
                    c.argomenti + "\n\n" + parte(c) + "\nOpzioni comuni:\n";
    for (const Opzione& o : opzioniComuni())
        if (std::find(c.comuni.begin(), c.comuni.end(), o.nome) != c.comuni.end())
            r += opzione(rientroComando, o);
    r += voce(rientroComando, "--help", "questo aiuto");
    r += voce(rientroComando, "--", fineOpzioni);
    return r + '\n' + "Uscita: " + c.uscita + '\n';
}

} // namespace selvra::cli
