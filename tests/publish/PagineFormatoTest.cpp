// The shape of a crossword's pages: the layout for each grid size, a wide grid on a landscape
// page, the solution page left out, the ruled line of a missing clue, a printer's pages.
#include "CartellaTemporanea.h"
#include "PaginePdf.h"
#include "PagineProva.h"
#include "grid/Numerazione.h"
#include "publish/DisegnoGriglia.h"
#include "publish/PagineCruciverba.h"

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

class PagineFormatoTest : public QObject {
    Q_OBJECT

  private slots:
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

QTEST_MAIN(PagineFormatoTest)
#include "PagineFormatoTest.moc"
