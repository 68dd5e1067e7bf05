// selvra libero: composes a grid "a schema libero", choosing its black cells and its words.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Valori.h"
#include "fill/SchemaLibero.h"
#include "fill/Valutazione.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

namespace selvra::cli {

namespace {

// A share of black cells, in percent.
double percentuale(const std::string& v) {
    const auto x = cifreDecimali(v);
    if (!x || *x > 100) rifiuta("selvra: --nere vuole una percentuale da 0 a 100, non '" + v + "'");
    return *x;
}

int esegui(const Argomenti& a) {
    const int sigle = leggiSigle(a);
    const int fili = leggiFili(a);
    const Qualita qualita = leggiQualita(a);
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    const double tempo = a.valore("tempo") ? decimale(*a.valore("tempo"), "--tempo") : 30;
    const std::uint64_t semeScelto = a.valore("seme") ? seme(*a.valore("seme")) : 0;
    const double nere = a.valore("nere") ? percentuale(*a.valore("nere")) : 16;

    // The grid and the output are checked before the dictionaries take their time to load.
    const Schema griglia = schemaDa(a.posizionali[0]);
    const std::optional<Uscita> file = uscitaDi(a);

    const bool stesseRadici = a.presente("stesse-radici");
    const Lessico lessico = lessicoDi(a, ritmo, sigle, qualita, !stesseRadici);

    SchemaLibero::Opzioni opzioni;
    opzioni.nere = nere / 100;
    opzioni.affiancate = a.presente("affiancate");
    opzioni.simmetria = a.presente("simmetria");
    opzioni.tempo = std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
    opzioni.seme = semeScelto;
    opzioni.qualita = qualita.minimo;
    opzioni.ripiego = !qualita.scelta;
    opzioni.stesseRadici = stesseRadici;
    opzioni.fili = fili;
    const auto fatto = SchemaLibero::componi(lessico, griglia, opzioni);
    if (fatto.esito == Riempitore::Esito::TempoScaduto) {
        std::cerr << "Tempo scaduto: schema non composto\n";
        return 5;
    }
    if (fatto.esito == Riempitore::Esito::Impossibile) {
        std::cerr << "Nessuno schema con al massimo il " << nere << " % di caselle nere\n";
        return 4;
    }
    const Valutazione v = Valutazione::di(lessico, fatto.griglia, 5);
    char quota[32];
    std::snprintf(quota, sizeof quota, "%.1f", fatto.quota * 100);
    std::cerr << "Composto"
              << (fatto.ripiego ? " anche con parole sotto il punteggio " + std::to_string(qualita.minimo)
                                : "")
              << ": " << fatto.nere << " caselle nere su " << griglia.nRighe * griglia.nColonne << " ("
              << quota << " %)" << (v.parole > 0 ? "; " + v.testo() : "") << '\n';
    return consegnaSchema(fatto.griglia, file);
}

} // namespace

extern const Comando libero{
    .nome = "libero",
    .argomenti = "SCHEMA.svr",
    .quanti = 1,
    .aiuto = "compone lo schema \"a schema libero\": sceglie le caselle nere tra quelle\n"
             "vuote e riempie le altre, con meno nere possibile e poi le parole\n"
             "migliori; tiene le lettere e le nere scritte; stampa lo schema come\n"
             "riempi e su stderr la quota di nere, le parole e il punteggio medio",
    .opzioni =
        {
            {"nere", "PERCENTO", "la quota massima di caselle nere (predefinita: 16)"},
            {"affiancate", nullptr, "nere anche una accanto all'altra (predefinito: sempre isolate)"},
            {"simmetria", nullptr, "nere simmetriche rispetto al centro"},
            {"tempo", "SECONDI", "tempo massimo, speso tutto a migliorare (predefinito: 30)"},
            {"fili", "N", "quante ricerche insieme (predefinito: una per processore)"},
            {"seme", "N", "un altro seme, un altro schema (predefinito: 0)"},
            {"uscita", "FILE.svr", "scrive lo schema nel file invece di stamparlo"},
            {"evita-recenti", "MESI",
             "lascia fuori le parole di 7 lettere o più dei cruciverba archiviati negli\n"
             "ultimi MESI mesi (selvra archivio)"},
            {"rivista", "R", "con --evita-recenti, solo i cruciverba di questa rivista"},
            {"archivio", "FILE", "con --evita-recenti, un altro file di archivio"},
        },
    .comuni = {"cartella", "solo", "sigle", "qualita", "stile", "stesse-radici"},
    .uscita = "come riempi: 0 composto, 4 nessuno schema entro la quota di nere, 5 tempo scaduto\n"
              "(nulla scritto), 1 file di uscita non scritto, 2 schema o opzioni rifiutati,\n"
              "3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
