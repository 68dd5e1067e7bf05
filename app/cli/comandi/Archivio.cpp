// selvra archivio: the setter's archive of finished crosswords.
#include "archivio/EsportaCsv.h"
#include "archivio/Importazione.h"
#include "archivio/RicercaArchivio.h"
#include "archivio/Ripetizioni.h"
#include "archivio/StatisticheArchivio.h"
#include "cli/ArchivioCli.h"
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/FileComando.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "fill/Valutazione.h"

#include <iostream>

namespace selvra::cli {

namespace {

std::string opzione(const Argomenti& a, const char* nome) {
    const std::string* v = a.valore(nome);
    return v ? *v : std::string();
}

std::string dataDi(const Argomenti& a, const char* nome) {
    const std::string d = opzione(a, nome);
    if (!d.empty() && !Archivio::dataValida(d))
        rifiuta("selvra: --" + std::string(nome) + " vuole una data AAAA-MM-GG: " + d);
    return d;
}

const std::string& argomento(const Argomenti& a, const std::string& azione) {
    if (a.posizionali.size() < 2)
        rifiuta("selvra: archivio " + azione + " vuole un argomento (vedi selvra archivio --help)");
    return a.posizionali[1];
}

void nessunArgomento(const Argomenti& a, const std::string& azione) {
    if (a.posizionali.size() > 1)
        rifiuta("selvra: archivio " + azione + " non vuole argomenti (vedi selvra archivio --help)");
}

std::unique_ptr<Archivio> apri(const Argomenti& a, bool crea) {
    std::string errore;
    auto archivio = archivioDi(a, crea, &errore);
    if (!archivio) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        std::exit(3);
    }
    return archivio;
}

void avvisa(const std::vector<Ripetizione>& ripetute, const std::string& errore) {
    if (!errore.empty()) std::cerr << "selvra: " << leggibile(errore) << '\n';
    for (const Ripetizione& r : ripetute)
        std::cerr << "Già usata di recente: " << leggibile(descrizione(r)) << '\n';
}

// With --cartella, the average score of a crossword's words, by the lists and scores of that
// folder (loaded once); without it the score stays unknown, as loading costs seconds.
std::function<std::optional<double>(const Cruciverba&)> punteggioDi(const Argomenti& a) {
    if (!a.presente("cartella")) return {};
    RitmoShell ritmo;
    auto lessico = std::make_shared<const Lessico>(lessicoDi(a, ritmo, 0, Qualita{}));
    return [lessico](const Cruciverba& c) -> std::optional<double> {
        const Valutazione v = Valutazione::di(*lessico, c.griglia);
        if (v.parole == 0) return std::nullopt;
        return v.media;
    };
}

int mesiDi(const Argomenti& a) {
    return a.valore("mesi") ? numero(*a.valore("mesi"), "--mesi", 1200) : 6;
}

int aggiungi(const Argomenti& a) {
    const std::string& file = argomento(a, "aggiungi");
    const std::string data = a.valore("data") ? dataDi(a, "data") : Archivio::oggi();
    const Cruciverba c = cruciverbaDa(file);
    auto archivio = apri(a, true);
    SchedaArchivio s;
    s.file = file;
    s.titolo = c.titolo;
    s.autore = c.autore;
    s.rivista = opzione(a, "rivista");
    s.data = data;
    if (const auto punteggio = punteggioDi(a)) s.punteggio = punteggio(c);
    std::string errore;
    const std::int64_t id = archivio->aggiungi(c, s, &errore);
    if (id == 0) {
        std::cerr << "selvra: " << leggibile(file) << ": non archiviato: " << leggibile(errore) << '\n';
        return 1;
    }
    std::cout << "Archiviato col numero " << id << ": " << leggibile(c.titolo.empty() ? file : c.titolo)
              << " (" << (s.rivista.empty() ? "nessuna rivista" : leggibile(s.rivista)) << ", " << data
              << ")\n";
    const auto ripetute = ripetizioniRecenti(*archivio, c, file, s.rivista, data, mesiDi(a), &errore);
    avvisa(ripetute, errore);
    return std::cout.flush() ? 0 : 1;
}

int togli(const Argomenti& a) {
    const std::string& chi = argomento(a, "togli");
    auto archivio = apri(a, false);
    bool troppo = false;
    std::string errore;
    std::int64_t id = 0;
    if (const auto n = cifre(chi, troppo); n && !troppo && *n <= static_cast<std::uint64_t>(INT64_MAX)) {
        id = static_cast<std::int64_t>(*n);
    } else if (const auto s = archivio->scheda(chi, &errore)) {
        id = s->id;
    } else {
        std::cerr << "selvra: " << leggibile(errore.empty() ? chi + ": non è nell'archivio" : errore) << '\n';
        return 2;
    }
    if (!archivio->togli(id, &errore)) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        return 2;
    }
    std::cout << "Tolto dall'archivio: " << id << '\n';
    return std::cout.flush() ? 0 : 1;
}

