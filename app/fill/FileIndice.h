#pragma once

#include "fill/IndiceLessico.h"

#include <memory>
#include <string>
#include <string_view>

namespace selvra {

/// Where the stored index of the words of a dictionary folder is kept, and how it is opened
/// and written. It goes beside the lists (`IndiceLessico::nomeFile`); where the folder cannot
/// be written (a system folder, a read-only disk), in the setter's cache folder,
/// $XDG_CACHE_HOME/selvra/indici (else ~/.cache/selvra/indici), under a name made from the
/// folder's absolute path.
namespace file_indice {

/// The two places, in the order they are tried; the second is empty without a home.
std::string accanto(const std::string& cartella);
std::string inCache(const std::string& cartella);

struct Aperto {
    std::shared_ptr<const IndiceLessico> indice; ///< null when none holds
    /// Why an index found there does not hold (Italian: "punteggi.txt è cambiato", "l'indice è
    /// danneggiato ..."); empty when there was none.
    std::string motivo;
};
/// The first index of the two places that is sound and whose sources are those of `cartella`
/// now. It is mapped read-only and used in place.
Aperto apri(const std::string& cartella);

/// Writes the bytes of an index of `cartella` through the program's one writer (a temporary file
/// renamed, so that a start at the same time sees the old file or the new, never half of one):
/// beside the lists, else in the cache folder (created). Empty when written, with the path in
/// `dove`; else why neither place could take it (Italian).
std::string salva(const std::string& cartella, std::string_view byte, std::string* dove = nullptr);

} // namespace file_indice
} // namespace selvra
