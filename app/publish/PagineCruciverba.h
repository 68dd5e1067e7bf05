#pragma once

#include "publish/ImpostazioniPagine.h"
#include "publish/Ipuz.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;

namespace selvra {

/// A crossword laid out on pages, drawn as vectors: on the first page the title, the author
/// under it, the notes, the empty grid with its clue numbers (black cells filled, numbers at the
/// top left of their cells, circled and shaded cells, as on the screen) and the copyright line
/// under it, then the clues
/// in two columns, "ORIZZONTALI" on the left and "VERTICALI" on the right, each going on over
/// further pages when long; on a page of its own, the solution grid under "SOLUZIONE - " and the
/// title (its first `nomeMassimo` characters and an ellipsis, when longer). A grid too wide for
/// cells of a comfortable size beside the clues gets a page of its own, landscape when that
/// gives it bigger cells; the clues then follow on portrait pages (see `impagina`). The copyright
/// line is under the solution grid too.
/// That is the classic layout. The run-in one (`Disposizione::continua`) sets each direction's
/// clues as one paragraph, "ORIZZONTALI: 1. Testo - 6. Testo - ...", the heading and the numbers
/// bold, in columns of at least `colonnaContinua` mm (three on A4): beside the grid where it
/// leaves whole columns free, under it, and over the following pages, every page filled before
/// the next begins; the clues start under a grid of its own page too when a portrait page leaves
/// room for three lines there. A clue's tags of the ipuz subset of HTML (`testo_ricco`) are drawn
/// as their styles in either layout. The paper, the margins, the empty grid's cell and the clues'
/// font and size are the options' (`ImpostazioniPagine`).
/// Every character is drawn: titles, notes and the copyright keep their lines and wrap; clues
/// wrap between words, a run too long for a line anywhere; a clue longer than a column goes on
/// in the same column of the next page. A clue's line runs left to right whatever its script,
/// its number first. A slot without a clue shows its number and a ruled line to write on; so
/// does a slot whose clue is a draft the setter has not accepted, unless `Opzioni::bozze` asks
/// for the drafts: then its number, "BOZZA" and the draft in italics on the line under them.
/// The time taken grows with the length of the texts, in any shape: they are laid out a few
/// lines at a time (`Paragrafo`).
/// The same pages go to a PDF file or to a printer. Needs a QGuiApplication; they may be drawn
/// on any thread (Qt's painter on a PDF writer or a printer, fonts included, works off the GUI
/// thread), each device by one thread at a time.
namespace pagine_cruciverba {

using Carta = ImpostazioniPagine::Carta;
using Disposizione = ImpostazioniPagine::Disposizione;

/// The pages' settings (the PDF's paper: a printer has its own) and the solution page.
struct Opzioni : ImpostazioniPagine {
    Opzioni(Carta c = Carta::A4, bool conSoluzione = true, bool conBozze = false)
        : soluzione(conSoluzione), bozze(conBozze) {
        carta = c;
    }
    Opzioni(const ImpostazioniPagine& p, bool conSoluzione)
        : ImpostazioniPagine(p), soluzione(conSoluzione) {}
    bool soluzione = true; ///< the solution page at the end
    bool bozze = false;    ///< the drafts shown, marked as such, where their clues go
};

/// The narrowest column of run-in clues at 9.5 points, in millimetres; wider as the clues'
/// size grows.
inline constexpr double colonnaContinua = 55;

/// The most characters of the title the solution's heading and the PDF's details repeat.
inline constexpr int nomeMassimo = 1000;

/// The margins of every page by default, in millimetres.
inline constexpr double margine = 15;

/// The area inside the default margins of a portrait sheet of `carta`, in millimetres.
QSizeF areaStampabile(Carta carta);
/// The area inside the margins of the portrait sheet `p` sets, in millimetres.
QSizeF areaStampabile(const ImpostazioniPagine& p);
/// The portrait page size `p` sets.
QPageSize foglio(const ImpostazioniPagine& p);

/// Where a grid goes, as `impagina` chooses.
struct Impaginazione {
    bool orizzontale = false;   ///< on a landscape page
    bool paginaPropria = false; ///< nothing follows the grid on its page: the clues start on the next
    bool testataAParte = false; ///< the title and the details take a page before the grid's
    double lato = 0;            ///< the cell, in millimetres
};

/// The place of a grid of `righe` x `colonne` on pages whose portrait area inside the margins
/// is `area` (mm), under a heading `testata` mm high (the title and the details with their
/// gaps, and the copyright under the grid). The empty grid (`soluzione` false) goes beside the
/// clues on a portrait page, in at most half its height, with cells of at most 9 mm; when that
/// gives cells under 7 mm it gets a page of its own, portrait or landscape, whichever gives the
/// bigger cell. The solution grid always has a page of its own, cells of at most 12 mm. When the
/// heading leaves cells under `disegno_griglia::latoMinimo`, it takes a page of its own and the
/// grid is placed on the next page as without it. A cell chosen (`lato` > 0) takes the place
/// of those 9 mm, and of the 7 mm when smaller.
Impaginazione impagina(int righe, int colonne, QSizeF area, double testata, bool soluzione = false,
                       double lato = 0);

/// Draws every page on `dispositivo` (a PDF writer, a printer), whose paper and margins are
/// already set (`opzioni.carta` is not used: the device has its paper). The pages turn
/// landscape where the layout wants it and back to portrait for the clues, through the device's
/// page layout; a device that cannot change it while printing keeps its orientation and the
/// grid is drawn as large as it fits. False, with nothing drawn, when the system has no usable
/// font (`caratteri::utilizzabili`), and when no painter can be started on it.
bool disegna(QPagedPaintDevice& dispositivo, const Cruciverba& c, const Opzioni& opzioni = {});

/// Writes a PDF on `opzioni`' paper and margins at `percorso`, its Title, Author (the
/// crossword's) and Subject set, through a temporary file in the same folder
/// that replaces the target only when complete: a failure leaves nothing half-written and any
/// earlier file whole. A path that is a symbolic link writes the link's target and keeps the
/// link; a file replaced keeps its permission bits. False, with an Italian `errore` naming the
/// file and the reason (a full disk, a folder without permission, a missing folder, no usable
/// font for the text, options out of their range...), when it cannot be drawn or written.
/// With `opzioni.grigio` the pages are made for a print shop by Ghostscript (`stampa_pronta`):
/// black as DeviceGray only, TrimBox and BleedBox as the MediaBox.
bool scriviPdf(const QString& percorso, const Cruciverba& c, const Opzioni& opzioni,
               QString* errore = nullptr);
/// The same on A4 with the solution.
bool scriviPdf(const QString& percorso, const Cruciverba& c, QString* errore = nullptr);

/// The slots of the crossword's grid whose clue is missing (empty, blanks only, or a draft not
/// accepted): the pages show them as a number and a ruled line.
int definizioniMancanti(const Cruciverba& c);
/// The slots of the crossword's grid whose clue is a draft not accepted (blanks only: none).
int bozzeNonRiviste(const Cruciverba& c);

} // namespace pagine_cruciverba
} // namespace selvra
