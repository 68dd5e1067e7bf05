#pragma once

#include <string>
#include <string_view>

namespace selvra {

/// What the command line prints, made safe for a terminal: nothing it prints can move the
/// cursor or change the terminal, whatever a list or a file name holds.

/// A list line (Latin-1, as in the lists) in UTF-8, with control bytes (C1 ones too) shown
/// escaped as "\x1b".
std::string utf8(std::string_view latin1);

/// Text meant to be UTF-8 (file names, messages holding them, arguments, clue drafts): its
/// characters as they are, but control characters (C1 ones too), the bidirectional controls
/// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and bytes that are no UTF-8
/// escaped, each of their bytes as "\xe2".
std::string leggibile(std::string_view testo);

/// Prints a list line on stdout, as `utf8` gives it, and a newline.
void stampa(const std::string& riga);

} // namespace selvra
