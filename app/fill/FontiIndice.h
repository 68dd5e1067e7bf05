#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace selvra {

struct Dizionari;

/// What a stored index of the words (`IndiceLessico`) was built from, to tell whether it still
/// holds: the names of the lists in the folder, and for each file read its size, mtime and a
/// checksum of all its bytes (`impronta`).
struct FontiIndice {
    struct Fonte {
        std::string nome;
        bool presente = false; ///< false: the file was not there (nor may it be now)
        std::uint64_t dimensione = 0;
        std::int64_t modifica = 0; ///< nanoseconds
        std::uint64_t impronta = 0;
        bool operator==(const Fonte&) const = default;
    };
    /// Every entry named *.diz or *.dic, as the loader lists them: the files, then the rest.
    std::vector<std::string> elenco;
    std::vector<Fonte> file;
    /// The lists as the loader put them in its slots (1 to 7), each by its name and the checksum
    /// of its text (unpacked): what a program that loaded them already compares its own with.
    struct Slot {
        std::string nome;
        std::uint64_t impronta = 0;
        bool operator==(const Slot&) const = default;
    };
    std::vector<Slot> slot;
    bool operator==(const FontiIndice&) const = default;

    /// The slots of a loaded store, as `slot` holds them.
    static std::vector<Slot> slotDi(const Dizionari& d);

    /// The files of `cartella` the words are built from, as they are now: the lists of the
    /// folder, the scores and the setter's lists, the classes and pairs of the house style, the
    /// lemmas (`radici.txt`, and `lemmi.txt` when `conLemmi`). Nothing when one of them is there
    /// but cannot be read whole, or is no regular file: then nothing can vouch for an index.
    static std::optional<FontiIndice> di(const std::string& cartella, bool conLemmi);

    /// Adds the file `nome` of `cartella` as it is now; false when it cannot be read whole.
    bool aggiungi(const std::string& cartella, const std::string& nome);

    /// Why these sources are not those of `cartella` now (Italian, naming the first file that
    /// changed: "punteggi.txt è cambiato"); empty when they all still hold.
    std::string differenza(const std::string& cartella) const;
};

} // namespace selvra
