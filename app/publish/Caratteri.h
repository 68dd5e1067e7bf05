#pragma once

#include <QLatin1String>

namespace selvra {

/// The fonts of the pages and of the grid's images, and whether the system has them. Qt Gui
/// only; needs a QGuiApplication, from any thread.
namespace caratteri {

/// The titles, the clues and the clue numbers.
inline constexpr QLatin1String testo("Liberation Sans");
/// The letters of the solution, as the grid on the screen shows them.
inline constexpr QLatin1String lettere("Courier New");

/// Why pages or images cannot be drawn when `utilizzabili` is false, in Italian.
inline constexpr const char* nessuno = "nessun carattere utilizzabile per il testo";

/// Whether both fonts, or the ones the system puts in their place, have the digits and the
/// letters A to Z. False on a system without fonts (fontconfig finding none): the pages would
/// come out without a word.
bool utilizzabili();

} // namespace caratteri
} // namespace selvra
