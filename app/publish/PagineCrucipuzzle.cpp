#include "publish/PagineCrucipuzzle.h"

#include "publish/Caratteri.h"
#include "publish/ImmagineSchema.h"
#include "publish/StampaPronta.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace selvra::pagine_crucipuzzle {

namespace {

// The parts' sizes, in millimetres.
constexpr double altoTitolo = 9;
constexpr double spazio = 6;
constexpr double latoMassimo = 10;
constexpr double altoGrigliaMassimo = 150;
constexpr double rigaElenco = 4.6;
constexpr double casellaChiave = 6.5;
constexpr double spazioChiave = 3.5; // where the key has a blank
constexpr double altoEtichetta = 6;
constexpr double areaA4 = 267; // the height inside margins of 15

struct Voce {
    std::string testo;
    bool titolo = false;
};

// Where everything goes, from the top of the drawing.
struct Disposizione {
    double lato = 0;
    double xGriglia = 0;
    double yGriglia = altoTitolo + spazio / 2;
    std::vector<Voce> voci;
    int colonne = 1;
    int perColonna = 0;
    double larghezzaColonna = larghezza;
    double yElenco = 0;
    // The key's boxes: each group's first box and its length, by line.
    struct Gruppo {
        double x = 0, y = 0;
        int lettere = 0;
    };
    std::vector<Gruppo> chiave;
    double yChiave = 0;
    double alto = 0;
};

Disposizione disponi(const Crucipuzzle& c, bool soluzione, bool perLunghezza) {
    Disposizione d;
    d.lato = std::min(
        {latoMassimo, larghezza / std::max(1, c.nColonne), altoGrigliaMassimo / std::max(1, c.nRighe)});
    d.xGriglia = (larghezza - d.lato * c.nColonne) / 2;
    double y = d.yGriglia + d.lato * c.nRighe + spazio;
    if (!soluzione) {
        std::size_t piuLunga = 4;
        for (const auto& g : c.elenco(perLunghezza)) {
            if (!g.titolo.empty()) d.voci.push_back({g.titolo, true});
            for (const std::string& w : g.parole) {
                d.voci.push_back({w, false});
                piuLunga = std::max(piuLunga, w.size());
            }
        }
        const double colonna = static_cast<double>(piuLunga) * 2.6 + 5;
        d.colonne = std::clamp(static_cast<int>(larghezza / colonna), 1, 6);
        d.larghezzaColonna = larghezza / d.colonne;
        // A heading never closes a column: a blank line sends it to the top of the next one.
        const std::vector<Voce> voci = std::move(d.voci);
        for (std::size_t per = (voci.size() + static_cast<std::size_t>(d.colonne) - 1) /
                               static_cast<std::size_t>(d.colonne);
             ; ++per) {
            d.voci.clear();
            for (const Voce& v : voci) {
                if (v.titolo && per > 1 && d.voci.size() % per == per - 1) d.voci.push_back({"", false});
                d.voci.push_back(v);
            }
            if (d.voci.size() <= per * static_cast<std::size_t>(d.colonne)) {
                d.perColonna = static_cast<int>(per);
                break;
            }
        }
        d.yElenco = y;
        y += d.perColonna * rigaElenco + spazio;
    }
    d.yChiave = y;
    double x = 0;
    double riga = y + altoEtichetta;
    for (const int n : Crucipuzzle::gruppiChiave(c.chiave)) {
        const double largo = n * casellaChiave;
        if (x > 0 && x + largo > larghezza) {
            x = 0;
            riga += casellaChiave + 2;
        }
        d.chiave.push_back({x, riga, n});
        x += largo + spazioChiave;
    }
    d.alto = riga + casellaChiave + 1;
    return d;
}

QFont carattere(double pixel, bool grassetto) {
    QFont f(caratteri::testo);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    f.setBold(grassetto);
    return f;
}

bool fallito(QString* errore, const QString& testo) {
    if (errore) *errore = testo;
    return false;
}

// Why nothing can be drawn, or empty.
QString impedimento(const Crucipuzzle& c) {
    if (!c.composto()) return QStringLiteral("il crucipuzzle non è ancora composto");
    if (!caratteri::utilizzabili()) return QString::fromUtf8(caratteri::nessuno);
    return {};
}

QString titoloDi(const Crucipuzzle& c) {
    const QString t = QString::fromStdString(c.titolo).simplified();
    return t.isEmpty() ? QStringLiteral("Crucipuzzle") : t;
}

} // namespace

