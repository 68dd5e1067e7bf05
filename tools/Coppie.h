#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvra::vocabolario {

/// What is wrong with the text of a coppie.txt (the real two-letter entries), or nothing when
/// it is sound: '#' comment lines, then one pair a line, two letters A-Z, optionally followed
/// by a tab and a short note; lines byte-sorted, each pair once, ended by LF. The message is
/// Italian and names the line: "riga 12: «Ab» non è una coppia di due lettere A-Z".
std::optional<std::string> erroreCoppie(std::string_view testo);

} // namespace selvra::vocabolario
