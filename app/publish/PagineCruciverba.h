#pragma once

#include "publish/Ipuz.h"

#include <QString>

class QPagedPaintDevice;

namespace selvra {

/// A crossword laid out on pages, drawn as vectors: on the first page the title, the empty grid
/// with its clue numbers (black cells filled, numbers at the top left of their cells, as on the
/// screen), then the clues in two columns, "ORIZZONTALI" on the left and "VERTICALI" on the
/// right, each going on over further pages when long; on a page of its own, the solution grid.
/// Every character is drawn: titles keep their lines and wrap; clues wrap between words, a run
/// too long for a line anywhere; a clue longer than a column goes on in the same column of the
/// next page. A clue's line runs left to right whatever its script, its number first.
/// The same pages go to a PDF file or to a printer.
namespace pagine_cruciverba {

/// Draws every page on `dispositivo` (a PDF writer, a printer), whose page size and margins
/// are already set. False when no painter can be started on it.
bool disegna(QPagedPaintDevice& dispositivo, const Cruciverba& c);

/// Writes an A4 PDF at `percorso`, through a temporary file in the same folder that replaces the
/// target only when complete: a failure leaves nothing half-written and any earlier file whole.
/// A path that is a symbolic link writes the link's target and keeps the link; a file replaced
/// keeps its permission bits. False, with an Italian `errore` naming the file and the reason
/// (a full disk, a folder without permission, a missing folder...), when it cannot be written.
bool scriviPdf(const QString& percorso, const Cruciverba& c, QString* errore = nullptr);

} // namespace pagine_cruciverba
} // namespace selvra
