// "Nuovo..." end to end on the main window, and the drawing of the new grid.
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Form0a.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

using namespace selvra;

namespace {

using test::dimensiona;

// Runs New on the main window with scripted dialog answers and checks what it leaves behind: grid
// data, buttons, status bar and picture. The drawing tests then change the grid or the selection,
// ask for a redraw and count pixels of an exact colour inside chosen cells. An answer must be
// queued before New is called, because the dialog is answered from that queue. Each test makes its
// own services and window.
int pixelDiColore(const QImage& img, const QRect& zona, QRgb colore) {
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside it, hence <=. Blended edge pixels of
    // letters and lines are not counted, as the colour must match exactly.
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (img.pixel(x, y) == colore) ++n;
    return n;
}

// Pixels of cell (r, c), less one on each side so that grid lines and the neighbours' drawing stay
// out of the counts. aPixel takes x first, so the column comes before the row.
QRect cellaPixel(const QuadroSchema& p, int r, int c) {
    return QRectF(p.aPixel(QPointF(c, r)), p.aPixel(QPointF(c + 1, r + 1))).toRect().adjusted(1, 1, -1, -1);
}

} // namespace

class NuovoSchemaTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row runs newGridStateAfterOk once, with a window of its own.
    void newGridStateAfterOk_data() {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("colonne");
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("25 x 35") << 25 << 35;
    }
    void newGridStateAfterOk() {
        QFETCH(int, righe);
        QFETCH(int, colonne);
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        // Given before New, which must copy it into dirFile; the check is further down.
        f.contesto().dirDiz = QStringLiteral("/diz/");
        f.contesto().Lists->addItem(QStringLiteral("VECCHIO -1"));
        servizi.dialoghi.enqueue(dimensiona(QString::number(righe), QString::number(colonne)));
        // Goes through the menu action, so its connection is tested as well. The other tests call
        // the handler directly.
        f.azione(QStringLiteral("menuNuovo"))->trigger();

        QCOMPARE(f.documento().griglia().nRighe, righe);
        QCOMPARE(f.documento().griglia().nColonne, colonne);
        QCOMPARE(f.documento().griglia().maxRC, std::max(righe, colonne));
        // The grid keeps one row more than nRighe, so 25 rows give 26 strings, and the extra one
        // is filled with '?' like the rest.
        QCOMPARE(int(f.documento().griglia().schema.size()), righe + 1);
        for (const auto& riga : f.documento().griglia().schema)
            QCOMPARE(QString::fromStdString(riga), QString(colonne, '?'));
        QCOMPARE(test::didascalia(f), QStringLiteral("  SELVRA   (nuovo file)"));
        QVERIFY(f.azione(QStringLiteral("Salvacome"))->isEnabled());
        QVERIFY(f.azione(QStringLiteral("Salva"))->isEnabled()); // it asks for a name, as "Salva come..." does
        for (int i = 0; i <= 6; ++i) {
            QAction* a = f.pulsante(QStringLiteral("a%1").arg(i));
            QVERIFY(a->isEnabled());
            QVERIFY(!a->isChecked());
        }
        QVERIFY(!f.pulsante(QStringLiteral("a7"))->isEnabled());
        QVERIFY(!f.pulsante(QStringLiteral("a8"))->isEnabled());
        QCOMPARE(f.contesto().modo, 9); // a new grid keeps the mode
        QCOMPARE(f.documento().modificato(), false);
        QCOMPARE(f.documento().memoria().posMod, 0);
        QCOMPARE(f.documento().memoria().fineMod, 0);
        QCOMPARE(f.contesto().Stb1->testo(1),
                 QStringLiteral(" Per lavorare nel Cruciverba usare i Bottoni in alto a destra "));
        // Empty panels hold one space, not an empty string.
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(f.contesto().Stb1->testo(n), QStringLiteral(" "));
        QCOMPARE(f.contesto().Stb1->rilievo(2), BarraStato::Rilievo::Sporgente);
        QCOMPARE(f.contesto().Lists->count(), 0);
        QCOMPARE(f.contesto().dirFile, QStringLiteral("/diz/"));

        QVERIFY(f.contesto().Peri->isVisible());
        // The picture's place is its scrolled area's: nothing moved.
        QCOMPARE(twips::di(f.contesto().vistaPeri).topLeft(), QPoint(3239, 1709));
        // A cell measures 360 twips and the whole picture 2 more: 2 x 2 gives 722 by 722, and 25
        // rows by 35 columns give 12602 wide and 9002 high.
        QCOMPARE(twips::di(f.contesto().Peri).size(), QSize(360 * colonne + 2, 360 * righe + 2));
        // A capital fits the height of a cell after the shrink loop.
        QVERIFY(f.contesto().Peri->altezzaTesto(QStringLiteral("A")) <= 1.0);
        QVERIFY(f.contesto().metriche.dimLet <= 15.0);
    }

    void cancelStillClearsTheRequestAreas() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.contesto().Lists->addItem(QStringLiteral("CASA -1"));
        f.contesto().Lists->setToolTip(QStringLiteral("suggerimento"));
        f.contesto().texta->setText(QStringLiteral("CA??"));
        f.contesto().textb->setText(QStringLiteral("PROVA"));
        // Plays the user pressing the second button. The cast is unchecked, so the next dialog to
        // open must be a Form0a.
        servizi.dialoghi.enqueue([](QDialog& d) {
            static_cast<Form0a&>(d).Command2_Click();
            return d.result();
        });
        f.menuNuovo_Click();
        // The old request is gone although no grid was made: the areas are emptied whatever the
        // dialog's answer.
        QCOMPARE(f.contesto().Lists->count(), 0);
        QVERIFY(f.contesto().Lists->toolTip().isEmpty());
        QVERIFY(f.contesto().texta->text().isEmpty());
        QVERIFY(f.contesto().textb->text().isEmpty());
        QCOMPARE(f.documento().griglia().nRighe, 0);
        QVERIFY(!f.contesto().Peri->isVisible());
        QCOMPARE(test::didascalia(f), QStringLiteral("  SELVRA   "));
    }

    void refusedWhileASearchRuns() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.contesto().occupato = 2;
        // Queued only to be left over: had the dialog opened, it would have taken this answer and
        // the size would be 0.
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("5"), QStringLiteral("5")));
        f.menuNuovo_Click();
        QCOMPARE(servizi.dialoghi.size(), 1); // the dialog never opened
        QCOMPARE(f.documento().griglia().nRighe, 0);
    }

    void redrawTurnsOldBlackIntoCode16AndDrawsCells() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        // '@' is the old code for black. The redraw changes the document itself and not just the
        // picture.
        f.documento().griglia().schema[0] = "@A?";
        f.rinfresca();
        // The literal is split because A is a hex digit: in one piece, the escape would read on as
        // \x10A.
        QCOMPARE(f.documento().griglia().schema[0], std::string("\x10"
                                                                "A?"));

        const QImage& img = f.contesto().Peri->immagine();
        const QRect nera = cellaPixel(*f.contesto().Peri, 0, 0);
        const QRect vuota = cellaPixel(*f.contesto().Peri, 2, 2);
        // Black fills most of the cell but not all of it, because of the white frame, so the test
        // asks for more than half.
        QVERIFY(pixelDiColore(img, nera, qRgb(0, 0, 0)) > nera.width() * nera.height() / 2);
        QVERIFY(pixelDiColore(img, nera, qRgb(255, 255, 255)) > 0); // the inner white frame
        // Cell (2, 2) is empty and starts no word, so neither a letter nor a number is drawn
        // there.
        QCOMPARE(pixelDiColore(img, vuota, qRgb(0, 0, 0)), 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 0, 1), qRgb(0, 0, 0)) > 0); // the letter A
    }

    void numbersSwitchOffAndOn() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        const QRgb rosso = qRgb(255, 0, 0);
        // Reads the image afresh at each call, so it sees the latest redraw. In an open 3 x 3 grid
        // the top row has numbers 1 to 3 and the first column goes on with 4 and 5.
        auto rossi = [&](int r, int c) {
            return pixelDiColore(f.contesto().Peri->immagine(), cellaPixel(*f.contesto().Peri, r, c), rosso);
        };
        QVERIFY(rossi(0, 0) > 0); // 1
        QVERIFY(rossi(2, 0) > 0); // 5
        QCOMPARE(rossi(1, 1), 0); // no number in the middle

        f.azione(QStringLiteral("Numerare"))->trigger();
        QVERIFY(!f.azione(QStringLiteral("Numerare"))->isChecked());
        QCOMPARE(rossi(0, 0), 0);
        QCOMPARE(rossi(2, 0), 0);
        f.azione(QStringLiteral("Numerare"))->trigger();
        QVERIFY(f.azione(QStringLiteral("Numerare"))->isChecked());
        QVERIFY(rossi(0, 0) > 0);

        f.azione(QStringLiteral("Numerare"))->trigger();
        f.rinfresca(); // a full redraw with the mark off shows none
        QCOMPARE(rossi(0, 0), 0);
        // During a search the toggle is refused, and the check mark, which the action has already
        // flipped, must go back to off.
        f.contesto().occupato = 2;
        f.azione(QStringLiteral("Numerare"))->trigger();
        QVERIFY(!f.azione(QStringLiteral("Numerare"))->isChecked());
        f.contesto().occupato = 0;

        // A new grid puts the numbers back.
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        QVERIFY(f.azione(QStringLiteral("Numerare"))->isChecked());
        QVERIFY(rossi(0, 0) > 0);
    }

    void highlightFrameLiesJustInsideTheCells() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("4"), QStringLiteral("7")));
        f.menuNuovo_Click();
        // Cell (2, 0) starts a row word and has a red number, which would spoil the check that no
        // frame is drawn there.
        f.azione(QStringLiteral("Numerare"))->trigger(); // keep red for the frame only
        // Column 1, row 2, five cells wide and one high: the frame runs over columns 1 to 5, so
        // columns 0 and 6 and the row above must stay free of red.
        f.contesto().cx = 1;
        f.contesto().cy = 2;
        f.contesto().LAX = 5;
        f.contesto().LAY = 1;
        f.evidenzia();
        const QImage& img = f.contesto().Peri->immagine();
        const QRgb rosso = qRgb(255, 0, 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 2, 1), rosso) > 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 2, 5), rosso) > 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 2, 0), rosso), 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 2, 6), rosso), 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.contesto().Peri, 1, 3), rosso), 0);
        // The frame is 0.05 cell inside the outer edge.
        const QPointF angolo = f.contesto().Peri->aPixel(QPointF(1.05, 2.05));
        // Three pixels below the corner, the probe lies on the left side of the frame, clear of
        // how the corner itself is drawn.
        QCOMPARE(img.pixel(qRound(angolo.x()), qRound(angolo.y()) + 3), rosso);
    }
};

// Defines main(), so this test is a program of its own and cannot be linked with another
// QTEST_MAIN file.
QTEST_MAIN(NuovoSchemaTest)
#include "NuovoSchemaTest.moc"
