#pragma once

// The sources the builder reads: the word lists, the thesaurus, the corpus, the short entries,
// and what it learns of each word from them.

#include "Corpus.h"
#include "Flessione.h"
#include "Frequenze.h"
#include "Grafia.h"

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
    bool volgare = false; // made from a vulgar entry (see `volgare` in Punteggio.h)
    bool flette = false;  // an entry whose rules make other sound forms of it (PELLICANO: PELLICANI)
    vocabolario::Difetto difetto = vocabolario::Difetto::Nessuno; // for some entry
    bool sana = false;                                            // for another
    Lemma lemma;                                                  // for lemmi.txt: see `lemmaMigliore`
};

struct Fonti {
    std::unordered_set<std::string> elenco, voci, tesauro, brevi;
    std::unordered_set<std::string> sinonimi; // the one-word synonyms of the thesaurus, A-Z
    // The head words and synonyms of its adjectives; of its nouns and adjectives; of its verbs.
    std::unordered_set<std::string> aggettivi, nominali, verbi;
    TipiNomi tipiNomi; // see `leggiParole`
    vocabolario::Corpus corpus;
    vocabolario::Frequenze frequenze;          // how often Italian text uses each word (wordfreq)
    std::unordered_set<std::string> straniere; // the words of the foreign lists, A-Z
    std::unordered_set<std::string> volgari;   // the vulgar and offensive lemmas (tools/volgari.txt)
    vocabolario::Grafia grafia;                // Italian spelling against English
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

// wordfreq's list of how often Italian text uses each word (large_it.msgpack.gz).
bool leggiFrequenze(const char* percorso, vocabolario::Frequenze& frequenze);

// The foreign word lists of `cartella` (/usr/share/dict: wamerican, wbritish, wfrench,
// wspanish, wngerman), their lower-case words into `straniere`; the spelling model learns
// Italian from `comuni` and the foreign from the English lists.
bool leggiStraniere(const std::filesystem::path& cartella, const std::set<std::string>& comuni, Fonti& fonti);

// The short entries of tools/brevi.txt.
bool leggiBrevi(const char* percorso, std::unordered_set<std::string>& brevi);

} // namespace selvra::dizionari