int importa(const Argomenti& a) {
    const std::string& cartella = argomento(a, "importa");
    auto archivio = apri(a, true);
    const auto punteggio = punteggioDi(a);
    const auto avanzamento = [](std::size_t fatti, std::size_t tutti, const std::string&) {
        std::cerr << "\rImportazione: " << fatti << " di " << tutti << (fatti == tutti ? "\n" : "")
                  << std::flush;
    };
    const Importazione esito =
        Importazione::di(*archivio, cartella, opzione(a, "rivista"), avanzamento, punteggio);
    for (const auto& [file, perche] : esito.rifiutati)
        std::cerr << "Rifiutato: " << leggibile(file) << ": " << leggibile(perche) << '\n';
    std::cout << "Importati: " << esito.importati << "; già presenti: " << esito.presenti
              << "; rifiutati: " << esito.rifiutati.size() << '\n';
    if (!std::cout.flush()) return 1;
    return esito.rifiutati.empty() ? 0 : 4;
}

int cerca(const Argomenti& a) {
    nessunArgomento(a, "cerca");
    FiltroArchivio f;
    f.parola = maiuscole(opzione(a, "parola"));
    f.schema = maiuscole(opzione(a, "schema"));
    f.testo = opzione(a, "testo");
    f.rivista = opzione(a, "rivista");
    f.dal = dataDi(a, "dal");
    f.al = dataDi(a, "al");
    if (const std::string d = difettoFiltro(f); !d.empty()) rifiuta("selvra: " + d);
    auto archivio = apri(a, false);
    std::string errore;
    const auto trovati = cercaArchivio(*archivio, f, &errore);
    if (!errore.empty()) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        return 3;
    }
    for (const Ritrovamento& r : trovati) {
        std::vector<std::string> campi{std::to_string(r.scheda.id), r.scheda.data, r.scheda.rivista,
                                       r.scheda.titolo};
        if (!r.parola.empty()) {
            campi.push_back(std::to_string(r.numero) + (r.verticale ? " Verticale" : " Orizzontale"));
            campi.push_back(r.parola);
            campi.push_back(r.definizione);
        } else {
            campi.push_back(r.scheda.file);
        }
        std::string riga;
        for (const std::string& c : campi)
            riga += (riga.empty() ? "" : "\t") + leggibile(c);
        std::cout << riga << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}

int controlla(const Argomenti& a) {
    const std::string& file = argomento(a, "controlla");
    const std::string data = a.valore("data") ? dataDi(a, "data") : Archivio::oggi();
    const Cruciverba c = cruciverbaDa(file);
    auto archivio = apri(a, false);
    std::string errore;
    const auto ripetute =
        ripetizioniRecenti(*archivio, c, file, opzione(a, "rivista"), data, mesiDi(a), &errore);
    if (!errore.empty()) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        return 3;
    }
    for (const Ripetizione& r : ripetute)
        std::cout << leggibile(descrizione(r)) << '\n';
    if (!std::cout.flush()) return 1;
    return ripetute.empty() ? 0 : 4;
}

int statistiche(const Argomenti& a) {
    nessunArgomento(a, "statistiche");
    auto archivio = apri(a, false);
    std::string errore;
    const auto s = StatisticheArchivio::di(*archivio, 20, &errore);
    if (!s) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        return 3;
    }
    for (const std::string& r : s->righe())
        std::cout << leggibile(r) << '\n';
    return std::cout.flush() ? 0 : 1;
}

