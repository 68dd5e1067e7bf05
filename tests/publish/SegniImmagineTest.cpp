// The circled and shaded cells wherever the grid is drawn off the screen: the SVG's elements,
// the PNG's pixels, and the pages of a PDF rendered back with pdftoppm.
#include "CartellaTemporanea.h"
#include "PagineProva.h"
#include "publish/ImmagineSchema.h"
#include "publish/PagineCruciverba.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace selvra;

namespace {

constexpr std::uint8_t cerchio = Segni::cerchio, ombra = Segni::ombra;

// The test grid (CASA / ###N / RETE) with a circle at (0,0), a shade at (0,1), both at (2,3),
// and a circle on the black cell (1,0), which shows none.
Segni segni() {
    Segni s;
    s.imposta(0, 0, cerchio);
    s.imposta(0, 1, ombra);
    s.imposta(2, 3, cerchio | ombra);
    s.imposta(1, 0, cerchio);
    return s;
}

// The centre of cell (r, c) of an image of 8 mm cells, in units of `perMm` a millimetre.
QPointF centro(int r, int c, double perMm) {
    return {(0.25 + 8 * c + 4) * perMm, (0.25 + 8 * r + 4) * perMm};
}

int grigio(const QImage& im, QPointF p) {
    return qGray(im.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())));
}

// The darkest level in a square of `raggio` dots around `p`.
int piuScuro(const QImage& im, QPointF p, int raggio) {
    int scuro = 255;
    for (int y = static_cast<int>(p.y()) - raggio; y <= static_cast<int>(p.y()) + raggio; ++y)
        for (int x = static_cast<int>(p.x()) - raggio; x <= static_cast<int>(p.x()) + raggio; ++x)
            scuro = std::min(scuro, qGray(im.pixel(x, y)));
    return scuro;
}

// A page of a PDF in grey levels at `dpi`.
QImage pagina(const QString& pdf, int numero, int dpi, const QString& base) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(numero),
             QStringLiteral("-l"), QString::number(numero), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The box of the pixels where two pages of the same size differ by more than a few levels.
