// selvra-dizionari: builds the shipped dictionaries from Debian's Italian word lists.
//
//   selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI CARTELLA
//
// ELENCO_ITALIANO is witalian's /usr/share/dict/italian, HUNSPELL_DIC hunspell-it's
// it_IT.dic (its entries taken without their affix flags). Lower-case entries are common
// words, capitalised ones proper names. The entries are also expanded through the rules of
// HUNSPELL_AFF into their inflected forms (see Affissi.h). TESAURO is mythes-it's index
// (th_it_IT_v2.idx), CORPUS the folder scripts/corpus-italiano.sh fills (corpus.txt and
// VERSIONI), BREVI the short entries the grids need (tools/brevi.txt). Every list leaves out
// Roman numerals, forms with an attached pronoun, elided forms and clipped infinitives (see
// `regola`); every list of common words also leaves out any verb form with an attached pronoun
// (CHIEDERMI, DAMMI), whichever source gave it (see `enclitica` in Flessione.h). Writes into
// CARTELLA:
//   base.diz    common words, final-vowel variants merged, the shortest that fit the format
//   encic.diz   proper names, the shortest that fit
//   comuni.dic  every common word that did not fit base.diz, written out in full
//   nomi.dic    the proper names that did not fit encic.diz (only when some did not)
//   forme.dic   the inflected forms that are in none of the above: no clitics, no elided
//               forms, nothing with a capital, only A-Z once the accents are dropped, at
//               most 20 letters. A form made by a clitic rule is kept when another rule or
//               entry makes it too.
//   punteggi.txt the score of every word of the lists above (see Punteggio.h)
#include "Affissi.h"
#include "Corpus.h"
#include "Flessione.h"
#include "Impacca.h"
#include "Punteggio.h"
#include "Vocabolario.h"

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

// Reads a word list into `comuni` / `nomi`; `fonte` gets every word it gave.
bool leggiParole(const char* percorso, bool hunspell, std::set<std::string>& comuni,
                 std::set<std::string>& nomi, std::unordered_set<std::string>& fonte) {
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
            riga = riga.substr(0, riga.find_first_of("/\t "));
        }
        const auto parola = vocabolario::normalizza(riga);
        if (!parola || parola->size() < 2) continue;
        (vocabolario::comune(riga) ? comuni : nomi).insert(*parola);
        fonte.insert(*parola);
    }
    std::cout << percorso << ": " << comuni.size() - primaComuni << " parole comuni e "
              << nomi.size() - primaNomi << " nomi propri nuovi\n";
    return true;
}

// Longer forms are almost all numbers written out in words (TRENTANOVEMILATRECENTO...) and
// superlative adverbs: no grid wants them, and long words cost the fill engine's index most.
constexpr std::size_t massimaForma = 20;

// What the affix rules say about a word, over every entry that makes it.
struct Forma {
    vocabolario::Modo modo = vocabolario::Modo::VerboRaro;
    bool tesauroLemma = false;
    std::uint32_t corpusLemma = 0;
    vocabolario::Difetto difetto = vocabolario::Difetto::Nessuno; // for some entry
    bool sana = false;                                            // for another
    std::uint32_t corpus = 0;                                     // its own occurrences
    std::uint32_t voci = 0;                                       // the entries that make it
};

struct Fonti {
    std::unordered_set<std::string> elenco, voci, tesauro, brevi;
    vocabolario::Corpus corpus;
    std::unordered_map<std::string, Forma> forme;
    vocabolario::Ospiti ospiti; // the verbs and their forms, from the entries and their forms
};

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
            if (difetto == vocabolario::Difetto::Nessuno) {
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

bool leggiTesauro(const char* percorso, std::unordered_set<std::string>& tesauro) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    std::string riga;
    std::getline(f, riga); // the encoding
    while (std::getline(f, riga)) {
        const auto barra = riga.find('|');
        if (barra == std::string::npos) continue;
        if (const auto p = vocabolario::normalizza(std::string_view(riga).substr(0, barra))) tesauro.insert(*p);
    }
    std::cout << percorso << ": " << tesauro.size() << " lemmi del thesaurus\n";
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 8) {
        std::cerr << "uso: selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI "
                     "CARTELLA\n";
        return 2;
    }
    Fonti fonti;
    if (!leggiCorpus(argv[5], fonti.corpus)) return 1;
    if (!leggiTesauro(argv[4], fonti.tesauro) || !leggiBrevi(argv[6], fonti.brevi)) {
        std::cerr << "selvra-dizionari: impossibile leggere " << argv[4] << " o " << argv[6] << '\n';
        return 1;
    }
    std::set<std::string> comuni, nomi;
    for (int i = 1; i <= 2; ++i) {
        if (!leggiParole(argv[i], i == 2, comuni, nomi, i == 1 ? fonti.elenco : fonti.voci)) {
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
    const std::filesystem::path cartella = argv[7];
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
    return scriviPunteggi(cartella, elenchi, fonti) ? 0 : 1;
}
