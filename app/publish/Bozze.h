#pragma once

#include "grid/Schema.h"
#include "publish/Definizioni.h"
#include "publish/Ipuz.h"
#include "wordlink/FonteSignificati.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace selvra {

/// Clue drafts ("bozze di definizioni") for the entries of a grid, best first: text of the
/// thesaurus only, never made up, with at most a short fixed grammatical note.
///
/// For an entry (A-Z), in this order and at most `massime`:
/// 1. its own synonyms: the first fit one of each meaning, then the glosses the thesaurus gives
///    some meanings ("Martello di legno"), then the other synonyms, a round of each meaning at
///    a time;
/// 2. only when it has none, and lemmi.txt names its lemma with a note: the same of the lemma,
///    each followed by the note: CASE "abitazione (plurale)", CANTAVO "intonare (imperfetto)";
/// 3. the head words among whose synonyms the entry is, then (with the note) those of its lemma;
/// 4. the kind nomi.txt gives a proper name ("Stato"), always kept among the drafts.
/// A draft is fit when it is not the entry itself, holds no word that starts as the entry (or
/// its lemma) does (CASA: not "casale"; its first letters, at least three: see `radice`), holds
/// the entry nowhere when it has four letters or more, and is no phrase longer than
/// `massimaFrase` bytes. Each draft comes once.
///
/// The meanings come from a `word::FonteSignificati` (the real one is `word::Tesauro`), which
/// must outlive the object. Lookups are as thread-safe as the source is (MyThes is not).
class Bozze {
  public:
    static constexpr std::size_t massime = 6;
    static constexpr std::size_t massimaFrase = 30;  ///< a synonym of several words, at most
    static constexpr std::size_t massimaGlossa = 60; ///< a gloss, at most
    static constexpr std::string_view fileLemmi = "lemmi.txt";
    static constexpr std::string_view fileNomi = "nomi.txt";
    /// A larger lemmi.txt or nomi.txt is not read (several times the shipped one).
    static constexpr std::uintmax_t massimoFile = 64u * 1024u * 1024u;

    /// Drafts from the thesaurus alone: no lemmas, no kinds of names.
    explicit Bozze(const word::FonteSignificati& fonte) : fonte_(&fonte) {}

    /// Drafts from `fonte` and the lemmas and kinds of names of the dictionary folder
    /// `cartella` (empty: the current one): lemmi.txt, "FORMA<TAB>LEMMA<TAB>NOTA" lines, and
    /// nomi.txt, "NOME<TAB>TIPO" lines (names and lemmas A-Z; '#' starts a comment line; a
    /// line may end in CR). A missing file only means fewer drafts; a file that cannot be read
    /// or is too large, or lines that say nothing usable (skipped and counted), add a line to
    /// `avvisi` (Italian, naming the file).
    static Bozze carica(const std::string& cartella, const word::FonteSignificati& fonte,
                        std::vector<std::string>* avvisi = nullptr);

    /// Adds the lines of a lemmi.txt text (a later line of the same form wins); returns how many
    /// were skipped.
    std::size_t aggiungiLemmi(std::string_view testo);
    /// Adds the lines of a nomi.txt text; returns how many were skipped.
    std::size_t aggiungiNomi(std::string_view testo);

    /// The drafts of an entry (A-Z: PERCHE, not PERCHÉ), UTF-8, best first; empty for a word
    /// with anything but A-Z in it (an empty cell '?') and for one nothing is known of.
    std::vector<std::string> di(const std::string& parolaAZ) const;

    /// The lemma and the note lemmi.txt gives a form; empty strings when none.
    std::pair<std::string, std::string> lemma(const std::string& parolaAZ) const;
    /// The kind nomi.txt gives a name; empty when none.
    std::string tipo(const std::string& nomeAZ) const;

    /// A slot of a grid with its drafts.
    struct Voce {
        Definizioni::Voce voce; ///< as `Definizioni::voci` gives it
        std::vector<std::string> bozze;
    };
    /// Every slot of `griglia` (across ones by number, then down ones, as
    /// `Definizioni::voci`), each with its drafts; a slot with an empty cell has none.
    std::vector<Voce> perSchema(const Schema& griglia, const Definizioni& definizioni) const;
    std::vector<Voce> perCruciverba(const Cruciverba& c) const { return perSchema(c.griglia, c.definizioni); }

  private:
    // The valid lines of a file, "KEY<TAB>FIELD[<TAB>FIELD]\n" back to back, and where each
    // starts, sorted by key: compact for the 200 000 lines of lemmi.txt.
    struct Tabella {
        std::string testo;
        std::vector<std::uint32_t> righe;
        // Adds the lines of `t`, of lemmi.txt (`conLemma`) or of nomi.txt; returns how many
        // were skipped.
        std::size_t aggiungi(std::string_view t, bool conLemma);
        // The fields after the key, or nothing.
        std::vector<std::string_view> trova(std::string_view chiave) const;
    };
    const word::FonteSignificati* fonte_;
    Tabella lemmi_, nomi_;
};

} // namespace selvra