QSizeF dimensione(const Crucipuzzle& c, bool soluzione, bool perLunghezza) {
    return {larghezza, disponi(c, soluzione, perLunghezza).alto};
}

void disegna(QPainter& p, QPointF origine, double dpi, const Crucipuzzle& c, bool soluzione,
             bool perLunghezza) {
    const Disposizione d = disponi(c, soluzione, perLunghezza);
    const double mm = dpi / 25.4;
    auto punto = [&](double x, double y) { return origine + QPointF(x * mm, y * mm); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 0));
    // The title.
    QString titolo = QString::fromStdString(c.titolo).simplified().toUpper();
    if (titolo.isEmpty()) titolo = QStringLiteral("CRUCIPUZZLE");
    if (soluzione) titolo = QStringLiteral("SOLUZIONE - ") + titolo;
    p.setFont(carattere(5.5 * mm, true));
    p.drawText(QRectF(punto(0, 0), QSizeF(larghezza * mm, altoTitolo * mm)), Qt::AlignLeft | Qt::AlignTop,
               QFontMetricsF(p.font(), p.device()).elidedText(titolo, Qt::ElideRight, larghezza * mm));
    // The grid: thin lines, a thicker frame, the letters in the middle of their cells.
    const double l = d.lato * mm;
    const QPointF g0 = punto(d.xGriglia, d.yGriglia);
    p.setFont(carattere(d.lato * 0.55 * mm, true));
    for (int r = 0; r < c.nRighe; ++r)
        for (int col = 0; col < c.nColonne; ++col) {
            const QRectF casella(g0 + QPointF(col * l, r * l), QSizeF(l, l));
            p.setPen(QPen(Qt::black, 0.15 * mm));
            p.drawRect(casella);
            p.drawText(casella, Qt::AlignCenter, QString(QLatin1Char(c.cella(r, col))));
        }
    p.setPen(QPen(Qt::black, 0.5 * mm));
    p.drawRect(QRectF(g0, QSizeF(c.nColonne * l, c.nRighe * l)));
    if (soluzione) {
        QPainterPathStroker contorno;
        contorno.setWidth(l * 0.78);
        contorno.setCapStyle(Qt::RoundCap);
        p.setPen(QPen(Qt::black, 0.3 * mm));
        p.setBrush(Qt::NoBrush);
        for (const auto& w : c.parole) {
            const PostoParola& q = w.posto;
            const QPointF a = g0 + QPointF((q.colonna + 0.5) * l, (q.riga + 0.5) * l);
            const QPointF b =
                g0 + QPointF((q.colonnaDi(q.lunghezza - 1) + 0.5) * l, (q.rigaDi(q.lunghezza - 1) + 0.5) * l);
            QPainterPath linea(a);
            linea.lineTo(b);
            p.drawPath(contorno.createStroke(linea).simplified());
        }
    }
    // The word list, column by column.
    p.setPen(QPen(Qt::black, 0));
    for (std::size_t i = 0; i < d.voci.size(); ++i) {
        const int colonna = static_cast<int>(i) / std::max(1, d.perColonna);
        const int riga = static_cast<int>(i) % std::max(1, d.perColonna);
        p.setFont(carattere((d.voci[i].titolo ? 3.1 : 3.4) * mm, d.voci[i].titolo));
        const QRectF posto(punto(colonna * d.larghezzaColonna, d.yElenco + riga * rigaElenco),
                           QSizeF(d.larghezzaColonna * mm, rigaElenco * mm));
        p.drawText(posto, Qt::AlignLeft | Qt::AlignVCenter,
                   d.voci[i].titolo ? QString::fromStdString(d.voci[i].testo).toUpper()
                                    : QString::fromStdString(d.voci[i].testo));
    }
    // The key: a box for each letter, filled in the solution.
    p.setFont(carattere(3.6 * mm, true));
    p.drawText(QRectF(punto(0, d.yChiave), QSizeF(larghezza * mm, altoEtichetta * mm)),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("LA CHIAVE"));
    const std::string lettere = Crucipuzzle::piega(c.chiave, nullptr, true);
    std::size_t k = 0;
    p.setFont(carattere(casellaChiave * 0.55 * mm, true));
    for (const auto& g : d.chiave)
        for (int i = 0; i < g.lettere; ++i, ++k) {
            const QRectF casella(punto(g.x + i * casellaChiave, g.y),
                                 QSizeF(casellaChiave * mm, casellaChiave * mm));
            p.setPen(QPen(Qt::black, 0.25 * mm));
            p.drawRect(casella);
            if (soluzione && k < lettere.size())
                p.drawText(casella, Qt::AlignCenter, QString(QLatin1Char(lettere[k])));
        }
    p.restore();
}

