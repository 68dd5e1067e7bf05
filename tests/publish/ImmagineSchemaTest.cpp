// The grid as an image: the SVG read back with Qt SVG and as XML, the PNG loaded as a QImage.
#include "publish/ImmagineSchema.h"
#include "CartellaTemporanea.h"
#include "SenzaCaratteri.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

using namespace selvra;
namespace fs = std::filesystem;

namespace {

// A 3 x 4 grid: row 2 black but for its last cell; numbers 1 (0,0), 2 (0,3), 3 (2,0).
Schema piccolo() {
    Schema g;
    g.nuovo(3, 4);
    const std::string righe[] = {"CASA", std::string(3, Schema::nera) + "N", "RETE"};
    for (int r = 0; r < 3; ++r)
        g.schema[static_cast<std::size_t>(r)] = righe[r];
    return g;
}

// The centre of cell (r, c) of an image drawn at `dpi`, in dots.
QPoint centro(int r, int c, double dpi) {
    const double mm = dpi / 25.4;
    return {static_cast<int>((0.25 + 8 * c + 4) * mm), static_cast<int>((0.25 + 8 * r + 4) * mm)};
}

// The darkest grey level in the middle third of cell (r, c).
int piuScuro(const QImage& im, int r, int c, double dpi) {
    const QPoint m = centro(r, c, dpi);
    const int raggio = static_cast<int>(8 / 6.0 * dpi / 25.4);
    int scuro = 255;
    for (int y = m.y() - raggio; y <= m.y() + raggio; ++y)
        for (int x = m.x() - raggio; x <= m.x() + raggio; ++x)
            scuro = std::min(scuro, qGray(im.pixel(x, y)));
    return scuro;
}

// The root's attributes and the texts of an SVG document; false when it is not well formed.
struct Svg {
    QString larghezza, altezza, viewBox;
    std::multiset<QString> testi;
};

bool leggiSvg(const QByteArray& dati, Svg& svg) {
    QXmlStreamReader xml(dati);
    bool radice = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (radice) {
            if (xml.name() != QLatin1String("svg")) return false;
            svg.larghezza = xml.attributes().value(QLatin1String("width")).toString();
            svg.altezza = xml.attributes().value(QLatin1String("height")).toString();
            svg.viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            radice = false;
        } else if (xml.name() == QLatin1String("text")) {
            svg.testi.insert(xml.readElementText().trimmed());
        }
    }
    return !xml.hasError() && !radice;
}

std::set<std::string> nomiIn(const fs::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella))
        nomi.insert(voce.path().filename().string());
    return nomi;
}

} // namespace

class ImmagineSchemaTest : public QObject {
    Q_OBJECT

  private slots:
    // The SVG: its size in millimetres (8 mm cells and the frame's outer half), a viewBox in
    // tenths of a millimetre, the numbers as text and the letters only in the solution; drawn
    // back, its black cells are black and its white cells white.
    void theSvgHoldsTheGridAtItsSize() {
        for (const bool soluzione : {false, true}) {
            test::CartellaTemporanea cartella;
            const QString percorso = QString::fromStdString(cartella / "schema.svg");
            QString errore;
            QVERIFY2(immagine_schema::scriviSvg(percorso, piccolo(), {}, soluzione, &errore),
                     qPrintable(errore));
            QFile file(percorso);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray dati = file.readAll();
            Svg svg;
            QVERIFY2(leggiSvg(dati, svg), dati.constData());
            QCOMPARE(svg.larghezza, QStringLiteral("32.5mm"));
            QCOMPARE(svg.altezza, QStringLiteral("24.5mm"));
            QCOMPARE(svg.viewBox, QStringLiteral("0 0 325 245"));
            for (const char* numero : {"1", "2", "3"})
                QCOMPARE(svg.testi.count(QString::fromLatin1(numero)), std::size_t{1});
            QCOMPARE(svg.testi.count(QStringLiteral("E")), std::size_t{soluzione ? 2u : 0u});
            QCOMPARE(svg.testi.count(QStringLiteral("N")), std::size_t{soluzione ? 1u : 0u});

            QSvgRenderer disegno(dati);
            QVERIFY(disegno.isValid());
            QCOMPARE(disegno.viewBoxF(), QRectF(0, 0, 325, 245));
            // Drawn at 254 dpi: a dot a tenth of a millimetre.
            QImage im(325, 245, QImage::Format_RGB32);
            im.fill(Qt::white);
            QPainter p(&im);
            disegno.render(&p);
            p.end();
            QVERIFY(piuScuro(im, 1, 0, 254) < 40 && qGray(im.pixel(centro(1, 1, 254))) < 40);
            QCOMPARE(piuScuro(im, 2, 2, 254) < 128, soluzione);
            QVERIFY(qGray(im.pixel(QPoint(centro(2, 2, 254).x(), centro(2, 2, 254).y() - 30))) > 215);
        }
    }

