#pragma once

#include "fill/FontiIndice.h"
#include "fill/Lessico.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// The fill engine's words (`Lessico`) stored in a binary file beside the lists, so that a start
/// maps them instead of reading the lists and the scores and building them again.
///
/// The file: a header of 32 bytes (the magic "SELVIDX\n", the format `versione` and 4 bytes of
/// zeros, the file's size, the checksum of everything after the header), then the body: the
/// sources it was built from and the lists' slots (`FontiIndice`), the warnings the readers gave while building it,
/// and the words: per group its fields and its arrays, every number 64-bit little-endian, every
/// array its length then its bytes at the next multiple of 8 from the file's start. The arrays
/// are used in place: the `Lessico` given back views the mapping, never copies it.
///
/// Nothing in the file is trusted: a bad magic, version, size or checksum, an array past the
/// end, a size that does not match its group, a letter, score, list, lemma id or word index out
/// of range, a word group's bits beyond its words: each is found on reading, and the file is
/// refused with the reason (Italian).
class IndiceLessico {
  public:
    static constexpr std::string_view nomeFile = "indice.bin";
    static constexpr std::string_view magia = "SELVIDX\n";
    static constexpr std::uint32_t versione = 1;
    static constexpr std::size_t testata = 32;
    /// A larger file is no index of lists the loader takes.
    static constexpr std::uintmax_t massimoFile = 1ull << 31;

    /// Who gave a warning while the index was built, so that a start using it gives each
    /// again where the reader would have.
    enum class Chi : std::uint8_t {
        Caricatore,    ///< the dictionaries' loader (`CaricatoreDizionari::Ascolto::avviso`)
        FuoriSequenza, ///< the loader's out-of-order entry (`Ascolto::fuoriSequenza`)
        Punteggi,      ///< the scores and the setter's lists
        Stile,         ///< the classes and pairs of the house style, with its note
        Radici,        ///< the lemmas
    };
    struct Avviso {
        Chi chi;
        std::string testo;
        bool operator==(const Avviso&) const = default;
    };

    /// The bytes of an index file of `lessico`, built from `fonti` with those warnings.
    static std::string dati(const Lessico& lessico, const FontiIndice& fonti,
                            const std::vector<Avviso>& avvisi);

    /// Reads an index from the bytes `tenuta` keeps alive (a mapped file); null with the reason
    /// in `motivo` when they are no sound index.
    static std::shared_ptr<const IndiceLessico>
    leggi(std::string_view byte, std::shared_ptr<const void> tenuta, std::string& motivo);

    const FontiIndice& fonti() const { return fonti_; }
    const std::vector<Avviso>& avvisi() const { return avvisi_; }
    /// The words as stored, with free runs up to `sigle` (at most those stored) and, when
    /// `radici`, the lemmas.
    Lessico lessico(int sigle, bool radici) const { return ridotto(lessico_, sigle, radici); }

    /// `lessico` with free runs up to `sigle` letters at most and, without `radici`, no lemmas:
    /// what building it with those options would give.
    static Lessico ridotto(const Lessico& lessico, int sigle, bool radici);

  private:
    IndiceLessico(FontiIndice fonti, std::vector<Avviso> avvisi, Lessico lessico)
        : fonti_(std::move(fonti)), avvisi_(std::move(avvisi)), lessico_(std::move(lessico)) {}

    FontiIndice fonti_;
    std::vector<Avviso> avvisi_;
    Lessico lessico_;
};

} // namespace selvra
