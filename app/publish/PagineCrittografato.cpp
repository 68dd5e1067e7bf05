#include "publish/PagineCrittografato.h"

#include "publish/Caratteri.h"
#include "publish/DisegnoGriglia.h"
#include "publish/ImmagineSchema.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace selvra::pagine_crittografato {

namespace {

// The frame's outer half around what is drawn, in millimetres.
constexpr double margine = 0.25;

bool haCelle(const Crittografato& k) {
    return k.righe > 0 && k.colonne > 0 && k.quanti() > 0;
}

int righeChiave(const Crittografato& k) {
    return (k.quanti() + perRiga(k) - 1) / perRiga(k);
}

QFont carattere(const QString& famiglia, double pixel, bool grassetto) {
    QFont f(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(std::ceil(pixel - 1e-6))));
    f.setBold(grassetto);
    return f;
}

// One cell: its frame, its number at the top left, its letter under the number's line.
struct Casella {
    QRectF dove;
    int numero;
    QChar lettera; // null for none
};

void disegnaCaselle(QPainter& p, const std::vector<Casella>& caselle, double lato, double dpi) {
    const double mm = dpi / 25.4;
    const QFont numero = carattere(caratteri::testo, disegno_griglia::corpoNumeri(lato, dpi), false);
    const QFontMetricsF misuraNumero(numero, p.device());
    const double sotto = lato * 0.02 + misuraNumero.ascent();
    const double alto = lato - sotto;
    QFont lettera = carattere(caratteri::lettere, lato * 0.62, true);
    if (const double maiuscola = QFontMetricsF(lettera, p.device()).capHeight(); maiuscola > alto * 0.7)
        lettera = carattere(caratteri::lettere, lato * 0.62 * alto * 0.7 / maiuscola, true);
    const QFontMetricsF misuraLettera(lettera, p.device());
    p.save();
    p.setPen(QPen(Qt::black, std::max(0.2 * mm, 1.0)));
    p.setBrush(Qt::NoBrush);
    for (const Casella& c : caselle)
        p.drawRect(c.dove);
    p.setFont(numero);
    for (const Casella& c : caselle)
        p.drawText(c.dove.topLeft() + QPointF(lato * 0.06, lato * 0.02 + misuraNumero.ascent()),
                   QString::number(c.numero));
    p.setFont(lettera);
    for (const Casella& c : caselle)
        if (!c.lettera.isNull()) {
            const QString t(c.lettera);
            p.drawText(QPointF(c.dove.center().x() - misuraLettera.horizontalAdvance(t) / 2,
                               c.dove.top() + sotto + (alto + misuraLettera.capHeight()) / 2),
                       t);
        }
    p.restore();
}

bool fallito(QString* errore, const QString& testo) {
    if (errore) *errore = testo;
    return false;
}

} // namespace

int perRiga(const Crittografato& k) {
    if (k.quanti() == 0) return 1;
    const int massimo = std::max(k.colonne, 13);
    const int righe = (k.quanti() + massimo - 1) / massimo;
    return (k.quanti() + righe - 1) / righe;
}

QSizeF dimensione(const Crittografato& k, double latoMm) {
    if (!haCelle(k)) return {};
    const double larghezza = std::max(k.colonne, perRiga(k)) * latoMm;
    const double altezza = (k.righe + stacco + righeChiave(k)) * latoMm;
    return {larghezza + 2 * margine, altezza + 2 * margine};
}

