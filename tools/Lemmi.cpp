#include "Lemmi.h"

#include "Flessione.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <unordered_map>

namespace selvra::dizionari {

namespace {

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
    const bool nominale = n->find("plurale") != std::string::npos ||
                          n->find("femminile") != std::string::npos ||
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
    const int rango = (tesauro ? 16 : 0) + (sana ? 8 : 0) + (sicura ? 4 : 0) + (sicura && nominale ? 2 : 0) +
                      (voce ? 1 : 0);
    if (rango < l.rango || (rango == l.rango && lemma >= l.lemma)) return;
    l.rango = rango;
    l.lemma = lemma;
    l.nota = std::move(*n);
}

// The endings a lemma may have, for `lemmaDedotto`.
constexpr std::string_view finaliLemma[] = {"O",   "A",   "E",    "IO",  "CO",  "GO",  "CA",  "GA",
                                            "CIA", "GIA", "TORE", "ARE", "ERE", "IRE", "RRE", "IARE"};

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

} // namespace

void lemmaMigliore(Lemma& l, const std::string& forma, const std::string& lemma, bool voce, bool sana,
                   const Fonti& fonti) {
    if (!voce && (lemma.back() != 'A' || forma.back() != 'E')) return;
    proponi(l, forma, lemma, voce, sana, false, fonti);
}

bool scriviLemmi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                 const Fonti& fonti) {
    std::vector<const std::string*> parole;
    for (const auto& e : elenchi)
        if (!e.nomi)
            for (const auto& p : e.parole)
                parole.push_back(&p);
    std::sort(parole.begin(), parole.end(), [](const auto* a, const auto* b) { return *a < *b; });
    parole.erase(
        std::unique(parole.begin(), parole.end(), [](const auto* a, const auto* b) { return *a == *b; }),
        parole.end());
    std::string t =
        "# Selvra: il lemma delle forme flesse degli elenchi di questa cartella, per le bozze di\n"
        "# definizioni. FORMA, una tabulazione, il LEMMA, una tabulazione, una breve nota\n"
        "# grammaticale (plurale, femminile, imperfetto...; vuota quando incerta): CASE\tCASA\tplurale.\n"
        "# Fatto da selvra-dizionari con le regole di hunspell-it; righe in ordine, una per forma.\n";
    Temi temi;
    for (const auto* noti : {&fonti.tesauro, &fonti.sinonimi})
        for (const std::string& p : *noti)
            for (const std::string_view finale : finaliLemma)
                if (p.size() > finale.size() &&
                    p.compare(p.size() - finale.size(), finale.size(), finale) == 0)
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

} // namespace selvra::dizionari
