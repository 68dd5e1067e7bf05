#pragma once

#include "Flessione.h"

#include <cstdint>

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
    std::uint32_t corpus = 0;      // occurrences in the Italian text corpus
    std::uint32_t corpusLemma = 0; // occurrences of the forms only its entry makes (the best-known entry)
    bool breve = false;        // in the file of short entries the grids need
};

/// The score of a word, 1 to 100: 80-100 common words and names anyone knows, 50-79 good
/// entries, 30-49 acceptable but rarer, 10-29 weak (one weak source, rare forms of rare
/// verbs), 1-9 poor (no evidence but one list). A sum of points, none taken away, so more
/// evidence never lowers a score:
///   witalian                       8 (names 14: its few names are those a crossword uses)
///   hunspell-it entry              8 (names 4)
///   both lists agree              22 more; witalian and a hunspell-it form (not an entry) 10
///   only a hunspell-it form        8, or 4 for a rare tense (`Modo::VerboRaro`)
///   its entry in MyThes            3 (for the forms the affix rules make, the entry's own too)
///   its entry in the corpus        6 + 3·log2(m), at most 22 (m: see `corpusLemma`)
///   a MyThes head-word            12
///   in the corpus                 22 + 5·log2(n), at most 45 (n occurrences)
///   `breve`                       at least 60
/// The result is cut to 1..100.
int punteggio(const Indizi& indizi);

} // namespace selvra::vocabolario
