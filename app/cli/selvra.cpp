// selvra: the word searches from the shell, over the same dictionary folder the window
// loads. Prints the result lines as the result list shows them, one per line. Also the fill
// engine: the letters of every empty cell of a grid file, and automatic filling. And a grid
// or a crossword written out as an ipuz file.
#include "cli/Terminale.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/TestiDizionari.h"
#include "files/FileSvr.h"
#include "files/LetturaCruciverba.h"
#include "fill/Lessico.h"
#include "fill/Lettere.h"
#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"
#include "fill/Valutazione.h"
#include "publish/Bozze.h"
#include "publish/ImmagineSchema.h"
#include "publish/Ipuz.h"
#include "publish/PagineCruciverba.h"
#include "search/Anagrammi.h"
#include "search/Incrocio.h"
#include "search/OrdinePunteggio.h"
#include "search/RicercaParole.h"
#include "search/Richiesta.h"
#include "search/Ritmo.h"
#include "sistema/FileUscita.h"
#include "sistema/Motivi.h"
#include "wordlink/Tesauro.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace selvra;

constexpr const char* aiuto = R"(uso: selvra COMANDO [OPZIONI]

Cerca nei dizionari di Selvra (base.diz, encic.diz e le liste .dic della cartella).

Comandi:
  cerca RICHIESTA     le parole che riempiono le caselle: lettere A-Z, ? per una casella
                      vuota, un * a un estremo per una lunghezza libera (es. C?S?, CA*, *ERIA)
      --max N         lunghezza massima della parola (predefinita: quella della richiesta)
      --testa N       caselle libere in testa, per una richiesta che comincia con *
      --estesa        ricerca estesa: tutti i risultati, non solo i primi 50
      --senza-libera  senza "Lunghezza Libera": nessun nuovo tentativo con la coda libera
      --per-punteggio le parole migliori prima (punteggi.txt)
  incrocio RIGA COLONNA
                      le lettere per la casella # comune alla riga e alla colonna (es. ?#?O C#SA)
      --vocali        prova solo le vocali
      --senza-libera  le parole devono occupare tutte le caselle
  anagrammi PAROLA    gli anagrammi nel dizionario principale
  dizionari           i dizionari caricati, col numero di voci
  lettere SCHEMA.svr  le lettere possibili in ogni casella vuota, una riga "R,C LETTERE" per
                      casella (riga e colonna da 1; "-" per una casella morta), poi una riga
                      "N Orizzontale: nessuna parola" per ogni parola bloccata
  riempi SCHEMA.svr   riempie le caselle vuote con parole dei dizionari, senza ripetizioni e
                      tenendo le lettere scritte, le parole migliori prima; stampa lo schema
                      nel formato dei file .svr e su stderr il punteggio medio e le parole
                      più deboli
      --zona R1,C1,R2,C2  solo le caselle del rettangolo (righe e colonne da 1)
      --tempo SECONDI     tempo massimo (predefinito: 30)
      --seme N            un altro seme, un altro riempimento (predefinito: 0)
      --uscita FILE.svr   scrive lo schema nel file invece di stamparlo
  libero SCHEMA.svr   compone lo schema "a schema libero": sceglie le caselle nere tra quelle
                      vuote e riempie le altre, con meno nere possibile e poi le parole
                      migliori; tiene le lettere e le nere scritte; stampa lo schema come
                      riempi e su stderr la quota di nere, le parole e il punteggio medio
      --nere PERCENTO     la quota massima di caselle nere (predefinita: 16)
      --affiancate        nere anche una accanto all'altra (predefinito: sempre isolate)
      --simmetria         nere simmetriche rispetto al centro
      --tempo SECONDI     tempo massimo, speso tutto a migliorare (predefinito: 30)
      --seme N            un altro seme, un altro schema (predefinito: 0)
      --uscita FILE.svr   scrive lo schema nel file invece di stamparlo
  parole              le parole che usano lettere e riempi, una per riga
      --lunghezza N       solo quelle di N lettere
      --punteggi          ogni parola col suo punteggio (1-100), dalla migliore
  esporta GRIGLIA     uno schema (.svr) o un cruciverba (.ipuz, con le definizioni) in un
                      altro formato; non usa i dizionari
      --ipuz FILE.ipuz    il cruciverba nel formato ipuz: schema, numeri, soluzione, definizioni
      --pdf FILE.pdf      le pagine da stampare: titolo, schema vuoto, definizioni, soluzione
      --svg FILE.svg      lo schema vuoto coi numeri come immagine vettoriale, caselle di 8 mm
      --png FILE.png      lo stesso come immagine PNG
      --soluzione         nelle immagini la soluzione (le lettere) invece dello schema vuoto
      --dpi N             la risoluzione della PNG, da 72 a 1200 punti per pollice
                          (predefinita: 300)
      --titolo T          il titolo, nel file ipuz e nel PDF (al posto di quello del file)
      --autore A          l'autore, nel file ipuz e nel PDF (al posto di quello del file)
      --carta A4|Letter   il formato dei fogli del PDF (predefinito: A4)
      --senza-soluzione   il PDF senza la pagina della soluzione
  definizioni GRIGLIA bozze di definizioni dal thesaurus italiano per ogni parola di uno
                      schema (.svr) o di un cruciverba (.ipuz): una riga "N Orizzontale
                      PAROLA: bozza; bozza", prima le orizzontali poi le verticali, per numero
                      (nulla dopo i due punti se non ce ne sono o la parola ha caselle vuote);
                      sinonimi, forme flesse (lemmi.txt) e nomi (nomi.txt della cartella)

