#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

struct Dizionari;
struct FiltroStile;
class Punteggi;
class Radici;

/// The words the fill engine places, built once from the loaded dictionaries, with an index
/// by (length, position, letter).
///
/// Every active slot (1 to 6, as the searches scan them) gives its lines: comment lines (first
/// non-blank byte "'" or "#") are skipped; a line ending in a vowel-set mark gives one word per
/// vowel of the mark (BELL! gives BELLA and BELLE); blanks and apostrophes are dropped, lower
/// case is raised and the accented Latin-1 vowels fold to A E I O U. A line holding any other
/// byte gives no word, nor does one shorter than 2 or longer than 35 letters. A word found in
/// several lists is one word, and it belongs to the lowest-numbered of them: its `lista`.
///
/// "Sigle": with `sigle` = N > 0, a slot of N letters or fewer accepts any run of that many
/// letters that stands side by side inside some word (for two letters: any adjacent pair).
/// These runs are "free": they may repeat in a grid. With 0 every slot needs a word.
///
/// Scores: each word has the score `Punteggi` gives it (1-100; every word the same without
/// scores). A word under the minimum `qualita`, or excluded by the setter (score 0), is left
/// out; a free run has no score of its own (0).
///
/// House style: with `stile`, a word whose classes the style refuses is left out as a word under
/// the minimum is, before the free runs are taken from the words; with `coppie=elenco` and a
/// list of pairs, a two-letter slot takes only a listed pair, word and free run alike. A
/// style taken for the fill's fallback (`FiltroStile::ripiego`) keeps the verb forms and pairs
/// it refuses instead, at score 1 at most.
/// Lemmas: with `Radici`, each word knows the words of the index (of any length) it shares a
/// lemma with, grouped by lemma (`radici`, `parenti`); only lemmas shared by two words of the
/// index or more are kept. Free runs have none.
///
/// Inside a length the words are sorted by score (best first), then by list (main dictionary
/// first), then by bytes, so the lower a word's index the more it is preferred. The store, the
/// scores and the lemmas are not referred to after building. A copy shares the words with the
/// original: they never change once built.
class Lessico {
  public:
    static constexpr int minimaLunghezza = 2;
    static constexpr int massimaLunghezza = 35;
    /// Longer free runs make no sense in a grid and would only cost memory.
    static constexpr int massimeSigle = 9;
    static constexpr int lettere = 26;

    /// The words of one length (or the free runs of one length), with their bitsets.
    struct Gruppo {
        int lunghezza = 0;
        bool libero = false;
        int quante = 0;
        int blocchi = 0; ///< 64-bit words per bitset
        // Views into what the `Lessico` holds (its own build, or a mapped index): a copy of a
        // group or of the whole shares them.
        std::span<const std::uint8_t> testo;     ///< quante * lunghezza letters, 0 = A ... 25 = Z
        std::span<const std::uint8_t> lista;     ///< per word, the dictionary slot it comes from
        std::span<const std::uint8_t> punteggio; ///< per word, its score; never rising with the index
        std::span<const std::uint64_t> bit; ///< ((pos * 26) + letter) * blocchi: words with that letter there
        std::span<const std::uint32_t> usate; ///< per position, the letters some word has there
        /// The words left out for scoring under the minimum (not those the setter excluded),
        /// letters back to back in byte order, and their scores.
        std::span<const std::uint8_t> sottoTesto;
        std::span<const std::uint8_t> sottoPunti;
        /// With lemmas: per word, where its lemmas start in `radiciDi` (quante + 1 of them);
        /// empty without.
        std::span<const std::uint32_t> radiciDa;
        std::span<const std::uint32_t> radiciDi; ///< lemma ids, for `Lessico::parenti`

