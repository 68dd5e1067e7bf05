// selvra riempi: fills the empty cells of a grid with words of the dictionaries.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Valori.h"
#include "fill/Riempitore.h"
#include "fill/Valutazione.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace selvra::cli {

namespace {

std::string unite(const std::vector<std::string>& parole) {
    std::string t;
    for (const std::string& p : parole)
        t += (t.empty() ? "" : ", ") + p;
    return t;
}

int esegui(const Argomenti& a) {
    const int sigle = leggiSigle(a);
    const int fili = leggiFili(a);
    const Qualita qualita = leggiQualita(a);
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    std::optional<std::vector<int>> zona;
    if (const std::string* v = a.valore("zona")) {
        zona = numeri(*v, "--zona");
        if (zona->size() != 4) rifiuta("selvra: --zona vuole R1,C1,R2,C2");
    }
    const double tempo = a.valore("tempo") ? decimale(*a.valore("tempo"), "--tempo") : 30;
    const std::uint64_t semeScelto = a.valore("seme") ? seme(*a.valore("seme")) : 0;

    // The grid, the zone and the output are checked before the dictionaries take their time
    // to load. The output may be the grid itself, which it replaces with the grid filled.
    const Schema griglia = schemaDa(a.posizionali[0]);
    std::optional<Riempitore::Zona> rettangolo;
    if (zona) {
        const auto& z = *zona;
        if (z[0] < 1 || z[1] < 1 || z[0] > z[2] || z[1] > z[3] || z[2] > griglia.nRighe ||
            z[3] > griglia.nColonne)
            rifiuta("selvra: --zona fuori dallo schema (" + std::to_string(griglia.nRighe) + " righe, " +
                    std::to_string(griglia.nColonne) + " colonne)");
        rettangolo = Riempitore::Zona{z[0] - 1, z[1] - 1, z[2] - 1, z[3] - 1};
    }
    const std::optional<Uscita> file = uscitaDi(a);

    const bool stesseRadici = a.presente("stesse-radici");
    std::function<std::shared_ptr<const Lessico>()> fuoriStile;
    const Lessico lessico = lessicoDi(a, ritmo, sigle, qualita, !stesseRadici, &fuoriStile);

    Riempitore::Opzioni opzioni;
    opzioni.zona = rettangolo;
    opzioni.tempo = std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
    opzioni.seme = semeScelto;
    opzioni.qualita = qualita.minimo;
    opzioni.ripiego = !qualita.scelta;
    opzioni.fuoriStile = fuoriStile;
    opzioni.stesseRadici = stesseRadici;
    opzioni.fili = fili;
    const auto fatto = Riempitore::riempi(lessico, griglia, opzioni);
    if (fatto.esito == Riempitore::Esito::TempoScaduto) {
        std::cerr << "Tempo scaduto: schema non riempito\n";
        return 5;
    }
    if (fatto.esito == Riempitore::Esito::Impossibile) {
        for (const std::string& nome : fatto.esauriti)
            std::cerr << nome << ": nessuna parola\n";
        return 4;
    }
    if (const std::string t = Valutazione::di(lessico, fatto.griglia, 5).testo(); !t.empty())
        std::cerr << "Riempito"
                  << (fatto.ripiego ? " anche con parole sotto il punteggio " + std::to_string(qualita.minimo)
                                    : "")
                  << (fatto.fuoriStile.empty()
                          ? ""
                          : " e fuori dallo stile della rivista (" + unite(fatto.fuoriStile) + ")")
                  << ": " << t << '\n';
    return consegnaSchema(fatto.griglia, file);
}

} // namespace

extern const Comando riempi{
    .nome = "riempi",
    .argomenti = "SCHEMA.svr",
    .quanti = 1,
    .aiuto = "riempie le caselle vuote con parole dei dizionari, senza ripetizioni e\n"
             "tenendo le lettere scritte, le parole migliori prima; stampa lo schema\n"
             "nel formato dei file .svr e su stderr il punteggio medio e le parole\n"
             "più deboli",
    .opzioni =
        {
            {"zona", "R1,C1,R2,C2", "solo le caselle del rettangolo (righe e colonne da 1)"},
            {"tempo", "SECONDI", "tempo massimo (predefinito: 30)"},
            {"fili", "N", "quante ricerche insieme (predefinito: una per processore)"},
            {"seme", "N", "un altro seme, un altro riempimento (predefinito: 0)"},
            {"uscita", "FILE.svr", "scrive lo schema nel file invece di stamparlo"},
            {"evita-recenti", "MESI",
             "lascia fuori le parole di 7 lettere o più dei cruciverba archiviati negli\n"
             "ultimi MESI mesi (selvra archivio)"},
            {"rivista", "R", "con --evita-recenti, solo i cruciverba di questa rivista"},
            {"archivio", "FILE", "con --evita-recenti, un altro file di archivio"},
        },
    .comuni = {"cartella", "solo", "sigle", "qualita", "stile", "stesse-radici"},
    .uscita = "0 riempito, 4 impossibile (le parole rimaste senza scelta su stderr), 5 tempo\n"
              "scaduto (nulla scritto), 1 file di uscita non scritto (anche quando al suo posto c'è\n"
              "una cartella, una FIFO o un dispositivo), 2 schema o opzioni rifiutati, 3 dizionari\n"
              "non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
