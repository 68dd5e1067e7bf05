// selvra esporta: a grid or a crossword written as an ipuz, .puz or .jpz file, as pages to print (PDF),
// as a picture of the grid (SVG, PNG), as the grid alone for a layout program (PDF, SVG, EPS), as
// the clues in plain text and as a web page to solve it in. It reads no dictionaries.
#include "cli/Argomenti.h"
#include "cli/FileComando.h"
#include "cli/Pagine.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "cli/pagine/AmbienteDisegno.h"
#include "cli/pagine/OpzioniStampa.h"
#include "files/FormatoCruciverba.h"
#include "publish/ImmagineSchema.h"
#include "publish/Ipuz.h"
#include "publish/PaginaWeb.h"
#include "publish/PagineCruciverba.h"
#include "publish/TestoDefinizioni.h"

#include <QFile>

#include <algorithm>
#include <iostream>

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

} // namespace

int pagine::esporta(const Argomenti& a) {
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
        const AmbienteDisegno ambiente;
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

} // namespace selvra::cli
