// selvra crittografato: a filled grid as a cruciverba crittografato, its letters numbered, the
// givens chosen (or checked) so that it has one solution only, proved; printed and written.
#include "fill/Crittografato.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/FileComando.h"
#include "cli/Pagine.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "cli/pagine/AmbienteDisegno.h"
#include "fill/UnicitaCrittografato.h"
#include "publish/IpuzCrittografato.h"
#include "publish/PagineCrittografato.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

namespace selvra::cli {

namespace {

using Esito = UnicitaCrittografato::Esito;

// The numbered grid: each white cell its number, a given cell its letter after it.
void stampaGriglia(const Crittografato& k) {
    // Each cell takes four columns, so the rows stay aligned: number 7 given as E prints as "
    // 7E", not given as "  7 ", and a black cell, whose number is 0, as "  ##".
    for (int r = 0; r < k.righe; ++r) {
        std::string riga;
        for (int c = 0; c < k.colonne; ++c) {
            const int n = k.numero(r, c);
            std::ostringstream cella;
            if (n == 0)
                cella << "  ##";
            else
                cella << std::setw(3) << n << (k.data(n) ? k.carattere(n) : ' ');
            riga += cella.str();
        }
        std::cout << riga << '\n';
    }
}

// The key strip: the numbers 1 to N and, under them, the given letters.
void stampaChiave(const Crittografato& k) {
    // Both strips spend three columns a number, which keeps each letter under its own: 12 given as
    // E has " 12" above "  E". A dot marks a number whose letter is not given.
    std::string numeri, lettere;
    for (int n = 1; n <= k.quanti(); ++n) {
        std::ostringstream x;
        x << std::setw(3) << n;
        numeri += x.str();
        lettere += std::string("  ") + (k.data(n) ? k.carattere(n) : '.');
    }
    std::cout << "Chiave:\n" << numeri << '\n' << lettere << '\n';
}

// A solution other than the puzzle's: its letters, in lower case where they differ.
void stampaAltra(const Crittografato& k, const std::vector<int>& altra) {
    std::cout << "Un'altra soluzione (in minuscolo le lettere diverse):\n";
    for (int r = 0; r < k.righe; ++r) {
        std::string riga;
        for (int c = 0; c < k.colonne; ++c) {
            const int n = k.numero(r, c);
            if (n == 0) {
                riga += '#';
                continue;
            }
            // altra is indexed by cell number and holds letters as offsets from A, as k.lettere
            // does: 2 prints as C where the two solutions agree and as c where they differ.
            const int l = altra[static_cast<std::size_t>(n)];
            riga += static_cast<char>(l == k.lettere[static_cast<std::size_t>(n)] ? 'A' + l : 'a' + l);
        }
        std::cout << riga << '\n';
    }
}

std::string dateTesto(const Crittografato& k) {
    if (k.date.empty()) return "nessuna";
    std::string t;
    for (const int n : k.date)
        t += (t.empty() ? "" : ", ") + std::string(1, k.carattere(n)) + " (" + std::to_string(n) + ")";
    return t;
}

// --date: letters of the grid, with or without commas and blanks between them.
std::vector<int> dateDa(const std::string& v, const Crittografato& k) {
    // A value with nothing but commas and blanks yields an empty list, which the caller still
    // takes as a choice: no givens at all, to be checked.
    std::vector<int> date;
    for (const char x : v) {
        if (x == ',' || x == ' ') continue;
        // Folds a to z by hand, whatever the locale. A byte outside that range goes through
        // unchanged and is refused below unless the grid has it.
        const char l = static_cast<char>(x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x);
        int numero = 0;
        for (int n = 1; n <= k.quanti(); ++n)
            if (k.carattere(n) == l) numero = n;
        if (numero == 0)
            rifiuta("selvra: --date vuole lettere dello schema: '" + leggibile(std::string(1, x)) +
                    "' non c'è");
        date.push_back(numero);
    }
    // A letter typed twice counts once, and the order typed is lost: with A at 3 and E at 7, "EAE"
    // becomes 3, 7.
    std::sort(date.begin(), date.end());
    date.erase(std::unique(date.begin(), date.end()), date.end());
    return date;
}

} // namespace

// Settles things in order of cost: options, puzzle and output paths first, then the dictionaries,
// then the timed proof. The grid, key and givens are printed whatever the proof says; files are
// written only after a proved single solution. Returns 1 for words the dictionaries do not take
// and for an outcome other than Unica, else the worst code among the writes.
int pagine::crittografato(const Argomenti& a) {
    const int sigle = leggiSigle(a);
    const Qualita qualita = leggiQualita(a);
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    const double tempo = a.valore("tempo") ? decimale(*a.valore("tempo"), "--tempo") : 10;
    // Left empty when no order is asked, which is how the code below tells a puzzle to keep as
    // numbered from one to number anew.
    std::optional<Crittografato::Ordine> ordine;
    if (const std::string* o = a.valore("ordine")) {
        if (*o == "apparizione")
            ordine = Crittografato::Ordine::Apparizione;
        else if (*o == "caso")
            ordine = Crittografato::Ordine::Caso;
        else
            rifiuta("selvra: --ordine vuole apparizione o caso, non '" + leggibile(*o) + "'");
    }
    const std::uint64_t semeScelto = a.valore("seme") ? seme(*a.valore("seme")) : 0;
    // A seed alone implies random numbers; with --ordine apparizione it would have no effect, so
    // the pair is refused. Random order without --seme passes seed 0.
    if (a.valore("seme")) {
        if (ordine == Crittografato::Ordine::Apparizione)
            rifiuta("selvra: --seme vale solo per i numeri a caso (--ordine caso)");
        ordine = Crittografato::Ordine::Caso;
    }

    // The puzzle: a crittografato's ipuz keeps its numbers and givens unless others are asked.
    const std::string& partenza = a.posizionali[0];
    const Cruciverba cruciverba = cruciverbaDa(partenza);
    std::optional<Crittografato> letto;
    if (ipuz_crittografato::di(cruciverba)) {
        std::string errore;
        letto = ipuz_crittografato::da(cruciverba, &errore);
        if (!letto) rifiuta("selvra: " + leggibile(partenza) + ": " + leggibile(errore));
    }
    Crittografato k;
    if (letto && !ordine) {
        k = *letto;
    } else {
        std::string errore;
        auto nuovo = Crittografato::da(
            cruciverba.griglia, ordine.value_or(Crittografato::Ordine::Apparizione), semeScelto, &errore);
        if (!nuovo) rifiuta("selvra: " + leggibile(partenza) + ": " + leggibile(errore));
        k = std::move(*nuovo);
        // The numbers in letto->date mean nothing in k, so each given is found again by its
        // letter: E given as 7 in the file and now numbered 3 makes 3 a given.
        if (letto) // the same letters given, under their new numbers
            for (const int n : letto->date)
                for (int m = 1; m <= k.quanti(); ++m)
                    if (k.lettere[static_cast<std::size_t>(m)] == letto->lettere[static_cast<std::size_t>(n)])
                        k.alterna(m);
    }
    // Empty means the program chooses the givens; a list, even one with no entries, is only
    // checked. A crittografato read with no givens is therefore verified as it is, and --date
    // replaces the file's givens.
    std::optional<std::vector<int>> scelte;
    if (const std::string* d = a.valore("date"))
        scelte = dateDa(*d, k);
    else if (letto)
        scelte = k.date;

    std::vector<Uscita> uscite;
    for (const char* nome : {"uscita", "pdf", "svg", "png"})
        if (const std::string* f = a.valore(nome))
            uscite.push_back(fileDa(nome == std::string("uscita") ? "--uscita"
                                    : nome == std::string("pdf")  ? "--pdf"
                                    : nome == std::string("svg")  ? "--svg"
                                                                  : "--png",
                                    *f));
    const Uscita ingresso = fileDa(nullptr, partenza);
    controllaUscite(uscite, &ingresso);

    // The words the fill accepts, its fallback's too: a word of the style's fallback may stand
    // in a fill, and a solver may know it, so the proof is over the larger index.
    std::function<std::shared_ptr<const Lessico>()> fuoriStile;
    const Lessico stretto = lessicoDi(a, ritmo, sigle, qualita, false, &fuoriStile);
    // lessico below is a reference to stretto or into largo, so both must live as long as unicita
    // is in use.
    std::shared_ptr<const Lessico> largo;
    if (fuoriStile) largo = fuoriStile();
    const Lessico& lessico = largo ? *largo : stretto;
    const UnicitaCrittografato unicita(lessico, k);
    if (!unicita.fuori().empty()) {
        std::cerr << "selvra: le parole dello schema vanno tutte nei dizionari attivi, una volta sola; non "
                     "vanno:\n";
        for (const std::string& f : unicita.fuori())
            std::cerr << "  " << f << '\n';
        return 1;
    }
    UnicitaCrittografato::Limiti limiti;
    const auto inizio = std::chrono::steady_clock::now();
    // The clock starts after loading, so --tempo limits the search alone. 2.5 becomes 2500 ms; the
    // cap at 1e9 seconds keeps the conversion to long long and the sum with the clock in range.
    limiti.fine = inizio + std::chrono::milliseconds(static_cast<long long>(std::min(tempo, 1e9) * 1000));
    const UnicitaCrittografato::Scelta s =
        scelte ? unicita.verifica(*scelte, limiti) : unicita.scegli(limiti);
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    // The printouts and files below read the givens from k, so the result's must be stored first.
    k.date = s.date;

    std::cout << "Cruciverba crittografato " << k.righe << " x " << k.colonne << ", " << k.quanti()
              << " numeri\n";
    stampaGriglia(k);
    stampaChiave(k);
    std::cout << "Lettere date: " << dateTesto(k) << '\n';
    std::ostringstream durata;
    durata << std::fixed << std::setprecision(2) << secondi;
    switch (s.esito) {
    case Esito::Unica:
        std::cout << "Soluzione unica, provata (" << s.nodi << " nodi, " << durata.str() << " s)\n";
        break;
    case Esito::Multipla:
        std::cout << "Soluzione non unica\n";
        if (!s.altra.empty()) stampaAltra(k, s.altra);
        break;
    case Esito::Nessuna:
        std::cout << "Nessuna soluzione con queste lettere date\n";
        break;
    case Esito::NonProvata:
        std::cout << "Unicità non provata: tempo scaduto dopo " << durata.str() << " s\n";
        if (!s.altra.empty()) stampaAltra(k, s.altra);
        break;
    }

    if (s.esito != Esito::Unica) {
        // A puzzle is never given out with a solution not proved the only one.
        if (!uscite.empty()) std::cerr << "selvra: soluzione unica non provata: nessun file scritto\n";
        return 1;
    }
    // Holds the worst result so far: a failed write does not stop the ones after it, and a later
    // success cannot hide it.
    int codice = 0;
    const std::string titolo = cruciverba.titolo;
    if (const std::string* f = a.valore("uscita"))
        codice = std::max(codice, scriviUscita(fileDa("--uscita", *f),
                                               ipuz_crittografato::scrivi(k, titolo, cruciverba.autore)));
    if (a.valore("pdf") || a.valore("svg") || a.valore("png")) {
        const AmbienteDisegno ambiente;
        // errore is taken by reference because the arguments of a call are evaluated in no fixed
        // order: the text is read here in the body, after the write has filled it. A copy could be
        // made too early.
        const auto esito = [&](bool scritto, const QString& errore) {
            if (scritto) return;
            std::cerr << "selvra: " << leggibile(errore.toStdString()) << '\n';
            codice = 1;
        };
        QString errore;
        const QString t = QString::fromStdString(titolo);
        if (const std::string* f = a.valore("pdf"))
            esito(pagine_crittografato::scriviPdf(QFile::decodeName(f->c_str()), k, t, true, &errore),
                  errore);
        if (const std::string* f = a.valore("svg"))
            esito(pagine_crittografato::scriviSvg(QFile::decodeName(f->c_str()), k, false, &errore, t),
                  errore);
        if (const std::string* f = a.valore("png"))
            esito(pagine_crittografato::scriviPng(QFile::decodeName(f->c_str()), k, false, 300, &errore),
                  errore);
    }
    return codice;
}

} // namespace selvra::cli