    // The PNG: its size in dots follows the resolution, which it records; a white background,
    // black cells black, white cells white, the letters only in the solution.
    void thePngFollowsItsResolution() {
        const struct {
            int dpi;
            QSize dimensione;
        } casi[] = {
            {72, QSize(92, 69)},    // 32.5 x 24.5 mm
            {300, QSize(384, 289)}, //
            {1200, QSize(1535, 1157)},
        };
        for (const auto& c : casi)
            for (const bool soluzione : {false, true}) {
                test::CartellaTemporanea cartella;
                const QString percorso = QString::fromStdString(cartella / "schema.png");
                QString errore;
                QVERIFY2(immagine_schema::scriviPng(percorso, piccolo(), {}, soluzione, c.dpi, &errore),
                         qPrintable(errore));
                const QImage im(percorso, "png");
                QVERIFY(!im.isNull());
                QCOMPARE(im.size(), c.dimensione);
                QVERIFY(std::abs(im.dotsPerMeterX() * 0.0254 - c.dpi) < 0.5);
                QVERIFY(qGray(im.pixel(centro(1, 0, c.dpi))) < 30);
                QVERIFY(qGray(im.pixel(centro(1, 2, c.dpi))) < 30);
                QVERIFY(qGray(im.pixel(centro(0, 1, c.dpi))) > 225 || soluzione);
                QCOMPARE(piuScuro(im, 0, 1, c.dpi) < 128, soluzione);
                // The corner beyond the frame and a white cell's number-free quarter stay white.
                const QPoint quarto = centro(2, 2, c.dpi) + QPoint(0, static_cast<int>(2.5 * c.dpi / 25.4));
                QVERIFY(qGray(im.pixel(quarto)) > 225 || soluzione);
                QVERIFY(qGray(im.pixel(centro(1, 3, c.dpi))) > 225 || soluzione);
            }
    }

