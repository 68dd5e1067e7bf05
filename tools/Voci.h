#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>

namespace selvra::vocabolario {

/// Where `scriviVoci` reads from, beside what the builder has read already.
struct SorgentiVoci {
    std::filesystem::path dic, aff;                 // hunspell-it's entries and affix rules
    std::filesystem::path straniere;                // the folder of Debian's word lists (american-english and
                                                    // british-english: English words are no clipped forms)
    std::filesystem::path volgari;                  // tools/volgari.txt: vulgar and offensive lemmas
    std::filesystem::path coppie;                   // tools/coppie.txt: the real two-letter entries
    std::filesystem::path irregolari;               // tools/irregolari.txt: the irregular verb forms
    const std::unordered_set<std::string>& elenco;  // witalian's words
    const std::unordered_set<std::string>& tesauro; // the thesaurus's head words
    const std::unordered_set<std::string>& sinonimi;  // its one-word synonyms
    const std::unordered_set<std::string>& nominali;  // its nouns and adjectives
    const std::unordered_set<std::string>& aggettivi; // its adjectives
    const std::unordered_set<std::string>& verbi;     // its verbs
    // Whether a word (a proper name only, with `nome`) is foreign: the rule the scores go by.
    std::function<bool(const std::string&, bool nome)> straniera{};
};

/// Adds to `volgari` the vulgar and offensive lemmas of `percorso` (tools/volgari.txt: words
/// separated by blanks, '#' comments), A-Z. False when it cannot be read.
bool leggiVolgari(const std::filesystem::path& percorso, std::unordered_set<std::string>& volgari);

/// Writes into `cartella`, for the words of the lists (`comuni` common words, `nomi` proper
/// names, A-Z):
///   radici.txt  "PAROLA<TAB>LEMMA[ LEMMA...]" for every word with a lemma other than itself
///               (see Radici.h): the entries whose affix rules make it, and what its endings
///               tell;
///   classi.txt  "PAROLA<TAB>LETTERE" for every word with a class, in the order VRSOA:
///               V a verb form but the infinitive, the participles and the present, and R the
///               rare persons and tenses, from every reading of the word as a regular form of
///               a verb among its lemmas, when no reading is a base form and the thesaurus does
///               not know it as a noun or adjective (see `lettura` in Classi.h; a verb is rare
///               when the thesaurus knows it in no way); S a foreign word, by the rule the
///               scores go by (`SorgentiVoci::straniera`: `straniera` in Punteggio.h); O
///               a word of `volgari` or one of whose lemmas is there; A a clipped form of one
///               of its lemmas (AMOR, ESSER, CAPITAN: "forma tronca" in Flessione.h) that
///               is no common word of the English lists unless witalian lists it (TERMINAL,
///               LIBERAL are English), no head word of the thesaurus (ALCOL) and no pair (AL);
///   coppie.txt  `coppie`, copied once checked (see Coppie.h).
/// False, with the reason on stderr in Italian, when a source cannot be read, coppie.txt is
/// malformed or a file cannot be written. Prints how many words got each class.
bool scriviVoci(const std::filesystem::path& cartella, const std::set<std::string>& comuni,
                const std::set<std::string>& nomi, const SorgentiVoci& sorgenti);

} // namespace selvra::vocabolario
