#include "publish/PagineCruciverba.h"

#include "grid/Numerazione.h"
#include "sistema/FileUscita.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// A paragraph laid out in lines `larghezza` wide, broken between words or, in a run too
// long for a line, anywhere. `direzione` forces the paragraph's direction: a clue runs left to
// right whatever its script, so that its number stays at the start of its first line.
std::unique_ptr<QTextLayout> paragrafo(const QString& testo, const QFont& font,
                                       const QPaintDevice* dispositivo, double larghezza,
                                       Qt::Alignment allineamento, Qt::LayoutDirection direzione) {
    auto l = std::make_unique<QTextLayout>(testo, font, dispositivo);
    QTextOption opzioni(allineamento);
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opzioni.setTextDirection(direzione);
    l->setTextOption(opzioni);
    l->beginLayout();
    double y = 0;
    for (QTextLine riga = l->createLine(); riga.isValid(); riga = l->createLine()) {
        riga.setLineWidth(larghezza);
        riga.setPosition(QPointF(0, y));
        y += riga.height();
    }
    l->endLayout();
    return l;
}

double altezza(const QTextLayout& l) {
    if (l.lineCount() == 0) return 0;
    const QTextLine ultima = l.lineAt(l.lineCount() - 1);
    return ultima.y() + ultima.height();
}

