// A paragraph of the pages laid out in pieces: the lines one layout of the whole text gives,
// and work bounded by the text's length whatever its shape.
#include "publish/Paragrafo.h"
#include "publish/Caratteri.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <memory>

using namespace selvra;

namespace {

// The pages' device: a PDF at 600 dpi.
struct Pdf {
    QByteArray dati;
    QBuffer memoria{&dati};
    std::unique_ptr<QPdfWriter> pdf;
    Pdf() {
        memoria.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&memoria);
        pdf->setResolution(600);
    }
};

QFont carattere(double punti, bool grassetto = false) {
    QFont f{QString(caratteri::testo)};
    f.setPixelSize(static_cast<int>(punti * 600 / 72));
    f.setBold(grassetto);
    return f;
}

double mm(double v) {
    return v * 600 / 25.4;
}

QString ripeti(const QString& motivo, int caratteri) {
    QString t;
    while (t.size() + motivo.size() <= caratteri)
        t += motivo;
    return t;
}

// A clue's column and a title's width, with their fonts, alignments and directions.
struct Modo {
    const char* nome;
    QFont font;
    double larghezza;
    Qt::Alignment allineamento;
    Qt::LayoutDirection direzione;
};

Modo colonna() {
    return {"clue", carattere(9.5), mm((180.0 - 7) / 2), Qt::AlignLeft, Qt::LeftToRight};
}
Modo titolo() {
    return {"title", carattere(16, true), mm(180), Qt::AlignHCenter, Qt::LayoutDirectionAuto};
}

// The whole text in one layout, as the pages laid it out before they did it in pieces.
std::unique_ptr<QTextLayout> intero(const QString& testo, const Modo& m, const QPaintDevice* d) {
    auto l = std::make_unique<QTextLayout>(testo, m.font, d);
    QTextOption opzioni(m.allineamento);
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opzioni.setTextDirection(m.direzione);
    l->setTextOption(opzioni);
    l->beginLayout();
    double y = 0;
    for (QTextLine riga = l->createLine(); riga.isValid(); riga = l->createLine()) {
        riga.setLineWidth(m.larghezza);
        riga.setPosition(QPointF(0, y));
        y += riga.height();
    }
    l->endLayout();
    return l;
}

const QString ebraico = QStringLiteral("שלום עולם גדול ");
const QString parole = QStringLiteral("Definizione di media lunghezza, con «virgolette» e accenti: è così ");

} // namespace

class ParagrafoTest : public QObject {
    Q_OBJECT

  private slots:
    // Short or some pieces long, of words, runs, either direction: the same lines, of the same
    // height and width at the same place, as one layout of the whole text.
    void theLinesAreThoseOfOneLayout() {
        const struct {
            const char* nome;
            QString testo;
            Modo modo;
        } casi[] = {
            {"a clue", QStringLiteral("12. Dimora, abitazione"), colonna()},
            {"a title", QStringLiteral("Cruciverba della domenica"), titolo()},
            {"words over pieces", ripeti(parole, 6000), colonna()},
            {"a title over pieces", ripeti(parole, 6000), titolo()},
            {"a run over pieces",
             QStringLiteral("3. ") + ripeti(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 6000), colonna()},
            {"a run after words",
             QStringLiteral("Prima alcune parole, poi ") + QString(3000, QLatin1Char('W')), colonna()},
            {"Hebrew, right to left", ripeti(ebraico, 5000), titolo()},
            {"Hebrew and Latin words left to right", ripeti(ebraico + QStringLiteral("Roma e Napoli "), 5000),
             colonna()},
            {"Arabic", ripeti(QStringLiteral("مرحبا بالعالم الكبير "), 3000), titolo()},
        };
        Pdf d;
        for (const auto& c : casi) {
            const auto atteso = intero(c.testo, c.modo, d.pdf.get());
            Paragrafo p(c.testo, c.modo.font, d.pdf.get(), c.modo.larghezza, c.modo.allineamento,
                        c.modo.direzione);
            const QString nome = QString::fromUtf8(c.nome);
            for (int i = 0; i < atteso->lineCount(); ++i) {
                QVERIFY2(p.haRiga(i), qPrintable(nome + QStringLiteral(": line %1 missing").arg(i)));
                const QTextLine a = atteso->lineAt(i), r = p.riga(i);
                const QString dove = nome + QStringLiteral(", line %1").arg(i);
                QVERIFY2(p.inizio(i) == a.textStart() && p.lunghezza(i) == a.textLength(),
                         qPrintable(dove + QStringLiteral(": %1+%2, not %3+%4")
                                               .arg(p.inizio(i))
                                               .arg(p.lunghezza(i))
                                               .arg(a.textStart())
                                               .arg(a.textLength())));
                QVERIFY2(std::abs(r.height() - a.height()) < 0.01, qPrintable(dove));
                QVERIFY2(std::abs(r.naturalTextWidth() - a.naturalTextWidth()) < 0.5, qPrintable(dove));
                QVERIFY2(std::abs(r.x() - a.x()) < 0.5, qPrintable(dove));
            }
            QVERIFY2(!p.haRiga(atteso->lineCount()), c.nome);
            const double alto = atteso->lineAt(atteso->lineCount() - 1).y() +
                                atteso->lineAt(atteso->lineCount() - 1).height();
            QVERIFY2(std::abs(p.altezza() - alto) < 0.5, c.nome);
            if (c.testo.size() <= Paragrafo::pezzoMinimo)
                QCOMPARE(p.caratteriStesi(), static_cast<long long>(c.testo.size()));
        }
    }

