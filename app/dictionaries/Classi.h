#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// The classes of the words, read from `classi.txt` of the dictionary folder (made with the
/// lists): '#' comment lines, then one `PAROLA<TAB>LETTERE` line per word that has a class,
/// the letters among V R S O A (see `Stile::classe`), lines sorted by bytes. Any run of blanks
/// or tabs separates; a word is keyed as the fill engine spells it (`Punteggi::chiave`).
///
/// A line with no word, no letters or another letter is skipped and counted; a line out of
/// byte order is counted too, and still taken (a list edited by hand loses nothing). A word
/// given twice has the classes of both lines. A word with no line has no class.
class Classi {
  public:
    static constexpr std::string_view nomeFile = "classi.txt";
    /// A larger file is not read (many times the shipped one).
    static constexpr std::uintmax_t massimoFile = 64u * 1024u * 1024u;
    /// Words longer than this have no class: no slot is longer.
    static constexpr std::size_t massimaLunghezza = 35;

    struct Esito {
        int scartate = 0;    ///< lines that say nothing usable
        int fuoriOrdine = 0; ///< lines not after the one before in byte order
    };
    /// Adds the lines of a classes file.
    Esito aggiungi(std::string_view testo);

    /// The classes of a word spelt A-Z, as bits; 0 when it has none.
    std::uint8_t di(std::string_view parola) const;
    /// Words with a class.
    std::size_t quante() const;

    /// The classes of the words of one length asked in byte order, as the fill engine's index
    /// asks them: each lookup goes on from the last, so a whole length costs one pass.
    class Scorrimento {
      public:
        Scorrimento(const Classi* classi, std::size_t lunghezza);
        /// The classes of the next word, given as letters 0-25 (A-Z), no smaller than the last.
        std::uint8_t di(const std::uint8_t* lettere);

      private:
        const std::string* testo_ = nullptr;
        const std::vector<std::uint8_t>* bit_ = nullptr;
        std::size_t lunghezza_ = 0, i_ = 0;
    };

  private:
    // The words of one length back to back, sorted by bytes, each once, and their classes.
    struct Lunghezza {
        std::string testo;
        std::vector<std::uint8_t> bit;
    };
    std::vector<Lunghezza> lunghezze_ = std::vector<Lunghezza>(massimaLunghezza + 1);
};

} // namespace selvra
