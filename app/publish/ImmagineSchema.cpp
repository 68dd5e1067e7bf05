#include "publish/ImmagineSchema.h"

#include "publish/Caratteri.h"
#include "publish/DisegnoGriglia.h"
#include "sistema/FileUscita.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <string>

namespace selvra::immagine_schema {

namespace {

// The frame around the grid is 0.5 mm thick, centered on the grid's edge: its outer half
// is the image's margin.
constexpr double margine = 0.25;
// The SVG's unit: a tenth of a millimetre.

bool haCelle(const Schema& g) {
    return g.nRighe > 0 && g.nColonne > 0;
}

void disegnaIn(QPainter& p, const Schema& g, const Segni& segni, bool soluzione, double dpi,
               double latoMm = lato) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double mm = dpi / 25.4;
    disegno_griglia::disegna(p, g, QPointF(margine * mm, margine * mm), latoMm * mm, dpi, soluzione, segni);
}

// Writes `dati` at `percorso`; the Italian reason when it cannot.
QString scrivi(const QString& percorso, const QByteArray& dati) {
    return QString::fromStdString(
        scriviFile(fileUscita(QFile::encodeName(percorso).toStdString()),
                   std::string_view(dati.constData(), static_cast<std::size_t>(dati.size()))));
}

bool fallito(QString* errore, const QString& testo) {
    if (errore) *errore = testo;
    return false;
}

} // namespace

QSizeF dimensione(const Schema& g, double latoMm) {
    if (!haCelle(g)) return {};
    return {g.nColonne * latoMm + 2 * margine, g.nRighe * latoMm + 2 * margine};
}

QByteArray svg(const Schema& g, const Segni& segni, bool soluzione, double latoMm, const QString& titolo) {
    if (!haCelle(g) || !caratteri::utilizzabili()) return {};
    return documentoSvg(dimensione(g, latoMm),
                        !titolo.isEmpty() ? titolo
                        : soluzione       ? QStringLiteral("Soluzione")
                                          : QStringLiteral("Schema"),
                        [&](QPainter& p) { disegnaIn(p, g, segni, soluzione, dpiSvg, latoMm); });
}

QByteArray documentoSvg(const QSizeF& mm, const QString& titolo,
                        const std::function<void(QPainter&)>& disegna) {
    const QSize unita(static_cast<int>(std::lround(mm.width() * 10)),
                      static_cast<int>(std::lround(mm.height() * 10)));
    QByteArray dati;
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    QSvgGenerator generatore;
    generatore.setOutputDevice(&memoria);
    generatore.setResolution(dpiSvg);
    generatore.setSize(unita);
    generatore.setViewBox(QRect(QPoint(0, 0), unita));
    generatore.setTitle(titolo);
    generatore.setDescription(QStringLiteral("Selvra"));
    QPainter p;
    if (!p.begin(&generatore)) return {};
    disegna(p);
    if (!p.end()) return {};
    return dati;
}

QImage immagine(const Schema& g, const Segni& segni, bool soluzione, int dpi) {
    if (!haCelle(g) || dpi < dpiMinimo || dpi > dpiMassimo || !caratteri::utilizzabili()) return {};
    const QSizeF mm = dimensione(g);
    const double punti = dpi / 25.4;
    QImage im(static_cast<int>(std::lround(mm.width() * punti)),
              static_cast<int>(std::lround(mm.height() * punti)), QImage::Format_Grayscale8);
    if (im.isNull()) return im;
    const int perMetro = static_cast<int>(std::lround(dpi / 0.0254));
    im.setDotsPerMeterX(perMetro);
    im.setDotsPerMeterY(perMetro);
    im.fill(Qt::white);
    QPainter p(&im);
    disegnaIn(p, g, segni, soluzione, dpi);
    return im;
}

bool scriviSvg(const QString& percorso, const Schema& g, const Segni& segni, bool soluzione, QString* errore,
               double latoMm, const QString& titolo) {
    if (!haCelle(g))
        return fallito(
            errore,
            QStringLiteral("Impossibile disegnare l'immagine SVG %1: lo schema è vuoto.").arg(percorso));
    if (!caratteri::utilizzabili())
        return fallito(errore, QStringLiteral("Impossibile disegnare l'immagine SVG %1: %2.")
                                   .arg(percorso, QString::fromUtf8(caratteri::nessuno)));
    const QByteArray dati = svg(g, segni, soluzione, latoMm, titolo);
    if (dati.isEmpty())
        return fallito(errore, QStringLiteral("Impossibile disegnare l'immagine SVG %1.").arg(percorso));
    if (const QString perche = scrivi(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file SVG %1: %2.").arg(percorso, perche));
    return true;
}

bool scriviPng(const QString& percorso, const Schema& g, const Segni& segni, bool soluzione, int dpi,
               QString* errore) {
    if (!haCelle(g))
        return fallito(
            errore,
            QStringLiteral("Impossibile disegnare l'immagine PNG %1: lo schema è vuoto.").arg(percorso));
    if (dpi < dpiMinimo || dpi > dpiMassimo)
        return fallito(errore,
                       QStringLiteral("Impossibile disegnare l'immagine PNG %1: la risoluzione deve essere "
                                      "da %2 a %3 punti per pollice, non %4.")
                           .arg(percorso)
                           .arg(dpiMinimo)
                           .arg(dpiMassimo)
                           .arg(dpi));
    if (!caratteri::utilizzabili())
        return fallito(errore, QStringLiteral("Impossibile disegnare l'immagine PNG %1: %2.")
                                   .arg(percorso, QString::fromUtf8(caratteri::nessuno)));
    return scriviImmaginePng(percorso, immagine(g, segni, soluzione, dpi), errore);
}

QString scriviDati(const QString& percorso, const QByteArray& dati) {
    return scrivi(percorso, dati);
}

bool scriviImmaginePng(const QString& percorso, const QImage& im, QString* errore) {
    if (im.isNull())
        return fallito(
            errore,
            QStringLiteral("Impossibile disegnare l'immagine PNG %1: memoria insufficiente.").arg(percorso));
    QByteArray dati;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QImageWriter scrittore(&memoria, "png");
        if (!scrittore.write(im))
            return fallito(errore, QStringLiteral("Impossibile disegnare l'immagine PNG %1: %2.")
                                       .arg(percorso, scrittore.errorString()));
    }
    if (const QString perche = scrivi(percorso, dati); !perche.isEmpty())
        return fallito(errore,
                       QStringLiteral("Impossibile scrivere il file PNG %1: %2.").arg(percorso, perche));
    return true;
}

} // namespace selvra::immagine_schema
