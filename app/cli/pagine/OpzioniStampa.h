#pragma once

// What `selvra esporta` reads of the pages' settings and writes besides the pages: the grid
// alone for a layout program and the clues as plain text.
#include "cli/Argomenti.h"
#include "publish/PagineCruciverba.h"

#include <string>
#include <vector>

namespace selvra::cli {

/// The pages' settings: the crossword's own (its ipuz file's) with the options given over them
/// (--impaginazione, --carta, --margine, --lato, --carattere, --corpo, --grigio); a value out of
/// its range is refused (exit 2). `dati` tells whether any was given.
ImpostazioniPagine impostazioniDa(const Argomenti& a, const Cruciverba& c, bool& dati);

/// The files of --griglia-pdf, --griglia-svg, --griglia-eps and --testo that were asked for, with
/// their option's name.
std::vector<std::pair<const char*, std::string>> usciteStampa(const Argomenti& a);

/// Writes those of them drawn with Qt Gui (the grid alone, cells of `p.lato` or 8 mm when it is
/// automatic; a QGuiApplication runs). False with the reasons on stderr when one is not written.
bool scriviGriglie(const Argomenti& a, const Cruciverba& c, const ImpostazioniPagine& p);

} // namespace selvra::cli
