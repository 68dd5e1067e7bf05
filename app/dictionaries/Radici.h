#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// Which words are forms of one lemma, so that a fill can keep two of them out of one grid
/// (STO with STA, ANDAI with ANDRAI, MIA with MIE).
///
/// Read from the dictionary folder's `radici.txt`: one `PAROLA<TAB>LEMMA[ LEMMA...]` line per
/// word that has a lemma other than itself, the lemmas separated by blanks, all A-Z; lines
/// starting with '#' are comments. A word's lemma set is itself plus what its line lists; two
/// words "share a lemma" when their sets meet (STA{STA,STARE} and STATO{STATO,STARE};
/// CASE{CASE,CASA} and CASA{CASA}).
///
/// When the folder has no `radici.txt` (or one that cannot be read, or holds no valid line),
/// `lemmi.txt` stands in: its `FORMA<TAB>LEMMA<TAB>NOTA` lines give the same pairs, the note
/// left aside. A word of several lines has the lemmas of all of them.
///
/// The file is meant to come sorted by bytes, one line a word; lines that do not are sorted
/// here, and the lemmas of a word named twice are put together. Lines that say nothing usable
/// (no tab, a word or lemma with anything but A-Z, no lemma) are skipped and counted. A line
/// may end in CR; a UTF-8 byte-order mark before the first is no part of it.
class Radici {
  public:
    static constexpr std::string_view fileRadici = "radici.txt";
    static constexpr std::string_view fileLemmi = "lemmi.txt";
    /// A larger file is not read (several times the shipped one).
    static constexpr std::uintmax_t massimoFile = 64u * 1024u * 1024u;
    /// A word or lemma longer than this makes its line bad: no list holds one.
    static constexpr std::size_t massimaLunghezza = 64;

    enum class Fonte {
        Nessuna, ///< neither file gave a line
        Radici,  ///< radici.txt
        Lemmi,   ///< lemmi.txt, in place of radici.txt
    };

    /// No word shares a lemma with another.
    Radici() = default;

    /// Reads `radici.txt` of `cartella` (with or without the final '/'), else `lemmi.txt`. A
    /// missing file is no fault; one that cannot be read, is too large, holds no valid line, or
    /// has lines skipped adds a line to `avvisi` (Italian, naming the file).
    static Radici leggi(const std::string& cartella, std::vector<std::string>* avvisi = nullptr);

    /// Adds the lines of a text, of radici.txt or (`lemmi`) of lemmi.txt; returns how many were
    /// skipped. `righe`, when given, takes how many lines were neither blank nor comments.
    std::size_t aggiungi(std::string_view testo, bool lemmi = false, std::size_t* righe = nullptr);

    /// The lemmas of a word spelt A-Z, as ids common to every word: the lemmas its line lists,
    /// and the word itself when it is another word's lemma; sorted, each once. Empty when the
    /// word shares a lemma with no word these files name.
    std::vector<std::uint32_t> di(std::string_view parola) const;
    /// Whether two words (A-Z) share a lemma; a word shares its own with itself.
    bool condividono(std::string_view a, std::string_view b) const;

    /// The lemmas of the words of one length asked in byte order, as `di` gives them, as the
    /// fill engine's index asks them when it is built: each lookup goes on from the last, so a
    /// whole length costs one pass. Words must come in byte order, each no smaller than the one
    /// before; the `Radici` must outlive it.
    class Scorrimento {
      public:
        Scorrimento(const Radici& radici, std::size_t lunghezza);
        /// The lemmas of the next word, given as letters 0-25 (A-Z), into `ids` (emptied first).
        void di(const std::uint8_t* lettere, std::vector<std::uint32_t>& ids);

      private:
        const Radici& radici_;
        const std::vector<std::uint32_t>* parole_ = nullptr;
        const std::vector<std::uint32_t>* lemmi_ = nullptr;
        std::size_t lunghezza_, p_ = 0, l_ = 0;
    };

    /// Words with a line.
    std::size_t quante() const { return parole_.size(); }
    /// Distinct lemma ids: every id of `di` is below it.
    std::size_t lemmi() const { return lemmi_.size(); }
    Fonte fonte() const { return fonte_; }

  private:
    // The id of a lemma, -1 when no line lists it.
    std::int64_t id(std::string_view lemma) const;

    // The texts read, which the views below point into (a list: they never move).
    std::shared_ptr<std::vector<std::unique_ptr<const std::string>>> testi_ =
        std::make_shared<std::vector<std::unique_ptr<const std::string>>>();
    // Words sorted, each once; the ids of each word's lemmas from `inizi_[i]` to `inizi_[i + 1]`.
    std::vector<std::string_view> parole_;
    std::vector<std::uint32_t> inizi_{0};
    std::vector<std::uint32_t> ids_;
    // The lemmas sorted, each once: an id is a position here.
    std::vector<std::string_view> lemmi_;
    // Per length, the positions in `parole_` and `lemmi_` of the words of that length.
    std::vector<std::vector<std::uint32_t>> paroleDi_, lemmiDi_;
    Fonte fonte_ = Fonte::Nessuna;
};

} // namespace selvra
