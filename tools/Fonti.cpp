/*
 * Loads the dictionary sources and files their words, in the form vocabolario::normalizza gives
 * them, into the sets of Fonti or those the caller passes; the corpus and the frequency list are
 * parsed by their own classes, and the functions here only open them and report. Each reader
 * returns false when a source it needs cannot be opened. The order of calls matters in one place:
 * leggiStraniere trains the spelling model on the common words, so the Italian lists must have
 * been read by then. A reader that fails halfway leaves in the sets what it had already inserted.
 */
#include "Fonti.h"

#include "Vocabolario.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace selvra::dizionari {

// May be called once per list on the same sets, which then accumulate. A word goes to `comuni` or
// `nomi` by its spelling in this line, so two lists that write it differently can put it in both.
// `fonte` also receives words an earlier list had already given.
bool leggiParole(const char* percorso, bool hunspell, std::set<std::string>& comuni,
                 std::set<std::string>& nomi, std::unordered_set<std::string>& fonte, TipiNomi& tipi) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    // Sizes before reading, so that the closing message counts only the words this list added and
    // not those already there.
    const std::size_t primaComuni = comuni.size(), primaNomi = nomi.size();
    std::string riga;
    bool prima = true;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (hunspell) {
            if (prima) { // the entry count
                prima = false;
                continue;
            }
        }
        // For a hunspell line such as "casa/QS", followed by a tab and other fields, `voce` is
        // "casa/QS" and `riga` becomes "casa". A plain list keeps its whole line in `riga`, and
        // normalizza decides whether that is a word.
        const std::string voce = riga.substr(0, riga.find_first_of("\t "));
        if (hunspell) riga = voce.substr(0, voce.find('/'));
        const auto parola = vocabolario::normalizza(riga);
        if (!parola || parola->size() < 2) continue;
        const bool comune = vocabolario::comune(riga);
        (comune ? comuni : nomi).insert(*parola);
        fonte.insert(*parola);
        if (comune) continue;
        const auto barra = voce.find('/');
        // The search for ^ starts at the slash, so only the flags can match, not the word itself.
        if (hunspell && barra != std::string::npos && voce.find('^', barra) != std::string::npos)
            tipi.persone.insert(*parola);
        // Tested on the spelling in the list, since the normalised word no longer shows its case:
        // "CPU" passes, "Roma" stops at its second letter. Only proper names get this far.
        if (std::all_of(riga.begin(), riga.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            tipi.sigle.insert(*parola);
    }
    std::cout << percorso << ": " << comuni.size() - primaComuni << " parole comuni e "
              << nomi.size() - primaNomi << " nomi propri nuovi\n";
    return true;
}

bool leggiTesauro(const char* percorso, Fonti& fonti) {
    std::ifstream f(percorso, std::ios::binary);
    std::filesystem::path dati = percorso;
    dati.replace_extension(".dat");
    std::ifstream d(dati, std::ios::binary);
    if (!f || !d) return false;
    std::string riga;
    std::getline(f, riga); // the encoding
    while (std::getline(f, riga)) {
        // Index lines without a bar, such as the entry count, carry no head word.
        const auto barra = riga.find('|');
        if (barra == std::string::npos) continue;
        if (const auto p = vocabolario::normalizza(std::string_view(riga).substr(0, barra)))
            fonti.tesauro.insert(*p);
    }
    std::optional<std::string> voce; // the head word of the meanings that follow
    while (std::getline(d, riga)) {
        // Any line that does not open with "(" sets a new head word. When normalizza refuses it,
        // `voce` is empty: the meanings below still give their synonyms, but no head word is
        // marked.
        if (riga.empty() || riga[0] != '(') {
            voce = vocabolario::normalizza(std::string_view(riga).substr(0, riga.find('|')));
            continue;
        }
        // The part of speech: "(agg.", "(s.m.", "(v.", "(avv."...
        const bool aggettivo = riga.rfind("(agg", 0) == 0, nome = riga.rfind("(s.", 0) == 0,
                   verbo = riga.rfind("(v.", 0) == 0;
        // An adjective lands in both `aggettivi` and `nominali`, a noun in `nominali` alone. Other
        // parts of speech, such as "(avv.", mark nothing, though their synonyms are still kept.
        const auto segna = [&](const std::string& p) {
            if (aggettivo) fonti.aggettivi.insert(p);
            if (aggettivo || nome) fonti.nominali.insert(p);
            if (verbo) fonti.verbi.insert(p);
        };
        if (voce) segna(*voce);
        // `a` is the bar before a synonym and `b` the one after. In "(s.f.)|abitazione|edificio"
        // the first turn has a = 6, b = 17 and cuts 10 letters; in the second b is npos, the huge
        // length is clamped by substr to the end of the line, and a = b ends the loop.
        for (std::size_t a = riga.find('|'); a != std::string::npos;) {
            const std::size_t b = riga.find('|', a + 1);
            if (const auto p = vocabolario::normalizza(std::string_view(riga).substr(a + 1, b - a - 1))) {
                fonti.sinonimi.insert(*p);
                segna(*p);
            }
            a = b;
        }
    }
    std::cout << percorso << ": " << fonti.tesauro.size() << " lemmi del thesaurus, " << fonti.sinonimi.size()
              << " sinonimi di una parola; " << fonti.aggettivi.size() << " aggettivi, "
              << fonti.nominali.size() << " nomi o aggettivi, " << fonti.verbi.size() << " verbi\n";
    return true;
}

