// selvra riempi: fills the empty cells of a grid with words of the dictionaries.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Valori.h"
#include "fill/PuntiCritici.h"
#include "fill/Riempitore.h"
#include "fill/SuggerimentoNere.h"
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

// "provati 3 candidati", "provato 1 candidato".
std::string provati(int n) {
    return n == 1 ? "provato 1 candidato" : "provati " + std::to_string(n) + " candidati";
}

// --suggerisci: the black cells that make the grid fillable, best first, on stdout.
int suggerisci(const Lessico& lessico, const Schema& griglia, const Riempitore::Opzioni& base,
               bool affiancate, const std::optional<Uscita>& file) {
    SuggerimentoNere::Opzioni opzioni;
    opzioni.tempo = base.tempo;
    opzioni.seme = base.seme;
    opzioni.qualita = base.qualita;
    opzioni.ripiego = base.ripiego;
    opzioni.stesseRadici = base.stesseRadici;
    opzioni.fili = base.fili;
    opzioni.affiancate = affiancate;
    const auto trovati = SuggerimentoNere::cerca(lessico, griglia, opzioni);
    if (trovati.riempibile) {
        std::cerr << "Lo schema si riempie senza caselle nere in più\n";
        return 0;
    }
    if (trovati.suggerimenti.empty()) {
        std::cerr << "Nessuna casella nera che renda lo schema riempibile (" << provati(trovati.provate)
                  << ")\n";
        return 5;
    }
    for (const auto& s : trovati.suggerimenti)
        std::cout << SuggerimentoNere::testo(s) << '\n';
    std::string quanti = provati(trovati.provate);
    quanti[0] = 'P';
    std::cerr << quanti << ": " << trovati.suggerimenti.size()
              << (trovati.suggerimenti.size() == 1 ? " suggerimento" : " suggerimenti")
              << ", ciascuno verificato riempiendo lo schema\n";
    if (!file) return 0;
    std::cout.flush();
    return consegnaSchema(trovati.suggerimenti.front().griglia, file);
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
    const bool cercaNere = a.presente("suggerisci");
    if (cercaNere && zona) rifiuta("selvra: --suggerisci vale per tutto lo schema, non per una --zona");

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
    if (cercaNere) return suggerisci(lessico, griglia, opzioni, leggiStile(a).nereVicine, file);
    const auto fatto = Riempitore::riempi(lessico, griglia, opzioni);
    if (fatto.esito == Riempitore::Esito::TempoScaduto) {
        std::cerr << "Tempo scaduto: schema non riempito\n";
        if (const std::string t = PuntiCritici::testo(fatto); !t.empty()) std::cerr << t << '\n';
        return 5;
    }
    if (fatto.esito == Riempitore::Esito::Impossibile) {
        for (std::size_t i = 0; i < fatto.esauriti.size(); ++i)
            std::cerr << fatto.esauriti[i] << ": "
                      << (i < fatto.perche.size() ? fatto.perche[i] : std::string("nessuna parola")) << '\n';
        if (const std::string t = PuntiCritici::testo(fatto); !t.empty()) std::cerr << t << '\n';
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
            {"suggerisci", nullptr,
             "non riempie: cerca nel --tempo le caselle nere da aggiungere (una, o con la\n"
             "simmetrica) che rendono lo schema riempibile, ciascuna verificata riempiendolo;\n"
             "le stampa dalla migliore, col punteggio medio del riempimento (con --uscita,\n"
             "scrive lo schema riempito della migliore)"},
            {"uscita", "FILE.svr", "scrive lo schema nel file invece di stamparlo"},
            {"evita-recenti", "MESI",
             "lascia fuori le parole di 7 lettere o più dei cruciverba archiviati negli\n"
             "ultimi MESI mesi (selvra archivio)"},
            {"rivista", "R", "con --evita-recenti, solo i cruciverba di questa rivista"},
            {"archivio", "FILE", "con --evita-recenti, un altro file di archivio"},
        },
    .comuni = {"cartella", "solo", "sigle", "qualita", "stile", "stesse-radici"},
    .uscita = "0 riempito, 4 impossibile (le parole rimaste senza scelta su stderr, con le loro\n"
              "lettere), 5 tempo scaduto (nulla scritto; su stderr i punti critici), con --suggerisci\n"
              "0 almeno un suggerimento (o lo schema si riempie così) e 5 nessuno, 1 file di uscita non "
              "scritto (anche quando al suo posto c'è\n"
              "una cartella, una FIFO o un dispositivo), 2 schema o opzioni rifiutati, 3 dizionari\n"
              "non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