    // Nothing is written for a grid without cells, a resolution out of its range, or a place
    // that cannot hold the file; the message says which and why, in Italian.
    void whatCannotBeDrawnOrWrittenSaysSo() {
        test::CartellaTemporanea cartella;
        fs::create_directory(cartella / "cartella.png");
        const QString dentro = QString::fromStdString(cartella / "x.png");
        const QString svg = QString::fromStdString(cartella / "x.svg");
        const struct {
            const char* nome;
            std::function<bool(QString*)> scrivi;
            QString messaggio;
        } casi[] = {
            {"no cells, PNG",
             [&](QString* e) { return immagine_schema::scriviPng(dentro, Schema{}, {}, false, 300, e); },
             QStringLiteral("Impossibile disegnare l'immagine PNG %1: lo schema è vuoto.").arg(dentro)},
            {"no cells, SVG",
             [&](QString* e) { return immagine_schema::scriviSvg(svg, Schema{}, {}, true, e); },
             QStringLiteral("Impossibile disegnare l'immagine SVG %1: lo schema è vuoto.").arg(svg)},
            {"71 dpi",
             [&](QString* e) { return immagine_schema::scriviPng(dentro, piccolo(), {}, false, 71, e); },
             QStringLiteral(
                 "Impossibile disegnare l'immagine PNG %1: la risoluzione deve essere da 72 a 1200 "
                 "punti per pollice, non 71.")
                 .arg(dentro)},
            {"1201 dpi",
             [&](QString* e) { return immagine_schema::scriviPng(dentro, piccolo(), {}, false, 1201, e); },
             QStringLiteral(
                 "Impossibile disegnare l'immagine PNG %1: la risoluzione deve essere da 72 a 1200 "
                 "punti per pollice, non 1201.")
                 .arg(dentro)},
            {"a missing folder",
             [&](QString* e) {
                 return immagine_schema::scriviPng(QString::fromStdString(cartella / "manca/x.png"),
                                                   piccolo(), {}, false, 300, e);
             },
             QStringLiteral("Impossibile scrivere il file PNG %1: la cartella non esiste.")
                 .arg(QString::fromStdString(cartella / "manca/x.png"))},
            {"a folder at the path",
             [&](QString* e) {
                 return immagine_schema::scriviSvg(QString::fromStdString(cartella / "cartella.png"),
                                                   piccolo(), {}, false, e);
             },
             QStringLiteral("Impossibile scrivere il file SVG %1: è una cartella, non un file.")
                 .arg(QString::fromStdString(cartella / "cartella.png"))},
        };
        const auto prima = nomiIn(cartella.percorso());
        for (const auto& c : casi) {
            QString errore;
            QVERIFY2(!c.scrivi(&errore), c.nome);
            QVERIFY2(errore == c.messaggio,
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + errore));
            QCOMPARE(nomiIn(cartella.percorso()), prima);
        }
        QVERIFY(fs::is_empty(cartella / "cartella.png"));
    }

    // On a system without fonts the numbers and the letters would be missing: no image is
    // drawn, nothing is written, an earlier file stays whole, and the message says why.
    void withoutAUsableFontNoImageIsMade() {
        if (!test::senzaCaratteri()) {
            const std::string esito = test::eseguiSenzaCaratteri("withoutAUsableFontNoImageIsMade");
            QVERIFY2(esito.empty(), esito.c_str());
            return;
        }
        QVERIFY(immagine_schema::svg(piccolo(), {}, false).isEmpty());
        QVERIFY(immagine_schema::immagine(piccolo(), {}, true, 72).isNull());
        test::CartellaTemporanea cartella;
        cartella.scrivi("vecchia.svg", "vecchia");
        cartella.scrivi("vecchia.png", "vecchia");
        const auto prima = nomiIn(cartella.percorso());
        for (const char* nome : {"nuova.svg", "vecchia.svg", "nuova.png", "vecchia.png"}) {
            const QString percorso = QString::fromStdString(cartella / nome);
            const bool png = percorso.endsWith(QLatin1String(".png"));
            QString errore;
            QVERIFY2(!(png ? immagine_schema::scriviPng(percorso, piccolo(), {}, true, 300, &errore)
                           : immagine_schema::scriviSvg(percorso, piccolo(), {}, false, &errore)),
                     nome);
            QCOMPARE(errore, QStringLiteral("Impossibile disegnare l'immagine %1 %2: nessun carattere "
                                            "utilizzabile per il testo.")
                                 .arg(png ? QStringLiteral("PNG") : QStringLiteral("SVG"), percorso));
        }
        QCOMPARE(nomiIn(cartella.percorso()), prima);
        QCOMPARE(cartella.leggi("vecchia.svg"), std::string("vecchia"));
        QCOMPARE(cartella.leggi("vecchia.png"), std::string("vecchia"));
    }
};

QTEST_MAIN(ImmagineSchemaTest)
#include "ImmagineSchemaTest.moc"
