#pragma once

#include "dictionaries/Dizionari.h"

#include <string>
#include <vector>

namespace selvra {

class Espansore;

/// Finds the word lists of the dictionary folder, unpacks the packed ones, reads each
/// whole into the store, builds the per-letter index and checks the sort order.
///
/// Slots: "base.diz" in 1, "encic.diz" in 2 when present, then the plain lists up to slot
/// 7: first those whose extension is ".diz" in another case ("mie.DIZ"), then the ".dic"
/// ones, each in the order of the folder listing (names compared without regard to case).
/// Other packed files, lists beyond slot 7, and entries named like lists that are not regular
/// files (folders, FIFOs, broken links; never opened) are left out with one warning each kind.
/// Lists past the size limits below, or that cannot be read, are kept in their slot, empty,
/// with a warning; so is an empty "base.diz", which loads as documented.
/// Nothing in the folder is ever changed; the unpacked plain files are deleted once read.
class CaricatoreDizionari {
  public:
    /// What the loader asks of whoever runs it.
    class Ascolto {
      public:
        virtual ~Ascolto() = default;
        /// Called once per line read: let the window breathe.
        virtual void cedi() {}
        /// An entry sorts before the one above it (bytes as in the list).
        virtual void fuoriSequenza(const std::string& parola) = 0;
        /// Files left out or read empty, with the reason (UTF-8, names as in the folder).
        virtual void avviso(const std::string& messaggio) = 0;
    };

    enum class Esito {
        Caricati,         ///< the store is filled
        MancaBase,        ///< no "base.diz" (exact name) in the folder
        ErroreEspansione, ///< the unpacker returned a result above 0
        MancaLibreria,    ///< the unpacker library or its MYFUNC cannot be loaded
    };

    /// Plain lists larger than this are not loaded (the store counts in 32 bits and the
    /// whole text is kept in memory).
    static constexpr std::uintmax_t massimoTesto = 64u * 1024u * 1024u;
    /// Nor is a list that would take all the lists held past this, so that the store, and the
    /// copy the fill engine reads, stay bounded whatever a folder holds.
    static constexpr std::uintmax_t massimoTotale = 128u * 1024u * 1024u;
    /// Out-of-order lines reported one by one in each list; the rest are counted in one
    /// warning at its end, so a list sorted backwards does not ask for a million answers.
    static constexpr int massimiFuoriSequenza = 10;
    /// A reported entry longer than this many bytes is cut, and ends in "...".
    static constexpr std::size_t massimaVoce = 40;
    /// Names a warning lists; the others are counted (" e altri 2990").
    static constexpr std::size_t massimiNomi = 10;

    /// Fills `d` from `dirDiz` (a folder path, with or without the final "/").
    /// `dettaglio` receives the unpacker's own explanation when the library is missing, and
    /// which packed list failed and why when an unpacking fails (Italian, one line).
    static Esito carica(std::string dirDiz, Dizionari& d, Espansore& espansore, Ascolto& ascolto,
                        std::string* dettaglio = nullptr);

    /// Index and order check of slot `k`, whose text is already in the store. At most
    /// `massimiFuoriSequenza` entries reach `fuoriSequenza`, each cut to `massimaVoce` bytes.
    static void indicizza(int k, Dizionari& d, Ascolto& ascolto);

    /// The names of the regular files in `cartella` whose extension is `estensione`
    /// (".diz", ".dic"; compared without regard to case), sorted as a folder listing
    /// shows them: without regard to case. The other entries with that extension (folders,
    /// FIFOs, broken links...) are added to `altri`, sorted alike, when it is given.
    static std::vector<std::string> elenca(const std::string& cartella, std::string_view estensione,
                                           std::vector<std::string>* altri = nullptr);
};

} // namespace selvra
