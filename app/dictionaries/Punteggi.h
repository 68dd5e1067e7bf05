#pragma once

#include "sistema/LetturaFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// How good each word is as a crossword entry (1 to 100), and the setter's own choices, read
/// from plain files of the dictionary folder:
/// - `punteggi.txt`, built with the lists: one `PAROLA<TAB>N` line per word (any run of blanks
///   or tabs separates), N from 1 to 100; lines starting with '#' are comments;
/// - `preferite.txt`: words the setter prefers, one per line: they score 100;
/// - `escluse.txt`: words the setter never wants in a fill: they score 0, which no minimum
///   lets through. A word in both lists is excluded.
/// Words are keyed as the fill engine spells them (`chiave`). A word none of the files names
/// scores `predefinito`: a word of a list the setter added is neither good nor bad.
/// Lines that say nothing usable (no word, a score outside 1-100) are skipped and counted. A
/// UTF-8 byte-order mark at the start of a file is no part of its first line.
class Punteggi {
  public:
    static constexpr int massimo = 100;
    static constexpr int predefinito = 50;
    static constexpr int escluso = 0;
    /// The least score a fill takes unless told otherwise: it keeps out the words with no
    /// evidence but one list, and leaves the fill room enough to prefer the better ones.
    static constexpr int qualitaPredefinita = 20;
    static constexpr std::string_view filePunteggi = "punteggi.txt";
    static constexpr std::string_view filePreferite = "preferite.txt";
    static constexpr std::string_view fileEscluse = "escluse.txt";
    /// A larger scores file is not read (about ten times the shipped one).
    static constexpr std::uintmax_t massimoFile = 64u * 1024u * 1024u;
    /// The UTF-8 byte-order mark some editors put at the start of a file.
    static constexpr std::string_view marcaUtf8 = "\xEF\xBB\xBF";

    /// The three files of a folder as read, in the order of `filePunteggi`, `filePreferite`,
    /// `fileEscluse`: one that differs from the files' `firma` now was changed since.
    using Firma = std::array<FirmaFile, 3>;
    /// The signature of the three files of `cartella` as they are now.
    static Firma firma(const std::string& cartella);

    /// Every word scores `predefinito`.
    Punteggi() = default;

    /// Reads the three files of `cartella` (with or without the final '/'). A missing file is
    /// no fault; one that cannot be read, is too large, or has lines skipped adds a line to
    /// `avvisi` (Italian, naming the file). `letta` takes the signature of what was read.
    static Punteggi leggi(const std::string& cartella, std::vector<std::string>* avvisi = nullptr,
                          Firma* letta = nullptr);

    /// Adds the lines of a scores file; returns how many were skipped.
    int aggiungiPunteggi(std::string_view testo);
    /// Adds the words of a list file (one per line, '#' comments), all with score `n`; returns
    /// how many lines were skipped.
    int aggiungiElenco(std::string_view testo, int n);

    /// The score of a word spelt A-Z.
    int punteggio(std::string_view parola) const;
    /// Gives a word spelt A-Z its score (0 to 100).
    void imposta(std::string_view parola, int n);
    /// Words with a score of their own.
    std::size_t quante() const;

    /// Words longer than this have no score of their own (the fill's longest slot).
    static constexpr std::size_t massimaLunghezza = 35;

    /// The scores of the words of one length asked in byte order, as the fill engine's index
    /// asks them when it is built: each lookup goes on from the last, so a whole length costs
    /// one pass. Words must come in byte order, each no smaller than the one before.
    class Scorrimento {
      public:
        Scorrimento(const Punteggi* punteggi, std::size_t lunghezza);
        /// The score of the next word, given as letters 0-25 (A-Z).
        int punteggio(const std::uint8_t* lettere);

      private:
        const std::string* testo_ = nullptr;
        const std::vector<std::uint8_t>* punti_ = nullptr;
        std::size_t lunghezza_ = 0, i_ = 0;
    };

    /// A word as the fill engine spells it: letters raised to A-Z, accented vowels (Latin-1 or
    /// UTF-8) folded, blanks and apostrophes dropped. Empty when anything else is in it.
    static std::string chiave(std::string_view parola);

    /// Puts `parola` (A-Z) into the list file `nome` of `cartella` and takes it out of
    /// `togliDa` when given, each list changed as `Elenco::cambia` does: under its lock, from
    /// the list as it is on disk, every other line kept. Empty when done, else why not
    /// (Italian, naming the file).
    static std::string scegli(const std::string& cartella, std::string_view nome, std::string_view parola,
                              std::string_view togliDa = {});

  private:
    // The words of one length back to back, sorted by bytes, each once, and their scores.
    struct Lunghezza {
        std::string testo;
        std::vector<std::uint8_t> punti;
        bool inOrdine = true; // while reading: every word came after the one before
    };
    // Sorts what came out of order; of equal words the last read counts.
    void ordina();
    // Puts sorted, distinct (word, score) pairs into their lengths in one pass each.
    void fondi(std::vector<std::pair<std::string, int>> nuove);
    // Length `n`, this object's own to change.
    Lunghezza& propria(std::size_t n);

    // Per length, none while it has no word. A copy shares them, and a change makes a length
    // anew, so that a copy with one more choice costs one length, not every list.
    std::vector<std::shared_ptr<Lunghezza>> lunghezze_ =
        std::vector<std::shared_ptr<Lunghezza>>(massimaLunghezza + 1);
};

} // namespace selvra
