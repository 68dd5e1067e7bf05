/*
 * Expands the hunspell entries into their inflected forms, then removes from the word lists what
 * the rules reject. leggiForme records in fonti.forme what each form is worth over all the entries
 * that make it, and fills fonti.ospiti, the knowledge of verbs against which attached pronouns are
 * recognised. pulisci reads both, so it has to run after leggiForme and after the short entries
 * are loaded. The thesaurus and the vulgar lemmas must be in `fonti` before leggiForme, which
 * copies their verdict into each form.
 */
#include "Forme.h"

#include "Affissi.h"
#include "Lemmi.h"
#include "Punteggio.h"
#include "Vocabolario.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

namespace selvra::dizionari {

// Forms with a defect also enter `nuove`; they are only marked here, and it is pulisci that takes
// them out. A form already in `comuni` is not added again, but its record in fonti.forme is still
// updated.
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
    // Points into fonti.forme instead of copying: the nodes of an unordered_map stay where they
    // are when it grows, so the pointers hold as long as nothing is erased. `sana` is the verdict
    // for this entry alone, while info->sana is true as soon as one entry makes the form soundly.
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
        // Forms with pronouns are thrown away, but their number is kept as evidence that the entry
        // is a verb.
        std::size_t conPronomi = 0;
        affissi.forme(radice,
                      barra == std::string::npos ? std::string_view()
                                                 : std::string_view(voce).substr(barra + 1),
                      [&](const std::string& forma, bool clitica) {
                          ++prodotte;
                          // Each form that is left out is counted under one reason only, the one
                          // scarto returns, so the figures of the final report do not overlap.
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
                          // Dereferenced without a test: this relies on scarto answering Tenuta
                          // only for forms normalizza accepts.
                          std::string parola = *vocabolario::normalizza(forma);
                          if (parola.size() > massimaForma) return void(++lunghe);
                          formeVoce.push_back(std::move(parola));
                      });
        // Different rules can make the same form, and different spellings can normalise to one.
        // Without this step a form would be handled twice for one entry and counted among the
        // repeated ones.
        std::sort(formeVoce.begin(), formeVoce.end());
        formeVoce.erase(std::unique(formeVoce.begin(), formeVoce.end()), formeVoce.end());
        const std::string lemma = vocabolario::normalizza(radice).value_or(std::string());
        // The reference is good only until the next emplace_back, that is, for this turn of the
        // loop.
        Voce& v = elencoVoci.emplace_back();
        v.lemma = lemma;
        v.tesauro = fonti.tesauro.count(lemma) > 0;
        // The ending alone would not do: MONDO has five letters and ends in NDO too. So a gerund
        // counts only when the lemma itself looks like a verb, whereas one form with a pronoun is
        // enough by itself.
        v.verbo =
            conPronomi > 0 || (vocabolario::verbo(lemma) &&
                               std::any_of(formeVoce.begin(), formeVoce.end(), [](const std::string& f) {
                                   return f.size() > 4 && f.compare(f.size() - 3, 3, "NDO") == 0;
                               }));
        std::vector<const std::string*> teste; // CASA among the forms of CASO
        for (const auto& f : formeVoce)
            if (f != lemma && fonti.tesauro.count(f)) teste.push_back(&f);
        for (const auto& f : formeVoce) {
            using vocabolario::Modo;
            // The lemma itself is Voce; a form modoVerbale recognises takes that mood; what is
            // left is VerboComune under a verb and Nominale under anything else.
            const Modo modo = f == lemma
                                  ? Modo::Voce
                                  : vocabolario::modoVerbale(lemma, f).value_or(
                                        vocabolario::verbo(lemma) ? Modo::VerboComune : Modo::Nominale);
            const auto difetto = vocabolario::difetto(lemma, formeVoce, f);
            const auto i = fonti.forme.try_emplace(f).first;
            Forma& info = i->second;
            const bool sana = difetto == vocabolario::Difetto::Nessuno;
            // The entry's own lemma is offered first, flagged true, then the other thesaurus words
            // among its forms, flagged false; lemmaMigliore settles which one the form keeps.
            lemmaMigliore(info.lemma, f, lemma, true, sana, fonti);
            for (const std::string* t : teste)
                lemmaMigliore(info.lemma, f, *t, false, sana, fonti);
            // Only sound derivations improve the record: a form takes the lowest Modo of the
            // entries that make it soundly, and the other marks add up. A defect is noted even if
            // another entry makes the form soundly, so `difetto` means something only after `sana`
            // has been checked.
            if (sana) {
                info.sana = true;
                info.modo = std::min(info.modo, modo);
                info.tesauroLemma = info.tesauroLemma || v.tesauro;
                info.volgare = info.volgare || fonti.volgari.count(lemma) > 0;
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
        // An entry that inflects: the affix rules make a sound form of it other than itself.
        const auto inflessa = std::count_if(v.forme.begin(), v.forme.end(),
                                            [&](const auto& f) { return f.sana && *f.testo != lemma; });
        // The lemma may be missing from its own forms, for instance when it is too long or was
        // discarded, so it is looked up and not created.
        if (inflessa > 0)
            if (const auto e = fonti.forme.find(lemma); e != fonti.forme.end()) e->second.flette = true;
    }
    // The verbs and their forms, then the sound forms of every entry that is surely no verb
    // with a pronoun itself (DIMMELO makes DIMMELA, DIMMENE: none of them counts).
    vocabolario::Ospiti& ospiti = fonti.ospiti;
    ospiti.lemmi = fonti.tesauro;
    ospiti.parole.insert(comuni.begin(), comuni.end());
    ospiti.parole.insert(nuove.begin(), nuove.end());
    // `infiniti` and `verbali` must be complete before the next loop, where pronome consults
    // `ospiti` about every entry.
    for (const Voce& v : elencoVoci) {
        if (!v.verbo) continue;
        if (vocabolario::verbo(v.lemma)) ospiti.infiniti.insert(v.lemma);
        for (const auto& f : v.forme)
            if (f.sana) ospiti.verbali.insert(*f.testo);
    }
    // Done in two passes on purpose: pronome reads `ospiti`, so adding to ospiti.sane while
    // entries are still being judged would let the answer depend on their order in the file.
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

namespace {

// The first rule that matches wins, and a short entry is exempt from them all. The defect rules
// apply only when no entry makes the word soundly and fonti.voci does not hold it. A truncated
// word kept because it is in `elenco` still goes on to the pronoun test, from which proper names
// are exempt.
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

void pulisciUno(std::set<std::string>& parole, bool nomi, const Fonti& fonti, Tolte& tolte) {
    for (auto i = parole.begin(); i != parole.end();) {
        const Regola r = regola(*i, fonti, nomi);
        if (r == Regola::Nessuna) {
            ++i;
            continue;
        }
        // Nessuna has the value 5, one past the end of Tolte, and must never be used as an index;
        // the test above guarantees that. A new rule has to come before Nessuna, with Tolte
        // enlarged to match.
        ++tolte[static_cast<std::size_t>(r)];
        // erase returns the element after the removed one, so the iterator is not advanced again.
        i = parole.erase(i);
    }
}

} // namespace

// Only the three lists shrink: fonti.forme keeps its records of the words dropped.
void pulisci(std::set<std::string>& comuni, std::set<std::string>& nomi, std::set<std::string>& forme,
             const Fonti& fonti) {
    Tolte tolteComuni{}, tolteNomi{}, tolteForme{}, tolte{};
    pulisciUno(comuni, false, fonti, tolteComuni);
    pulisciUno(nomi, true, fonti, tolteNomi);
    pulisciUno(forme, false, fonti, tolteForme);
    for (std::size_t r = 0; r < tolte.size(); ++r)
        tolte[r] = tolteComuni[r] + tolteNomi[r] + tolteForme[r];
    // The indexes 0 to 3 follow the order of the enumerators in Regola, so reordering them would
    // put the wrong label on each count.
    std::cout << "tolte da tutti gli elenchi: " << tolte[0] << " numeri romani, " << tolte[1]
              << " forme con pronome attaccato, " << tolte[2] << " forme elise, " << tolte[3]
              << " infiniti tronchi\n";
    constexpr auto pronome = static_cast<std::size_t>(Regola::Pronome);
    std::cout << "verbi con pronomi attaccati tolti dagli elenchi: " << tolteComuni[pronome]
              << " dalle parole comuni (base.diz e comuni.dic), " << tolteForme[pronome]
              << " dalle forme (forme.dic); i nomi propri ne sono esenti\n";
    std::cout << "parole comuni " << comuni.size() << ", nomi propri " << nomi.size() << '\n';
}

} // namespace selvra::dizionari