QImage immagine(const Crucipuzzle& c, bool soluzione, bool perLunghezza, int dpi) {
    if (!impedimento(c).isEmpty() || dpi < 72 || dpi > 1200) return {};
    const QSizeF misura = dimensione(c, soluzione, perLunghezza);
    const double punti = dpi / 25.4;
    QImage im(static_cast<int>(std::lround(misura.width() * punti)),
              static_cast<int>(std::lround(misura.height() * punti)), QImage::Format_Grayscale8);
    if (im.isNull()) return im;
    const int perMetro = static_cast<int>(std::lround(dpi / 0.0254));
    im.setDotsPerMeterX(perMetro);
    im.setDotsPerMeterY(perMetro);
    im.fill(Qt::white);
    QPainter p(&im);
    disegna(p, QPointF(0, 0), dpi, c, soluzione, perLunghezza);
    return im;
}

bool scriviPdf(const QString& percorso, const Crucipuzzle& c, bool perLunghezza, QString* errore) {
    if (const QString perche = impedimento(c); !perche.isEmpty())
        return fallito(
            errore,
            QStringLiteral("Impossibile disegnare le pagine del file PDF %1: %2.").arg(percorso, perche));
    QByteArray dati;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(600);
        pdf.setTitle(titoloDi(c));
        pdf.setCreator(QStringLiteral("Selvra"));
        QPainter p;
        if (!p.begin(&pdf))
            return fallito(errore,
                           QStringLiteral("Impossibile disegnare le pagine del file PDF %1.").arg(percorso));
        for (const bool soluzione : {false, true}) {
            if (soluzione) pdf.newPage();
            // A drawing taller than the page is drawn smaller, whole.
            const double alto = dimensione(c, soluzione, perLunghezza).height();
            const double scala = alto > areaA4 ? areaA4 / alto : 1;
            p.save();
            p.scale(scala, scala);
            disegna(p, QPointF(0, 0), 600, c, soluzione, perLunghezza);
            p.restore();
        }
        p.end();
    }
    dati = stampa_pronta::conDettagli(
        dati, titoloDi(c), QString(),
        QStringLiteral("Crucipuzzle, schema di %1 x %2").arg(c.nRighe).arg(c.nColonne));
    if (const QString perche = immagine_schema::scriviDati(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file PDF %1: %2.").arg(percorso, perche));
    return true;
}

bool scriviSvg(const QString& percorso, const Crucipuzzle& c, bool soluzione, bool perLunghezza,
               QString* errore) {
    if (const QString perche = impedimento(c); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile disegnare l'immagine SVG %1: %2.").arg(percorso, perche));
    const QByteArray dati = immagine_schema::documentoSvg(
        dimensione(c, soluzione, perLunghezza),
        soluzione ? QStringLiteral("Soluzione - ") + titoloDi(c) : titoloDi(c),
        [&](QPainter& p) { disegna(p, QPointF(0, 0), immagine_schema::dpiSvg, c, soluzione, perLunghezza); });
    if (dati.isEmpty())
        return fallito(errore, QStringLiteral("Impossibile disegnare l'immagine SVG %1.").arg(percorso));
    if (const QString perche = immagine_schema::scriviDati(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file SVG %1: %2.").arg(percorso, perche));
    return true;
}

bool scriviPng(const QString& percorso, const Crucipuzzle& c, bool soluzione, bool perLunghezza, int dpi,
               QString* errore) {
    if (const QString perche = impedimento(c); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile disegnare l'immagine PNG %1: %2.").arg(percorso, perche));
    if (dpi < 72 || dpi > 1200)
        return fallito(errore,
                       QStringLiteral("Impossibile disegnare l'immagine PNG %1: la risoluzione deve essere "
                                      "da 72 a 1200 punti per pollice, non %2.")
                           .arg(percorso)
                           .arg(dpi));
    return immagine_schema::scriviImmaginePng(percorso, immagine(c, soluzione, perLunghezza, dpi), errore);
}

} // namespace selvra::pagine_crucipuzzle
