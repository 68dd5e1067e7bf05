#pragma once

// The pages being drawn, shared by the two layouts of the clues. Qt Gui only; internal to
// the pages' drawing.
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include "publish/Definizioni.h"
#include "publish/Paragrafo.h"

#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace selvra::pagine_cruciverba {

inline QFont carattere(const QString& famiglia, double pixel, bool grassetto = false, bool corsivo = false) {
    QFont f(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

// The pages being drawn: the painter, millimetres to device pixels, and the area inside the
// margins of the current page, which turns landscape or portrait as the layout wants.
class Fogli {
  public:
    explicit Fogli(QPagedPaintDevice& dispositivo)
        : d(dispositivo), dpi(static_cast<double>(dispositivo.logicalDpiX())) {}

    QPainter p;
    QPagedPaintDevice& d;
    const double dpi;
    double larghezza = 0, altezza = 0;

    double mm(double v) const { return v * dpi / 25.4; }
    double punti(double pt) const { return pt * dpi / 72.0; }
    bool orizzontale() const { return larghezza > altezza; }

    // The first page, landscape or portrait; false when no painter starts on the device.
    bool inizia(bool orizzontale) {
        orienta(orizzontale);
        if (!p.begin(&d)) return false;
        p.setRenderHint(QPainter::Antialiasing);
        misura();
        return true;
    }
    // The next page, as this one or turned. A device that cannot turn a page while printing
    // keeps its orientation.
    void nuovaPagina() {
        d.newPage();
        misura();
    }
    void nuovaPagina(bool orizzontale) {
        orienta(orizzontale);
        nuovaPagina();
    }

  private:
    // The page layout is changed just before the page it applies to starts.
    void orienta(bool orizzontale) {
        const auto verso = orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
        QPageLayout l = d.pageLayout();
        if (l.orientation() == verso) return;
        l.setOrientation(verso);
        d.setPageLayout(l);
    }
    void misura() {
        larghezza = static_cast<double>(d.width());
        altezza = static_cast<double>(d.height());
    }
};

/// Appends a clue's text to `testo`, its blanks simplified, its tags of the ipuz subset as the
/// styles of `formati` (`testo_ricco`); the blanks at its ends are dropped. Returns whether it
/// had any character but blanks.
bool aggiungiDefinizione(QString& testo, QList<QTextLayout::FormatRange>& formati,
                         std::string_view definizione);

/// The columns of run-in clues across a page's width.
struct Colonne {
    int quante = 1;
    double larghezza = 0; ///< each, in device pixels
    double spazio = 0;    ///< between two
    double x(int i) const { return i * (larghezza + spazio); }
};
/// As many columns of `colonnaContinua` mm (wider with `corpo` over 9.5 points) as the page's
/// width holds, at least one.
Colonne colonneContinue(const Fogli& f, double corpo);

/// The clues of one direction run in after `intestazione` ("ORIZZONTALI"), bold with the numbers,
/// as one paragraph of `colonne`' width; a missing clue is a number and a rule of underscores.
std::unique_ptr<Paragrafo> paragrafoContinuo(const Fogli& f, const QString& intestazione,
                                             const std::vector<Definizioni::Voce>& voci, const QFont& font,
                                             double larghezza);

/// Draws the paragraphs one after the other, down the columns of this page from `cime` (the top
/// of each, device pixels), then over new portrait pages, `tra` apart. At the top of a column at
/// least one line is drawn, so that every page moves on.
void scorri(Fogli& f, std::vector<std::unique_ptr<Paragrafo>>& testi, const Colonne& colonne,
            std::vector<double> cime, double tra);

} // namespace selvra::pagine_cruciverba
