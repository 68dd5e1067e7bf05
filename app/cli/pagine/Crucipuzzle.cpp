// selvra crucipuzzle: composes a word search whose letters left over spell the key phrase, and
// writes it as ipuz, as pages (PDF) and as pictures (SVG, PNG). It reads no dictionaries.
#include "cli/Argomenti.h"
#include "cli/FileComando.h"
#include "cli/Pagine.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "cli/pagine/AmbienteDisegno.h"
#include "fill/ComposizioneCrucipuzzle.h"
#include "publish/IpuzCrucipuzzle.h"
#include "publish/PagineCrucipuzzle.h"
#include "sistema/LetturaFile.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace selvra::cli {

namespace {

// A list of a few thousand words is far smaller.
constexpr std::uintmax_t elencoMassimo = 1024 * 1024;

// A side of the grid, required and from minimoLato to massimo, both included. The value is
// compared in 64 bits, so the cast at the end cannot overflow; a number too large for cifre gets
// the same refusal, which is why troppo is not read.
int lato(const Argomenti& a, const char* nome, int massimo) {
    const std::string* v = a.valore(nome);
    const std::string opzione = std::string("--") + nome;
    if (!v) rifiuta("selvra: crucipuzzle vuole " + opzione + " N");
    bool troppo = false;
    const auto n = cifre(*v, troppo);
    if (!n || *n < static_cast<std::uint64_t>(Crucipuzzle::minimoLato) ||
        *n > static_cast<std::uint64_t>(massimo))
        rifiuta("selvra: " + opzione + " vuole un numero da " + std::to_string(Crucipuzzle::minimoLato) +
                " a " + std::to_string(massimo) + ", non '" + leggibile(*v) + "'");
    return static_cast<int>(*n);
}

// The key's slots as the page shows them: "_ ____ ___".
std::string caselle(const std::string& chiave) {
    // One run of underscores for each group of the key: groups of 1, 4 and 3 give the example
    // above.
    std::string t;
    for (const int n : Crucipuzzle::gruppiChiave(chiave))
        t += (t.empty() ? "" : " ") + std::string(static_cast<std::size_t>(n), '_');
    return t;
}

// Prints the letters a blank apart, so CASA reads "C A S A", then the words, indented only under a
// group that has a title. The last line shows the key in full after its slots.
void stampa(const Crucipuzzle& c, bool perLunghezza) {
    for (const std::string& r : c.righe) {
        std::string riga;
        for (const char l : r)
            riga += (riga.empty() ? "" : " ") + std::string(1, l);
        std::cout << riga << '\n';
    }
    std::cout << '\n';
    for (const auto& g : c.elenco(perLunghezza)) {
        if (!g.titolo.empty()) std::cout << g.titolo << ":\n";
        for (const std::string& w : g.parole)
            std::cout << (g.titolo.empty() ? "" : "  ") << w << '\n';
    }
    std::cout << "\nChiave: " << caselle(c.chiave) << " (" << leggibile(c.chiave) << ")\n";
}

} // namespace