Opzioni comuni:
  --cartella DIR      la cartella dei dizionari (predefinita: quella corrente)
  --solo 1,3,...      usa solo questi dizionari
  --sigle N           in lettere, riempi e libero, le parole di N lettere o meno possono essere
                      sigle: ogni gruppo di lettere vicine in una parola (predefinito: 2;
                      0: solo parole dei dizionari)
  --qualita N         in lettere, riempi, libero e parole, solo parole col punteggio almeno N
                      (0-100; punteggi.txt, preferite.txt ed escluse.txt della cartella dei
                      dizionari). Senza: riempi e libero usano parole di punteggio almeno
                      20, e tutte solo quando lo schema non si riempie altrimenti (lo dice
                      su stderr); libero prima ancora solo parole di almeno 40, finché in
                      un terzo del tempo trova così uno schema
  --help              questo aiuto

Uscita: 0 fatto (anche senza risultati), 2 richiesta o schema rifiutati, 3 dizionari non
caricati; lettere: 4 caselle morte o parole bloccate; riempi: 4 impossibile (le parole
rimaste senza scelta su stderr), 5 tempo scaduto (nulla scritto), 1 file di uscita non scritto
(anche quando al suo posto c'è una cartella, una FIFO o un dispositivo); libero: come riempi,
4 nessuno schema entro la quota di nere; esporta: 2 anche per un file di partenza rifiutato,
per un'opzione fuori dai valori ammessi o per un'uscita che è il file di partenza o un'altra
uscita (nulla scritto; il motivo su stderr), 1 file non scritto;
definizioni: 2 anche per un file di partenza rifiutato, 3 thesaurus italiano mancante.
)";

struct Avvisi : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string& parola) override {
        std::cerr << testi::fuoriSequenzaInizio << utf8(parola) << " è fuori sequenza\n";
    }
    void avviso(const std::string& messaggio) override { std::cerr << leggibile(messaggio) << '\n'; }
};

struct RitmoShell : Ritmo {
    RitmoShell() : Ritmo(1024) {}
    std::optional<std::set<int>> solo;
    bool cedi() override { return false; }
    bool attivo(int slot) override { return !solo || solo->count(slot) > 0; }
};

[[noreturn]] void rifiuta(const std::string& testo) {
    std::cerr << leggibile(testo) << '\n';
    std::exit(2);
}

