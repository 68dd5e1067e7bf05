// selvra-dizionari: builds the shipped dictionaries from Debian's Italian word lists.
//
//   selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI ISO_CODES ISO_IT
//                    FREQUENZE STRANIERE CARTELLA
//
// ELENCO_ITALIANO is witalian's /usr/share/dict/italian, HUNSPELL_DIC hunspell-it's
// it_IT.dic (its entries taken without their affix flags). Lower-case entries are common
// words, capitalised ones proper names. The entries are also expanded through the rules of
// HUNSPELL_AFF into their inflected forms (see Affissi.h). TESAURO is mythes-it's index
// (th_it_IT_v2.idx, with its data file .dat beside it), CORPUS the folder
// scripts/corpus-italiano.sh fills (corpus.txt and VERSIONI), BREVI the short entries the grids
// need (tools/brevi.txt), ISO_CODES iso-codes' JSON folder (iso_3166-1.json, iso_3166-2.json)
// and ISO_IT its Italian catalogue of country names (iso_3166-1.mo of the Italian locale),
// FREQUENZE wordfreq's Italian list (data/wordfreq-it/large_it.msgpack.gz, see Frequenze.h),
// STRANIERE the folder of the foreign word lists (/usr/share/dict, see `leggiStraniere`).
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
//               entry makes it too. The words Italian text uses often that are regular forms
//               of a word of the lists join them (see Frequenti.h).
//   punteggi.txt the score of every word of the lists above (see Punteggio.h)
//   frequenze.txt how often Italian text uses the words of the lists (see `scriviFrequenze`)
//   lemmi.txt   the lemma of every inflected form of the common lists, with a short note
//               (see `scriviLemmi`), for the clue drafts
//   nomi.txt    the kind of the proper names iso-codes knows (see NomiIso.h), of the names
//               of saints hunspell-it marks and of the acronyms, for the drafts too
//   radici.txt, classi.txt, coppie.txt  the lemmas and classes of the words and the real
//               two-letter entries, for the fill (see Voci.h): from the foreign lists of
//               STRANIERE and from volgari.txt and coppie.txt beside BREVI
#include "Elenchi.h"
#include "Fonti.h"
#include "Forme.h"
#include "Frequenti.h"
#include "Lemmi.h"
#include "Nomi.h"
#include "Punteggi.h"
#include "Voci.h"

#include <iostream>
#include <set>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace selvra::dizionari;
    if (argc != 12) {
        std::cerr << "uso: selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF TESAURO CORPUS BREVI "
                     "ISO_CODES ISO_IT FREQUENZE STRANIERE CARTELLA\n";
        return 2;
    }
    Fonti fonti;
    if (!leggiCorpus(argv[5], fonti.corpus) || !leggiFrequenze(argv[9], fonti.frequenze)) return 1;
    if (!leggiTesauro(argv[4], fonti) || !leggiBrevi(argv[6], fonti.brevi)) {
        std::cerr << "selvra-dizionari: impossibile leggere " << argv[4] << " o " << argv[6] << '\n';
        return 1;
    }
    // The vulgar lemmas sit beside BREVI; the scores and the classes both go by them.
    const std::filesystem::path volgari = std::filesystem::path(argv[6]).parent_path() / "volgari.txt";
    if (!selvra::vocabolario::leggiVolgari(volgari, fonti.volgari)) {
        std::cerr << "selvra-dizionari: impossibile leggere " << volgari.string() << '\n';
        return 1;
    }
    std::set<std::string> comuni, nomi;
    for (int i = 1; i <= 2; ++i) {
        if (!leggiParole(argv[i], i == 2, comuni, nomi, i == 1 ? fonti.elenco : fonti.voci, fonti.tipiNomi)) {
            std::cerr << "selvra-dizionari: impossibile leggere " << argv[i] << '\n';
            return 1;
        }
    }
    if (!leggiStraniere(argv[10], comuni, fonti)) return 1;
    std::set<std::string> forme;
    if (!leggiForme(argv[2], argv[3], comuni, forme, fonti)) return 1;
    aggiungiFrequenti(comuni, nomi, forme, fonti);
    pulisci(comuni, nomi, forme, fonti);

    const char* cartella = argv[11];
    std::vector<Elenco> elenchi;
    if (!scriviElenchi(cartella, comuni, nomi, forme, elenchi)) return 1;
    if (!scriviPunteggi(cartella, elenchi, fonti) || !scriviFrequenze(cartella, elenchi, fonti)) return 1;
    if (!scriviLemmi(cartella, elenchi, fonti)) return 1;
    if (!scriviNomi(cartella, elenchi, argv[7], argv[8], fonti)) return 1;
    // The lemmas, classes and pairs of the fill: volgari.txt and coppie.txt sit beside BREVI.
    std::set<std::string> tutteComuni, tuttiNomi;
    for (const auto& e : elenchi)
        (e.nomi ? tuttiNomi : tutteComuni).insert(e.parole.begin(), e.parole.end());
    const std::filesystem::path strumenti = std::filesystem::path(argv[6]).parent_path();
    const selvra::vocabolario::SorgentiVoci voci{argv[2],
                                                 argv[3],
                                                 argv[10],
                                                 strumenti / "volgari.txt",
                                                 strumenti / "coppie.txt",
                                                 strumenti / "irregolari.txt",
                                                 fonti.elenco,
                                                 fonti.tesauro,
                                                 fonti.sinonimi,
                                                 fonti.nominali,
                                                 fonti.aggettivi,
                                                 fonti.verbi,
                                                 [&fonti](const std::string& p, bool nome) {
                                                     return selvra::vocabolario::straniera(
                                                         selvra::dizionari::indizi(p, nome, fonti), p);
                                                 }};
    return selvra::vocabolario::scriviVoci(std::filesystem::path(cartella), tutteComuni, tuttiNomi, voci) ? 0
                                                                                                          : 1;
}
