/*
 * Looks for frequent words that the lists lack and adopts those that are a regular inflection of a
 * known lemma. Common words in the thesaurus are indexed by stem; each candidate is then shortened
 * from the end until a stem leads to a lemma that passes the checks. It relies on the frequencies,
 * the foreign words and trained spelling model, and the verbs in fonti.ospiti, so those must be
 * ready first.
 */
#include "Frequenti.h"

#include "Flessione.h"
#include "Lemmi.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace selvra::dizionari {

namespace {

// The endings a lemma may have.
constexpr std::string_view finali[] = {"O",   "A",   "E",    "IO",  "CO",  "GO",  "CA",  "GA",
                                       "CIA", "GIA", "TORE", "ARE", "ERE", "IRE", "RRE", "IARE"};

// Separates the notes of nouns and adjectives from the rest; a note that is not one of these is
// held to the tests for verbs.
bool nominale(std::string_view nota) {
    return nota == "plurale" || nota == "femminile" || nota == "femminile plurale";
}

} // namespace

std::size_t aggiungiFrequenti(const std::set<std::string>& comuni, const std::set<std::string>& nomi,
                              std::set<std::string>& forme, Fonti& fonti) {
    // The head words of the thesaurus among the common words, by their stem, a lemma's ending
    // taken away.
    std::unordered_map<std::string, std::vector<const std::string*>> temi;
    // A lemma is filed under every ending that fits: BANCA gives BANC by A and BAN by CA. The
    // pointers refer to elements of `comuni`, which must not lose them during the call.
    for (const std::string& p : comuni)
        if (fonti.tesauro.count(p))
            for (const std::string_view finale : finali)
                if (p.size() > finale.size() &&
                    p.compare(p.size() - finale.size(), finale.size(), finale) == 0)
                    temi[p.substr(0, p.size() - finale.size())].push_back(&p);
    // Collected first and added afterwards, because the checks below read `forme`: inserting
    // during the scan would let one adopted word affect the next.
    std::vector<std::pair<std::string, const std::string*>> nuove; // word, its lemma
    for (const auto& [parola, frequenza] : fonti.frequenze.parole()) {
        (void)frequenza;
        if (parola.size() < 4 || parola.size() > 20 || comuni.count(parola) || nomi.count(parola) ||
            forme.count(parola) || fonti.straniere.count(parola) ||
            fonti.frequenze.zipf(parola) < zipfFrequente)
            continue;
        if (std::string_view("AEIOULNR").find(parola.back()) == std::string_view::npos ||
            fonti.grafia.italianita(parola) < 0 || vocabolario::numeroRomano(parola) ||
            vocabolario::pronome(parola, fonti.ospiti) != vocabolario::Pronome::Nessuno)
            continue;
        const std::string* scelto = nullptr;
        // Tries the longest stem first and stops at the first length that yields a lemma, leaving
        // at least one letter. BANCHE goes through BANCHE and BANCH before BANC finds BANCA.
        for (std::size_t via = 0; via <= std::min<std::size_t>(8, parola.size() - 1) && !scelto; ++via) {
            const auto t = temi.find(parola.substr(0, parola.size() - via));
            if (t == temi.end()) continue;
            for (const std::string* lemma : t->second) {
                const auto n = vocabolario::nota(*lemma, parola);
                // A form far commoner than its lemma is another word (GORI, LANDI: surnames).
                if (!n || n->empty() || fonti.frequenze.zipf(*lemma) < fonti.frequenze.zipf(parola) - 0.5)
                    continue;
                const bool verbo = fonti.ospiti.infiniti.count(*lemma) > 0;
                if (*n == "plurale" && lemma->back() == 'A' && parola.back() == 'I') continue; // COSI
                // A plural the lists already hold in -CHI or -GHI (ARCHI: ARCI is none of ARCO).
                if (*n == "plurale" && parola.size() > 2 &&
                    (parola.compare(parola.size() - 2, 2, "CI") == 0 ||
                     parola.compare(parola.size() - 2, 2, "GI") == 0)) {
                    const std::string dura = parola.substr(0, parola.size() - 1) + "HI";
                    if (comuni.count(dura) || forme.count(dura)) continue;
                }
                // A noun note is refused if the lemma is a known infinitive, or if it is a
                // feminine by vowel alone of a word that is no adjective. Any other note needs
                // both a known infinitive and a form modoVerbale recognises.
                if (nominale(*n) ? verbo || (vocabolario::femminileDiVocale(*lemma, parola) &&
                                             !fonti.aggettivi.count(*lemma))
                                 : !verbo || !vocabolario::modoVerbale(*lemma, parola))
                    continue;
                if (!scelto || *lemma < *scelto) scelto = lemma;
            }
        }
        if (scelto) nuove.emplace_back(parola, scelto);
    }
    std::sort(nuove.begin(), nuove.end());
    for (const auto& [parola, lemma] : nuove) {
        // Mood and thesaurus mark are overwritten, not merged as in leggiForme, so a record
        // already present takes the values of the chosen lemma.
        Forma& f = fonti.forme[parola];
        f.sana = true;
        f.modo = vocabolario::modoVerbale(*lemma, parola).value_or(vocabolario::Modo::Nominale);
        f.tesauroLemma = fonti.tesauro.count(*lemma) > 0;
        lemmaMigliore(f.lemma, parola, *lemma, true, true, fonti);
        forme.insert(parola);
    }
    std::cout << "parole frequenti nel testo italiano (Zipf " << zipfFrequente
              << " o più) mancanti dagli elenchi, aggiunte a forme.dic come forme regolari di una voce: "
              << nuove.size() << '\n';
    return nuove.size();
}

} // namespace selvra::dizionari
