#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The text of the files Across Lite reads and writes: one byte per character, in Latin-1 as
/// Windows extends it (code page 1252: the bytes 0x80-0x9F hold € ‚ „ … ’ “ ” – — and the rest,
/// which Italian clues use). The five bytes that page leaves unassigned stand for the Latin-1
/// control characters of the same value, so that every byte reads and writes back as it was.
namespace latino1 {

/// The UTF-8 text of Latin-1 bytes.
std::string utf8(std::string_view byte);

/// The Latin-1 bytes of UTF-8 text. Nothing, with `errore` set to an Italian message naming
/// the first character that has no byte (`«"Ł" non si può scrivere in un file .puz»`, with
/// `formato` as the file's name), when the text holds one, or holds a NUL character (which
/// ends a text in those files), or is not UTF-8.
std::optional<std::string> byte(std::string_view utf8, std::string_view formato, std::string* errore);

} // namespace latino1
} // namespace selvra
