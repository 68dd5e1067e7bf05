#pragma once

#include "publish/Ipuz.h"

#include <string>

namespace selvra {

/// The clues alone as plain text (UTF-8, lines ending in "\n"), to paste into a layout program:
/// each direction under its heading, "ORIZZONTALI" then "VERTICALI", a blank line between them;
/// a clue "N. text" a line (`continua` false), or all of a direction run in on one line,
/// "ORIZZONTALI: 1. Testo - 6. Testo" (`continua`). The text without its tags (`testo_ricco`),
/// its blanks and line breaks simplified; a missing clue, or a draft not accepted, is its number
/// and "..." . Plain C++.
namespace testo_definizioni {

std::string scrivi(const Cruciverba& c, bool continua);

} // namespace testo_definizioni
} // namespace selvra
