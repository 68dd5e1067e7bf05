#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// A zip archive of one file, in memory, as the compressed .jpz files are (libzip).
namespace archivio_zip {

/// Whether the bytes start as a zip archive does ("PK\3\4").
bool eZip(std::string_view byte);

/// The one file the archive holds (folders and a Mac's "__MACOSX/" copies aside). Nothing,
/// with `errore` set to an Italian message, when the bytes are no zip archive that libzip
/// can read, it holds no file or more than one, or that file is over `massimo` bytes (checked
/// on the bytes read, not only on what the archive says).
std::optional<std::string> leggi(std::string_view byte, std::size_t massimo, std::string* errore);

/// An archive holding `contenuto` as the file `nome`, deflated, dated 1 January 1980 so that
/// the same content always gives the same bytes. Nothing, with `errore` set, when libzip fails.
std::optional<std::string> scrivi(const std::string& nome, std::string_view contenuto, std::string* errore);

} // namespace archivio_zip
} // namespace selvra
