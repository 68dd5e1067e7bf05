#pragma once

#include "grid/Schema.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The grid file (`svr`): the first line "rows,columns", then one line per row with its
/// cells between double quotes; CR LF line ends; one byte per cell (code 16 black, '@'
/// black in the older notation, '?' empty, a letter).
namespace file_svr {

/// The largest file that can hold a grid; anything longer is not a grid file.
inline constexpr std::size_t dimensioneMassima = 64 * 1024;

/// The file's bytes for a grid (rows 0 .. nRighe - 1; the spare row is never written).
std::string scrivi(const Schema& griglia);

/// Reads a whole file. Nothing when it is not a grid: the first line is not two numbers
/// within 2-25 rows and 2-35 columns, a row is missing, unquoted or of the wrong length, or
/// holds a control byte other than 16. Whatever follows the last row is ignored.
std::optional<Schema> leggi(std::string_view contenuto);

/// Reads the file at `percorso` for a reader: only a regular file (a link to one is fine),
/// never more than `massimo` + 1 bytes, and without waiting on a FIFO or a device. Nothing
/// when it cannot be read or is not a regular file.
std::optional<std::string> leggiFile(const std::string& percorso, std::size_t massimo = dimensioneMassima);

} // namespace file_svr
} // namespace selvra
