#pragma once

#include "publish/Ipuz.h"

#include <string>
#include <string_view>

namespace selvra {

/// The crossword as one web page to solve in a browser: a single HTML file with its own style
/// and script, needing no network, in Italian. It shows the grid (black cells, numbers,
/// circles, shades) and the clues across and down, takes the solver's letters, checks and
/// reveals a letter, a word or the grid, and keeps the solver's progress in the browser.
/// The page itself is `app/publish/web/modello.html`, built into the program.
namespace pagina_web {

/// The crossword's data as the page reads it (UTF-8 JSON, text that is not UTF-8 given the
/// replacement character): "titolo", "autore", "copyright", "note"; "righe" and "colonne";
/// "celle", one array per row of one string per cell: null for a black cell, "" for an empty
/// one, else its letter (a grid byte as its Latin-1 character); "segni", [row, column, marks]
/// for every marked white cell (`Segni::cerchio`, `Segni::ombra`); "orizzontali" and
/// "verticali", the slots in number order as {"n", "r", "c", "l", "t"} (number, first cell,
/// length, clue text; a draft's text is left out, "" as for a clue not written); "impronta", 16
/// hexadecimal digits of a hash of everything else, that names the solver's progress in the
/// browser's storage, so that another crossword, or the same one changed, starts afresh.
std::string dati(const Cruciverba& c);

/// `json` made safe inside an HTML <script> element: '<', '>' and '&' (so no "</script>",
/// "<!--" or entity can end the element or start markup) and the line separators U+2028 and
/// U+2029 (line ends to older JavaScript) written as \u escapes. Only for JSON text, where
/// each of them can stand only inside a string, and where the escape means the same.
std::string perScript(std::string_view json);

/// The whole page, with `dati(c)` in it as `perScript` writes it.
std::string scrivi(const Cruciverba& c);

} // namespace pagina_web
} // namespace selvra
