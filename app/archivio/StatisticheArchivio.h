#pragma once

#include "archivio/Archivio.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace selvra {

/// The setter's work as the archive counts it.
struct StatisticheArchivio {
    int cruciverba = 0;
    std::vector<std::pair<std::string, int>> perMese;     ///< AAAA-MM and crosswords, oldest first
    std::vector<std::pair<std::string, int>> parole;      ///< the most used entries, most first
    std::vector<std::pair<std::string, int>> definizioni; ///< the most used accepted clues
    std::optional<double> nere;                           ///< the average share of black cells
    std::optional<double> punteggio;                      ///< the average score, of those that have one

    /// Counts the archive: `quante` entries and clues at most, each used twice or more, the
    /// entries of three letters or more (the short ones come back in every grid). Nothing, with
    /// the reason, when the archive fails.
    static std::optional<StatisticheArchivio> di(Archivio& a, int quante = 20, std::string* errore = nullptr);
    /// The figures as lines of text, in Italian.
    std::vector<std::string> righe() const;
};

} // namespace selvra
