#pragma once

#include "publish/Ipuz.h"

#include <optional>
#include <string>

namespace selvra {

/// The files a crossword is opened from and saved to, known by their extension.
enum class FormatoCruciverba {
    svr,  ///< the grid file: the grid alone
    ipuz, ///< ipuz (JSON)
    puz,  ///< Across Lite (binary)
    jpz,  ///< Crossword Compiler (XML, zipped when written)
};

/// The format of a path's extension, in any case: ".ipuz", ".puz", ".jpz"; any other is a grid
/// file (.svr), as the window has always opened it.
FormatoCruciverba formatoDi(const std::string& percorso);

/// The file's bytes for `c` in `formato` (the grid alone for .svr). Nothing, with `errore` set
/// to the writer's Italian message, when the format cannot hold the crossword (a .puz of a grid
/// with empty cells or of a text Latin-1 has no place for).
std::optional<std::string> scriviCruciverba(const Cruciverba& c, FormatoCruciverba formato,
                                            std::string* errore = nullptr);

} // namespace selvra