    // A text of 400 K characters in any shape is laid out in pieces of bounded length, each
    // character about once, into lines that follow each other over the whole text; drawn, it is
    // laid out at most about once more. Measured up to a height, it is laid out only that far.
    void aLongTextIsLaidOutInBoundedPieces() {
        constexpr int n = 400 * 1000;
        const struct {
            const char* nome;
            QString testo;
            Modo modo;
        } casi[] = {
            {"words", ripeti(parole, n), colonna()},
            {"a title of words", ripeti(parole, n), titolo()},
            {"a run", ripeti(QStringLiteral("parolalungasenzaspazi"), n), colonna()},
            {"Hebrew and Latin without a blank", ripeti(QStringLiteral("שלוםabc"), n), titolo()},
            {"Hebrew words", ripeti(ebraico, n), titolo()},
            {"blanks of no width", ripeti(QStringLiteral("a\u200b"), n), colonna()},
            {"a letter under a thousand marks", QStringLiteral("e") + QString(n, QChar(0x0301)), colonna()},
        };
        Pdf d;
        QPainter pittore(d.pdf.get());
        for (const auto& c : casi) {
            const QString nome = QString::fromUtf8(c.nome);
            Paragrafo p(c.testo, c.modo.font, d.pdf.get(), c.modo.larghezza, c.modo.allineamento,
                        c.modo.direzione);
            int fine = 0, righe = 0;
            for (; p.haRiga(righe); ++righe) {
                QVERIFY2(p.inizio(righe) == fine, qPrintable(nome + QStringLiteral(": line %1").arg(righe)));
                QVERIFY2(p.lunghezza(righe) > 0 && p.lunghezza(righe) <= Paragrafo::pezzoMassimo, c.nome);
                fine += p.lunghezza(righe);
            }
            QCOMPARE(fine, c.testo.size());
            QVERIFY2(p.pezzoPiuLungo() <= Paragrafo::pezzoMassimo, c.nome);
            QVERIFY2(p.caratteriStesi() <= 2 * c.testo.size(),
                     qPrintable(nome + QStringLiteral(": %1 laid out").arg(p.caratteriStesi())));
            for (int i = 0; i < righe; ++i)
                p.disegna(pittore, i, QPointF(0, 0));
            QVERIFY2(p.caratteriStesi() <= 3 * c.testo.size(),
                     qPrintable(nome + QStringLiteral(": %1 laid out, drawn").arg(p.caratteriStesi())));

            Paragrafo misurato(c.testo, c.modo.font, d.pdf.get(), c.modo.larghezza, c.modo.allineamento,
                               c.modo.direzione);
            if (misurato.altezza(mm(270)) > mm(270))
                QVERIFY2(
                    misurato.caratteriStesi() <= 3 * Paragrafo::pezzoMassimo,
                    qPrintable(nome +
                               QStringLiteral(": %1 laid out to measure").arg(misurato.caratteriStesi())));
        }
    }
};

QTEST_MAIN(ParagrafoTest)
#include "ParagrafoTest.moc"
