#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// What a sorted word file says of one word: the rest of its `PAROLA<TAB>...` line, without
/// the tab and the line end. The file's lines are sorted by bytes ('#' comment lines first, a
/// UTF-8 byte-order mark allowed), so the line is found by halving the file: a few short
/// reads, never the whole file, whatever its size.
///
/// Nothing when the file is missing or cannot be read, or has no line for the word. A file
/// out of order may not give a word it holds, but is read safely all the same; a line is
/// looked at only as far as its first 4096 bytes.
std::optional<std::string> rigaOrdinata(const std::string& percorso, std::string_view parola);

} // namespace selvra