// Refuses bad options, an unreadable list and words or sizes that controlla turns down before
// composing, which may use all of --tempo. When composing fails it returns 1 with no puzzle
// printed and no file written; otherwise the code is the worst among the writes.
int pagine::crucipuzzle(const Argomenti& a) {
    const std::string* chiave = a.valore("chiave");
    if (!chiave) rifiuta("selvra: crucipuzzle vuole --chiave \"FRASE\"");
    const int righe = lato(a, "righe", Crucipuzzle::maxRighe);
    const int colonne = lato(a, "colonne", Crucipuzzle::maxColonne);
    const double tempo = a.valore("tempo") ? decimale(*a.valore("tempo"), "--tempo") : 30;
    ComposizioneCrucipuzzle::Opzioni opzioni;
    opzioni.seme = a.valore("seme") ? seme(*a.valore("seme")) : 0;
    // Seconds to milliseconds: 2.5 gives 2500. The cap at 1e9 keeps a huge value within long long.
    opzioni.tempo = std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
    const bool perLunghezza = a.presente("per-lunghezza");
    const bool soluzione = a.presente("soluzione");

    const std::string& elenco = a.posizionali[0];
    std::string testo;
    bool manca = false;
    // leggiFile hands back the reason for a failure, empty when testo has been read, and gets
    // elencoMassimo as its limit.
    if (const std::string perche = leggiFile(elenco, elencoMassimo, testo, manca); !perche.empty())
        rifiuta("selvra: " + leggibile(elenco) + ": " + perche);
    const std::vector<std::string> parole = Crucipuzzle::righeElenco(testo);
    if (const std::string no = ComposizioneCrucipuzzle::controlla(parole, *chiave, righe, colonne);
        !no.empty())
        rifiuta("selvra: " + leggibile(no));

    std::vector<Uscita> uscite;
    for (const char* nome : {"uscita", "pdf", "svg", "png"})
        if (const std::string* f = a.valore(nome))
            uscite.push_back(fileDa(nome == std::string("uscita") ? "--uscita"
                                    : nome == std::string("pdf")  ? "--pdf"
                                    : nome == std::string("svg")  ? "--svg"
                                                                  : "--png",
                                    *f));
    const Uscita partenza = fileDa(nullptr, elenco);
    controllaUscite(uscite, &partenza);

    const auto fatto = ComposizioneCrucipuzzle::componi(parole, *chiave, righe, colonne, opzioni);
    if (fatto.esito != ComposizioneCrucipuzzle::Esito::Composto) {
        int p = 0;
        for (const auto& w : fatto.crucipuzzle.parole)
            p += static_cast<int>(w.testo.size());
        // Words and key together must fill the grid exactly, so letters beyond the number of cells
        // have to be shared. In a 10 x 10 grid, words of 110 letters in all and a key of 12 give
        // 110 + 12 - 100 = 22. The key is counted as piega returns it, not as typed.
        const int incroci =
            p + static_cast<int>(Crucipuzzle::piega(*chiave, nullptr, true).size()) - righe * colonne;
        std::cerr
            << "Tempo scaduto: crucipuzzle non composto (le parole devono avere " << incroci
            << " caselle in comune); prova un altro --seme, più --tempo, o uno schema più grande con una "
               "chiave più lunga\n";
        return 1;
    }
    // A copy, as fatto is const and the title has to be in place before anything is written.
    Crucipuzzle c = fatto.crucipuzzle;
    if (const std::string* t = a.valore("titolo")) c.titolo = *t;
    stampa(c, perLunghezza);
    int codice = 0;
    // uscite holds all the files asked for, for the check above; only the ipuz is written from it,
    // while the drawings below take their paths from the options.
    for (const Uscita& u : uscite)
        if (u.opzione == std::string_view("--uscita"))
            codice = std::max(codice, scriviUscita(u, ipuz_crucipuzzle::scrivi(c)));
    if (a.valore("pdf") || a.valore("svg") || a.valore("png")) {
        const AmbienteDisegno ambiente;
        QString errore;
        // Reads errore by reference, after the write passed as its argument has run.
        const auto esito = [&](bool scritto) {
            if (scritto) return;
            std::cerr << "selvra: " << leggibile(errore.toStdString()) << '\n';
            codice = 1;
        };
        // --soluzione reaches only the SVG and the PNG; the PDF call is not given it.
        if (const std::string* f = a.valore("pdf"))
            esito(pagine_crucipuzzle::scriviPdf(QFile::decodeName(f->c_str()), c, perLunghezza, &errore));
        if (const std::string* f = a.valore("svg"))
            esito(pagine_crucipuzzle::scriviSvg(QFile::decodeName(f->c_str()), c, soluzione, perLunghezza,
                                                &errore));
        if (const std::string* f = a.valore("png"))
            esito(pagine_crucipuzzle::scriviPng(QFile::decodeName(f->c_str()), c, soluzione, perLunghezza,
                                                300, &errore));
    }
    return codice;
}

} // namespace selvra::cli
