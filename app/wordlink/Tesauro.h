#pragma once

#include "wordlink/FonteSignificati.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace selvra::word {

/// Debian's Italian thesaurus (mythes-it, th_it_IT_v2) read through MyThes, looked up by grid
/// words: the meanings of the head words that fold to a word (PERCHE finds "perché"), and the
/// head words among whose synonyms a word is, which reaches the many words the thesaurus has
/// only as synonyms. Both indexes are built once, when the object is made, from the index file
/// (.idx) and one pass over the data file (.dat). Not for two threads at once: MyThes reads its
/// data file at a shared position.
class Tesauro : public FonteSignificati {
  public:
    /// Larger files are refused: the real ones are 0.5 MB and 2.1 MB, and what the indexes
    /// take grows with what the files hold.
    static constexpr std::uintmax_t massimoIndice = 8u * 1024u * 1024u;
    static constexpr std::uintmax_t massimoDati = 32u * 1024u * 1024u;

    /// The two files of a thesaurus.
    struct File {
        std::string indice; ///< th_it_IT_v2.idx
        std::string dati;   ///< th_it_IT_v2.dat
    };

    /// Where the program finds the Italian thesaurus: in the folder SELVRA_MYTHES_DIR names,
    /// else in /usr/share/mythes.
    static File file();

    /// Opens the thesaurus at `file()`.
    Tesauro();
    /// Opens the thesaurus in `f`. A file that is missing, unreadable or larger than its limit,
    /// an index that does not match its data file (an entry not where the index says, a count
    /// that is not the entries', lines too long for MyThes), or files the memory cannot hold,
    /// give an empty thesaurus (no meanings for any word) and `errore()` says why, in Italian.
    explicit Tesauro(const File& f);
    ~Tesauro() override;
    Tesauro(const Tesauro&) = delete;
    Tesauro& operator=(const Tesauro&) = delete;

    /// Why the thesaurus is empty ("Manca il thesaurus italiano: ..."); empty when it was read.
    const std::string& errore() const { return errore_; }
    /// The head words read.
    std::size_t voci() const { return voci_.size(); }

    std::vector<Significato> significati(const std::string& parolaAZ) const override;
    std::vector<std::string> vociCon(const std::string& parolaAZ) const override;

  private:
    struct Motore;
    // Builds the indexes from the texts of the two files; why not, when they are not a thesaurus.
    std::string leggi(std::string_view indice, std::string_view dati);
    void svuota() noexcept;

    std::unique_ptr<Motore> motore_;
    std::string errore_;
    std::vector<std::string> voci_;                                // the head words, as the index writes them
    std::vector<std::pair<std::string, std::uint32_t>> perParola_; // folded head word -> its index, sorted
    std::vector<std::pair<std::string, std::uint32_t>> inverso_;   // folded synonym -> a head word, sorted
};

} // namespace selvra::word