bool leggiCorpus(const std::filesystem::path& cartella, vocabolario::Corpus& corpus) {
    std::ifstream versioni(cartella / "VERSIONI"), testo(cartella / "corpus.txt", std::ios::binary);
    // VERSIONI is required as well as the text, because the report names the packages the corpus
    // came from.
    if (!versioni || !testo) {
        std::cerr << "selvra-dizionari: manca il corpus italiano in " << cartella.string()
                  << " (corpus.txt e VERSIONI): lo prepara scripts/setup-deps.sh, oppure "
                     "scripts/corpus-italiano.sh CARTELLA; senza, i punteggi sarebbero diversi\n";
        return false;
    }
    corpus.leggi(testo);
    std::cout << (cartella / "corpus.txt").string() << ": " << corpus.parole << " parole, "
              << corpus.conteggi.size() << " distinte, " << corpus.righeScartate
              << " righe non italiane lasciate fuori; dai pacchetti:";
    for (std::string riga; std::getline(versioni, riga);)
        std::cout << ' ' << riga;
    std::cout << '\n';
    return true;
}

bool leggiFrequenze(const char* percorso, vocabolario::Frequenze& frequenze) {
    std::ifstream f(percorso, std::ios::binary);
    std::ostringstream byte;
    byte << f.rdbuf();
    std::string errore;
    // When the file does not open, leggi is not called and `errore` stays empty, hence the
    // "illeggibile" fallback. An empty file does open, and is refused by leggi for lacking the
    // gzip signature.
    if (!f || !frequenze.leggi(byte.str(), errore)) {
        std::cerr << "selvra-dizionari: " << percorso << ": " << (errore.empty() ? "illeggibile" : errore)
                  << '\n';
        return false;
    }
    // The version the README beside the list names ("wordfreq 3.2").
    std::string versione = "wordfreq (versione ignota)";
    std::ifstream leggimi(std::filesystem::path(percorso).parent_path() / "README.md");
    // A digit must follow the name, so prose that merely mentions wordfreq is passed over. In
    // "uses wordfreq 3.2, 2024" w is 5 and the cut runs to the comma, giving "wordfreq 3.2".
    // Without a README the loop never runs and the version is reported as unknown.
    for (std::string riga; std::getline(leggimi, riga);)
        if (const auto w = riga.find("wordfreq "); w != std::string::npos && w + 9 < riga.size() &&
                                                   std::isdigit(static_cast<unsigned char>(riga[w + 9]))) {
            versione = riga.substr(w, riga.find_first_not_of("0123456789.", w + 9) - w);
            break;
        }
    std::cout << percorso << ": " << versione << ", " << frequenze.voci() << " parole, "
              << frequenze.parole().size() << " in A-Z\n";
    return true;
}

bool leggiStraniere(const std::filesystem::path& cartella, const std::set<std::string>& comuni,
                    Fonti& fonti) {
    std::unordered_set<std::string> inglesi;
    // All five lists are required: the first that is absent fails the call, with the words of the
    // earlier ones already in `straniere`.
    for (const char* nome : {"american-english", "british-english", "french", "spanish", "ngerman"}) {
        std::ifstream f(cartella / nome, std::ios::binary);
        if (!f) {
            std::cerr << "selvra-dizionari: impossibile leggere " << (cartella / nome).string() << '\n';
            return false;
        }
        const bool inglese = std::string_view(nome).find("english") != std::string_view::npos;
        for (std::string riga; std::getline(f, riga);) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            // Judged on the spelling in the list, before normalizza, so that foreign proper names
            // do not count as foreign words.
            if (!vocabolario::comune(riga)) continue;
            if (const auto p = vocabolario::normalizza(riga); p && p->size() >= 2) {
                fonti.straniere.insert(*p);
                if (inglese) inglesi.insert(*p);
            }
        }
    }
    // Only the English words are the counterexample for the spelling model; French, Spanish and
    // German ones serve just for lookup in `straniere`.
    fonti.grafia.impara({comuni.begin(), comuni.end()}, inglesi);
    std::cout << cartella.string() << ": " << fonti.straniere.size() << " parole straniere, "
              << inglesi.size() << " inglesi\n";
    return true;
}

// A line may hold several words, and # starts a comment that runs to its end. The words gathered
// here matter beyond their own list: `regola` in Forme.cpp exempts them from every rule that drops
// words.
bool leggiBrevi(const char* percorso, std::unordered_set<std::string>& brevi) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    for (std::string riga; std::getline(f, riga);) {
        if (const auto c = riga.find('#'); c != std::string::npos) riga.erase(c);
        std::istringstream in(riga);
        for (std::string p; in >> p;)
            if (const auto n = vocabolario::normalizza(p)) brevi.insert(*n);
    }
    return true;
}

} // namespace selvra::dizionari
