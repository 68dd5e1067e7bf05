#pragma once

#include "publish/Ipuz.h"

#include <optional>
#include <string>
#include <vector>

namespace selvra {

/// An ipuz file when the path ends in ".ipuz" in any case, an Across Lite file for ".puz", a
/// Crossword Compiler file for ".jpz" (see formatoDi), else a grid file (.svr).
/// Nothing when it cannot be read or holds no crossword; `errore` then gets why, in Italian
/// (UTF-8): the system's reason for a file that cannot be read ("non esiste", "è una cartella,
/// non un file", "troppo grande ..."), the reader's of its format for an ipuz, .puz or .jpz file, "non
/// contiene uno schema valido" for a grid file that is none.
/// With `avvisi`, what the reader of an ipuz file read but could not keep (see `ipuz::leggi`).
std::optional<Cruciverba> leggiCruciverba(const std::string& percorso, std::string* errore = nullptr,
                                          std::vector<std::string>* avvisi = nullptr);

/// Whether `leggiCruciverba` reads the file as a crossword by its extension (.ipuz, .puz, .jpz,
/// .svr, in any case), so that a folder's other files can be passed over.
bool cruciverbaPerEstensione(const std::string& percorso);

/// A grid file (.svr) whatever its name; nothing, with why in `errore`, as above.
std::optional<Schema> leggiSchema(const std::string& percorso, std::string* errore = nullptr);

} // namespace selvra
