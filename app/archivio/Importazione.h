#pragma once

#include "archivio/Archivio.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace selvra {

/// A back catalogue brought into the archive: every crossword file under a folder.
struct Importazione {
    int importati = 0;
    int presenti = 0;                                           ///< files archived already, left as they are
    std::vector<std::pair<std::string, std::string>> rifiutati; ///< file and why, in Italian

    /// Reads every file under `cartella` (sub-folders too, in name order) that
    /// `leggiCruciverba` takes by its extension and archives each in a transaction of its own,
    /// dated by the file's last change, for the magazine `rivista`. A file archived before is
    /// counted in `presenti` and left alone; one that cannot be read or archived goes into
    /// `rifiutati` and the rest go on. `avanzamento` hears of each file before it is read
    /// (done so far, all of them, the file); `punteggio`, when given, scores each crossword (its
    /// words' average). A folder that cannot be listed is one refusal.
    static Importazione
    di(Archivio& a, const std::string& cartella, const std::string& rivista,
       const std::function<void(std::size_t, std::size_t, const std::string&)>& avanzamento = {},
       const std::function<std::optional<double>(const Cruciverba&)>& punteggio = {});
};

} // namespace selvra
