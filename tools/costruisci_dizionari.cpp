// selvra-dizionari: builds the shipped dictionaries from Debian's Italian word lists.
//
//   selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI ISO_CODES ISO_IT CARTELLA
//
// ELENCO_ITALIANO is witalian's /usr/share/dict/italian, HUNSPELL_DIC hunspell-it's
// it_IT.dic (its entries taken without their affix flags). Lower-case entries are common
// words, capitalised ones proper names. The entries are also expanded through the rules of
// HUNSPELL_AFF into their inflected forms (see Affissi.h). TESAURO is mythes-it's index
// (th_it_IT_v2.idx, with its data file .dat beside it), CORPUS the folder
// scripts/corpus-italiano.sh fills (corpus.txt and VERSIONI), BREVI the short entries the grids
// need (tools/brevi.txt), ISO_CODES iso-codes' JSON folder (iso_3166-1.json, iso_3166-2.json)
// and ISO_IT its Italian catalogue of country names (iso_3166-1.mo of the Italian locale).
// Every list leaves out Roman numerals, forms with an attached pronoun, elided forms and clipped
// infinitives (see `regola`); every list of common words also leaves out any verb form with an
// attached pronoun (CHIEDERMI, DAMMI), whichever source gave it (see `enclitica` in
// Flessione.h). Writes into CARTELLA:
//   base.diz    common words, final-vowel variants merged, the shortest that fit the format
//   encic.diz   proper names, the shortest that fit
//   comuni.dic  every common word that did not fit base.diz, written out in full
//   nomi.dic    the proper names that did not fit encic.diz (only when some did not)
//   forme.dic   the inflected forms that are in none of the above: no clitics, no elided
//               forms, nothing with a capital, only A-Z once the accents are dropped, at
//               most 20 letters. A form made by a clitic rule is kept when another rule or
//               entry makes it too.
//   punteggi.txt the score of every word of the lists above (see Punteggio.h)
//   lemmi.txt   the lemma of every inflected form of the common lists, with a short note
//               (see `scriviLemmi`), for the clue drafts
//   nomi.txt    the kind of the proper names iso-codes knows (see NomiIso.h), of the names
//               of saints hunspell-it marks and of the acronyms, for the drafts too
//   radici.txt, classi.txt, coppie.txt  the lemmas and classes of the words and the real
//               two-letter entries, for the fill (see Voci.h): from the foreign lists beside
//               ELENCO_ITALIANO and from volgari.txt and coppie.txt beside BREVI
#include "Affissi.h"
#include "Corpus.h"
#include "Flessione.h"
#include "Impacca.h"
#include "NomiIso.h"
#include "Punteggio.h"
#include "Vocabolario.h"
#include "Voci.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace selvra;

// What the lists tell of the kind of a proper name.
struct TipiNomi {
    std::unordered_set<std::string> persone; // a hunspell entry that takes the prefix "Sant'"
                                             // (flag ^): a saint's name (ALDO, ENRICO, ISABELLA)
    std::unordered_set<std::string> sigle;   // written in capitals alone: CPU, RAI, AIDS
};

// Reads a word list into `comuni` / `nomi`; `fonte` gets every word it gave, `tipi` what it
// tells of the names.
bool leggiParole(const char* percorso, bool hunspell, std::set<std::string>& comuni, std::set<std::string>& nomi,
                 std::unordered_set<std::string>& fonte, TipiNomi& tipi) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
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
        const std::string voce = riga.substr(0, riga.find_first_of("\t "));
        if (hunspell) riga = voce.substr(0, voce.find('/'));
        const auto parola = vocabolario::normalizza(riga);
        if (!parola || parola->size() < 2) continue;
        const bool comune = vocabolario::comune(riga);
        (comune ? comuni : nomi).insert(*parola);
        fonte.insert(*parola);
        if (comune) continue;
        const auto barra = voce.find('/');
        if (hunspell && barra != std::string::npos && voce.find('^', barra) != std::string::npos)
            tipi.persone.insert(*parola);
        if (std::all_of(riga.begin(), riga.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) tipi.sigle.insert(*parola);
    }
    std::cout << percorso << ": " << comuni.size() - primaComuni << " parole comuni e "
              << nomi.size() - primaNomi << " nomi propri nuovi\n";
    return true;
}

// Longer forms are almost all numbers written out in words (TRENTANOVEMILATRECENTO...) and
// superlative adverbs: no grid wants them, and long words cost the fill engine's index most.
constexpr std::size_t massimaForma = 20;

// The lemma lemmi.txt names for a form, with its note; empty when none fits.
struct Lemma {
    std::string lemma, nota;
    int rango = -1;
};

