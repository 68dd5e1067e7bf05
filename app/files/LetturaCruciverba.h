#pragma once

#include "publish/Ipuz.h"

#include <optional>
#include <string>

namespace selvra {

/// An ipuz file when the path ends in ".ipuz" in any case, else a grid file (.svr).
/// Nothing when it cannot be read or holds no crossword; `errore` then gets the ipuz reader's
/// reason (UTF-8), left empty for a grid file or an unreadable file.
std::optional<Cruciverba> leggiCruciverba(const std::string& percorso, std::string* errore = nullptr);

} // namespace selvra
