#pragma once

#include "archivio/Archivio.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The archive as one CSV table (RFC 4180: fields with a comma, a quote or a line break in
/// quotes, quotes doubled, lines ended by CRLF; UTF-8): a header line, then one line per entry
/// with its crossword's details, or one with empty entry fields for a crossword without
/// entries. Nothing, with the reason, when the archive fails.
std::optional<std::string> archivioCsv(Archivio& a, std::string* errore = nullptr);

/// One field as RFC 4180 writes it.
std::string campoCsv(std::string_view testo);

} // namespace selvra