// What the affix rules say about a word, over every entry that makes it.
struct Forma {
    vocabolario::Modo modo = vocabolario::Modo::VerboRaro;
    bool tesauroLemma = false;
    std::uint32_t corpusLemma = 0;
    vocabolario::Difetto difetto = vocabolario::Difetto::Nessuno; // for some entry
    bool sana = false;                                            // for another
    std::uint32_t corpus = 0;                                     // its own occurrences
    std::uint32_t voci = 0;                                       // the entries that make it
    Lemma lemma; // for lemmi.txt: see `lemmaMigliore`
};

struct Fonti {
    std::unordered_set<std::string> elenco, voci, tesauro, brevi;
    std::unordered_set<std::string> sinonimi;  // the one-word synonyms of the thesaurus, A-Z
    // The head words and synonyms of its adjectives; of its nouns and adjectives; of its verbs.
    std::unordered_set<std::string> aggettivi, nominali, verbi;
    TipiNomi tipiNomi; // see `leggiParole`
    vocabolario::Corpus corpus;
    std::unordered_map<std::string, Forma> forme;
    vocabolario::Ospiti ospiti; // the verbs and their forms, from the entries and their forms
};

// Offers `lemma` as the lemma of `forma` (see `lemmaMigliore`): `voce` when it is the entry that
// makes the form, `sana` when that entry makes it without a fault, `dedotto` when no entry makes
// it and the endings alone tell.
void proponi(Lemma& l, const std::string& forma, const std::string& lemma, bool voce, bool sana, bool dedotto,
             const Fonti& fonti) {
    const bool tesauro = fonti.tesauro.count(lemma) > 0;
    if (lemma.empty() || lemma == forma || (!tesauro && !fonti.sinonimi.count(lemma))) return;
    const int massimo = (tesauro ? 16 : 0) + (sana ? 8 : 0) + 4 + 2 + (voce ? 1 : 0);
    if (massimo < l.rango || (massimo == l.rango && lemma >= l.lemma)) return; // cannot win
    auto n = vocabolario::nota(lemma, forma);
    if (!n) return;
    const bool nominale = n->find("plurale") != std::string::npos || n->find("femminile") != std::string::npos ||
                          n->find("superlativo") != std::string::npos;
    // A noun's or adjective's note only for a lemma the thesaurus knows as one, when it knows it
    // as a verb (STARI is no plural of STARE; PIACERI is one of PIACERE).
    if (nominale && fonti.verbi.count(lemma) && !fonti.nominali.count(lemma)) return;
    bool sicura = !n->empty();
    if (vocabolario::femminileDiVocale(lemma, forma)) {
        if (!fonti.aggettivi.count(lemma)) n->clear();
        sicura = false;
    }
    // Only a verb conjugates (SONO is no form of SIRE); a short word dropping an O is often
    // another word (SAN is no SANO, DON no DONO).
    const bool verbale = !nominale && *n != "forma tronca";
    if (dedotto && (n->empty() || (*n == "plurale" && lemma.back() == 'A' && forma.back() == 'I') ||
                    (verbale && !fonti.ospiti.infiniti.count(lemma) && !fonti.verbi.count(lemma)) ||
                    (*n == "forma tronca" && forma.size() < 5 && lemma.back() != 'E')))
        return;
    const int rango =
        (tesauro ? 16 : 0) + (sana ? 8 : 0) + (sicura ? 4 : 0) + (sicura && nominale ? 2 : 0) + (voce ? 1 : 0);
    if (rango < l.rango || (rango == l.rango && lemma >= l.lemma)) return;
    l.rango = rango;
    l.lemma = lemma;
    l.nota = std::move(*n);
}

// The lemma lemmi.txt names for a form the affix rules make, among those the entries that make
// it offer: the entry itself when the thesaurus knows it (a head word, or a synonym), or another
// form of the same entry that is a head word and whose plural the form is (CASE: CASA among the
// forms of CASO). A head word first, then an entry that makes it without a fault, a sure note, a
// noun's or adjective's note over a verb's (LIBRI: LIBRO, not LIBRARE), the entry itself; the
// first in byte order among equals. An entry the thesaurus does not know is never named: it
// would give no draft. A feminine by the final vowel alone (CASO CASA, PORTO PORTE) is sure
// only for an adjective (BELLO BELLE), and even then a head word whose plural the form is
// comes first.
void lemmaMigliore(Lemma& l, const std::string& forma, const std::string& lemma, bool voce, bool sana,
                   const Fonti& fonti) {
    if (!voce && (lemma.back() != 'A' || forma.back() != 'E')) return;
    proponi(l, forma, lemma, voce, sana, false, fonti);
}

