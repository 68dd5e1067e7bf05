#pragma once

// The sources the builder reads: the word lists, the thesaurus, the corpus, the short entries,
// and what it learns of each word from them.

#include "Corpus.h"
#include "Flessione.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace selvra::dizionari {

// What the lists tell of the kind of a proper name.
struct TipiNomi {
    std::unordered_set<std::string> persone; // a hunspell entry that takes the prefix "Sant'"
                                             // (flag ^): a saint's name (ALDO, ENRICO, ISABELLA)
    std::unordered_set<std::string> sigle;   // written in capitals alone: CPU, RAI, AIDS
};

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
    Lemma lemma;                                                  // for lemmi.txt: see `lemmaMigliore`
};

struct Fonti {
    std::unordered_set<std::string> elenco, voci, tesauro, brevi;
    std::unordered_set<std::string> sinonimi; // the one-word synonyms of the thesaurus, A-Z
    // The head words and synonyms of its adjectives; of its nouns and adjectives; of its verbs.
    std::unordered_set<std::string> aggettivi, nominali, verbi;
    TipiNomi tipiNomi; // see `leggiParole`
    vocabolario::Corpus corpus;
    std::unordered_map<std::string, Forma> forme;
    vocabolario::Ospiti ospiti; // the verbs and their forms, from the entries and their forms
};

// Reads a word list into `comuni` / `nomi`; `fonte` gets every word it gave, `tipi` what it
// tells of the names.
bool leggiParole(const char* percorso, bool hunspell, std::set<std::string>& comuni,
                 std::set<std::string>& nomi, std::unordered_set<std::string>& fonte, TipiNomi& tipi);

// The head words of the index, and the one-word synonyms of its data file beside it (.dat):
// its meaning lines, "(s.f.)|abitazione|edificio", are those that start with "(".
bool leggiTesauro(const char* percorso, Fonti& fonti);

// The corpus scripts/corpus-italiano.sh prepares in `cartella` (corpus.txt and VERSIONI).
bool leggiCorpus(const std::filesystem::path& cartella, vocabolario::Corpus& corpus);

// The short entries of tools/brevi.txt.
bool leggiBrevi(const char* percorso, std::unordered_set<std::string>& brevi);

} // namespace selvra::dizionari