// Digits only: no sign and no blank, so that " -1" is not read as a huge number.
std::optional<std::uint64_t> cifre(const std::string& testo, bool& troppo) {
    troppo = false;
    if (testo.empty() || testo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t n = 0;
    const auto errore = std::from_chars(testo.data(), testo.data() + testo.size(), n).ec;
    troppo = errore == std::errc::result_out_of_range;
    if (errore != std::errc()) return std::nullopt;
    return n;
}

// A count from the command line, from 0 to `massimo`; `perche` tells where a bound comes from.
int numero(const std::string& testo, const char* opzione, int massimo = std::numeric_limits<int>::max(),
           const char* perche = nullptr) {
    bool troppo = false;
    const auto n = cifre(testo, troppo);
    if (n && *n <= static_cast<std::uint64_t>(massimo)) return static_cast<int>(*n);
    if (n || troppo) {
        std::cerr << "selvra: " << opzione << " vuole un numero da 0 a " << massimo
                  << (perche ? std::string(", ") + perche : "") << '\n';
    } else {
        std::cerr << "selvra: " << opzione << " vuole un numero, non '" << leggibile(testo) << "'\n";
    }
    std::exit(2);
}

// No list line is longer than the largest list the loader takes, so neither is a word, and
// a longer word length or free head cannot change what a search finds; it could only make
// the search pad its lines with that many blanks.
constexpr int rigaPiuLunga = static_cast<int>(CaricatoreDizionari::massimoTesto);
constexpr const char* perRigaPiuLunga = "la riga più lunga che un dizionario può avere";

double decimale(const std::string& testo, const char* opzione) {
    try {
        std::size_t fine = 0;
        const double x = std::stod(testo, &fine);
        if (fine == testo.size() && std::isfinite(x) && x > 0) return x;
    } catch (...) {
    }
    std::cerr << "selvra: " << opzione << " vuole un numero di secondi, non '" << leggibile(testo) << "'\n";
    std::exit(2);
}

std::vector<int> numeri(const std::string& elenco, const char* opzione) {
    std::vector<int> v;
    for (std::size_t p = 0; p <= elenco.size();) {
        const std::size_t virgola = std::min(elenco.find(',', p), elenco.size());
        v.push_back(numero(elenco.substr(p, virgola - p), opzione));
        p = virgola + 1;
    }
    return v;
}

// The window's message for a file it cannot open, then which file and why.
[[noreturn]] void illeggibile(const std::string& percorso, const std::string& perche) {
    std::cerr << "Errori in Open/Save File. Chiudere e riprovare.\nselvra: " << leggibile(percorso) << ": "
              << leggibile(perche) << '\n';
    std::exit(2);
}

// A grid file the window would open, or the window's own refusal.
Schema schemaDa(const std::string& percorso) {
    std::string perche;
    auto letta = leggiSchema(percorso, &perche);
    if (!letta) illeggibile(percorso, perche);
    return std::move(*letta);
}

// A file the command reads or writes, and the option that names it in messages (none for
// the input).
struct Uscita : FileUscita {
    const char* opzione = nullptr;
};

Uscita fileDa(const char* opzione, const std::string& percorso) {
    Uscita u;
    static_cast<FileUscita&>(u) = fileUscita(percorso);
    u.opzione = opzione;
    return u;
}

// Before anything is written: an output over the input or over another output is refused
// (2), then one whose path holds anything but a regular file (1), which a rename would
// replace: a folder's entry, a FIFO, a device.
void controllaUscite(const std::vector<Uscita>& uscite, const Uscita* partenza) {
    for (std::size_t i = 0; i < uscite.size(); ++i) {
        const Uscita& u = uscite[i];
        const Uscita* altro = partenza && stessoFile(u, *partenza) ? partenza : nullptr;
        for (std::size_t j = 0; !altro && j < i; ++j)
            if (stessoFile(u, uscite[j])) altro = &uscite[j];
        if (altro) {
            std::cerr << "selvra: " << u.opzione << ' ' << leggibile(u.percorso) << " è lo stesso file di "
                      << (altro->opzione ? std::string(altro->opzione) + " " : "")
                      << leggibile(altro->percorso) << ": nulla scritto\n";
            std::exit(2);
        }
    }
    for (const Uscita& u : uscite)
        if (const std::string perche = rifiutoUscita(u); !perche.empty()) {
            std::cerr << "selvra: " << leggibile(u.percorso) << " non scritto: " << perche << '\n';
            std::exit(1);
        }
}

// Writes an output file as above; 1 with the reason on stderr when it cannot.
int scriviUscita(const Uscita& f, std::string_view byte) {
    const std::string perche = scriviFile(f, byte);
    if (perche.empty()) return 0;
    std::cerr << "selvra: " << leggibile(f.percorso) << " non scritto: " << perche << '\n';
    return 1;
}

// A grid file or an ipuz file (by its extension, in any case), or the refusal the window gives.
Cruciverba cruciverbaDa(const std::string& percorso) {
    std::string errore;
    auto letto = leggiCruciverba(percorso, &errore);
    if (!letto) illeggibile(percorso, errore);
    return std::move(*letto);
}

// Qt warns on stderr when it finds no runtime folder; the pages get a private one, removed
// at the end.
class CartellaRuntime {
  public:
    CartellaRuntime() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        std::error_code e;
        std::filesystem::path base = std::filesystem::temp_directory_path(e);
        if (e) base = "/tmp";
        std::string modello = (base / "selvra-runtime-XXXXXX").string();
        if (::mkdtemp(modello.data()) == nullptr) return;
        percorso_ = modello;
        qputenv("XDG_RUNTIME_DIR", percorso_.c_str());
    }
    ~CartellaRuntime() {
        if (percorso_.empty()) return;
        qunsetenv("XDG_RUNTIME_DIR");
        std::error_code e;
        std::filesystem::remove_all(percorso_, e);
    }
    CartellaRuntime(const CartellaRuntime&) = delete;
    CartellaRuntime& operator=(const CartellaRuntime&) = delete;

  private:
    std::string percorso_;
};

