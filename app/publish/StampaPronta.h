#pragma once

#include <QByteArray>
#include <QString>

namespace selvra {

/// The finishing of a PDF the pages or the grid were drawn in: its details, and what a print
/// shop or a layout program wants that Qt's PDF writer does not give (black as pure K ink, the
/// page boxes, an EPS file). Those go through Ghostscript (`gs`, from Debian's ghostscript),
/// run with an argument list, on files of a temporary folder of its own. Qt Core only.
namespace stampa_pronta {

/// Why it cannot work without Ghostscript, in Italian.
inline constexpr const char* senzaGhostscript =
    "Ghostscript (il programma gs) non è installato: serve per le pagine in solo nero e per l'EPS "
    "(pacchetto ghostscript)";

/// The PDF with its document information set anew: Title, Author, Subject (when not empty) and
/// Creator "Selvra", added as an update at its end, so that nothing before changes. The PDF as
/// it was when its trailer is not the plain one Qt and Ghostscript write.
QByteArray conDettagli(const QByteArray& pdf, const QString& titolo, const QString& autore,
                       const QString& soggetto);

/// The PDF's pages with every colour as DeviceGray (black is K only) and each page's TrimBox
/// and BleedBox the same as its MediaBox. False, with an Italian `perche`, when Ghostscript is
/// missing or fails.
bool inGrigio(const QByteArray& pdf, QByteArray& uscita, QString& perche);

/// The PDF's first page as an Encapsulated PostScript file, its bounding box the page's.
bool eps(const QByteArray& pdf, QByteArray& uscita, QString& perche);

} // namespace stampa_pronta
} // namespace selvra
