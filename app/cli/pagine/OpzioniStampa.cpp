/*
 * Turns the print options of the command line into page settings, and writes the grid alone in the
 * formats asked for. Settings start from the crossword's own, or the defaults when it has none;
 * the options given overwrite them, and the result is validated as a whole. Listing the files is
 * kept apart from writing them, so a caller can check the paths before a grid is drawn; the clues'
 * text is only listed here. A bad value is refused through rifiuta, while a grid that cannot be
 * written is reported and leaves the others to be tried.
 */
#include "cli/pagine/OpzioniStampa.h"

#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "publish/GrigliaSola.h"
#include "publish/ImmagineSchema.h"

#include <QFile>

#include <iostream>

namespace selvra::cli {

namespace {

// Checks only that the text is a number; whether the measure is acceptable is left to p.valide().
double millimetri(const std::string& v, const char* opzione) {
    const auto n = cifreDecimali(v);
    if (!n) rifiuta(std::string("selvra: ") + opzione + " vuole una misura in millimetri, non '" + v + "'");
    return *n;
}

// The cell of the grid alone: the pages' chosen one (--lato, or the crossword's), or the
// images' 8 mm.
double latoGriglia(const ImpostazioniPagine& p) {
    return p.lato > 0 ? p.lato : immagine_schema::lato;
}

} // namespace

ImpostazioniPagine impostazioniDa(const Argomenti& a, const Cruciverba& c, bool& dati) {
    ImpostazioniPagine p = c.pagine.value_or(ImpostazioniPagine{});
    dati = false;
    if (const std::string* v = a.valore("impaginazione")) {
        const auto d = impostazioni_pagine::disposizione(*v);
        if (!d) rifiuta("selvra: --impaginazione vuole classica o continua, non '" + *v + "'");
        p.disposizione = *d;
        dati = true;
    }
    if (const std::string* v = a.valore("carta")) {
        const auto c2 = impostazioni_pagine::conCarta(p, *v);
        if (!c2)
            rifiuta("selvra: --carta vuole A4, A5, Letter o una misura LARGHEZZAxALTEZZA in mm, non '" + *v +
                    "'");
        p = *c2;
        dati = true;
    }
    if (const std::string* v = a.valore("margine")) {
        p.margine = millimetri(*v, "--margine");
        dati = true;
    }
    if (const std::string* v = a.valore("lato")) {
        p.lato = millimetri(*v, "--lato");
        dati = true;
    }
    if (const std::string* v = a.valore("carattere")) {
        if (v->empty() || v->size() > 200) rifiuta("selvra: --carattere vuole il nome di un carattere");
        p.carattere = *v;
        dati = true;
    }
    if (const std::string* v = a.valore("corpo")) {
        const auto n = cifreDecimali(*v);
        if (!n) rifiuta("selvra: --corpo vuole una misura in punti, non '" + *v + "'");
        p.corpo = *n;
        dati = true;
    }
    // Can only turn grey on: no option here clears a grey kept in the crossword's settings.
    if (a.presente("grigio")) {
        p.grigio = true;
        dati = true;
    }
    // Checked once at the end, on the values together; the crossword's own settings pass through
    // it too, even when no option was given.
    if (const std::string perche = p.valide(); !perche.empty()) rifiuta("selvra: " + perche);
    return p;
}

std::vector<std::pair<const char*, std::string>> usciteStampa(const Argomenti& a) {
    std::vector<std::pair<const char*, std::string>> u;
    for (const char* nome : {"griglia-pdf", "griglia-svg", "griglia-eps", "testo"})
        if (const std::string* v = a.valore(nome)) u.emplace_back(nome, *v);
    return u;
}

bool scriviGriglie(const Argomenti& a, const Cruciverba& c, const ImpostazioniPagine& p) {
    const double lato = latoGriglia(p);
    const bool soluzione = a.presente("soluzione");
    bool tutte = true;
    const std::pair<const char*, griglia_sola::Formato> formati[] = {
        {"griglia-pdf", griglia_sola::Formato::pdf},
        {"griglia-svg", griglia_sola::Formato::svg},
        {"griglia-eps", griglia_sola::Formato::eps}};
    // A format not asked for is skipped and does not count as a failure; tutte turns false at the
    // first write that fails and stays so.
    for (const auto& [nome, formato] : formati) {
        const std::string* file = a.valore(nome);
        if (!file) continue;
        QString errore;
        if (!griglia_sola::scrivi(QFile::decodeName(file->c_str()), formato, c, soluzione, lato, p.grigio,
                                  &errore)) {
            std::cerr << "selvra: " << leggibile(errore.toStdString()) << '\n';
            tutte = false;
        }
    }
    return tutte;
}

} // namespace selvra::cli