// The endings a lemma may have, for `lemmaDedotto`.
constexpr std::string_view finaliLemma[] = {"O",  "A",  "E",   "IO",   "CO",  "GO",  "CA",   "GA",  "CIA",
                                            "GIA", "TORE", "ARE", "ERE", "IRE", "RRE", "IARE"};

// Offers `l` the lemmas the endings alone tell for a word of the lists. hunspell-it lists many
// plurals and conjugated forms as entries of their own (AMICI, ANDAVO), and the affix rules may
// make a form from another entry only (LIBRI from LIBRARE): the lemma is then a word the
// thesaurus knows of which the word is a regular form with a sure note (see `nota`), found by
// replacing the word's last letters with a lemma's ending (AMIC-I: AMIC-O; ANDAV-O: AND-ARE;
// CAPITAN: CAPITAN-O), and ranked as in `lemmaMigliore`. Not a plural in -I of a lemma in -A
// (COSI is no plural of COSA), no clipped form shorter than five letters but of a lemma in E
// (BEN: BENE; SAN is no SANO, DON no DONO), and nothing for a thesaurus head word: it is a
// word of its own.
// `temi`: the words the thesaurus knows by their stem, a lemma's ending taken away (AMIC: AMICO).
using Temi = std::unordered_map<std::string, std::vector<const std::string*>>;

void lemmaDedotto(Lemma& l, const std::string& parola, const Temi& temi, const Fonti& fonti) {
    if (fonti.tesauro.count(parola)) return;
    for (std::size_t via = 0; via <= std::min<std::size_t>(8, parola.size() - 1); ++via)
        if (const auto t = temi.find(parola.substr(0, parola.size() - via)); t != temi.end())
            for (const std::string* lemma : t->second)
                proponi(l, parola, *lemma, false, true, true, fonti);
}