// A title's lines as written, each with its blanks simplified; empty lines dropped.
QString righeTitolo(const QString& testo) {
    QStringList righe;
    for (const QString& riga : testo.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
        if (const QString r = riga.simplified(); !r.isEmpty()) righe.append(r);
    return righe.join(QChar::LineSeparator);
}

// Draws the lines of a paragraph the page's width from `y` down; a line that does not fit
// goes to the top of a new page. Returns where the next thing starts.
double disegnaBlocco(const Foglio& f, QPagedPaintDevice& dispositivo, const QTextLayout& l, double y) {
    for (int i = 0; i < l.lineCount(); ++i) {
        const QTextLine riga = l.lineAt(i);
        if (y > 0 && y + riga.height() > f.altezza) {
            dispositivo.newPage();
            y = 0;
        }
        riga.draw(&f.p, QPointF(0, y - riga.y()));
        y += riga.height();
    }
    return y;
}

// Where a column of clues goes on: the clue, and its first line not yet drawn.
struct Punto {
    std::size_t voce = 0;
    int riga = 0;
};

// The clue texts of one direction, "N. text", laid out for a column.
std::vector<std::unique_ptr<QTextLayout>>
paragrafiDefinizioni(const Foglio& f, const std::vector<Definizioni::Voce>& voci, double larghezza) {
    const QFont testo = carattere(famigliaTesto, f.punti(9.5));
    std::vector<std::unique_ptr<QTextLayout>> v;
    v.reserve(voci.size());
    for (const auto& voce : voci)
        v.push_back(paragrafo(QStringLiteral("%1. ").arg(voce.numero) +
                                  QString::fromStdString(voce.testo).simplified(),
                              testo, f.p.device(), larghezza, Qt::AlignLeft, Qt::LeftToRight));
    return v;
}

QFont fontIntestazione(const Foglio& f) {
    return carattere(famigliaTesto, f.punti(11), true);
}

// The height a column's heading takes, with the gap under it.
double altoIntestazione(const Foglio& f) {
    return QFontMetricsF(fontIntestazione(f), f.p.device()).height() + f.mm(1.5);
}

// A column of clues under its heading, from `da` on, from `y` down to the page's foot.
// A clue that would fit a whole column but not the room left waits for the next page; a
// longer one goes on there line by line. At the top of a page at least one line is drawn.
// Returns where the column goes on.
Punto disegnaColonna(const Foglio& f, const std::vector<std::unique_ptr<QTextLayout>>& voci, Punto da,
                     QString intestazione, double x, double y, double larghezza) {
    QPainter& p = f.p;
    const bool cima = y <= 0;
    if (da.voce > 0 || da.riga > 0) intestazione += QStringLiteral(" (segue)");
    p.setPen(Qt::black);
    p.setFont(fontIntestazione(f));
    const double alto = QFontMetricsF(fontIntestazione(f), p.device()).height();
    p.drawText(QRectF(x, y, larghezza, alto), Qt::AlignLeft | Qt::AlignVCenter, intestazione);
    y += altoIntestazione(f);
    const double colonnaIntera = f.altezza - altoIntestazione(f);
    bool primaRiga = cima; // drawn even when it does not fit, so that every page moves on
    Punto q = da;
    for (; q.voce < voci.size(); ++q.voce, q.riga = 0) {
        const QTextLayout& l = *voci[q.voce];
        if (q.riga == 0 && !primaRiga && y + altezza(l) > f.altezza && altezza(l) <= colonnaIntera) return q;
        for (; q.riga < l.lineCount(); ++q.riga) {
            const QTextLine riga = l.lineAt(q.riga);
            if (!primaRiga && y + riga.height() > f.altezza) return q;
            riga.draw(&p, QPointF(x, y - riga.y()));
            y += riga.height();
            primaRiga = false;
        }
        y += f.mm(0.8);
    }
    return q;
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

    // The title and the author, wrapped, then the empty grid: at most half the page, at most
    // 9 mm a cell.
    const QString nome = c.titolo.empty() ? QStringLiteral("Cruciverba") : QString::fromStdString(c.titolo);
    const auto titolo = paragrafo(righeTitolo(nome), carattere(famigliaTesto, f.punti(16), true), p.device(),
                                  f.larghezza, Qt::AlignHCenter, Qt::LayoutDirectionAuto);
    double y = disegnaBlocco(f, dispositivo, *titolo, 0);
    if (!c.autore.empty()) {
        const auto autore =
            paragrafo(righeTitolo(QString::fromStdString(c.autore)), carattere(famigliaTesto, f.punti(10)),
                      p.device(), f.larghezza, Qt::AlignHCenter, Qt::LayoutDirectionAuto);
        y = disegnaBlocco(f, dispositivo, *autore, y);
    }
    y += f.mm(5);
    const double lato = std::min({f.larghezza / colonne, f.altezza * 0.5 / righe, f.mm(9)});
    if (y + lato * righe > f.altezza) {
        dispositivo.newPage();
        y = 0;
    }
    disegnaGriglia(f, g, QPointF((f.larghezza - lato * colonne) / 2, y), lato, false);
    y += lato * righe + f.mm(7);

    // The clues in two columns, each going on over further pages; they start on the next page
    // when this one has no room for a heading and two lines.
    std::vector<Definizioni::Voce> orizzontali, verticali;
    for (auto& v : c.definizioni.voci(g))
        (v.chiave.verticale ? verticali : orizzontali).push_back(std::move(v));
    const double spazio = f.mm(7);
    const double colonna = (f.larghezza - spazio) / 2;
    const auto testiO = paragrafiDefinizioni(f, orizzontali, colonna);
    const auto testiV = paragrafiDefinizioni(f, verticali, colonna);
    const double riga = QFontMetricsF(carattere(famigliaTesto, f.punti(9.5)), p.device()).height();
    if (y + altoIntestazione(f) + 2 * riga > f.altezza) {
        dispositivo.newPage();
        y = 0;
    }
    Punto o, v;
    for (bool prima = true; prima || o.voce < testiO.size() || v.voce < testiV.size(); prima = false) {
        if (!prima) {
            dispositivo.newPage();
            y = 0;
        }
        if (prima || o.voce < testiO.size())
            o = disegnaColonna(f, testiO, o, QStringLiteral("ORIZZONTALI"), 0, y, colonna);
        if (prima || v.voce < testiV.size())
            v = disegnaColonna(f, testiV, v, QStringLiteral("VERTICALI"), colonna + spazio, y, colonna);
    }

    // The solution on a page of its own, under its heading; on one more page when a long title
    // leaves less than half of it.
    dispositivo.newPage();
    const auto intestazione = paragrafo(QStringLiteral("SOLUZIONE - ") + righeTitolo(nome),
                                        carattere(famigliaTesto, f.punti(13), true), p.device(), f.larghezza,
                                        Qt::AlignHCenter, Qt::LayoutDirectionAuto);
    y = disegnaBlocco(f, dispositivo, *intestazione, 0) + f.mm(5);
    if (y > f.altezza * 0.5) {
        dispositivo.newPage();
        y = 0;
    }
    const double latoSoluzione = std::min({f.larghezza / colonne, (f.altezza - y) / righe, f.mm(12)});
    disegnaGriglia(f, g, QPointF((f.larghezza - latoSoluzione * colonne) / 2, y), latoSoluzione, true);
    return p.end();
}

bool scriviPdf(const QString& percorso, const Cruciverba& c, QString* errore) {
    QByteArray dati;
    bool disegnato = false;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(600);
        pdf.setTitle(c.titolo.empty() ? QStringLiteral("Cruciverba") : QString::fromStdString(c.titolo));
        pdf.setCreator(QStringLiteral("Selvra"));
        disegnato = disegna(pdf, c);
    }
    std::string perche;
    if (disegnato) {
        const FileUscita uscita = fileUscita(QFile::encodeName(percorso).toStdString());
        perche = rifiutoUscita(uscita);
        if (perche.empty())
            perche =
                scriviFile(uscita, std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        if (perche.empty()) return true;
    }
    if (errore)
        *errore = disegnato
                      ? QStringLiteral("Impossibile scrivere il file PDF %1: %2.")
                            .arg(percorso, QString::fromStdString(perche))
                      : QStringLiteral("Impossibile disegnare le pagine del file PDF %1.").arg(percorso);
    return false;
}

} // namespace selvra::pagine_cruciverba