        const std::uint64_t* con(int pos, int lettera) const {
            return bit.data() +
                   (static_cast<std::size_t>(pos) * lettere + static_cast<std::size_t>(lettera)) *
                       static_cast<std::size_t>(blocchi);
        }
        int lettera(int parola, int pos) const {
            return testo[static_cast<std::size_t>(parola) * static_cast<std::size_t>(lunghezza) +
                         static_cast<std::size_t>(pos)];
        }
        std::string parola(int i) const;
        /// The index of a word given as letters 0-25, or -1 when it is not here.
        int indice(const std::vector<int>& lettere) const;
        /// The index of the best word that fits letters 0-25 and -1 for a free cell, or -1
        /// when none does.
        int migliore(const std::vector<int>& lettere) const;
        /// The best score of a word left out under the minimum that fits letters 0-25 and -1
        /// for a free cell; 0 when none does.
        int sottoMinimo(const std::vector<int>& lettere) const;
        /// The lemmas a word shares with other words of the index.
        std::span<const std::uint32_t> radici(int parola) const {
            if (radiciDa.empty()) return {};
            const auto i = static_cast<std::size_t>(parola);
            return {radiciDi.data() + radiciDa[i], radiciDa[i + 1] - radiciDa[i]};
        }
    };

    /// A word of a lemma's group: its length, and its index in `parole(lunghezza)`.
    struct Parente {
        int lunghezza, parola;
    };

    /// The letters of all the words gathered, at most: about six times the shipped lists. It
    /// bounds the index (some 4.3 bytes a letter) whatever the lists hold.
    static constexpr std::size_t massimeLettere = 24'000'000;

    /// `attivo(k)` says whether dictionary slot k (1 to 6) takes part. `sigle` is clamped to
    /// 0 .. massimeSigle. Words are gathered list by list, in slot order, until their letters
    /// would pass `massimo`; the rest are left out and `ridotto()` says so. Without
    /// `punteggi` every word scores `Punteggi::predefinito`; without `stile` no word is refused
    /// for its class and every pair is taken; without `radici` no word shares a lemma.
    Lessico(const Dizionari& d, const std::function<bool(int)>& attivo, int sigle = 2,
            std::size_t massimo = massimeLettere, const Punteggi* punteggi = nullptr, int qualita = 0,
            const FiltroStile* stile = nullptr, const Radici* radici = nullptr);

    int sigle() const { return p_.sigle; }
    int qualita() const { return p_.qualita; }
    /// The score of a word of the index spelt A-Z, 0 when it is not a word of the index.
    int punteggio(std::string_view parola) const;
    /// Some words of the lists were left out to keep within the limit.
    bool ridotto() const { return p_.ridotto; }
    /// The words of the lists of that length (empty group outside 2-35).
    const Gruppo& parole(int lunghezza) const;
    /// What a slot of that length accepts: the free runs when it is short enough, else the words.
    const Gruppo& perSpazio(int lunghezza) const;
    /// Every word of the lists, by length then by bytes.
    std::vector<std::string> elenco(int lunghezza = 0) const;
    /// Bytes held by the index.
    std::size_t memoria() const;

    /// The words of a lemma id of `Gruppo::radici`, sorted by length, then by index; two at least.
    std::span<const Parente> parenti(std::uint32_t radice) const {
        return p_.parenti.subspan(p_.parentiDa[radice], p_.parentiDa[radice + 1] - p_.parentiDa[radice]);
    }
    /// Lemmas shared by two words or more.
    std::size_t radici() const { return p_.parentiDa.empty() ? 0 : p_.parentiDa.size() - 1; }

    /// The letter (0-25) a byte stands for: A-Z, a-z, the accented Latin-1 vowels folded.
    /// Nothing for any other byte.
    static std::optional<int> codice(unsigned char b);

    /// All a `Lessico` is made of, as an index stored in a file gives it back (`IndiceLessico`):
    /// the groups, the lemmas' words, and what the views point into.
    struct Parti {
        int sigle = 0;
        int qualita = 0;
        bool ridotto = false;
        std::vector<Gruppo> parole;               ///< by length, 0 to massimaLunghezza (below 2: empty)
        std::vector<Gruppo> libere;               ///< by length, 0 to sigle (below 2: empty)
        std::span<const std::uint32_t> parentiDa; ///< empty, or one more than the lemmas
        std::span<const Parente> parenti;
        std::shared_ptr<const void> tenuta; ///< keeps what the views point into
    };
    /// The words from parts already checked: every view within what `tenuta` keeps, every
    /// size as the groups' fields say, every letter, lemma id and word index in range.
    explicit Lessico(Parti parti);
    const Parti& parti() const { return p_; }

  private:
    Parti p_;
    Gruppo vuoto_;
};

} // namespace selvra
