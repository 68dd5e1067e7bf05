// selvra esporta: a grid or a crossword written as an ipuz, .puz or .jpz file, as pages to print (PDF),
// as a picture of the grid (SVG, PNG), as the grid alone for a layout program (PDF, SVG, EPS), as
// the clues in plain text and as a web page to solve it in. It reads no dictionaries.
#include "cli/Argomenti.h"
#include "cli/CartellaRuntime.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "files/FormatoCruciverba.h"
#include "cli/comandi/OpzioniStampa.h"
#include "publish/ImmagineSchema.h"
#include "publish/Ipuz.h"
#include "publish/PaginaWeb.h"
#include "publish/PagineCruciverba.h"
#include "publish/TestoDefinizioni.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace selvra::cli {

namespace {

// --dpi: a number of dots per inch the picture writer takes.
int dpi(const std::string& v) {
    bool troppo = false;
    const auto n = cifre(v, troppo);
    if (!n && !troppo) rifiuta("selvra: --dpi vuole un numero, non '" + v + "'");
    if (!n || *n < immagine_schema::dpiMinimo || *n > immagine_schema::dpiMassimo)
        rifiuta("selvra: --dpi vuole un numero da " + std::to_string(immagine_schema::dpiMinimo) + " a " +
                std::to_string(immagine_schema::dpiMassimo) + " (punti per pollice)");
    return static_cast<int>(*n);
}

int esegui(const Argomenti& a) {
    const std::string* ipuzFile = a.valore("ipuz");
    const std::string* puzFile = a.valore("puz");
    const std::string* jpzFile = a.valore("jpz");
    const std::string* pdf = a.valore("pdf");
    const std::string* svg = a.valore("svg");
    const std::string* png = a.valore("png");
    const std::string* html = a.valore("html");
    const int punti = a.valore("dpi") ? dpi(*a.valore("dpi")) : immagine_schema::dpiPredefinito;
    const bool soluzione = a.presente("soluzione"); // the images show the letters
    const auto altre = usciteStampa(a);
    if (!ipuzFile && !puzFile && !jpzFile && !pdf && !svg && !png && !html && altre.empty())
        rifiuta("selvra: esporta vuole --ipuz, --puz, --jpz, --pdf, --svg, --png, --html, --griglia-pdf, "
                "--griglia-svg, --griglia-eps o --testo e il file");
    bool date = false;
    impostazioniDa(a, Cruciverba{}, date); // refused before anything is read

    const std::string& griglia = a.posizionali[0];
    Cruciverba cruciverba = cruciverbaDa(griglia);
    pagine_cruciverba::Opzioni pagine;
    static_cast<ImpostazioniPagine&>(pagine) = impostazioniDa(a, cruciverba, date);
    pagine.soluzione = !a.presente("senza-soluzione");
    pagine.bozze = a.presente("bozze");
    if (date) cruciverba.pagine = pagine; // the ipuz written keeps them
    if (const std::string* t = a.valore("titolo")) cruciverba.titolo = *t;
    if (const std::string* t = a.valore("autore")) cruciverba.autore = *t;
    std::vector<Uscita> uscite;
    if (ipuzFile) uscite.push_back(fileDa("--ipuz", *ipuzFile));
    if (puzFile) uscite.push_back(fileDa("--puz", *puzFile));
    if (jpzFile) uscite.push_back(fileDa("--jpz", *jpzFile));
    if (pdf) uscite.push_back(fileDa("--pdf", *pdf));
    if (svg) uscite.push_back(fileDa("--svg", *svg));
    if (png) uscite.push_back(fileDa("--png", *png));
    for (const auto& [nome, file] : altre)
        uscite.push_back(fileDa(nome == std::string("griglia-pdf")   ? "--griglia-pdf"
                                : nome == std::string("griglia-svg") ? "--griglia-svg"
                                : nome == std::string("griglia-eps") ? "--griglia-eps"
                                                                     : "--testo",
                                file));
    if (html) uscite.push_back(fileDa("--html", *html));
    const Uscita partenza = fileDa(nullptr, griglia);
    controllaUscite(uscite, &partenza);
    // A format that cannot hold the crossword (a .puz of a grid not filled) stops everything
    // before any file is written.
    std::vector<std::pair<const Uscita*, std::string>> file;
    for (const Uscita& u : uscite) {
        if (u.opzione != std::string_view("--ipuz") && u.opzione != std::string_view("--puz") &&
            u.opzione != std::string_view("--jpz"))
            continue;
        const FormatoCruciverba formato = u.opzione == std::string_view("--ipuz")  ? FormatoCruciverba::ipuz
                                          : u.opzione == std::string_view("--puz") ? FormatoCruciverba::puz
                                                                                   : FormatoCruciverba::jpz;
        std::string perche;
        auto byte = scriviCruciverba(cruciverba, formato, &perche);
        if (!byte) {
            std::cerr << "selvra: " << leggibile(u.percorso) << " non scritto: " << leggibile(perche) << '\n';
            return 1;
        }
        file.emplace_back(&u, std::move(*byte));
    }
    // Drafts go out as no clue: the setter hears of them before the editor does.
    if (const int bozze = pagine_cruciverba::bozzeNonRiviste(cruciverba);
        bozze > 0 && (ipuzFile || puzFile || jpzFile || pdf))
        std::cerr << "selvra: "
                  << (bozze == 1 ? "1 bozza non rivista" : std::to_string(bozze) + " bozze non riviste")
                  << ": non sono definizioni (mancano " << pagine_cruciverba::definizioniMancanti(cruciverba)
                  << " definizioni su " << cruciverba.definizioni.voci(cruciverba.griglia).size() << ")\n";
    int codice = 0;
    const bool griglie = a.valore("griglia-pdf") || a.valore("griglia-svg") || a.valore("griglia-eps");
    if (pdf || svg || png || griglie) {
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
        if (pdf)
            esito(pagine_cruciverba::scriviPdf(QFile::decodeName(pdf->c_str()), cruciverba, pagine, &errore),
                  errore);
        if (svg)
            esito(immagine_schema::scriviSvg(QFile::decodeName(svg->c_str()), cruciverba.griglia,
                                             cruciverba.segni, soluzione, &errore, immagine_schema::lato,
                                             QString::fromStdString(cruciverba.titolo).simplified()),
                  errore);
        if (png)
            esito(immagine_schema::scriviPng(QFile::decodeName(png->c_str()), cruciverba.griglia,
                                             cruciverba.segni, soluzione, punti, &errore),
                  errore);
        if (griglie && !scriviGriglie(a, cruciverba, pagine)) codice = 1;
    }
    if (a.valore("testo")) {
        const auto u = std::find_if(uscite.begin(), uscite.end(), [](const Uscita& x) {
            return std::string_view(x.opzione ? x.opzione : "") == "--testo";
        });
        codice = std::max(codice,
                          scriviUscita(*u, testo_definizioni::scrivi(
                                               cruciverba, pagine.disposizione ==
                                                               pagine_cruciverba::Disposizione::continua)));
    }
    for (const auto& [u, byte] : file)
        codice = std::max(codice, scriviUscita(*u, byte));
    if (html) codice = std::max(codice, scriviUscita(uscite.back(), pagina_web::scrivi(cruciverba)));
    return codice;
}

} // namespace