QRect differenza(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class SegniImmagineTest : public QObject {
    Q_OBJECT

  private slots:
    // A <circle> for each circled white cell, centred in it, inside it; the shades as grey
    // rectangles the size of their cells.
    void theSvgHasACircleElementPerCircledCell() {
        const QByteArray dati = immagine_schema::svg(test::piccolo().griglia, segni(), false);
        QVERIFY(!dati.isEmpty());
        QXmlStreamReader xml(dati);
        std::vector<QString> fill; // of the open groups
        std::vector<QPointF> cerchi, ombre;
        double raggio = 0;
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) fill.pop_back();
            if (t != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            auto numero = [&](const char* nome) { return a.value(QLatin1String(nome)).toDouble(); };
            if (xml.name() == QLatin1String("g")) fill.push_back(a.value(QLatin1String("fill")).toString());
            if (xml.name() == QLatin1String("circle")) {
                cerchi.emplace_back(numero("cx"), numero("cy"));
                raggio = numero("r");
            }
            if (xml.name() == QLatin1String("rect") && !fill.empty() &&
                fill.back() == QLatin1String("#dcdcdc")) {
                QCOMPARE(numero("width"), 80.0);
                ombre.emplace_back(numero("x") + 40, numero("y") + 40);
            }
        }
        QVERIFY(!xml.hasError());
        // Tenths of a millimetre.
        QCOMPARE(cerchi, (std::vector<QPointF>{centro(0, 0, 10), centro(2, 3, 10)}));
        QCOMPARE(ombre, (std::vector<QPointF>{centro(0, 1, 10), centro(2, 3, 10)}));
        QVERIFY2(raggio > 30 && raggio < 40, qPrintable(QString::number(raggio)));
        // Without marks, none of either.
        const QByteArray senza = immagine_schema::svg(test::piccolo().griglia, {}, false);
        QVERIFY(!senza.contains("<circle") && !senza.contains("#dcdcdc"));
    }

    // The PNG: a shade grey behind the cell, a circle's ring dark near the cell's edge with the
    // cell's middle left as its ground, the letter still black over both.
    void thePngShowsTheMarks() {
        for (const bool soluzione : {false, true}) {
            const double dpi = 300, mm = dpi / 25.4;
            const QImage im = immagine_schema::immagine(test::piccolo().griglia, segni(), soluzione, 300);
            QVERIFY(!im.isNull());
            const struct {
                const char* nome;
                int r, c;
                int fondo;   // the level of the cell's ground, between the letter and the ring
                bool anello; // a dark ring
            } casi[] = {
                {"circled", 0, 0, 255, true}, {"shaded", 0, 1, 0xDC, false},    {"no mark", 0, 2, 255, false},
                {"both", 2, 3, 0xDC, true},   {"a black cell", 1, 0, 0, false},
            };
            for (const auto& c : casi) {
                const QString nome = QString::fromLatin1(c.nome) + (soluzione ? " (solution)" : "");
                const QPointF m = centro(c.r, c.c, mm);
                // Left of the middle, past where a letter reaches, short of the ring.
                const QPointF fondo = m + QPointF(-2.6 * mm, 0);
                QVERIFY2(std::abs(grigio(im, fondo) - c.fondo) <= 8,
                         qPrintable(nome + QStringLiteral(": ground %1").arg(grigio(im, fondo))));
                // The ring crosses the cell's middle row at 0.46 of the side from the centre.
                const QPointF anello = m + QPointF(0.46 * 8 * mm, 0);
                const int scuro = piuScuro(im, anello, 1);
                if (c.r != 1)
                    QVERIFY2((scuro < 100) == c.anello,
                             qPrintable(nome + QStringLiteral(": ring %1").arg(scuro)));
                if (soluzione && c.r != 1)
                    QVERIFY2(piuScuro(im, m, 6) < 60, qPrintable(nome + ": the letter"));
            }
        }
    }

    // The pages: each mark changes its own cell and only that, on the empty grid and on the
    // solution; the circle ring-shaped inside the cell, the shade the whole cell.
    void thePdfPagesShowTheMarks() {
        test::CartellaTemporanea cartella;
        auto pdf = [&](const char* nome, std::uint8_t segno) {
            Cruciverba c = test::piccolo();
            c.segni.imposta(0, 0, segno);
            const QString percorso = QString::fromStdString(cartella / nome);
            return pagine_cruciverba::scriviPdf(percorso, c) ? percorso : QString();
        };
        const QString nudo = pdf("nudo.pdf", 0), tondo = pdf("tondo.pdf", cerchio),
                      grigio = pdf("grigio.pdf", ombra);
        QVERIFY(!nudo.isEmpty() && !tondo.isEmpty() && !grigio.isEmpty());
        const QString base = QString::fromStdString(cartella / "pagina");
        for (const int numero : {1, 2}) {
            const QImage senza = pagina(nudo, numero, 150, base + QStringLiteral("n"));
            const QImage conCerchio = pagina(tondo, numero, 150, base + QStringLiteral("c"));
            const QImage conOmbra = pagina(grigio, numero, 150, base + QStringLiteral("g"));
            QVERIFY(!senza.isNull() && !conCerchio.isNull() && !conOmbra.isNull());
            const QRect cella = differenza(senza, conOmbra);
            const QRect anello = differenza(senza, conCerchio);
            const QString dove = QStringLiteral("page %1: shade %2x%3, circle %4x%5")
                                     .arg(numero)
                                     .arg(cella.width())
                                     .arg(cella.height())
                                     .arg(anello.width())
                                     .arg(anello.height());
            // A cell is at least 7 mm, 41 dots at 150 dpi.
            QVERIFY2(cella.width() >= 35 && std::abs(cella.width() - cella.height()) <= 3, qPrintable(dove));
            QVERIFY2(std::abs(qGray(conOmbra.pixel(cella.center())) - 0xDC) <= 12 ||
                         qGray(conOmbra.pixel(cella.center())) < 60, // the solution's letter
                     qPrintable(dove));
            QVERIFY2(cella.contains(anello) && std::abs(anello.width() - anello.height()) <= 3,
                     qPrintable(dove));
            const double quota = static_cast<double>(anello.width()) / cella.width();
            QVERIFY2(quota > 0.85 && quota <= 1, qPrintable(dove));
            // A ring: its middle row is unchanged halfway between its centre and its left edge.
            const QPoint dentro(anello.left() + anello.width() / 6, anello.center().y());
            QVERIFY2(std::abs(qGray(senza.pixel(dentro)) - qGray(conCerchio.pixel(dentro))) <= 24,
                     qPrintable(dove));
        }
    }
};

QTEST_MAIN(SegniImmagineTest)
#include "SegniImmagineTest.moc"
