// The pages of a crossword as a PDF, read back with pdftotext.
#include "publish/PagineCruciverba.h"
#include "CartellaTemporanea.h"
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

QString testoPdf(const QString& percorso, const QString& modo = QStringLiteral("-layout")) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {modo, percorso, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A grid of one across slot (row 2 all black) with its clue, and nothing down.
Cruciverba unaDefinizione(const std::string& testo) {
    Cruciverba c;
    c.griglia.nuovo(2, 3);
    c.griglia.schema[0] = "CAS";
    c.griglia.schema[1] = std::string(3, Schema::nera);
    c.definizioni.imposta({0, 0, false}, testo);
    return c;
}

// The words of a PDF's text, in the order drawn, blanks and page breaks between them.
QStringList paroleDi(const QString& pdf) {
    return testoPdf(pdf, QStringLiteral("-raw"))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of `testo` missing from the PDF's words; a few, to be shown.
QStringList mancanti(const QString& testo, const QStringList& parole) {
    const std::set<QString> presenti(parole.begin(), parole.end());
    QStringList via;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!presenti.count(parola) && via.size() < 5) via.append(parola);
    return via;
}

// The size of every page of a PDF, in points, as pdfinfo gives it.
std::vector<QSizeF> pagineDi(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    std::vector<QSizeF> v;
    const QRegularExpression riga(QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    for (auto it = riga.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        v.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return v;
}

bool orizzontale(const QSizeF& pagina) {
    return pagina.width() > pagina.height();
}

// A word of a page as pdftotext finds it, with its box in points.
struct Parola {
    QRectF box;
    QString testo;
};

std::vector<Parola> paroleConBox(const QString& pdf, int pagina) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
             QString::number(pagina), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Parola> v;
    for (auto it = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        v.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
    }
    return v;
}

// A page of a PDF rendered in grey levels at 72 dpi: a pixel a point.
QImage pagina72(const QString& pdf, int pagina, const fs::path& cartella) {
    const QString base = QString::fromStdString((cartella / "pagina").string());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
             QStringLiteral("-l"), QString::number(pagina), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The longest run of dark pixels on the rows from `alto` to `basso`, starting right of `da`.
int trattoPiuLungo(const QImage& im, int da, int alto, int basso) {
    int migliore = 0;
    for (int y = std::max(alto, 0); y <= std::min(basso, im.height() - 1); ++y) {
        int corrente = 0;
        for (int x = std::max(da, 0); x < im.width(); ++x) {
            corrente = qGray(im.pixel(x, y)) < 160 ? corrente + 1 : 0;
            migliore = std::max(migliore, corrente);
        }
    }
    return migliore;
}

// A grid with black cells spread over it and a clue for every slot.
Cruciverba grande(int righe, int colonne) {
    Cruciverba c;
    c.griglia.nuovo(righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int k = 0; k < colonne; ++k)
            c.griglia.scrivi(r, k,
                             (r * 3 + k * 7) % 10 < 3 ? Schema::nera : static_cast<char>('A' + (r + k) % 26));
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave, "Definizione " + std::to_string(v.numero));
    c.titolo = "Grande";
    c.autore = "Autrice";
    return c;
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

    // The grid's place for each size: beside the clues while its cells are comfortable, else on
    // a page of its own turned the way that gives the bigger cells; and every cell's corner
    // holds a number of three digits at 6 pt at least.
    void theLayoutSuitsEachGridSize() {
        using pagine_cruciverba::Carta;
        const struct {
            const char* nome;
            int righe, colonne;
            Carta carta;
            double testata;
            bool soluzione;
            bool orizzontale, paginaPropria, testataAParte;
            double lato;
        } casi[] = {
            {"13 x 21", 13, 21, Carta::A4, 20, false, false, false, false, 180.0 / 21},
            {"15 x 15", 15, 15, Carta::A4, 20, false, false, false, false, 267.0 / 2 / 15},
            {"21 x 21", 21, 21, Carta::A4, 20, false, false, true, false, 180.0 / 21},
            {"25 x 35", 25, 35, Carta::A4, 20, false, true, true, false, (180.0 - 20) / 25},
            {"25 x 35 on Letter", 25, 35, Carta::Letter, 20, false, true, true, false,
             (215.9 - 30 - 20) / 25},
            {"2 x 35", 2, 35, Carta::A4, 20, false, true, true, false, 267.0 / 35},
            {"25 x 2", 25, 2, Carta::A4, 20, false, false, true, false, 9},
            {"25 x 35 under a heading of half a page", 25, 35, Carta::A4, 130, false, true, true, true,
             180.0 / 25},
            {"15 x 15 solution", 15, 15, Carta::A4, 10, true, false, true, false, 12},
            {"25 x 35 solution", 25, 35, Carta::A4, 10, true, true, true, false, (180.0 - 10) / 25},
        };
        QFont cifre(QStringLiteral("Liberation Sans"));
        for (const auto& c : casi) {
            const auto i = pagine_cruciverba::impagina(
                c.righe, c.colonne, pagine_cruciverba::areaStampabile(c.carta), c.testata, c.soluzione);
            QVERIFY2(i.orizzontale == c.orizzontale && i.paginaPropria == c.paginaPropria &&
                         i.testataAParte == c.testataAParte,
                     c.nome);
            QVERIFY2(std::abs(i.lato - c.lato) < 0.01,
                     qPrintable(QStringLiteral("%1: %2 mm").arg(c.nome).arg(i.lato)));
            QVERIFY2(i.lato >= disegno_griglia::latoMinimo, c.nome);
            // At 600 dpi, as the PDF is drawn.
            const double lato = i.lato * 600 / 25.4;
            cifre.setPixelSize(static_cast<int>(std::ceil(disegno_griglia::corpoNumeri(lato, 600))));
            QVERIFY2(cifre.pixelSize() * 72.0 / 600 >= 6, c.nome);
            const QFontMetricsF m(cifre);
            QVERIFY2(lato * 0.06 + m.horizontalAdvance(QStringLiteral("888")) <= lato * 0.7, c.nome);
            QVERIFY2(lato * 0.02 + m.ascent() <= lato * 0.45, c.nome);
        }
    }

    // A 25 x 35 grid takes a landscape page under its title; its clues follow on portrait pages
    // and its solution on a landscape one, on either paper. Every clue number is drawn at 6 pt
    // or more (its box, ascent to descent, is taller than the font's size).
    void aWideGridGoesOnALandscapePage() {
        using pagine_cruciverba::Carta;
        const struct {
            Carta carta;
            QSizeF foglio; // points, portrait
        } carte[] = {{Carta::A4, QSizeF(595, 842)}, {Carta::Letter, QSizeF(612, 792)}};
        const Cruciverba c = grande(25, 35);
        const auto numeri = numeriDefinizioni(c.griglia);
        const auto numerate = std::count_if(numeri.begin(), numeri.end(), [](int n) { return n > 0; });
        for (const auto& carta : carte) {
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "grande.pdf");
            QString errore;
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, c, {carta.carta, true}, &errore), qPrintable(errore));
            const auto pagine = pagineDi(pdf);
            QVERIFY(pagine.size() >= 3);
            for (std::size_t i = 0; i < pagine.size(); ++i) {
                const bool atteso = i == 0 || i + 1 == pagine.size();
                QVERIFY2(orizzontale(pagine[i]) == atteso, qPrintable(QStringLiteral("page %1").arg(i + 1)));
                const QSizeF foglio = atteso ? carta.foglio.transposed() : carta.foglio;
                QVERIFY(std::abs(pagine[i].width() - foglio.width()) < 1 &&
                        std::abs(pagine[i].height() - foglio.height()) < 1);
            }
            for (const int pagina : {1, static_cast<int>(pagine.size())}) {
                long trovati = 0;
                for (const Parola& p : paroleConBox(pdf, pagina)) {
                    bool numero = false;
                    p.testo.toInt(&numero);
                    if (!numero) continue;
                    ++trovati;
                    QVERIFY2(p.box.height() >= 6,
                             qPrintable(p.testo + QStringLiteral(": %1").arg(p.box.height())));
                }
                QCOMPARE(trovati, numerate);
            }
        }
    }

    // The paper of every page, small grid or large: A4 by default, Letter when asked.
    void thePaperIsA4OrLetter() {
        using pagine_cruciverba::Carta;
        for (const auto& [carta, foglio] :
             {std::pair{Carta::A4, QSizeF(595, 842)}, std::pair{Carta::Letter, QSizeF(612, 792)}}) {
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "carta.pdf");
            QVERIFY(pagine_cruciverba::scriviPdf(pdf, piccolo(), {carta, true}));
            const auto pagine = pagineDi(pdf);
            QCOMPARE(pagine.size(), std::size_t{2});
            for (const QSizeF& p : pagine)
                QVERIFY(std::abs(p.width() - foglio.width()) < 1 &&
                        std::abs(p.height() - foglio.height()) < 1);
        }
    }

    void theSolutionPageIsLeftOutWhenNotWanted() {
        for (const Cruciverba& c : {piccolo(), grande(25, 35)}) {
            test::CartellaTemporanea cartella;
            const QString con = QString::fromStdString(cartella / "con.pdf");
            const QString senza = QString::fromStdString(cartella / "senza.pdf");
            QVERIFY(pagine_cruciverba::scriviPdf(con, c, {pagine_cruciverba::Carta::A4, true}));
            QVERIFY(pagine_cruciverba::scriviPdf(senza, c, {pagine_cruciverba::Carta::A4, false}));
            QCOMPARE(pagineDi(senza).size() + 1, pagineDi(con).size());
            QVERIFY(testoPdf(con).contains(QStringLiteral("SOLUZIONE")));
            QVERIFY(!testoPdf(senza).contains(QStringLiteral("SOLUZIONE")));
        }
    }

    // A slot without a clue (none, or blanks only) shows its number alone on its line, and a
    // ruled line across the rest of the column; a clue written shows no such line.
    void aMissingClueShowsItsNumberAndARuledLine() {
        Cruciverba c = piccolo();
        c.definizioni.imposta({2, 0, false}, "");      // 3 across
        c.definizioni.imposta({0, 3, true}, " \t\n "); // 2 down
        QCOMPARE(pagine_cruciverba::definizioniMancanti(c), 2);
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "mancanti.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, c));
        const auto parole = paroleConBox(pdf, 1);
        const QImage pagina = pagina72(pdf, 1, cartella.percorso());
        QVERIFY(!pagina.isNull());
        const double colonna = (595.0 - 2 * 15 * 72 / 25.4 - 7 * 72 / 25.4) / 2;
        for (const auto& [numero, mancante] :
             {std::pair{QStringLiteral("1."), false}, std::pair{QStringLiteral("2."), true},
              std::pair{QStringLiteral("3."), true}}) {
            // The clue's number, not the grid's: the one followed by a full stop.
            const auto n = std::find_if(parole.begin(), parole.end(),
                                        [&](const Parola& p) { return p.testo == numero; });
            QVERIFY2(n != parole.end(), qPrintable(numero));
            const bool seguito = std::any_of(parole.begin(), parole.end(), [&](const Parola& p) {
                return &p != &*n && std::abs(p.box.top() - n->box.top()) < 2 && p.box.left() > n->box.right();
            });
            QVERIFY2(seguito != mancante, qPrintable(numero));
            const int tratto =
                trattoPiuLungo(pagina, static_cast<int>(n->box.right()) + 1, static_cast<int>(n->box.top()),
                               static_cast<int>(n->box.bottom()) + 3);
            QVERIFY2(mancante ? tratto > colonna * 0.8 : tratto < colonna * 0.2,
                     qPrintable(numero + QStringLiteral(": a run of %1 points").arg(tratto)));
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

    // A printer turns its pages as the PDF does, and is left as it was given.
    void aPrinterTurnsItsPagesToo() {
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "stampa.pdf");
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        stampante.setPageSize(QPageSize(QPageSize::A4));
        stampante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QVERIFY(pagine_cruciverba::disegna(stampante, grande(25, 35)));
        QCOMPARE(stampante.pageLayout().orientation(), QPageLayout::Portrait);
        const auto pagine = pagineDi(pdf);
        QVERIFY(pagine.size() >= 3);
        QVERIFY(orizzontale(pagine.front()) && orizzontale(pagine.back()));
        QVERIFY(std::none_of(pagine.begin() + 1, pagine.end() - 1, orizzontale));
    }
};

QTEST_MAIN(PagineCruciverbaTest)
#include "PagineCruciverbaTest.moc"