extern const Comando esporta{
    .nome = "esporta",
    .argomenti = "GRIGLIA",
    .quanti = 1,
    .aiuto = "uno schema (.svr) o un cruciverba (.ipuz, .puz o .jpz, con le definizioni)\n"
             "in un altro formato; non usa i dizionari",
    .opzioni =
        {
            {"ipuz", "FILE.ipuz", "il cruciverba nel formato ipuz: schema, numeri, soluzione, definizioni"},
            {"puz", "FILE.puz",
             "il cruciverba nel formato di Across Lite: schema, soluzione, definizioni,\n"
             "caselle cerchiate; lo schema va riempito tutto, i testi in Latin-1"},
            {"jpz", "FILE.jpz", "il cruciverba nel formato di Crossword Compiler (XML compresso)"},
            {"pdf", "FILE.pdf", "le pagine da stampare: titolo, schema vuoto, definizioni, soluzione"},
            {"svg", "FILE.svg", "lo schema vuoto coi numeri come immagine vettoriale, caselle di 8 mm"},
            {"png", "FILE.png", "lo stesso come immagine PNG"},
            {"html", "FILE.html",
             "una pagina web per risolvere il cruciverba nel browser, senza\nbisogno di rete: schema, "
             "definizioni, controlli, progressi salvati"},
            {"soluzione", nullptr, "nelle immagini la soluzione (le lettere) invece dello schema vuoto"},
            {"dpi", "N", "la risoluzione della PNG, da 72 a 1200 punti per pollice\n(predefinita: 300)"},
            {"titolo", "T", "il titolo, nei file di cruciverba e nel PDF (al posto di quello del file)"},
            {"autore", "A", "l'autore, nei file di cruciverba e nel PDF (al posto di quello del file)"},
            {"bozze", nullptr,
             "nel PDF le bozze non riviste, in corsivo sotto \"BOZZA\"; senza, al loro\n"
             "posto il numero e la riga vuota, come per una definizione mancante"},
            {"carta", "A4|A5|Letter|LxA",
             "il formato dei fogli del PDF, o una misura in mm come 230x300\n"
             "(predefinito: A4)"},
            {"senza-soluzione", nullptr, "il PDF senza la pagina della soluzione"},
            {"impaginazione", "classica|continua",
             "le definizioni una per riga in due colonne (classica, predefinita)\n"
             "o di seguito come nei settimanali, in colonne accanto e sotto lo schema"},
            {"margine", "MM", "i margini delle pagine, da 0 a 50 mm (predefiniti: 15)"},
            {"lato", "MM", "la casella dello schema vuoto nel PDF e dello schema da solo,\nda 3 a 30 mm"},
            {"carattere", "NOME", "il carattere delle definizioni (predefinito: Liberation Sans)"},
            {"corpo", "PUNTI", "il corpo delle definizioni, da 5 a 24 punti (predefinito: 9.5)"},
            {"grigio", nullptr,
             "le pagine per la tipografia: solo nero puro (DeviceGray) e i riquadri\n"
             "TrimBox e BleedBox, con Ghostscript (gs)"},
            {"griglia-pdf", "FILE.pdf",
             "lo schema da solo per l'impaginazione, in PDF (caselle di --lato,\n"
             "predefinite 8 mm; la soluzione con --soluzione)"},
            {"griglia-svg", "FILE.svg", "lo stesso in SVG"},
            {"griglia-eps", "FILE.eps", "lo stesso in EPS, con Ghostscript (gs)"},
            {"testo", "FILE.txt",
             "le definizioni in testo semplice (UTF-8) da incollare, in elenco o\n"
             "di seguito con --impaginazione continua"},
        },
    .comuni = {},
    .uscita = "0 scritto, 2 file di partenza rifiutato, opzione fuori dai valori ammessi o\n"
              "uscita che è il file di partenza o un'altra uscita (nulla scritto; il motivo su\n"
              "stderr), 1 file non scritto (un .puz di uno schema non pieno: nulla scritto).",
    .esegui = esegui,
};

} // namespace selvra::cli
