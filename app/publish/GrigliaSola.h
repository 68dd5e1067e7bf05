#pragma once

#include "publish/Ipuz.h"

#include <QString>

namespace selvra {

/// The grid alone, for a layout program: the empty grid with its numbers or the solution, drawn
/// as on the pages (`disegno_griglia`), cells of a chosen size, the file as large as the grid
/// and its frame (`immagine_schema::dimensione`). As PDF (its title the crossword's, black as
/// pure K ink with `grigio`), as SVG (its <title> the crossword's) or as EPS (through
/// Ghostscript, `stampa_pronta`). Qt Gui and Qt SVG; needs a QGuiApplication.
namespace griglia_sola {

enum class Formato { pdf, svg, eps };

/// The cells a layout program may ask for, in millimetres.
inline constexpr double latoMinimo = 3;
inline constexpr double latoMassimo = 30;

/// Writes the file at `percorso` as every output is written (a temporary file renamed over the
/// target). False, with an Italian `errore` naming the file and the reason (an empty grid, a
/// cell out of its range, no usable font, Ghostscript missing, a file that cannot be written),
/// with nothing written.
bool scrivi(const QString& percorso, Formato formato, const Cruciverba& c, bool soluzione, double lato,
            bool grigio = false, QString* errore = nullptr);

} // namespace griglia_sola
} // namespace selvra
