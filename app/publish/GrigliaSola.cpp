#include "publish/GrigliaSola.h"

#include "publish/Caratteri.h"
#include "publish/DisegnoGriglia.h"
#include "publish/ImmagineSchema.h"
#include "publish/StampaPronta.h"
#include "sistema/FileUscita.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace selvra::griglia_sola {

namespace {

// The frame's outer half around the cells, as the images have it (mm).
constexpr double bordo = 0.25;

const char* nome(Formato f) {
    switch (f) {
    case Formato::pdf:
        return "PDF";
    case Formato::svg:
        return "SVG";
    case Formato::eps:
        return "EPS";
    }
    return "";
}

QString titoloDi(const Cruciverba& c) {
    const QString t = QString::fromStdString(c.titolo).simplified();
    return t.isEmpty() ? QStringLiteral("Cruciverba") : t;
}

// The grid on one page of its own size.
QByteArray pdf(const Cruciverba& c, bool soluzione, double lato) {
    QByteArray dati;
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&memoria);
        w.setPageSize(QPageSize(immagine_schema::dimensione(c.griglia, lato), QPageSize::Millimeter,
                                QString(), QPageSize::ExactMatch));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        w.setResolution(600);
        w.setTitle(titoloDi(c));
        w.setCreator(QStringLiteral("Selvra"));
        QPainter p;
        if (!p.begin(&w)) return {};
        p.setRenderHint(QPainter::Antialiasing);
        const double mm = 600 / 25.4;
        disegno_griglia::disegna(p, c.griglia, QPointF(bordo * mm, bordo * mm), lato * mm, 600, soluzione, c.segni);
        if (!p.end()) return {};
    }
    return stampa_pronta::conDettagli(dati, titoloDi(c), QString::fromStdString(c.autore).simplified(),
                                      soluzione ? QStringLiteral("Soluzione") : QStringLiteral("Schema"));
}

} // namespace

bool scrivi(const QString& percorso, Formato formato, const Cruciverba& c, bool soluzione, double lato,
            bool grigio, QString* errore) {
    const QString tipo = QString::fromLatin1(nome(formato));
    auto fallito = [&](const QString& perche) {
        if (errore)
            *errore =
                QStringLiteral("Impossibile disegnare lo schema %1 %2: %3.").arg(tipo, percorso, perche);
        return false;
    };
    if (c.griglia.nRighe <= 0 || c.griglia.nColonne <= 0) return fallito(QStringLiteral("lo schema è vuoto"));
    if (!std::isfinite(lato) || lato < latoMinimo || lato > latoMassimo)
        return fallito(
            QStringLiteral("la casella deve misurare da %1 a %2 mm").arg(latoMinimo).arg(latoMassimo));
    if (!caratteri::utilizzabili()) return fallito(QString::fromUtf8(caratteri::nessuno));
    QByteArray dati;
    if (formato == Formato::svg) {
        dati = immagine_schema::svg(c.griglia, c.segni, soluzione, lato, titoloDi(c));
    } else {
        dati = pdf(c, soluzione, lato);
        QString perche;
        if (!dati.isEmpty() && (grigio || formato == Formato::eps)) {
            QByteArray convertito;
            const bool fatto = formato == Formato::eps ? stampa_pronta::eps(dati, convertito, perche)
                                                       : stampa_pronta::inGrigio(dati, convertito, perche);
            if (!fatto) return fallito(perche);
            dati = formato == Formato::eps
                       ? convertito
                       : stampa_pronta::conDettagli(
                             convertito, titoloDi(c), QString::fromStdString(c.autore).simplified(),
                             soluzione ? QStringLiteral("Soluzione") : QStringLiteral("Schema"));
        }
    }
    if (dati.isEmpty()) return fallito(QStringLiteral("errore di disegno"));
    if (const std::string perche =
            scriviFile(fileUscita(QFile::encodeName(percorso).toStdString()),
                       std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        !perche.empty()) {
        if (errore)
            *errore = QStringLiteral("Impossibile scrivere il file %1 %2: %3.")
                          .arg(tipo, percorso, QString::fromStdString(perche));
        return false;
    }
    return true;
}

} // namespace selvra::griglia_sola
