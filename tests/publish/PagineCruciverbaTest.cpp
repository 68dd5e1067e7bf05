// The pages of a crossword as a PDF, read back with pdftotext.
#include "publish/PagineCruciverba.h"
#include "CartellaTemporanea.h"
#include "PaginePdf.h"
#include "PagineProva.h"
#include "grid/Numerazione.h"
#include "publish/DisegnoGriglia.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

using namespace selvra;
namespace fs = std::filesystem;

namespace {

using test::piccolo;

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

    // Every word of a clue of 100 KB is on some page: it goes on over the pages that follow.
    void aHugeClueGoesOnOverFurtherPages() {
        QString testo;
        for (int i = 0; testo.size() < 100 * 1024; ++i)
            testo += QStringLiteral("p%1q ").arg(i, 5, 10, QLatin1Char('0'));
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "lunga.pdf");
        QString errore;
        QVERIFY2(pagine_cruciverba::scriviPdf(pdf, unaDefinizione(testo.toStdString()), &errore),
                 qPrintable(errore));
        const QString tutto = testoPdf(pdf, QStringLiteral("-raw"));
        QVERIFY(tutto.count(QLatin1Char('\f')) > 3);
        QVERIFY(tutto.contains(QStringLiteral("ORIZZONTALI (segue)")));
        const QStringList via = mancanti(testo, paroleDi(pdf));
        QVERIFY2(via.isEmpty(), qPrintable(QStringLiteral("missing: ") + via.join(QLatin1Char(' '))));
    }

    // A run with no blank for a line is broken anywhere, every character kept in order; so are
    // runs in a clue among others, in both columns.
    void runsWithoutBlanksAreBrokenAnywhere() {
        QString run;
        while (run.size() < 1500)
            run += QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
        const struct {
            const char* nome;
            QString testo;
        } casi[] = {
            {"a run alone", run},
            {"a run after words", QStringLiteral("Parole prima, poi ") + run + QStringLiteral(" e dopo")},
            {"a short run", run.left(120)},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.definizioni.imposta({0, 0, false}, c.testo.toStdString());
            cv.definizioni.imposta({0, 3, true}, c.testo.toStdString());
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "run.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            // Column by column: the words of each line as drawn, joined without blanks.
            const QString unito = paroleDi(pdf).join(QString());
            const QString atteso = QString(c.testo).remove(QLatin1Char(' '));
            QVERIFY2(unito.count(atteso) == 2,
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + unito));
        }
    }

    // A title of several lines, or too long for one, is drawn whole, on the first page and over
    // the solution; so is a long author.
    void titlesWrapAndKeepTheirLines() {
        QString lungo;
        for (int i = 0; i < 60; ++i)
            lungo += QStringLiteral("titolo%1 ").arg(i);
        const struct {
            const char* nome;
            QString titolo;
            QString autore;
        } casi[] = {
            {"two lines", QStringLiteral("Prima riga del titolo\nSeconda riga del titolo"), QString()},
            {"lines ended by CR LF", QStringLiteral("Uno\r\nDue\r\n\r\nTre"),
             QStringLiteral("Autrice\nSeconda")},
            {"too long for a line", lungo, lungo},
            {"a run too long for a line", QString(300, QLatin1Char('W')), QString()},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.titolo = c.titolo.toStdString();
            cv.autore = c.autore.toStdString();
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "titolo.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            const QString tutto = testoPdf(pdf, QStringLiteral("-raw"));
            const QStringList pagine = tutto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            QVERIFY2(pagine.size() >= 2, c.nome);
            const QString soloParole =
                QStringLiteral(" ") + pagine.first().simplified() + QStringLiteral(" ");
            const QString soluzione = pagine.last().simplified().remove(QLatin1Char(' '));
            for (const QString& parola :
                 c.titolo.simplified().split(QLatin1Char(' ')) +
                     c.autore.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                QVERIFY2(parola.size() > 100 ||
                             soloParole.contains(QLatin1Char(' ') + parola + QLatin1Char(' ')),
                         qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + parola +
                                    QStringLiteral(" in ") + soloParole));
            }
            QVERIFY2(pagine.first()
                         .simplified()
                         .remove(QLatin1Char(' '))
                         .contains(QString(c.titolo).remove(QRegularExpression(QStringLiteral("\\s")))),
                     c.nome);
            QVERIFY2(soluzione.contains(QStringLiteral("SOLUZIONE-") +
                                        QString(c.titolo).remove(QRegularExpression(QStringLiteral("\\s")))),
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + soluzione));
        }
    }

    // A title longer than `nomeMassimo` characters is whole on the first pages; the solution's
    // heading and the PDF's details give its start, cut with an ellipsis.
    void aVeryLongTitleIsCutOverTheSolution() {
        QString titolo;
        for (int i = 0; titolo.size() < 3 * pagine_cruciverba::nomeMassimo; ++i)
            titolo += QStringLiteral("t%1 ").arg(i, 4, 10, QLatin1Char('0'));
        Cruciverba cv = piccolo();
        cv.titolo = titolo.toStdString();
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "titolo.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, cv));
        const QStringList pagine =
            testoPdf(pdf, QStringLiteral("-raw")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(pagine.size() >= 2);
        const QString soluzione = pagine.last().simplified();
        const QString inizio = titolo.left(pagine_cruciverba::nomeMassimo).simplified();
        QVERIFY2(soluzione.startsWith(QStringLiteral("SOLUZIONE - ") + inizio + QChar(0x2026)),
                 qPrintable(soluzione));
        QVERIFY2(!soluzione.contains(QStringLiteral("t0200")), qPrintable(soluzione));
        const QStringList via = mancanti(titolo, paroleDi(pdf));
        QVERIFY2(via.isEmpty(), qPrintable(QStringLiteral("missing: ") + via.join(QLatin1Char(' '))));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(20000));
        const QString dettagli = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression riga(QStringLiteral("^Title: +") +
                                          QRegularExpression::escape(inizio + QChar(0x2026)) +
                                          QLatin1Char('$'),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(dettagli.contains(riga), qPrintable(dettagli));
    }

    // A clue in a right-to-left script keeps its number at the start (the left) of its line.
    void rightToLeftCluesKeepTheirNumberFirst() {
        const struct {
            const char* nome;
            QString testo;
        } casi[] = {
            {"Hebrew", QStringLiteral("שלום עולם גדול")},
            {"Arabic", QStringLiteral("مرحبا بالعالم الكبير")},
            {"Hebrew after a Latin word", QStringLiteral("Roma רומא עיר")},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.definizioni.imposta({2, 0, false}, c.testo.toStdString());
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "rtl.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            // Each word drawn with its box: the number's must lie left of every word of the
            // clue on its line.
            QProcess p;
            p.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            const QRegularExpression parola(
                QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                               "yMax=\"[0-9.]+\">([^<]*)</word>"));
            struct Box {
                double xMin, yMin, xMax;
                QString testo;
            };
            std::vector<Box> parole;
            for (auto it = parola.globalMatch(html); it.hasNext();) {
                const auto m = it.next();
                parole.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                  m.captured(3).toDouble(), m.captured(4)});
            }
            const auto numero = std::find_if(parole.begin(), parole.end(),
                                             [](const Box& b) { return b.testo == QStringLiteral("3."); });
            QVERIFY2(numero != parole.end(), qPrintable(html));
            int sullaRiga = 0;
            for (const Box& b : parole) {
                if (&b == &*numero || std::abs(b.yMin - numero->yMin) > 2) continue;
                ++sullaRiga;
                QVERIFY2(b.xMin >= numero->xMax,
                         qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + b.testo));
            }
            QVERIFY2(sullaRiga >= 2, qPrintable(html));
        }
    }

    // A draft not accepted is no clue: counted as missing, printed as a missing clue is, unless
    // the drafts are asked for, and then under their mark; accepted, it is a clue.
    void aDraftIsPrintedOnlyWhenAsked() {
        Cruciverba c = piccolo();
        c.definizioni.imposta({2, 0, false}, "Primabozza della riga", true); // 3 across
        QCOMPARE(pagine_cruciverba::definizioniMancanti(c), 1);
        QCOMPARE(pagine_cruciverba::bozzeNonRiviste(c), 1);
        test::CartellaTemporanea cartella;
        const QString senza = QString::fromStdString(cartella / "senza.pdf");
        const QString con = QString::fromStdString(cartella / "con.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(senza, c));
        QVERIFY(pagine_cruciverba::scriviPdf(con, c, {pagine_cruciverba::Carta::A4, true, true}));
        QVERIFY(!testoPdf(senza).contains(QStringLiteral("Primabozza")));
        QVERIFY(!testoPdf(senza).contains(QStringLiteral("BOZZA")));
        const QString testo = testoPdf(con).simplified();
        QVERIFY2(testo.contains(QStringLiteral("3. BOZZA Primabozza della riga")), qPrintable(testo));
        c.definizioni.accetta({2, 0, false});
        QCOMPARE(pagine_cruciverba::definizioniMancanti(c), 0);
        QCOMPARE(pagine_cruciverba::bozzeNonRiviste(c), 0);
        QVERIFY(pagine_cruciverba::scriviPdf(senza, c));
        QVERIFY(testoPdf(senza).simplified().contains(QStringLiteral("3. Primabozza della riga")));
    }

    void missingCluesAreCounted() {
        const Cruciverba pieno = piccolo();
        Cruciverba vuoto = piccolo();
        vuoto.definizioni.azzera();
        Cruciverba nascosto = piccolo(); // a clue kept for a slot no longer in the grid counts not
        nascosto.definizioni.imposta({1, 3, false}, "Non è uno spazio");
        nascosto.definizioni.imposta({0, 0, false}, "\u00a0 ");
        QCOMPARE(pagine_cruciverba::definizioniMancanti(pieno), 0);
        QCOMPARE(pagine_cruciverba::definizioniMancanti(vuoto), 3);
        QCOMPARE(pagine_cruciverba::definizioniMancanti(nascosto), 1);
    }

    // The title, the author, the notes and the copyright line, every word of them, on the first
    // page; notes longer than a page go on over the pages that follow, the grid after them.
    void theDetailsArePrintedOnTheFirstPage() {
        QString lunghe;
        for (int i = 0; i < 60; ++i)
            lunghe += QStringLiteral("nota%1 ").arg(i);
        QString enormi;
        for (int i = 0; i < 4000; ++i)
            enormi += QStringLiteral("n%1q ").arg(i);
        const struct {
            const char* nome;
            QString note, copyright;
            bool primaPagina; // all of it on the first page
        } casi[] = {
            {"short", QStringLiteral("Le definizioni con l'asterisco sono di argomento musicale."),
             QStringLiteral("© 2026 Edizioni Selvra"), true},
            {"lines and wrapping", QStringLiteral("Prima riga delle note\nSeconda riga ") + lunghe,
             QStringLiteral("Copyright ") + lunghe, true},
            {"longer than a page", enormi, QStringLiteral("© Selvra"), false},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.note = c.note.toStdString();
            cv.copyright = c.copyright.toStdString();
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "dettagli.pdf");
            QString errore;
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv, &errore), qPrintable(errore));
            const QString tutto = testoPdf(pdf, QStringLiteral("-raw"));
            const QStringList pagine = tutto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            QVERIFY2(!pagine.isEmpty(), c.nome);
            const QStringList parole =
                c.primaPagina
                    ? pagine.first().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                    : paroleDi(pdf);
            const QString dettagli = QStringLiteral("Schema di prova Tecla Ciàmpoli ") +
                                     QString(c.note).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                                     QLatin1Char(' ') + c.copyright;
            const QStringList via = mancanti(dettagli, parole);
            QVERIFY2(via.isEmpty(), qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(" missing: ") +
                                               via.join(QLatin1Char(' '))));
            QVERIFY2(pagine.first().startsWith(QStringLiteral("Schema di prova")), c.nome);
            QVERIFY2(tutto.contains(QStringLiteral("1. Dimora, abitazione")), c.nome);
        }
    }
};

QTEST_MAIN(PagineCruciverbaTest)
#include "PagineCruciverbaTest.moc"
