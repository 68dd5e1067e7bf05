// The pages of a crossword as a PDF, read back with pdftotext.
#include "publish/PagineCruciverba.h"
#include "CartellaTemporanea.h"

#include <QProcess>
#include <QtTest>

using namespace selvra;

namespace {

// A 3 x 4 grid: row 1 is black but for its last cell, so 1 and 2 across, 3 down.
Cruciverba piccolo() {
    Cruciverba c;
    c.griglia.nuovo(3, 4);
    const std::string righe[] = {"CASA", std::string(3, Schema::nera) + "N", "RETE"};
    for (int r = 0; r < 3; ++r)
        c.griglia.schema[static_cast<std::size_t>(r)] = righe[r];
    c.definizioni.imposta({0, 0, false}, "Dimora, abitazione");
    c.definizioni.imposta({2, 0, false}, "Si tende per pescare");
    c.definizioni.imposta({0, 3, true}, "Un gioco di società, «antico»");
    c.titolo = "Schema di prova";
    c.autore = "Tecla Ciàmpoli";
    return c;
}

QString testoPdf(const QString& percorso) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class PagineCruciverbaTest : public QObject {
    Q_OBJECT

  private slots:
    void thePdfHoldsTitleGridNumbersCluesAndSolution() {
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "prova.pdf");
        QString errore;
        QVERIFY2(pagine_cruciverba::scriviPdf(pdf, piccolo(), &errore), qPrintable(errore));
        const QString testo = testoPdf(pdf);
        QVERIFY2(!testo.isEmpty(), "pdftotext read nothing");
        for (const QString& atteso :
             {QStringLiteral("Schema di prova"), QStringLiteral("Tecla Ciàmpoli"),
              QStringLiteral("ORIZZONTALI"), QStringLiteral("VERTICALI"),
              QStringLiteral("1. Dimora, abitazione"), QStringLiteral("3. Si tende per pescare"),
              QStringLiteral("2. Un gioco di società, «antico»"), QStringLiteral("SOLUZIONE")})
            QVERIFY2(testo.contains(atteso), qPrintable(atteso + QStringLiteral(" not in:\n") + testo));
        // Two pages: the puzzle (no letters in its grid) and the solution (its letters).
        const QStringList pagine = testo.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pagine.size(), 2);
        QVERIFY(!pagine[0].contains(QStringLiteral("R E T E")) &&
                !pagine[0].contains(QStringLiteral("RETE")));
        QVERIFY(pagine[1].contains(QLatin1Char('R')) && pagine[1].contains(QLatin1Char('N')));
    }

    void manyCluesGoOnOverFurtherPages() {
        Cruciverba c;
        c.griglia.nuovo(25, 35);
        for (int r = 0; r < 25; ++r)
            for (int k = 0; k < 35; ++k)
                if ((r * 3 + k * 7) % 10 < 3) c.griglia.scrivi(r, k, Schema::nera);
        for (const auto& v : c.definizioni.voci(c.griglia))
            c.definizioni.imposta(v.chiave, "Definizione piuttosto lunga numero " + std::to_string(v.numero) +
                                                (v.chiave.verticale ? " in verticale" : " in orizzontale"));
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "grande.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, c));
        const QString testo = testoPdf(pdf).simplified();
        QVERIFY(testo.contains(QStringLiteral("ORIZZONTALI (segue)")) ||
                testo.contains(QStringLiteral("VERTICALI (segue)")));
        for (const auto& v : c.definizioni.voci(c.griglia))
            QVERIFY2(testo.contains(QString::fromStdString(v.testo)), v.testo.c_str());
    }

    void aPdfThatCannotBeWrittenSaysSo() {
        QString errore;
        QVERIFY(!pagine_cruciverba::scriviPdf(QStringLiteral("/nessuna/cartella/x.pdf"), piccolo(), &errore));
        QVERIFY(errore.contains(QStringLiteral("PDF")));
    }
};

QTEST_MAIN(PagineCruciverbaTest)
#include "PagineCruciverbaTest.moc"
