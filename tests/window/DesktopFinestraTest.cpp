// The main window as a desktop program: the grid scrolls and fits, the wheel scales it, help
// always opens, the usual shortcuts, Enter in the TEST field.
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "grid/Numerazione.h"
#include "grid/Schema.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiScala.h"
#include "window/platform/Twips.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using namespace selvra;

namespace {

// A window of 800 by 600 with a new grid of the given size. The size dialog's answer is queued
// before menuNuovo_Click asks for it, and the load timer is stopped so that no dictionary load can
// cut in if events are processed.
struct Finestra {
    explicit Finestra(int righe, int colonne) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        f.resize(800, 600);
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
    }
    // Compares the whole grid picture with the viewport, which is the room left inside the scroll
    // area, not with the window.
    bool tuttaInVista() const {
        const QSize spazio = f.contesto().vistaPeri->viewport()->size();
        return f.contesto().Peri->width() <= spazio.width() && f.contesto().Peri->height() <= spazio.height();
    }
    // The window holds a reference to these services, so they must be built first and destroyed
    // last.
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

// In every numbered cell of the picture, the number's red pixels and the letter's dark ones
// lie in boxes a pixel apart or more.
void numeriStaccati(Form0g& f, const QString& quando) {
    const QuadroSchema& quadro = *f.contesto().Peri;
    const QImage& immagine = quadro.immagine();
    const Schema& g = f.documento().griglia();
    const std::vector<int> numeri = numeriDefinizioni(g);
    for (int i = 0; i < g.nRighe; ++i)
        for (int j = 0; j < g.nColonne; ++j) {
            if (numeri[static_cast<std::size_t>(i * g.nColonne + j)] == 0) continue;
            // Inside the cell's lines.
            const QRect cella = QRectF(quadro.aPixel(QPointF(j, i)), quadro.aPixel(QPointF(j + 1, i + 1)))
                                    .toRect()
                                    .adjusted(1, 1, -1, -1);
            QRect numero, lettera;
            for (int y = cella.top(); y <= cella.bottom(); ++y)
                for (int x = cella.left(); x <= cella.right(); ++x) {
                    const QColor c = immagine.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                        numero |= QRect(x, y, 1, 1);
                    else if (qGray(c.rgb()) < 245)
                        lettera |= QRect(x, y, 1, 1);
                }
            const QString dove =
                QStringLiteral("%1, cell R%2 C%3 of %4 px: number at %5,%6 %7x%8, letter at %9,%10 %11x%12")
                    .arg(quando)
                    .arg(i + 1)
                    .arg(j + 1)
                    .arg(cella.height() + 2)
                    .arg(numero.x() - cella.x())
                    .arg(numero.y() - cella.y())
                    .arg(numero.width())
                    .arg(numero.height())
                    .arg(lettera.x() - cella.x())
                    .arg(lettera.y() - cella.y())
                    .arg(lettera.width())
                    .arg(lettera.height());
            QVERIFY2(!numero.isEmpty() && !lettera.isEmpty(), qPrintable(dove));
            QVERIFY2(!numero.adjusted(-1, -1, 1, 1).intersects(lettera), qPrintable(dove));
        }
}

} // namespace

class DesktopFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void aLargeGridScrollsAndTheTypedCellStaysInView() {
        Finestra w(25, 35);
        QVERIFY(!w.tuttaInVista());
        QVERIFY(w.f.contesto().vistaPeri->horizontalScrollBar()->maximum() > 0);
        // The view starts at the left edge, so any later scroll comes from the typing.
        QCOMPARE(w.f.contesto().vistaPeri->horizontalScrollBar()->value(), 0);
        w.f.modifica().sceltaModo(QStringLiteral("a3"));
        w.f.contesto().rigaCor = 0;
        // Columns count from 0, so typing in 33 moves the cursor to 34, the last of 35. That is
        // the cell which must be in view.
        w.f.contesto().colCor = 33;
        w.f.modifica().Peri_KeyDown('A', 0);
        QCOMPARE(w.f.contesto().colCor, 34);
        // aPixel turns grid positions into pixels. The corners (34, 0) and (35, 1) enclose the
        // cell in column 34 of the first row.
        const QRect cella =
            QRectF(w.f.contesto().Peri->aPixel(QPointF(34, 0)), w.f.contesto().Peri->aPixel(QPointF(35, 1)))
                .toRect();
        // Once scrolled, the picture has a negative position in the viewport. At x = -300, for
        // example, the visible part starts at 300 in the picture's own coordinates.
        const QRect visibile(-w.f.contesto().Peri->pos(), w.f.contesto().vistaPeri->viewport()->size());
        QVERIFY2(visibile.contains(cella), "the typed cell went out of view");
    }

    void fitToTheWindowAndBack() {
        Finestra w(25, 35);
        w.f.resize(1500, 1100); // room for the whole grid at a readable size
        w.f.azione(QStringLiteral("Adatta"))->trigger();
        QVERIFY(w.tuttaInVista());
        // The height is in cells, so at most 1.0 means that a letter still fits its cell.
        QVERIFY(w.f.contesto().Peri->altezzaTesto(QStringLiteral("A")) <= 1.0);
        const int adattata = w.f.contesto().metriche.dimv;
        // The fit must be the largest step that fits, so a single step more has to overflow.
        w.f.scala().Ingrandisci_Click(); // one step more no longer fits
        QVERIFY(!w.tuttaInVista());
        QTest::keyClick(&w.f, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.f.contesto().metriche.dimv, 360);

        // A small grid grows to fill the room, by enlarge steps.
        Finestra piccola(3, 4);
        piccola.f.scala().Adatta_Click();
        QVERIFY(piccola.f.contesto().metriche.dimv > 360);
        QVERIFY(piccola.tuttaInVista());
        QVERIFY(adattata > 0);

        // In a small window the grid stops where its clue numbers stay readable, and scrolls.
        Finestra stretta(25, 35);
        stretta.f.scala().Adatta_Click();
        QVERIFY(!stretta.tuttaInVista());
        // The smallest readable cell, in pixels. The number takes a fixed share of the cell, so
        // its point size divided by that share gives the cell in points, and dpi / 72 turns points
        // into pixels. With 6 points, a share of 0.4 and 96 dpi, that is 15 points or 20 pixels.
        const double leggibile = QuadroSchema::numeroLeggibile / QuadroSchema::quotaNumero *
                                 stretta.f.contesto().Peri->logicalDpiY() / 72.0;
        QVERIFY(twips::aPixel(stretta.f.contesto().metriche.dimv) >= leggibile);
        // The grid did shrink from its default, though not enough to fit.
        QVERIFY(stretta.f.contesto().metriche.dimv < 360);
    }

    // At its default size and at the size "Adatta alla Finestra" picks, every clue number keeps
    // clear of its cell's letter: read off the picture, the red number and the black letter are
    // a pixel apart or more.
    void theNumbersKeepClearOfTheLetters_data() {
        QTest::addColumn<QSize>("finestra");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("colonne");
        for (const QSize finestra : {QSize(800, 600), QSize(1024, 700), QSize(1600, 1000)})
            for (const QSize griglia : {QSize(2, 2), QSize(2, 35), QSize(25, 2), QSize(5, 5), QSize(9, 9),
                                        QSize(13, 21), QSize(15, 15), QSize(20, 30), QSize(25, 35)})
                QTest::addRow("%d x %d in %d x %d", griglia.width(), griglia.height(), finestra.width(),
                              finestra.height())
                    << finestra << griglia.width() << griglia.height();
    }
    void theNumbersKeepClearOfTheLetters() {
        QFETCH(QSize, finestra);
        QFETCH(int, righe);
        QFETCH(int, colonne);
        test::ServiziFinti servizi;
        servizi.schermo = QSize(1920, 1080) * 15;
        Form0g f(servizi);
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        f.showNormal();
        f.resize(finestra);
        QApplication::processEvents();
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
        // Round letters reach above the others, wide ones towards the number. (Q is left out:
        // in small cells its tail hangs into the cell below, as the letters are drawn.)
        const std::string lettere = "OGSCWMAJT";
        Schema& g = f.documento().griglia();
        for (int i = 0; i < righe; ++i)
            for (int j = 0; j < colonne; ++j)
                g.scrivi(i, j, lettere[static_cast<std::size_t>(i * colonne + j) % lettere.size()]);
        f.rinfresca();
        numeriStaccati(f, QStringLiteral("default size"));
        if (QTest::currentTestFailed()) return;
        f.azione(QStringLiteral("Adatta"))->trigger();
        numeriStaccati(f, QStringLiteral("fitted"));
    }

    // The expected size is the scale's own, raised to at least 6 points, but never more than 0.4
    // of the cell. A cell of 22 pixels at 96 dpi is 16.5 points and has room for 6.6, so 4.2
    // becomes 6. At 192 dpi the same cell is 8.25 points and caps the number at 3.3.
    void clueNumbersStayReadable() {
        const struct {
            double dimNum, cella, dpi, punti;
        } casi[] = {
            {7, 38, 96, 7},     // the default size: the scale's own
            {4.2, 22, 96, 6},   // a fitted grid: never under 6 points
            {9, 60, 96, 9},     // enlarged: the scale's own
            {3, 10, 96, 3},     // a cell too small for 6 points: as much as it has room for
            {2, 12, 96, 3.6},
            {3, 22, 192, 3.3}, // twice the dots: the same cell has room for half as many points
        };
        for (const auto& c : casi)
            QCOMPARE(QuadroSchema::puntiNumeri(c.dimNum, c.cella, c.dpi), c.punti);
    }

    void ctrlWithTheWheelScales() {
        Finestra w(5, 5);
        // Sends the event straight to the viewport, where a scroll area receives its wheel events.
        // 120 is one notch of an ordinary wheel, positive when turned away from the user.
        auto rotella = [&](int passo, Qt::KeyboardModifiers m) {
            const QPointF p(10, 10);
            QWheelEvent e(p, w.f.contesto().vistaPeri->viewport()->mapToGlobal(p), QPoint(), QPoint(0, passo),
                          Qt::NoButton, m, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w.f.contesto().vistaPeri->viewport(), &e);
        };
        rotella(120, Qt::ControlModifier);
        QCOMPARE(w.f.contesto().metriche.dimv, 396);
        rotella(-120, Qt::ControlModifier);
        // Reducing does not undo enlarging exactly: 360 grows by a tenth to 396, and 396 less a
        // tenth is 356.4, kept as 356.
        QCOMPARE(w.f.contesto().metriche.dimv, 356);
        rotella(120, Qt::NoModifier); // a plain wheel only scrolls
        QCOMPARE(w.f.contesto().metriche.dimv, 356);
    }

    void helpOpensInAWindowOfItsOwnWithoutADesktopHandler() {
        Finestra w(2, 2);
        // Makes the services report that the desktop cannot open the page, which leads to the
        // program's own help window.
        w.servizi.documentoApribile = false;
        w.f.azione(QStringLiteral("AiutoF1"))->trigger();
        // A failed QVERIFY leaves the test, so the lines below never use a null pointer.
        QVERIFY(w.f.findChild<QTextBrowser*>(QStringLiteral("finestraAiuto")));
        // True although the main window was never shown, because the help is a window of its own
        // and not a widget inside the other.
        QVERIFY(w.f.findChild<QTextBrowser*>(QStringLiteral("finestraAiuto"))->isVisible());
        QCOMPARE(w.f.findChild<QTextBrowser*>(QStringLiteral("finestraAiuto"))->source(),
                 QUrl::fromLocalFile(Form0g::paginaAiuto()));
        // The source alone does not prove that the page was loaded; its text does.
        QVERIFY(w.f.findChild<QTextBrowser*>(QStringLiteral("finestraAiuto"))
                    ->toPlainText()
                    .contains(QStringLiteral("Selvra")));
    }

    void shortcutsAreShownAndNeverTypedIntoTheGrid() {
        Finestra w(3, 3);
        QCOMPARE(w.f.azione(QStringLiteral("menuNuovo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(w.f.azione(QStringLiteral("menuApri"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(w.f.azione(QStringLiteral("Salva"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(w.f.azione(QStringLiteral("Salvacome"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(w.f.azione(QStringLiteral("menuEsci"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(w.f.pulsante(QStringLiteral("a7"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(w.f.pulsante(QStringLiteral("a8"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QVERIFY(w.f.pulsante(QStringLiteral("a7"))->toolTip().contains(QStringLiteral("Ctrl+Z")));

        // Undo has nothing to take back, so Ctrl Z reaches the grid: it types nothing.
        w.f.modifica().sceltaModo(QStringLiteral("a3"));
        // The events go directly to the grid and pass by Qt's shortcut handling, so no command
        // runs. This leaves the grid's own key handler to ignore letters typed with Ctrl.
        for (const Qt::Key k : {Qt::Key_Z, Qt::Key_Y, Qt::Key_S, Qt::Key_N, Qt::Key_O, Qt::Key_Q}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::ControlModifier);
            QCoreApplication::sendEvent(w.f.contesto().Peri, &e);
        }
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("???"));
        // The same key without Ctrl is typed. This shows that the row stayed empty above because
        // of the modifier, not because the grid was refusing letters.
        QKeyEvent lettera(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier);
        QCoreApplication::sendEvent(w.f.contesto().Peri, &lettera);
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("Z??"));
    }

    void enterInTheTestFieldRunsTheAnagrams() {
        Finestra w(2, 2);
        // The load never ran in this window, so the list is supplied here, and the button and the
        // field that a load would enable are enabled by hand.
        w.f.contesto().dizionari = test::dizionari({{"AMOR", "RAMO", "ROMA"}});
        w.f.pulsante(QStringLiteral("a9"))->setEnabled(true);
        w.f.contesto().textb->setEnabled(true);
        // Lower case on purpose: the words in the dictionary are in capitals and must still be
        // found.
        w.f.contesto().textb->setText(QStringLiteral("roma"));
        QTest::keyClick(w.f.contesto().textb, Qt::Key_Return);
        QCOMPARE(w.f.contesto().modo, 9);
        // All three words have the letters of the typed one, which is itself among them, and two
        // entries are expected.
        QCOMPARE(w.f.contesto().Lists->count(), 2);
    }
};

QTEST_MAIN(DesktopFinestraTest)
#include "DesktopFinestraTest.moc"