// The inflected forms of the hunspell entries that no list holds yet, with what was left out.
bool leggiForme(const char* dic, const char* aff, const std::set<std::string>& comuni,
                std::set<std::string>& nuove, Fonti& fonti) {
    vocabolario::Affissi affissi;
    std::ifstream fa(aff, std::ios::binary);
    std::string errore;
    if (!fa || !affissi.leggi(fa, errore)) {
        std::cerr << "selvra-dizionari: " << aff << ": " << (errore.empty() ? "illeggibile" : errore) << '\n';
        return false;
    }
    std::ifstream fd(dic, std::ios::binary);
    if (!fd) return false;
    std::size_t voci = 0, prodotte = 0, clitiche = 0, elise = 0, maiuscole = 0, fuori = 0, lunghe = 0,
                gia = 0, ripetute = 0;
    std::string riga;
    std::vector<std::string> formeVoce;
    struct FormaVoce {
        const std::string* testo;
        Forma* info;
        bool sana;
    };
    struct Voce {
        std::string lemma;
        bool tesauro = false;
        bool verbo = false; // takes pronouns (PRENDENDO), or is a verb that makes a gerund
        std::vector<FormaVoce> forme;
    };
    std::vector<Voce> elencoVoci;
    std::getline(fd, riga); // the entry count
    while (std::getline(fd, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::string voce = riga.substr(0, riga.find_first_of("\t "));
        const auto barra = voce.find('/');
        const std::string radice = voce.substr(0, barra);
        if (radice.empty()) continue;
        ++voci;
        formeVoce.clear();
        std::size_t conPronomi = 0;
        affissi.forme(radice,
                      barra == std::string::npos ? std::string_view()
                                                 : std::string_view(voce).substr(barra + 1),
                      [&](const std::string& forma, bool clitica) {
                          ++prodotte;
                          switch (vocabolario::scarto(forma, clitica)) {
                          case vocabolario::Scarto::Apostrofo:
                              return void(++elise);
                          case vocabolario::Scarto::Maiuscola:
                              return void(++maiuscole);
                          case vocabolario::Scarto::Clitica:
                              ++conPronomi;
                              return void(++clitiche);
                          case vocabolario::Scarto::FuoriAZ:
                              return void(++fuori);
                          case vocabolario::Scarto::Tenuta:
                              break;
                          }
                          std::string parola = *vocabolario::normalizza(forma);
                          if (parola.size() > massimaForma) return void(++lunghe);
                          formeVoce.push_back(std::move(parola));
                      });
        std::sort(formeVoce.begin(), formeVoce.end());
        formeVoce.erase(std::unique(formeVoce.begin(), formeVoce.end()), formeVoce.end());
        const std::string lemma = vocabolario::normalizza(radice).value_or(std::string());
        Voce& v = elencoVoci.emplace_back();
        v.lemma = lemma;
        v.tesauro = fonti.tesauro.count(lemma) > 0;
        v.verbo = conPronomi > 0 ||
                  (vocabolario::verbo(lemma) && std::any_of(formeVoce.begin(), formeVoce.end(), [](const std::string& f) {
                       return f.size() > 4 && f.compare(f.size() - 3, 3, "NDO") == 0;
                   }));
        std::vector<const std::string*> teste; // CASA among the forms of CASO
        for (const auto& f : formeVoce)
            if (f != lemma && fonti.tesauro.count(f)) teste.push_back(&f);
        for (const auto& f : formeVoce) {
            using vocabolario::Modo;
            const Modo modo = f == lemma ? Modo::Voce
                                         : vocabolario::modoVerbale(lemma, f).value_or(
                                               vocabolario::verbo(lemma) ? Modo::VerboComune : Modo::Nominale);
            const auto difetto = vocabolario::difetto(lemma, formeVoce, f);
            auto [i, nuova] = fonti.forme.try_emplace(f);
            Forma& info = i->second;
            if (nuova) info.corpus = fonti.corpus.quante(f);
            ++info.voci;
            const bool sana = difetto == vocabolario::Difetto::Nessuno;
            lemmaMigliore(info.lemma, f, lemma, true, sana, fonti);
            for (const std::string* t : teste)
                lemmaMigliore(info.lemma, f, *t, false, sana, fonti);
            if (sana) {
                info.sana = true;
                info.modo = std::min(info.modo, modo);
                info.tesauroLemma = info.tesauroLemma || v.tesauro;
            } else {
                info.difetto = difetto;
            }
            v.forme.push_back({&i->first, &info, difetto == vocabolario::Difetto::Nessuno});
            if (comuni.count(f)) {
                ++gia;
            } else if (!nuove.insert(f).second) {
                ++ripetute;
            }
        }
    }
    // How often an entry is used: the occurrences of the forms no other entry makes, so
    // that SVANTAGGIO (a noun) does not vouch for the verb SVANTAGGIARE.
    for (const Voce& v : elencoVoci) {
        std::uint32_t corpusLemma = 0;
        for (const auto& f : v.forme)
            if (f.info->voci == 1) corpusLemma += f.info->corpus;
        for (const auto& f : v.forme)
            if (f.sana) f.info->corpusLemma = std::max(f.info->corpusLemma, corpusLemma);
    }
    // The verbs and their forms, then the sound forms of every entry that is surely no verb
    // with a pronoun itself (DIMMELO makes DIMMELA, DIMMENE: none of them counts).
    vocabolario::Ospiti& ospiti = fonti.ospiti;
    ospiti.lemmi = fonti.tesauro;
    ospiti.parole.insert(comuni.begin(), comuni.end());
    ospiti.parole.insert(nuove.begin(), nuove.end());
    for (const Voce& v : elencoVoci) {
        if (!v.verbo) continue;
        if (vocabolario::verbo(v.lemma)) ospiti.infiniti.insert(v.lemma);
        for (const auto& f : v.forme)
            if (f.sana) ospiti.verbali.insert(*f.testo);
    }
    std::vector<const Voce*> sane;
    for (const Voce& v : elencoVoci)
        if (vocabolario::pronome(v.lemma, ospiti) != vocabolario::Pronome::Certo) sane.push_back(&v);
    for (const Voce* v : sane)
        for (const auto& f : v->forme)
            if (f.sana) ospiti.sane.insert(*f.testo);
    std::cout << aff << ": " << prodotte << " forme da " << voci << " voci; lasciate fuori: " << clitiche
              << " con pronomi attaccati, " << elise << " con apostrofo, " << maiuscole << " con maiuscole, "
              << fuori << " fuori A-Z o di una lettera, " << lunghe << " più lunghe di " << massimaForma
              << " lettere, " << gia << " già negli elenchi, " << ripetute << " ripetute; nuove "
              << nuove.size() << '\n';
    return true;
}

// Why a word is left out of a list, or nothing: Pronome is the verb form with a pronoun
// attached that the lists themselves hold (CHIEDERMI, DAMMI), for the common words only.
enum class Regola { Numero, Enclitica, Elisa, Troncata, Pronome, Nessuna };
using Tolte = std::array<std::size_t, 5>;

Regola regola(const std::string& parola, const Fonti& fonti, bool nomi) {
    if (fonti.brevi.count(parola)) return Regola::Nessuna;
    if (vocabolario::numeroRomano(parola)) return Regola::Numero;
    const auto i = fonti.forme.find(parola);
    if (i != fonti.forme.end() && !i->second.sana && !fonti.voci.count(parola)) {
        switch (i->second.difetto) {
        case vocabolario::Difetto::Enclitica:
            return Regola::Enclitica;
        case vocabolario::Difetto::Elisa:
            return Regola::Elisa;
        case vocabolario::Difetto::Troncata: // witalian keeps a few on purpose: ANDAR, POTER, STAR
            if (!fonti.elenco.count(parola)) return Regola::Troncata;
            break;
        case vocabolario::Difetto::Nessuno:
            break;
        }
    }
    return !nomi && vocabolario::enclitica(parola, fonti.ospiti) ? Regola::Pronome : Regola::Nessuna;
}

// Leaves out of `parole` (proper names when `nomi`) what a rule drops, counting it in `tolte`.
void pulisci(std::set<std::string>& parole, bool nomi, const Fonti& fonti, Tolte& tolte) {
    for (auto i = parole.begin(); i != parole.end();) {
        const Regola r = regola(*i, fonti, nomi);
        if (r == Regola::Nessuna) {
            ++i;
            continue;
        }
        ++tolte[static_cast<std::size_t>(r)];
        i = parole.erase(i);
    }
}

// The head words of the index, and the one-word synonyms of its data file beside it (.dat):
// its meaning lines, "(s.f.)|abitazione|edificio", are those that start with "(".
bool leggiTesauro(const char* percorso, Fonti& fonti) {
    std::ifstream f(percorso, std::ios::binary);
    std::filesystem::path dati = percorso;
    dati.replace_extension(".dat");
    std::ifstream d(dati, std::ios::binary);
    if (!f || !d) return false;
    std::string riga;
    std::getline(f, riga); // the encoding
    while (std::getline(f, riga)) {
        const auto barra = riga.find('|');
        if (barra == std::string::npos) continue;
        if (const auto p = vocabolario::normalizza(std::string_view(riga).substr(0, barra)))
            fonti.tesauro.insert(*p);
    }
    std::optional<std::string> voce; // the head word of the meanings that follow
    while (std::getline(d, riga)) {
        if (riga.empty() || riga[0] != '(') {
            voce = vocabolario::normalizza(std::string_view(riga).substr(0, riga.find('|')));
            continue;
        }
        // The part of speech: "(agg.", "(s.m.", "(v.", "(avv."...
        const bool aggettivo = riga.rfind("(agg", 0) == 0, nome = riga.rfind("(s.", 0) == 0,
                   verbo = riga.rfind("(v.", 0) == 0;
        const auto segna = [&](const std::string& p) {
            if (aggettivo) fonti.aggettivi.insert(p);
            if (aggettivo || nome) fonti.nominali.insert(p);
            if (verbo) fonti.verbi.insert(p);
        };
        if (voce) segna(*voce);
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
              << " sinonimi di una parola; " << fonti.aggettivi.size() << " aggettivi, " << fonti.nominali.size()
              << " nomi o aggettivi, " << fonti.verbi.size() << " verbi\n";
    return true;
}

bool leggiCorpus(const std::filesystem::path& cartella, vocabolario::Corpus& corpus) {
    std::ifstream versioni(cartella / "VERSIONI"), testo(cartella / "corpus.txt", std::ios::binary);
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

std::string testo(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe)
        t += r + "\r\n";
    return t;
}

bool scrivi(const std::filesystem::path& percorso, const std::string& contenuto) {
    const std::filesystem::path temporaneo = percorso.string() + ".tmp";
    {
        std::ofstream f(temporaneo, std::ios::binary | std::ios::trunc);
        f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
        if (!f.flush()) return false;
    }
    std::error_code errore;
    std::filesystem::rename(temporaneo, percorso, errore);
    return !errore;
}

// Packs `righe` into `nome`; what does not fit goes to `resto`. False on failure.
bool impaccaEntroLimiti(const std::filesystem::path& cartella, const char* nome,
                        const std::vector<std::string>& righe, std::vector<std::string>& resto,
                        std::vector<std::string>& parole) {
    std::vector<std::string> dentro;
    vocabolario::scegliEntroLimiti(righe, dentro, resto);
    const Impaccato p = impacca(testo(dentro));
    if (!p.errore.empty()) {
        std::cerr << "selvra-dizionari: " << nome << ": " << p.errore << '\n';
        return false;
    }
    if (!scrivi(cartella / nome, p.codici)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / nome).string() << '\n';
        return false;
    }
    for (const auto& r : dentro)
        for (auto& w : vocabolario::espandi(r))
            parole.push_back(std::move(w));
    std::cout << nome << ": " << dentro.size() << " righe, " << parole.size() << " parole, " << p.codici.size()
              << " byte compressi, " << p.decodificati - 1 << " byte espansi\n";
    return true;
}

bool scriviElenco(const std::filesystem::path& cartella, const char* nome,
                  const std::vector<std::string>& righe, std::vector<std::string>& parole) {
    for (const auto& r : righe)
        for (auto& p : vocabolario::espandi(r))
            parole.push_back(std::move(p));
    std::sort(parole.begin(), parole.end());
    if (!scrivi(cartella / nome, testo(parole))) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / nome).string() << '\n';
        return false;
    }
    std::cout << nome << ": " << parole.size() << " parole\n";
    return true;
}

