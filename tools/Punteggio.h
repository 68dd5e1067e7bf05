#pragma once

#include "Flessione.h"

#include <cstdint>
#include <string_view>

namespace selvra::vocabolario {

/// What the sources say about one word of the shipped lists.
struct Indizi {
    bool nome = false;         // a proper name (capitalised in its source)
    bool elenco = false;       // in witalian's crossword list
    bool voce = false;         // an entry of hunspell-it's it_IT.dic
    bool forma = false;        // made from an entry by hunspell-it's affix rules
    Modo modo = Modo::Voce;    // the best way the affix rules made it (when `forma`)
    bool tesauro = false;      // a head-word of the MyThes thesaurus
    bool tesauroLemma = false; // one of the entries that make it is a head-word
    std::uint32_t corpus = 0;  // occurrences in the Italian text corpus
    bool breve = false;        // in the file of short entries the grids need
    double zipf = 0;           // how often Italian text uses it (wordfreq): log10 of uses per
                               // billion words, 0 when it is not in the list
    bool straniere = false;    // in one of the foreign word lists (English, French, Spanish, German)
    bool flette = false;       // a hunspell-it entry its affix rules inflect (PELLICANO: PELLICANI)
    double italianita = 0;     // how Italian its spelling reads (see Grafia.h)
    bool volgare = false;      // vulgar or offensive: a form of a lemma of tools/volgari.txt
};

/// True when `parola` (A-Z) is foreign, no Italian word at all for a grid, whatever its frequency
/// (the one rule for the scores' cap and for class S of classi.txt):
/// - ending in a consonant other than L, N or R, as no Italian word does (UNIX, LOS, GEV,
///   DOPING), or
/// - in a foreign list and spelt the foreign way (`italianita` under -2: RELEASE, MINISTER),
///   unless witalian and hunspell-it both hold it (CANE, APE), the affix rules inflect it
///   (AMEBA, CONCLAVE) or make it from another entry (NARRATIVE, COOPERATIVE: the model reads
///   many Italian inflections as English), or
/// - in a foreign list, of three letters at most, not clearly Italian (`italianita` under 2),
///   with nothing Italian but a form the affix rules make (SIE, from SIA; UNE; not ORI);
/// but never a word both witalian and hunspell-it hold, in Italian letters (AD, ANANAS; UNIX has
/// an X), a thesaurus head-word (FILM, SPORT, TAXI), a short entry, a common word of four
/// letters or more Italian text uses ten times in a million words or more (JAZZ, WEEKEND: an
/// established loanword; the shorter ones are mostly the foreign language's own small words
/// quoted: END, DAY, BY), nor a name in witalian's list (its names are the crosswords').
bool straniera(const Indizi& indizi, std::string_view parola);

/// The score of `parola` (A-Z), 1 to 100: 80-100 common words and names anyone knows, 50-79 good
/// entries, 30-49 acceptable but rarer, 10-29 weak (one weak source, rare forms of rare
/// verbs), 1-9 poor (no evidence but one list). How often Italian text uses the word is the
/// main evidence; the lexicons say whether it is an Italian word at all and add to it. A sum
/// of points, none taken away, so more evidence never lowers a score:
///   witalian                       8 (names 14: its few names are those a crossword uses)
///   hunspell-it entry              8 (names 4)
///   both lists agree              22 more; witalian and a hunspell-it form (not an entry) 10
///   only a hunspell-it form        8, or 4 for a rare tense (`Modo::VerboRaro`)
///   its entry in MyThes            3 (for the forms the affix rules make, the entry's own too)
///   a MyThes head-word            12
///   Italian text uses it          0 at z (`zipf`) 2, 50 at 2.6, 58 at 3, 68 at 4, 76 at 5, 84
///                                 at 6, linear between, at most 85: under z 2 the list is
///                                 mostly noise (typos, other languages), from 2 to 2.6 a word
///                                 goes from unknown to known (PELLICANO, TORERO)
///   ... at z 2.3 or more           6 more, the text and the lexicons agreeing
///   in the corpus                  2 + 2·log2(n), at most 10 (n occurrences; the corpus is
///                                 small and technical, lesser evidence beside the frequency)
///   `breve`                       at least 60
/// The result is cut to 1..100. Two marks take evidence away, and so may lower a score: a
/// foreign word (see `straniera`) and a vulgar one score at most 15, under the fills' default
/// minimum, however often text uses them: frequency tells how often, not whether a word is
/// Italian or printable.
int punteggio(const Indizi& indizi, std::string_view parola);

} // namespace selvra::vocabolario