// What `esporta` writes and how, from the command line.
struct Esportazione {
    std::optional<std::string> ipuz, pdf, svg, png;
    int dpi = immagine_schema::dpiPredefinito;
    bool soluzione = false; // the images show the letters
    std::optional<std::string> titolo, autore;
    pagine_cruciverba::Opzioni pagine;
};

int esporta(const std::string& griglia, const Esportazione& e) {
    if (!e.ipuz && !e.pdf && !e.svg && !e.png)
        rifiuta("selvra: esporta vuole --ipuz FILE.ipuz, --pdf FILE.pdf, --svg FILE.svg o --png FILE.png");
    Cruciverba cruciverba = cruciverbaDa(griglia);
    if (e.titolo) cruciverba.titolo = *e.titolo;
    if (e.autore) cruciverba.autore = *e.autore;
    std::vector<Uscita> uscite;
    if (e.ipuz) uscite.push_back(fileDa("--ipuz", *e.ipuz));
    if (e.pdf) uscite.push_back(fileDa("--pdf", *e.pdf));
    if (e.svg) uscite.push_back(fileDa("--svg", *e.svg));
    if (e.png) uscite.push_back(fileDa("--png", *e.png));
    const Uscita partenza = fileDa(nullptr, griglia);
    controllaUscite(uscite, &partenza);
    int codice = 0;
    if (e.pdf || e.svg || e.png) {
        // Pages and images are drawn with Qt Gui, which needs no display for a file.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        const CartellaRuntime runtime;
        int argc = 1;
        char nome[] = "selvra";
        char* argv[] = {nome, nullptr};
        const QGuiApplication applicazione(argc, argv);
        // They write their files as every output is written (a temporary file renamed).
        const auto esito = [&](bool scritto, const QString& errore) {
            if (scritto) return;
            std::cerr << "selvra: " << leggibile(errore.toStdString()) << '\n';
            codice = 1;
        };
        QString errore;
        if (e.pdf)
            esito(pagine_cruciverba::scriviPdf(QFile::decodeName(e.pdf->c_str()), cruciverba, e.pagine,
                                               &errore),
                  errore);
        if (e.svg)
            esito(immagine_schema::scriviSvg(QFile::decodeName(e.svg->c_str()), cruciverba.griglia,
                                             e.soluzione, &errore),
                  errore);
        if (e.png)
            esito(immagine_schema::scriviPng(QFile::decodeName(e.png->c_str()), cruciverba.griglia,
                                             e.soluzione, e.dpi, &errore),
                  errore);
    }
    if (e.ipuz) codice = std::max(codice, scriviUscita(uscite.front(), ipuz::scrivi(cruciverba)));
    return codice;
}