// The features of one word of the lists, for its score.
vocabolario::Indizi indizi(const std::string& parola, bool nome, const Fonti& fonti) {
    vocabolario::Indizi i;
    i.nome = nome;
    i.elenco = fonti.elenco.count(parola) > 0;
    i.voce = fonti.voci.count(parola) > 0;
    i.tesauro = fonti.tesauro.count(parola) > 0;
    i.corpus = fonti.corpus.quante(parola);
    i.breve = fonti.brevi.count(parola) > 0;
    if (const auto f = fonti.forme.find(parola); f != fonti.forme.end() && f->second.sana) {
        i.forma = true;
        i.modo = f->second.modo;
        i.tesauroLemma = f->second.tesauroLemma;
        i.corpusLemma = f->second.corpusLemma;
    }
    return i;
}

struct Elenco {
    const char* nome;
    std::vector<std::string> parole;
    bool nomi = false;
};

// Writes punteggi.txt: one "WORD<TAB>SCORE" line per word of the lists, byte-sorted.
bool scriviPunteggi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi, const Fonti& fonti) {
    std::map<std::string, int> punteggi;
    std::unordered_set<std::string> comuni;
    for (const auto& e : elenchi)
        if (!e.nomi) comuni.insert(e.parole.begin(), e.parole.end());
    std::cout << "punteggi sotto 30:";
    for (const auto& e : elenchi) {
        std::size_t sotto = 0;
        for (const auto& p : e.parole) {
            const int v = vocabolario::punteggio(indizi(p, e.nomi && !comuni.count(p), fonti));
            int& x = punteggi[p];
            x = std::max(x, v);
            sotto += v < 30;
        }
        std::cout << ' ' << e.nome << ' ' << sotto << " su " << e.parole.size() << ';';
    }
    std::cout << '\n';
    std::string t = "# Selvra: punteggio di ogni parola degli elenchi di questa cartella, da 1 a 100.\n"
                    "# 80-100 parole comuni e nomi che tutti conoscono; 50-79 buone voci;\n"
                    "# 30-49 accettabili ma più rare; 10-29 deboli (una sola fonte debole, forme rare\n"
                    "# di verbi rari); 1-9 scarse (nessun indizio oltre un elenco).\n"
                    "# Il riempimento automatico scarta le parole sotto la soglia scelta.\n"
                    "# Fatto da selvra-dizionari; chi compone può cambiare i numeri o aggiungere righe:\n"
                    "# PAROLA, una tabulazione, il punteggio; righe in ordine, una per parola.\n";
    std::array<std::size_t, 10> fasce{};
    for (const auto& [parola, v] : punteggi) {
        t += parola + '\t' + std::to_string(v) + '\n';
        ++fasce[static_cast<std::size_t>(std::min(v, 99)) / 10];
    }
    if (!scrivi(cartella / "punteggi.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "punteggi.txt").string() << '\n';
        return false;
    }
    std::cout << "punteggi.txt: " << punteggi.size() << " parole; per fascia:";
    for (std::size_t f = 0; f < fasce.size(); ++f)
        std::cout << ' ' << std::max<std::size_t>(f * 10, 1) << '-' << (f == 9 ? 100 : f * 10 + 9) << ": "
                  << fasce[f] << ';';
    std::cout << '\n';
    return true;
}

// Writes lemmi.txt: one "FORMA<TAB>LEMMA<TAB>NOTA" line per word of the common lists that the
// affix rules make from another entry the thesaurus knows (see `lemmaMigliore`), or that is a
// regular form of such a word (see `lemmaDedotto`), byte-sorted; NOTA is empty when the
// endings tell nothing sure (see `nota` in Flessione.h).
bool scriviLemmi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi, const Fonti& fonti) {
    std::vector<const std::string*> parole;
    for (const auto& e : elenchi)
        if (!e.nomi)
            for (const auto& p : e.parole)
                parole.push_back(&p);
    std::sort(parole.begin(), parole.end(), [](const auto* a, const auto* b) { return *a < *b; });
    parole.erase(std::unique(parole.begin(), parole.end(), [](const auto* a, const auto* b) { return *a == *b; }),
                 parole.end());
    std::string t = "# Selvra: il lemma delle forme flesse degli elenchi di questa cartella, per le bozze di\n"
                    "# definizioni. FORMA, una tabulazione, il LEMMA, una tabulazione, una breve nota\n"
                    "# grammaticale (plurale, femminile, imperfetto...; vuota quando incerta): CASE\tCASA\tplurale.\n"
                    "# Fatto da selvra-dizionari con le regole di hunspell-it; righe in ordine, una per forma.\n";
    Temi temi;
    for (const auto* noti : {&fonti.tesauro, &fonti.sinonimi})
        for (const std::string& p : *noti)
            for (const std::string_view finale : finaliLemma)
                if (p.size() > finale.size() && p.compare(p.size() - finale.size(), finale.size(), finale) == 0)
                    temi[p.substr(0, p.size() - finale.size())].push_back(&p);
    std::size_t righe = 0, senzaNota = 0, dedotte = 0;
    for (const std::string* p : parole) {
        const auto f = fonti.forme.find(*p);
        Lemma l = f == fonti.forme.end() ? Lemma() : f->second.lemma;
        const std::string prima = l.lemma;
        lemmaDedotto(l, *p, temi, fonti);
        dedotte += l.lemma != prima;
        // A head word of its own is no unsure form of another (CASA of CASO).
        if (l.lemma.empty() || (l.nota.empty() && fonti.tesauro.count(*p))) continue;
        t += *p + '\t' + l.lemma + '\t' + l.nota + '\n';
        ++righe;
        senzaNota += l.nota.empty();
    }
    if (!scrivi(cartella / "lemmi.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "lemmi.txt").string() << '\n';
        return false;
    }
    std::cout << "lemmi.txt: " << righe << " forme (" << dedotte << " dalle desinenze, " << senzaNota
              << " senza nota), " << t.size() << " byte\n";
    return true;
}

// Writes nomi.txt: one "NOME<TAB>TIPO" line per proper name of the lists whose kind iso-codes
// gives (see NomiIso.h), or the lists ("Nome di persona", "Sigla": see `leggiParole`),
// byte-sorted.
bool scriviNomi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi, const char* iso,
                const char* isoItaliano, const Fonti& fonti) {
    const std::filesystem::path json = iso;
    std::ifstream mo(isoItaliano, std::ios::binary), paesi(json / "iso_3166-1.json", std::ios::binary),
        suddivisioni(json / "iso_3166-2.json", std::ios::binary);
    std::string errore;
    std::map<std::string, std::string> tipi;
    if (mo && paesi && suddivisioni) {
        const auto traduzioni = vocabolario::leggiCatalogo(mo, errore);
        if (errore.empty()) tipi = vocabolario::tipiIso(paesi, suddivisioni, traduzioni, errore);
    } else {
        errore = "file mancanti";
    }
    if (!errore.empty()) {
        std::cerr << "selvra-dizionari: iso-codes (" << iso << ", " << isoItaliano << "): " << errore << '\n';
        return false;
    }
    // A country's or a region's name is that first.
    for (const std::string& p : fonti.tipiNomi.persone)
        tipi.emplace(p, "Nome di persona");
    for (const std::string& p : fonti.tipiNomi.sigle)
        tipi.emplace(p, "Sigla");
    std::set<std::string> nomi;
    for (const auto& e : elenchi)
        if (e.nomi) nomi.insert(e.parole.begin(), e.parole.end());
    std::string t = "# Selvra: il tipo dei nomi propri degli elenchi di questa cartella che iso-codes conosce\n"
                    "# (Stati, regioni e province italiane), che hunspell-it dà come nomi di santi (nomi\n"
                    "# di persona) o che gli elenchi scrivono in maiuscole (sigle), per le bozze di\n"
                    "# definizioni. NOME, una tabulazione, il TIPO: FRANCIA\tStato. Fatto da\n"
                    "# selvra-dizionari; righe in ordine.\n";
    std::size_t righe = 0;
    for (const auto& [nome, tipo] : tipi)
        if (nomi.count(nome)) {
            t += nome + '\t' + tipo + '\n';
            ++righe;
        }
    if (!scrivi(cartella / "nomi.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "nomi.txt").string() << '\n';
        return false;
    }
    std::cout << "nomi.txt: " << righe << " nomi su " << tipi.size() << " di iso-codes e degli elenchi\n";
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 10) {
        std::cerr << "uso: selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI "
                     "ISO_CODES ISO_IT CARTELLA\n";
        return 2;
    }
    Fonti fonti;
    if (!leggiCorpus(argv[5], fonti.corpus)) return 1;
    if (!leggiTesauro(argv[4], fonti) || !leggiBrevi(argv[6], fonti.brevi)) {
        std::cerr << "selvra-dizionari: impossibile leggere " << argv[4] << " o " << argv[6] << '\n';
        return 1;
    }
    std::set<std::string> comuni, nomi;
    for (int i = 1; i <= 2; ++i) {
        if (!leggiParole(argv[i], i == 2, comuni, nomi, i == 1 ? fonti.elenco : fonti.voci, fonti.tipiNomi)) {
            std::cerr << "selvra-dizionari: impossibile leggere " << argv[i] << '\n';
            return 1;
        }
    }
    std::set<std::string> forme;
    if (!leggiForme(argv[2], argv[3], comuni, forme, fonti)) return 1;
    Tolte tolteComuni{}, tolteNomi{}, tolteForme{}, tolte{};
    pulisci(comuni, false, fonti, tolteComuni);
    pulisci(nomi, true, fonti, tolteNomi);
    pulisci(forme, false, fonti, tolteForme);
    for (std::size_t r = 0; r < tolte.size(); ++r)
        tolte[r] = tolteComuni[r] + tolteNomi[r] + tolteForme[r];
    std::cout << "tolte da tutti gli elenchi: " << tolte[0] << " numeri romani, " << tolte[1]
              << " forme con pronome attaccato, " << tolte[2] << " forme elise, " << tolte[3]
              << " infiniti tronchi\n";
    constexpr auto pronome = static_cast<std::size_t>(Regola::Pronome);
    std::cout << "verbi con pronomi attaccati tolti dagli elenchi: " << tolteComuni[pronome]
              << " dalle parole comuni (base.diz e comuni.dic), " << tolteForme[pronome]
              << " dalle forme (forme.dic); i nomi propri ne sono esenti\n";
    const std::filesystem::path cartella = argv[9];
    std::error_code errore;
    std::filesystem::create_directories(cartella, errore);
    std::cout << "parole comuni " << comuni.size() << ", nomi propri " << nomi.size() << '\n';

    std::vector<std::string> restoComuni, restoNomi;
    const std::vector<std::string> righeBase = vocabolario::unisciFinali({comuni.begin(), comuni.end()});
    std::vector<Elenco> elenchi = {{"base", {}}, {"encic", {}, true}, {"comuni", {}}, {"nomi", {}, true},
                                   {"forme", {}}};
    if (!impaccaEntroLimiti(cartella, "base.diz", righeBase, restoComuni, elenchi[0].parole)) return 1;
    if (!impaccaEntroLimiti(cartella, "encic.diz", {nomi.begin(), nomi.end()}, restoNomi, elenchi[1].parole))
        return 1;
    if (!scriviElenco(cartella, "comuni.dic", restoComuni, elenchi[2].parole)) return 1;
    std::filesystem::remove(cartella / "nomi.dic", errore);
    if (!restoNomi.empty() && !scriviElenco(cartella, "nomi.dic", restoNomi, elenchi[3].parole)) return 1;
    if (!scriviElenco(cartella, "forme.dic", {forme.begin(), forme.end()}, elenchi[4].parole)) return 1;
    if (!scriviPunteggi(cartella, elenchi, fonti) || !scriviLemmi(cartella, elenchi, fonti) ||
        !scriviNomi(cartella, elenchi, argv[7], argv[8], fonti))
        return 1;
    // The foreign lists sit beside witalian's, volgari.txt and coppie.txt beside BREVI.
    std::set<std::string> tutteComuni, tuttiNomi;
    for (const auto& e : elenchi)
        (e.nomi ? tuttiNomi : tutteComuni).insert(e.parole.begin(), e.parole.end());
    const std::filesystem::path dict = std::filesystem::path(argv[1]).parent_path(),
                                strumenti = std::filesystem::path(argv[6]).parent_path();
    const vocabolario::SorgentiVoci voci{argv[2],        argv[3],         dict,          strumenti / "volgari.txt",
                                         strumenti / "coppie.txt", fonti.elenco, fonti.tesauro, fonti.sinonimi,
                                         fonti.nominali, fonti.aggettivi, fonti.verbi};
    return vocabolario::scriviVoci(cartella, tutteComuni, tuttiNomi, voci) ? 0 : 1;
}
