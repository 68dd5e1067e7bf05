// "Nuovo..." end to end on the main window, and the drawing of the new grid.
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "grid/Form0a.h"
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Twips.h"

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

// Only exact matches count, so blended edge pixels are left out. QRect's bottom and right are the
// last pixels inside it, hence the <= in both loops.
int pixelDiColore(const QImage& img, const QRect& zona, QRgb colore) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (img.pixel(x, y) == colore) ++n;
    return n;
}

// The inside of cell (r, c) in picture pixels. QPointF takes x first, so the column goes before
// the row. One pixel is taken off each side to keep the border lines out of the colour counts.
QRect cellaPixel(const QuadroSchema& p, int r, int c) {
    return QRectF(p.aPixel(QPointF(c, r)), p.aPixel(QPointF(c + 1, r + 1))).toRect().adjusted(1, 1, -1, -1);
}

} // namespace

// Qt Test runs each private slot as a test, except the _data one, which feeds rows to the slot it
// is named after. Every test builds its own form on fake services, declared first so that they
// outlive the form using them.
class NuovoSchemaTest : public QObject {
    Q_OBJECT

  private slots:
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
        f.dirDiz = QStringLiteral("/diz/");
        f.Lists->addItem(QStringLiteral("VECCHIO -1"));
        // The answer must be queued before the menu is triggered, because the dialog is opened and
        // closed within that call.
        servizi.dialoghi.enqueue(dimensiona(QString::number(righe), QString::number(colonne)));
        f.menuNuovo->trigger();

        QCOMPARE(f.griglia.nRighe, righe);
        QCOMPARE(f.griglia.nColonne, colonne);
        QCOMPARE(f.griglia.maxRC, std::max(righe, colonne));
        // The schema holds one row more than the grid, 3 strings for 2 x 2, and the spare row is
        // filled with '?' like the others.
        QCOMPARE(int(f.griglia.schema.size()), righe + 1);
        for (const auto& riga : f.griglia.schema)
            QCOMPARE(QString::fromStdString(riga), QString(colonne, '?'));
        QCOMPARE(f.windowTitle(), QStringLiteral("  SELVRA   (nuovo file)"));
        QVERIFY(f.Salvacome->isEnabled());
        QVERIFY(!f.Salva->isEnabled());
        for (int i = 0; i <= 6; ++i) {
            QAction* a = f.pulsante(QStringLiteral("a%1").arg(i));
            QVERIFY(a->isEnabled());
            QVERIFY(!a->isChecked());
        }
        QVERIFY(!f.pulsante(QStringLiteral("a7"))->isEnabled());
        QVERIFY(!f.pulsante(QStringLiteral("a8"))->isEnabled());
        QCOMPARE(f.modo, 9); // a new grid keeps the mode
        QCOMPARE(f.modificato, 0);
        QCOMPARE(f.memoria.posMod, 0);
        QCOMPARE(f.memoria.fineMod, 0);
        // Sized by the longer side plus one: a 25 x 35 grid needs 36 entries.
        QCOMPARE(int(f.celleR.size()), f.griglia.maxRC + 1);
        QCOMPARE(f.Stb1->testo(1),
                 QStringLiteral(" Per lavorare nel Cruciverba usare i Bottoni in alto a destra "));
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(f.Stb1->testo(n), QStringLiteral(" "));
        QCOMPARE(f.Stb1->rilievo(2), BarraStato::Rilievo::Sporgente);
        QCOMPARE(f.Lists->count(), 0);
        // Nothing here sets dirFile, so this shows that a new grid takes it from dirDiz.
        QCOMPARE(f.dirFile, QStringLiteral("/diz/"));