// The clue drafts of every slot of a grid: one line per slot, across ones then down ones.
int definizioni(const std::string& griglia, const std::string& cartella) {
    const Cruciverba cruciverba = cruciverbaDa(griglia);
    const word::Tesauro tesauro;
    if (!tesauro.errore().empty()) {
        std::cerr << "selvra: " << leggibile(tesauro.errore()) << '\n';
        return 3;
    }
    std::vector<std::string> avvisi;
    const Bozze bozze = Bozze::carica(cartella, tesauro, &avvisi);
    for (const std::string& a : avvisi)
        std::cerr << leggibile(a) << '\n';
    for (const Bozze::Voce& v : bozze.perCruciverba(cruciverba)) {
        std::string riga = std::to_string(v.voce.numero) +
                           (v.voce.chiave.verticale ? " Verticale " : " Orizzontale ") + utf8(v.voce.risposta) + ':';
        for (std::size_t i = 0; i < v.bozze.size(); ++i)
            riga += (i == 0 ? " " : "; ") + leggibile(v.bozze[i]);
        std::cout << riga << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

std::string maiuscole(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// selvra libero: the grid with its black cells chosen, printed or written as riempi does.
int libero(const Lessico& lessico, const Schema& griglia, const std::optional<Uscita>& fileUscita, double tempo,
           std::uint64_t seme, int qualita, bool ripiego, double nere, bool affiancate, bool simmetria) {
    SchemaLibero::Opzioni opzioni;
    opzioni.nere = nere / 100;
    opzioni.affiancate = affiancate;
    opzioni.simmetria = simmetria;
    opzioni.tempo = std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
    opzioni.seme = seme;
    opzioni.qualita = qualita;
    opzioni.ripiego = ripiego;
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
    std::cerr << "Composto" << (fatto.ripiego ? " anche con parole sotto il punteggio " + std::to_string(qualita) : "")
              << ": " << fatto.nere << " caselle nere su " << griglia.nRighe * griglia.nColonne << " (" << quota
              << " %)" << (v.parole > 0 ? "; " + v.testo() : "") << '\n';
    const std::string byte = file_svr::scrivi(fatto.griglia);
    if (fileUscita) return scriviUscita(*fileUscita, byte);
    std::cout << byte << std::flush;
    return std::cout ? 0 : 1;
}

void stampa(const std::string& riga) {
    std::cout << utf8(riga) << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> posizionali;
    std::string cartella;
    std::optional<int> massimo, testa, lunghezza;
    std::optional<std::vector<int>> zona;
    std::optional<std::string> uscita;
    Esportazione esportazione;
    int sigle = 2;
    int qualita = Punteggi::qualitaPredefinita;
    bool qualitaScelta = false; // strict when given; by default, every word when the grid needs it
    bool perPunteggio = false, conPunteggi = false;
    double tempo = 30;
    std::uint64_t seme = 0;
    bool estesa = false, libera = true, vocali = false;
    double nere = 16;
    bool simmetria = false, affiancate = false;
    RitmoShell ritmo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valore = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "selvra: " << leggibile(a) << " vuole un valore\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << aiuto;
            return 0;
        } else if (a == "--cartella") {
            cartella = valore();
        } else if (a == "--max") {
            massimo = numero(valore(), "--max", rigaPiuLunga, perRigaPiuLunga);
        } else if (a == "--testa") {
            testa = numero(valore(), "--testa", rigaPiuLunga, perRigaPiuLunga);
        } else if (a == "--sigle") {
            sigle = numero(valore(), "--sigle", Lessico::massimeSigle);
        } else if (a == "--qualita") {
            qualita = numero(valore(), "--qualita", Punteggi::massimo);
            qualitaScelta = true;
        } else if (a == "--per-punteggio") {
            perPunteggio = true;
        } else if (a == "--punteggi") {
            conPunteggi = true;
        } else if (a == "--lunghezza") {
            lunghezza = numero(valore(), "--lunghezza");
        } else if (a == "--zona") {
            zona = numeri(valore(), "--zona");
            if (zona->size() != 4) {
                std::cerr << "selvra: --zona vuole R1,C1,R2,C2\n";
                return 2;
            }
        } else if (a == "--tempo") {
            tempo = decimale(valore(), "--tempo");
        } else if (a == "--seme") {
            const std::string v = valore();
            bool troppo = false;
            const auto n = cifre(v, troppo);
            if (!n) {
                std::cerr << "selvra: --seme vuole un numero, non '" << leggibile(v) << "'\n";
                return 2;
            }
            seme = *n;
        } else if (a == "--nere") {
            const std::string v = valore();
            std::size_t fine = 0;
            double x = -1;
            try {
                x = std::stod(v, &fine);
            } catch (...) {
            }
            if (v.empty() || fine != v.size() || !std::isfinite(x) || x < 0 || x > 100) {
                std::cerr << "selvra: --nere vuole una percentuale da 0 a 100, non '" << leggibile(v) << "'\n";
                return 2;
            }
            nere = x;
        } else if (a == "--simmetria") {
            simmetria = true;
        } else if (a == "--affiancate") {
            affiancate = true;
        } else if (a == "--uscita") {
            uscita = valore();
        } else if (a == "--ipuz") {
            esportazione.ipuz = valore();
        } else if (a == "--pdf") {
            esportazione.pdf = valore();
        } else if (a == "--svg") {
            esportazione.svg = valore();
        } else if (a == "--png") {
            esportazione.png = valore();
        } else if (a == "--dpi") {
            const std::string v = valore();
            bool troppo = false;
            const auto n = cifre(v, troppo);
            if (!n && !troppo) {
                std::cerr << "selvra: --dpi vuole un numero, non '" << leggibile(v) << "'\n";
                return 2;
            }
            if (!n || *n < immagine_schema::dpiMinimo || *n > immagine_schema::dpiMassimo) {
                std::cerr << "selvra: --dpi vuole un numero da " << immagine_schema::dpiMinimo << " a "
                          << immagine_schema::dpiMassimo << " (punti per pollice)\n";
                return 2;
            }
            esportazione.dpi = static_cast<int>(*n);
        } else if (a == "--soluzione") {
            esportazione.soluzione = true;
        } else if (a == "--senza-soluzione") {
            esportazione.pagine.soluzione = false;
        } else if (a == "--titolo") {
            esportazione.titolo = valore();
        } else if (a == "--autore") {
            esportazione.autore = valore();
        } else if (a == "--carta") {
            const std::string v = valore();
            if (maiuscole(v) == "A4") {
                esportazione.pagine.carta = pagine_cruciverba::Carta::A4;
            } else if (maiuscole(v) == "LETTER") {
                esportazione.pagine.carta = pagine_cruciverba::Carta::Letter;
            } else {
                std::cerr << "selvra: --carta vuole A4 o Letter, non '" << leggibile(v) << "'\n";
                return 2;
            }
        } else if (a == "--estesa") {
            estesa = true;
        } else if (a == "--senza-libera") {
            libera = false;
        } else if (a == "--vocali") {
            vocali = true;
        } else if (a == "--solo") {
            std::set<int> slot;
            std::string elenco = valore();
            for (std::size_t p = 0; p <= elenco.size();) {
                const std::size_t virgola = std::min(elenco.find(',', p), elenco.size());
                const int n = numero(elenco.substr(p, virgola - p), "--solo");
                if (n < 1 || n > 6) {
                    std::cerr << "selvra: --solo vuole dizionari da 1 a 6\n";
                    return 2;
                }
                slot.insert(n);
                p = virgola + 1;
            }
            ritmo.solo = slot;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            std::cerr << "selvra: opzione sconosciuta " << leggibile(a) << " (vedi selvra --help)\n";
            return 2;
        } else {
            posizionali.push_back(a);
        }
    }
    if (posizionali.empty()) {
        std::cerr << aiuto;
        return 2;
    }
    const std::string comando = posizionali[0];
    const bool conUno = comando == "cerca" || comando == "anagrammi" || comando == "lettere" ||
                        comando == "riempi" || comando == "esporta" || comando == "definizioni" ||
                        comando == "libero";
    const std::size_t attesi = conUno                                          ? 2
                               : comando == "incrocio"                         ? 3
                               : comando == "dizionari" || comando == "parole" ? 1
                                                                               : 0;
    if (attesi == 0 || posizionali.size() != attesi) {
        std::cerr << "selvra: comando o argomenti non validi (vedi selvra --help)\n";
        return 2;
    }
    if (comando == "esporta") return esporta(posizionali[1], esportazione);
    if (comando == "definizioni") return definizioni(posizionali[1], cartella);
    // The grid and the zone are checked before the dictionaries take their time to load.
    Schema griglia;
    std::optional<Riempitore::Zona> rettangolo;
    if (comando == "lettere" || comando == "riempi" || comando == "libero") {
        griglia = schemaDa(posizionali[1]);
        if (zona) {
            const auto& z = *zona;
            if (z[0] < 1 || z[1] < 1 || z[0] > z[2] || z[1] > z[3] || z[2] > griglia.nRighe ||
                z[3] > griglia.nColonne) {
                std::cerr << "selvra: --zona fuori dallo schema (" << griglia.nRighe << " righe, "
                          << griglia.nColonne << " colonne)\n";
                return 2;
            }
            rettangolo = Riempitore::Zona{z[0] - 1, z[1] - 1, z[2] - 1, z[3] - 1};
        }
    }
    // So is the output file; it may be the grid itself, which it replaces with a grid.
    std::optional<Uscita> fileUscita;
    if ((comando == "riempi" || comando == "libero") && uscita) {
        fileUscita = fileDa("--uscita", *uscita);
        controllaUscite({*fileUscita}, nullptr);
    }

    Dizionari d;
    LibreriaSelvdll libreria;
    Avvisi avvisi;
    std::string dettaglio;
    const auto esito = CaricatoreDizionari::carica(cartella, d, libreria, avvisi, &dettaglio);
    if (esito != CaricatoreDizionari::Esito::Caricati) {
        std::cerr << (esito == CaricatoreDizionari::Esito::MancaBase          ? testi::mancaBase
                      : esito == CaricatoreDizionari::Esito::ErroreEspansione ? testi::erroreEspansione
                                                                              : testi::mancaLibreria)
                  << (dettaglio.empty() ? "" : "\n" + leggibile(dettaglio)) << '\n';
        return 3;
    }

    if (comando == "dizionari") {
        for (int k = 1; k <= d.numero(); ++k) {
            const auto slot = static_cast<std::size_t>(k);
            int voci = 0;
            for (std::int32_t pos = 1; pos <= d.lunDiz[slot];) {
                const std::int32_t e = fineRiga(d.testoDiz[slot], pos);
                const std::string_view t = senzaSpazi(
                    std::string_view(d.testoDiz[slot])
                        .substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(e - pos)));
                if (!t.empty() && t.front() != '\'' && t.front() != '#') ++voci;
                pos = e + 2;
            }
            std::cout << 'D' << k << "- " << leggibile(d.nomeDiz[slot]) << " (" << voci << " voci)\n";
        }
        return 0;
    }

    std::vector<std::string> avvisiPunteggi;
    const Punteggi punteggi = Punteggi::leggi(cartella, &avvisiPunteggi);
    for (const std::string& a : avvisiPunteggi)
        std::cerr << leggibile(a) << '\n';

    if (comando == "lettere" || comando == "riempi" || comando == "parole" || comando == "libero") {
        const Lessico lessico(
            d, [&](int k) { return ritmo.attivo(k); }, sigle, Lessico::massimeLettere, &punteggi,
            qualitaScelta ? qualita : 0);
        if (lessico.ridotto()) std::cerr << testi::paroleRidotte << '\n';
        if (comando == "parole") {
            if (!conPunteggi) {
                for (const std::string& w : lessico.elenco(lunghezza.value_or(0)))
                    std::cout << w << '\n';
                return 0;
            }
            std::vector<std::pair<int, std::string>> tutte;
            for (int l = Lessico::minimaLunghezza; l <= Lessico::massimaLunghezza; ++l) {
                if (lunghezza && l != *lunghezza) continue;
                const Lessico::Gruppo& g = lessico.parole(l);
                for (int i = 0; i < g.quante; ++i)
                    tutte.emplace_back(g.punteggio[static_cast<std::size_t>(i)], g.parola(i));
            }
            std::stable_sort(tutte.begin(), tutte.end(), [](const auto& x, const auto& y) {
                return x.first != y.first ? x.first > y.first : x.second < y.second;
            });
            for (const auto& [p, w] : tutte)
                std::cout << w << ' ' << p << '\n';
            return 0;
        }
        if (comando == "lettere") {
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
        if (comando == "libero") return libero(lessico, griglia, fileUscita, tempo, seme, qualita, !qualitaScelta,
                                               nere, affiancate, simmetria);
        Riempitore::Opzioni opzioni;
        opzioni.zona = rettangolo;
        opzioni.tempo = std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
        opzioni.seme = seme;
        opzioni.qualita = qualita;
        opzioni.ripiego = !qualitaScelta;
        opzioni.fili = 2;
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
            std::cerr << "Riempito" << (fatto.ripiego ? " anche con parole sotto il punteggio " + std::to_string(qualita) : "")
                      << ": " << t << '\n';
        const std::string byte = file_svr::scrivi(fatto.griglia);
        if (fileUscita) return scriviUscita(*fileUscita, byte);
        std::cout << byte << std::flush;
        return std::cout ? 0 : 1;
    }

    if (comando == "anagrammi") {
        std::string w = maiuscole(posizionali[1]);
        w = std::string(senzaSpazi(w));
        if (anagrammi(
                d, w, [] {}, stampa) == 0)
            for (const char* riga : {" ", " nessun Anagramma "}) // the two lines the list shows
                stampa(riga);
        return 0;
    }

    if (comando == "incrocio") {
        const std::string riga = maiuscole(posizionali[1]), colonna = maiuscole(posizionali[2]);
        for (const std::string& p : {riga, colonna}) {
            const bool lettere = p.find_first_not_of("?#") != std::string::npos;
            if (p.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ?#") != std::string::npos ||
                std::count(p.begin(), p.end(), '#') != 1 || !lettere || p.size() < 2)
                rifiuta(" errore CASELLA ");
        }
        const Incrocio inc{riga, colonna, vocali, libera};
        inc.esegui(
            d, ritmo, [](char) {}, stampa);
        return 0;
    }

    // cerca
    Richiesta r;
    r.richiesta = maiuscole(posizionali[1]);
    const std::string& q = r.richiesta;
    const auto stelle = std::count(q.begin(), q.end(), '*');
    if (q.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ?*") != std::string::npos || stelle > 1 ||
        (stelle == 1 && q.front() != '*' && q.back() != '*') || !richiestaAccettabile(q))
        rifiuta(" Richiesta errata! ");
    r.testom = q;
    r.richMax = std::string(static_cast<std::size_t>(massimo.value_or(static_cast<int>(q.size()))), '?');
    r.liberaTesta = std::string(static_cast<std::size_t>(testa.value_or(0)), '?');
    // In order of score the lines are gathered first, then printed.
    std::vector<std::string> raccolte;
    const std::function<void(const std::string&)> emetti =
        perPunteggio ? std::function<void(const std::string&)>([&](const std::string& riga) { raccolte.push_back(riga); })
                     : std::function<void(const std::string&)>(stampa);
    RicercaParole ricerca{r.richiesta, r.richMax.size(), r.liberaTesta.size(), estesa};
    const auto trovate = ricerca.esegui(d, ritmo, emetti);
    if (trovate.troncata)
        std::cerr << "Troppe parole: ricerca fermata a " << ricerca.massimeRighe << " righe\n";
    // As in the window: an empty search of a request ending in an empty cell is tried once
    // more with a free tail.
    if (trovate.righe == 0 && libera && q.back() == '?') {
        Richiesta nuova = r;
        nuova.richiesta = r.testom;
        if (liberaCoda(nuova) == Rifiuto::Nessuno) {
            RicercaParole ancora{nuova.richiesta, nuova.richMax.size(), nuova.liberaTesta.size(), estesa};
            ancora.esegui(d, ritmo, emetti);
        }
    }
    if (perPunteggio) {
        ordinaPerPunteggio(raccolte, punteggi);
        for (const std::string& riga : raccolte)
            stampa(riga);
    }
    return 0;
}
