#include "publish/PagineCruciverba.h"

#include "grid/Numerazione.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace selvra::pagine_cruciverba {

namespace {

const QString famigliaTesto = QStringLiteral("Liberation Sans");
const QString famigliaLettere = QStringLiteral("Courier New"); // as the grid on the screen

QFont carattere(const QString& famiglia, double pixel, bool grassetto = false) {
    QFont f(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
    f.setBold(grassetto);
    return f;
}

// One page's drawing state: millimetres to device pixels, and the area inside the margins.
struct Foglio {
    QPainter& p;
    double dpi;
    double larghezza, altezza;
    double mm(double v) const { return v * dpi / 25.4; }
    double punti(double pt) const { return pt * dpi / 72.0; }
};

// The grid with its top-left corner at `origine` and cells `lato` pixels wide: black cells
// filled, the clue numbers at the top left of their cells, and the letters when `soluzione`.
void disegnaGriglia(const Foglio& f, const Schema& g, QPointF origine, double lato, bool soluzione) {
    QPainter& p = f.p;
    const std::vector<int> numeri = numeriDefinizioni(g);
    p.setPen(QPen(Qt::black, f.mm(0.2)));
    const QFont numero = carattere(famigliaTesto, lato * 0.27);
    const QFont lettera = carattere(famigliaLettere, lato * 0.62, true);
    for (int r = 0; r < g.nRighe; ++r) {
        for (int c = 0; c < g.nColonne; ++c) {
            const QRectF cella(origine.x() + c * lato, origine.y() + r * lato, lato, lato);
            const char b = g.cella(r, c);
            if (Schema::eNera(b)) {
                p.fillRect(cella, Qt::black);
                continue;
            }
            p.drawRect(cella);
            if (const int n = numeri[static_cast<std::size_t>(r * g.nColonne + c)]; n > 0) {
                p.setFont(numero);
                p.drawText(cella.adjusted(lato * 0.06, lato * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QString::number(n));
            }
            if (soluzione && b != Schema::vuota && b != ' ' && static_cast<unsigned char>(b) >= 32) {
                p.setFont(lettera);
                p.drawText(cella.adjusted(0, lato * 0.12, 0, 0), Qt::AlignCenter,
                           QString(QChar::fromLatin1(b)));
            }
        }
    }
    p.setPen(QPen(Qt::black, f.mm(0.5)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(origine, QSizeF(lato * g.nColonne, lato * g.nRighe)));
}

// A column of clues under its heading, from clue `da` on, from `y` down to the page's foot.
// Returns the first clue that did not fit.
std::size_t disegnaColonna(const Foglio& f, const std::vector<Definizioni::Voce>& voci, std::size_t da,
                           QString intestazione, double x, double y, double larghezza) {
    QPainter& p = f.p;
    const QFont titolo = carattere(famigliaTesto, f.punti(11), true);
    const QFont testo = carattere(famigliaTesto, f.punti(9.5));
    if (da > 0) intestazione += QStringLiteral(" (segue)");
    p.setPen(Qt::black);
    p.setFont(titolo);
    const double alto = QFontMetricsF(titolo, p.device()).height();
    p.drawText(QRectF(x, y, larghezza, alto), Qt::AlignLeft | Qt::AlignVCenter, intestazione);
    y += alto + f.mm(1.5);
    p.setFont(testo);
    const QFontMetricsF misure(testo, p.device());
    std::size_t i = da;
    for (; i < voci.size(); ++i) {
        const QString riga = QStringLiteral("%1. ").arg(voci[i].numero) +
                             QString::fromUtf8(voci[i].testo.c_str()).simplified();
        const QRectF spazio(x, y, larghezza, f.altezza - y);
        const QRectF serve = misure.boundingRect(spazio, Qt::TextWordWrap, riga);
        if (y + serve.height() > f.altezza && i > da) break;
        p.drawText(spazio, Qt::TextWordWrap, riga);
        y += serve.height() + f.mm(0.8);
    }
    return i;
}

} // namespace

bool disegna(QPagedPaintDevice& dispositivo, const Cruciverba& c) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Foglio f{p, static_cast<double>(dispositivo.logicalDpiX()),
                   static_cast<double>(dispositivo.width()), static_cast<double>(dispositivo.height())};
    const Schema& g = c.griglia;
    const int righe = std::max(g.nRighe, 1), colonne = std::max(g.nColonne, 1);

    // The title, then the empty grid: at most half the page, at most 9 mm a cell.
    const QFont titolo = carattere(famigliaTesto, f.punti(16), true);
    p.setFont(titolo);
    const double altoTitolo = QFontMetricsF(titolo, p.device()).height();
    const QString nome =
        c.titolo.empty() ? QStringLiteral("Cruciverba") : QString::fromUtf8(c.titolo.c_str());
    p.drawText(QRectF(0, 0, f.larghezza, altoTitolo), Qt::AlignHCenter | Qt::AlignVCenter, nome);
    double y = altoTitolo;
    if (!c.autore.empty()) {
        const QFont autore = carattere(famigliaTesto, f.punti(10));
        p.setFont(autore);
        const double alto = QFontMetricsF(autore, p.device()).height();
        p.drawText(QRectF(0, y, f.larghezza, alto), Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::fromUtf8(c.autore.c_str()));
        y += alto;
    }
    y += f.mm(5);
    const double lato = std::min({f.larghezza / colonne, f.altezza * 0.5 / righe, f.mm(9)});
    disegnaGriglia(f, g, QPointF((f.larghezza - lato * colonne) / 2, y), lato, false);
    y += lato * righe + f.mm(7);

    // The clues in two columns, each going on over further pages.
    std::vector<Definizioni::Voce> orizzontali, verticali;
    for (auto& v : c.definizioni.voci(g))
        (v.chiave.verticale ? verticali : orizzontali).push_back(std::move(v));
    const double spazio = f.mm(7);
    const double colonna = (f.larghezza - spazio) / 2;
    std::size_t o = 0, v = 0;
    for (bool prima = true; prima || o < orizzontali.size() || v < verticali.size(); prima = false) {
        if (!prima) {
            dispositivo.newPage();
            y = 0;
        }
        if (prima || o < orizzontali.size())
            o = disegnaColonna(f, orizzontali, o, QStringLiteral("ORIZZONTALI"), 0, y, colonna);
        if (prima || v < verticali.size())
            v = disegnaColonna(f, verticali, v, QStringLiteral("VERTICALI"), colonna + spazio, y, colonna);
    }

    // The solution on a page of its own.
    dispositivo.newPage();
    const QFont soluzione = carattere(famigliaTesto, f.punti(13), true);
    p.setFont(soluzione);
    const double altoSoluzione = QFontMetricsF(soluzione, p.device()).height();
    p.drawText(QRectF(0, 0, f.larghezza, altoSoluzione), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("SOLUZIONE - ") + nome);
    y = altoSoluzione + f.mm(5);
    const double latoSoluzione = std::min({f.larghezza / colonne, (f.altezza - y) / righe, f.mm(12)});
    disegnaGriglia(f, g, QPointF((f.larghezza - latoSoluzione * colonne) / 2, y), latoSoluzione, true);
    return p.end();
}

bool scriviPdf(const QString& percorso, const Cruciverba& c, QString* errore) {
    QSaveFile file(percorso);
    bool fatto = file.open(QIODevice::WriteOnly);
    if (fatto) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(600);
        pdf.setTitle(c.titolo.empty() ? QStringLiteral("Cruciverba") : QString::fromUtf8(c.titolo.c_str()));
        pdf.setCreator(QStringLiteral("Selvra"));
        fatto = disegna(pdf, c);
    }
    fatto = fatto && file.error() == QFileDevice::NoError && file.commit();
    if (!fatto) {
        file.cancelWriting();
        if (errore) *errore = QStringLiteral("Impossibile scrivere il file PDF ") + percorso;
    }
    return fatto;
}

} // namespace selvra::pagine_cruciverba
