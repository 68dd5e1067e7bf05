// The table of the commands of selvra and the options they share. A new command is a file of
// its own under comandi/ defining its entry, and its line here.
#include "cli/Comando.h"

namespace selvra::cli {

extern const Comando cerca, incrocio, anagrammi, dizionari, lettere, riempi, libero, parole, esporta,
    definizioni, controlla, archivio, crittografato, crucipuzzle;

const std::vector<const Comando*>& comandi() {
    static const std::vector<const Comando*> tabella{
        &cerca,  &incrocio, &anagrammi,   &dizionari, &lettere,  &riempi,        &libero,
        &parole, &esporta,  &definizioni, &controlla, &archivio, &crittografato, &crucipuzzle,
    };
    return tabella;
}

const Comando* comando(const std::string& nome) {
    for (const Comando* c : comandi())
        if (nome == c->nome) return c;
    return nullptr;
}

const std::vector<Opzione>& opzioniComuni() {
    static const std::vector<Opzione> comuni{
        {"cartella", "DIR",
         "la cartella dei dizionari; senza, la prima che ha base.diz fra quella\n"
         "corrente, quella dell'utente ($XDG_DATA_HOME/selvra/dizionari, se no\n"
         "~/.local/share/selvra/dizionari) e quella installata col programma\n"
         "(../share/selvra/dizionari accanto alla sua cartella bin)"},
        {"solo", "1,3,...", "usa solo questi dizionari"},
        {"sigle", "N",
         "in lettere, riempi e libero, le parole di N lettere o meno possono essere\n"
         "sigle: ogni gruppo di lettere vicine in una parola (predefinito: 2;\n"
         "0: solo parole dei dizionari)"},
        {"qualita", "N",
         "in lettere, riempi, libero e parole, solo parole col punteggio almeno N\n"
         "(0-100; punteggi.txt, preferite.txt ed escluse.txt della cartella dei\n"
         "dizionari). Senza: riempi e libero usano parole di punteggio almeno\n"
         "20, e tutte solo quando lo schema non si riempie altrimenti (lo dice\n"
         "su stderr); libero prima ancora solo parole di almeno 40, finché in\n"
         "un terzo del tempo trova così uno schema. In controlla, il punteggio\n"
         "sotto cui una parola è segnalata (predefinito: 20)"},
        {"stile", "FILE",
         "in lettere, riempi, libero, parole e controlla, lo stile della rivista\n"
         "del file (righe chiave=valore: verbi=tutte|senza-rare|essenziali,\n"
         "straniere=si|no, volgari=si|no, arcaiche=si|no, coppie=tutte|elenco,\n"
         "nere-vicine=si|no); senza, o per le chiavi che il file non ha:\n"
         "verbi=senza-rare, straniere=no, volgari=no, arcaiche=no, coppie=elenco,\n"
         "nere-vicine=si (solo controlla la guarda). Le classi delle parole vengono\n"
         "da classi.txt, le coppie da coppie.txt della cartella dei dizionari"},
        {"stesse-radici", nullptr,
         "in riempi e libero, ammette nello schema parole della stessa radice\n"
         "(STO e STA, MIA e MIE; predefinito: una sola parola per radice, da\n"
         "radici.txt della cartella dei dizionari, se no dalle coppie di lemmi.txt)"},
    };
    return comuni;
}

} // namespace selvra::cli