int esporta(const Argomenti& a) {
    const Uscita file = fileDa(nullptr, argomento(a, "esporta"));
    controllaUscite({file}, nullptr);
    auto archivio = apri(a, false);
    std::string errore;
    const auto csv = archivioCsv(*archivio, &errore);
    if (!csv) {
        std::cerr << "selvra: " << leggibile(errore) << '\n';
        return 3;
    }
    return scriviUscita(file, *csv);
}

int esegui(const Argomenti& a) {
    const std::string& azione = a.posizionali[0];
    if (azione == "aggiungi") return aggiungi(a);
    if (azione == "togli") return togli(a);
    if (azione == "importa") return importa(a);
    if (azione == "cerca") return cerca(a);
    if (azione == "controlla") return controlla(a);
    if (azione == "statistiche") return statistiche(a);
    if (azione == "esporta") return esporta(a);
    rifiuta("selvra: archivio: azione sconosciuta " + leggibile(azione) + " (vedi selvra archivio --help)");
}

} // namespace

extern const Comando archivio{
    .nome = "archivio",
    .argomenti = "AZIONE [ARGOMENTO]",
    .quanti = 1,
    .aiuto = "l'archivio dei cruciverba finiti (SQLite, $XDG_DATA_HOME/Selvra/archivio.sqlite,\n"
             "se no ~/.local/share/Selvra/archivio.sqlite):\n"
             "  aggiungi FILE    archivia un cruciverba (.ipuz, .svr) con --rivista e\n"
             "                   --data; lo stesso file archiviato di nuovo sostituisce\n"
             "                   il precedente; su stderr le parole lunghe e le\n"
             "                   definizioni già usate di recente nella stessa rivista\n"
             "  togli FILE|N     toglie un cruciverba, per file o per numero\n"
             "  importa CARTELLA archivia ogni cruciverba della cartella e delle\n"
             "                   sottocartelle (data: l'ultima modifica del file)\n"
             "  cerca            cruciverba, parole e definizioni per --parola, --schema,\n"
             "                   --testo, --rivista, --dal e --al, i più recenti prima\n"
             "  controlla FILE   le parole di 7 lettere o più e le definizioni del\n"
             "                   cruciverba già usate nella stessa rivista entro --mesi\n"
             "                   mesi dalla --data\n"
             "  statistiche      cruciverba per mese, parole e definizioni più usate,\n"
             "                   caselle nere e punteggio medi\n"
             "  esporta F.csv    l'archivio come tabella CSV (RFC 4180, UTF-8)\n"
             "Con --cartella, aggiungi e importa danno a ogni cruciverba il punteggio medio\n"
             "delle sue parole, dai dizionari e dai punteggi di quella cartella.",
    .opzioni =
        {
            {"archivio", "FILE", "un altro file di archivio"},
            {"rivista", "R", "la rivista (in cerca e controlla: solo quella)"},
            {"data", "AAAA-MM-GG", "la data di uscita (predefinita: oggi)"},
            {"parola", "P", "in cerca, la parola intera"},
            {"schema", "C?S?", "in cerca, le parole di questa forma ('?' per una lettera)"},
            {"testo", "T", "in cerca, le definizioni che contengono il testo"},
            {"dal", "AAAA-MM-GG", "in cerca, dal giorno"},
            {"al", "AAAA-MM-GG", "in cerca, fino al giorno"},
            {"mesi", "N", "in aggiungi e controlla, quanti mesi prima o dopo (predefinito: 6)"},
        },
    .comuni = {"cartella"},
    .uscita = "0 fatto, 4 in controlla: ripetizioni trovate, in importa: file rifiutati, 1 archivio\n"
              "o file di uscita non scritti, 2 argomenti o file rifiutati, 3 archivio mancante o\n"
              "rifiutato (danneggiato o di una versione più recente: non viene modificato).",
    .esegui = esegui,
    .facoltativi = 1,
};

} // namespace selvra::cli