        QVERIFY(f.Peri->isVisible());
        // The picture's place is its scrolled area's: nothing moved.
        QCOMPARE(twips::di(f.vistaPeri).topLeft(), QPoint(3239, 1709));
        // A cell is 360 twips a side, with 2 more for the whole picture: 25 x 35 gives 12602 wide
        // and 9002 high.
        QCOMPARE(twips::di(f.Peri).size(), QSize(360 * colonne + 2, 360 * righe + 2));
        // A capital fits the height of a cell after the shrink loop.
        QVERIFY(f.Peri->altezzaTesto(QStringLiteral("A")) <= 1.0);
        QVERIFY(f.metriche.dimLet <= 15.0);
    }

    // The list, its tooltip and both text boxes are emptied even when the dialog is cancelled,
    // while the grid, the picture and the title stay as they were after loading.
    void cancelStillClearsTheRequestAreas() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.Lists->addItem(QStringLiteral("CASA -1"));
        f.Lists->setToolTip(QStringLiteral("suggerimento"));
        f.texta->setText(QStringLiteral("CA??"));
        f.textb->setText(QStringLiteral("PROVA"));
        servizi.dialoghi.enqueue([](QDialog& d) {
            // The cast is unchecked, so this answer may only meet a Form0a. It presses Command2
            // and hands back the dialog's result.
            static_cast<Form0a&>(d).Command2_Click();
            return d.result();
        });
        f.menuNuovo_Click();
        QCOMPARE(f.Lists->count(), 0);
        QVERIFY(f.Lists->toolTip().isEmpty());
        QVERIFY(f.texta->text().isEmpty());
        QVERIFY(f.textb->text().isEmpty());
        QCOMPARE(f.griglia.nRighe, 0);
        QVERIFY(!f.Peri->isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("  SELVRA   "));
    }

    void refusedWhileASearchRuns() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.occupato = 2;
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("5"), QStringLiteral("5")));
        f.menuNuovo_Click();
        // An answer still in the queue is the proof that nobody asked for it.
        QCOMPARE(servizi.dialoghi.size(), 1); // the dialog never opened
        QCOMPARE(f.griglia.nRighe, 0);
    }

    void redrawTurnsOldBlackIntoCode16AndDrawsCells() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        // Written straight into the row, so nothing converts the '@' before rinfresca does.
        f.griglia.schema[0] = "@A?";
        f.rinfresca();
        // The literal is split because a hex escape swallows every hex digit after it: "\x10A"
        // would be read as one character code.
        QCOMPARE(f.griglia.schema[0], std::string("\x10"
                                                  "A?"));

        const QImage& img = f.Peri->immagine();
        const QRect nera = cellaPixel(*f.Peri, 0, 0);
        const QRect vuota = cellaPixel(*f.Peri, 2, 2);
        // More than half, not all, since the white frame inside a black cell takes some of its
        // pixels.
        QVERIFY(pixelDiColore(img, nera, qRgb(0, 0, 0)) > nera.width() * nera.height() / 2);
        QVERIFY(pixelDiColore(img, nera, qRgb(255, 255, 255)) > 0); // the inner white frame
        QCOMPARE(pixelDiColore(img, vuota, qRgb(0, 0, 0)), 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.Peri, 0, 1), qRgb(0, 0, 0)) > 0); // the letter A
    }

    void numbersSwitchOffAndOn() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        const QRgb rosso = qRgb(255, 0, 0);
        // The picture is fetched anew at each call, so the counts follow every redraw.
        auto rossi = [&](int r, int c) {
            return pixelDiColore(f.Peri->immagine(), cellaPixel(*f.Peri, r, c), rosso);
        };
        QVERIFY(rossi(0, 0) > 0); // 1
        QVERIFY(rossi(2, 0) > 0); // 5
        QCOMPARE(rossi(1, 1), 0); // no number in the middle

        f.Numerare->trigger();
        QVERIFY(!f.Numerare->isChecked());
        QCOMPARE(rossi(0, 0), 0);
        QCOMPARE(rossi(2, 0), 0);
        f.Numerare->trigger();
        QVERIFY(f.Numerare->isChecked());
        QVERIFY(rossi(0, 0) > 0);

        f.Numerare->trigger();
        f.rinfresca(); // a full redraw with the mark off shows none
        QCOMPARE(rossi(0, 0), 0);
        // The mark was off before this trigger and must still be off after it: with occupato at 2
        // the switch does not take.
        f.occupato = 2;
        f.Numerare->trigger();
        QVERIFY(!f.Numerare->isChecked());
        // Needed before the next menuNuovo_Click, which is refused while occupato is 2.
        f.occupato = 0;

        // A new grid puts the numbers back.
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("3"), QStringLiteral("3")));
        f.menuNuovo_Click();
        QVERIFY(f.Numerare->isChecked());
        QVERIFY(rossi(0, 0) > 0);
    }

    void highlightFrameLiesJustInsideTheCells() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        servizi.dialoghi.enqueue(dimensiona(QStringLiteral("4"), QStringLiteral("7")));
        f.menuNuovo_Click();
        // The numbers are red too, and the one at (2, 0) would spoil the zero count below. A new
        // grid switches them on, so this has to come after menuNuovo_Click.
        f.Numerare->trigger(); // keep red for the frame only
        // These four values frame five cells of row 2, columns 1 to 5. The checks look at both end
        // cells, then at the neighbours left, right and above, which must hold no red.
        f.cx = 1;
        f.cy = 2;
        f.LAX = 5;
        f.LAY = 1;
        f.evidenzia();
        const QImage& img = f.Peri->immagine();
        const QRgb rosso = qRgb(255, 0, 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.Peri, 2, 1), rosso) > 0);
        QVERIFY(pixelDiColore(img, cellaPixel(*f.Peri, 2, 5), rosso) > 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.Peri, 2, 0), rosso), 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.Peri, 2, 6), rosso), 0);
        QCOMPARE(pixelDiColore(img, cellaPixel(*f.Peri, 1, 3), rosso), 0);
        // The frame is 0.05 cell inside the outer edge.
        const QPointF angolo = f.Peri->aPixel(QPointF(1.05, 2.05));
        // Three pixels below the corner, the sample falls on the frame's left side and does not
        // depend on how the corner itself is drawn.
        QCOMPARE(img.pixel(qRound(angolo.x()), qRound(angolo.y()) + 3), rosso);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(NuovoSchemaTest)
#include "NuovoSchemaTest.moc"