void disegna(QPainter& p, const Crittografato& k, QPointF origine, double latoPixel, double dpi,
             bool soluzione) {
    if (!haCelle(k)) return;
    const double mm = dpi / 25.4;
    const double l = latoPixel;
    std::vector<QRectF> nere;
    std::vector<Casella> caselle;
    for (int r = 0; r < k.righe; ++r)
        for (int c = 0; c < k.colonne; ++c) {
            const QRectF cella(origine.x() + c * l, origine.y() + r * l, l, l);
            const int n = k.numero(r, c);
            if (n == 0) {
                nere.push_back(cella);
                continue;
            }
            caselle.push_back({cella, n, soluzione || k.data(n) ? QChar(k.carattere(n)) : QChar()});
        }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRects(nere.data(), static_cast<int>(nere.size()));
    disegnaCaselle(p, caselle, l, dpi);
    p.setPen(QPen(Qt::black, std::max(0.5 * mm, 1.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(origine, QSizeF(l * k.colonne, l * k.righe)));
    // The key strip: the numbers in order, the given letters written in.
    std::vector<Casella> chiave;
    const double sotto = origine.y() + (k.righe + stacco) * l;
    for (int n = 1; n <= k.quanti(); ++n) {
        const int i = n - 1;
        const QRectF box(origine.x() + (i % perRiga(k)) * l, sotto + (i / perRiga(k)) * l, l, l);
        chiave.push_back({box, n, soluzione || k.data(n) ? QChar(k.carattere(n)) : QChar()});
    }
    disegnaCaselle(p, chiave, l, dpi);
    p.restore();
}

QByteArray svg(const Crittografato& k, bool soluzione, const QString& titolo) {
    if (!haCelle(k) || !caratteri::utilizzabili()) return {};
    using immagine_schema::dpiSvg;
    return immagine_schema::documentoSvg(dimensione(k),
                                         !titolo.isEmpty() ? titolo
                                         : soluzione       ? QStringLiteral("Soluzione")
                                                           : QStringLiteral("Cruciverba crittografato"),
                                         [&](QPainter& p) {
                                             const double unMm = dpiSvg / 25.4;
                                             disegna(p, k, QPointF(margine * unMm, margine * unMm),
                                                     lato * unMm, dpiSvg, soluzione);
                                         });
}

QImage immagine(const Crittografato& k, bool soluzione, int dpi) {
    if (!haCelle(k) || dpi < 72 || dpi > 1200 || !caratteri::utilizzabili()) return {};
    const double unMm = dpi / 25.4;
    const QSizeF mm = dimensione(k);
    QImage img(static_cast<int>(std::lround(mm.width() * unMm)),
               static_cast<int>(std::lround(mm.height() * unMm)), QImage::Format_Grayscale8);
    if (img.isNull()) return {};
    img.fill(Qt::white);
    const int punti = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(punti);
    img.setDotsPerMeterY(punti);
    QPainter p(&img);
    disegna(p, k, QPointF(margine * unMm, margine * unMm), lato * unMm, dpi, soluzione);
    p.end();
    return img;
}

bool scriviSvg(const QString& percorso, const Crittografato& k, bool soluzione, QString* errore,
               const QString& titolo) {
    const QByteArray dati = svg(k, soluzione, titolo);
    if (dati.isEmpty())
        return fallito(errore, QStringLiteral("Impossibile disegnare il file SVG %1: %2.")
                                   .arg(percorso, QString::fromUtf8(caratteri::nessuno)));
    if (const QString perche = immagine_schema::scriviDati(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file SVG %1: %2.").arg(percorso, perche));
    return true;
}

bool scriviPng(const QString& percorso, const Crittografato& k, bool soluzione, int dpi, QString* errore) {
    return immagine_schema::scriviImmaginePng(percorso, immagine(k, soluzione, dpi), errore);
}

bool scriviPdf(const QString& percorso, const Crittografato& k, const QString& titolo, bool soluzione,
               QString* errore) {
    if (!haCelle(k) || !caratteri::utilizzabili())
        return fallito(errore, QStringLiteral("Impossibile disegnare le pagine del file PDF %1: %2.")
                                   .arg(percorso, QString::fromUtf8(caratteri::nessuno)));
    const QString intestazione =
        titolo.simplified().isEmpty() ? QStringLiteral("Cruciverba crittografato") : titolo.simplified();
    QByteArray dati;
    bool disegnato = false;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        constexpr int dpi = 600;
        pdf.setResolution(dpi);
        pdf.setTitle(intestazione);
        pdf.setCreator(QStringLiteral("Selvra"));
        QPainter p;
        if (p.begin(&pdf)) {
            const double mm = dpi / 25.4;
            const QRectF area(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
            const auto pagina = [&](const QString& testa, const QString& sotto, bool lettere) {
                const QFont grande = carattere(caratteri::testo, 16 * dpi / 72.0, true);
                const QFont piccolo = carattere(caratteri::testo, 9.5 * dpi / 72.0, false);
                p.setFont(grande);
                const double altoTitolo = QFontMetricsF(grande, p.device()).height();
                p.drawText(QRectF(area.left(), area.top(), area.width(), altoTitolo), Qt::AlignLeft, testa);
                p.setFont(piccolo);
                const QRectF riga(area.left(), area.top() + altoTitolo + 2 * mm, area.width(), 20 * mm);
                const QRectF usata = p.boundingRect(riga, Qt::TextWordWrap | Qt::AlignLeft, sotto);
                p.drawText(riga, Qt::TextWordWrap | Qt::AlignLeft, sotto);
                const double inizio = usata.bottom() + 6 * mm;
                const QSizeF misura = dimensione(k, 1); // in cells
                const double l = std::min(
                    {10 * mm, (area.width()) / misura.width(), (area.bottom() - inizio) / misura.height()});
                const double x = area.left() + (area.width() - (misura.width() - 2 * margine) * l) / 2;
                disegna(p, k, QPointF(x, inizio), l, dpi, lettere);
            };
            pagina(intestazione,
                   QStringLiteral(
                       "A numero uguale corrisponde lettera uguale, a numeri diversi lettere diverse.") +
                       (k.date.empty() ? QString()
                        : k.date.size() == 1
                            ? QStringLiteral(" Una lettera è data; le altre vanno trovate.")
                            : QStringLiteral(" Alcune lettere sono date; le altre vanno trovate.")),
                   false);
            if (soluzione && pdf.newPage()) {
                pagina(QStringLiteral("Soluzione"), intestazione, true);
            }
            disegnato = p.end();
        }
    }
    if (!disegnato)
        return fallito(errore,
                       QStringLiteral("Impossibile disegnare le pagine del file PDF %1.").arg(percorso));
    if (const QString perche = immagine_schema::scriviDati(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file PDF %1: %2.").arg(percorso, perche));
    return true;
}

} // namespace selvra::pagine_crittografato
