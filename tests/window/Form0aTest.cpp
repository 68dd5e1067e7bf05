// The size dialog on its own: key filter, Enter, and the range check of OK.
#include "window/widgets/Form0a.h"
#include "ServiziFinti.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

// Drives the dialog through its widgets and reads back the field texts, the focus, the dialog
// result and what the fake services recorded. Typed keys pass a filter that beeps on a refusal,
// Enter moves along Text1, Text2 and Command1, and a click on Command1 checks both numbers before
// the dialog accepts. Text put in with setText goes round the filter, so the range check has to
// cope with signs, points and words by itself. A fresh ServiziFinti is built before the dialog in
// the tests, so beep and message counts start from zero.
class Form0aTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs this with the function of the same name without _data and runs that once per
    // row. Column names and types must match its QFETCH lines, or the run aborts.
    void keyFilterLetsDigitsAndBackspaceThrough_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("beep");
        QTest::newRow("digits") << "12"
                                << "12" << 0;
        QTest::newRow("letter refused") << "1a"
                                        << "1" << 1;
        QTest::newRow("minus refused") << "-2"
                                       << "2" << 1;
        // The point is dropped and the digits around it close up: 2.6 typed gives 26 and one beep.
        // The filter looks at single keys, so 26 passes here although OK would refuse it as a row
        // count.
        QTest::newRow("point refused") << "2.6"
                                       << "26" << 1;
        QTest::newRow("blank refused") << " 3"
                                       << "3" << 1;
    }
    void keyFilterLetsDigitsAndBackspaceThrough() {
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        QFETCH(int, beep);
        test::ServiziFinti servizi;
        Form0a f(servizi);
        f.show();
        QTest::keyClicks(f.Text1, tasti);
        QCOMPARE(f.Text1->text(), testo);
        QCOMPARE(servizi.beeps, beep);
        QTest::keyClick(f.Text1, Qt::Key_Backspace);
        // Backspace takes one character off the end, so 12 becomes 1, and the beep count stays
        // where the typing left it.
        QCOMPARE(f.Text1->text(), testo.left(testo.size() - 1));
        QCOMPARE(servizi.beeps, beep);
    }

    // The caption is kept as designed, blanks and all, and the dialog is wide enough to show it.
    void theCaptionFitsTheTitleBar() {
        test::ServiziFinti servizi;
        Form0a f(servizi);
        QCOMPARE(f.windowTitle(), QStringLiteral("     DIMENSIONAMENTO"));
        // Two bounds on the width: the dialog's own estimate for the caption, then the caption
        // measured in bold plus 100 pixels, so a wrong estimate cannot pass by agreeing with
        // itself.
        QVERIFY(f.width() >= Form0a::larghezzaDidascalia(f.windowTitle()));
        QFont grassetto = QApplication::font();
        grassetto.setBold(true);
        QVERIFY(f.width() > QFontMetrics(grassetto).horizontalAdvance(f.windowTitle()) + 100);
        QCOMPARE(f.Command2->geometry().right() < f.width(), true);
    }

    // The events are built by hand because the text they carry matters: U+007F is no digit, so a
    // filter that looked at the text alone would refuse Delete.
    void editingKeysReachTheField() {
        // Keys as X11 delivers them: Delete carries the text U+007F, arrows and Home none.
        test::ServiziFinti servizi;
        Form0a f(servizi);
        f.show();
        QTest::keyClicks(f.Text2, QStringLiteral("123"));
        auto premi = [&](Qt::Key tasto, const QString& testo) {
            QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
            QApplication::sendEvent(f.Text2, &giu);
            QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
            QApplication::sendEvent(f.Text2, &su);
        };
        premi(Qt::Key_Home, QString());
        premi(Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(f.Text2->text(), QStringLiteral("23"));
        // With 23 in the field, End and Left put the cursor between the two digits, so Delete
        // removes the 3 and leaves 2 for Backspace.
        premi(Qt::Key_End, QString());
        premi(Qt::Key_Left, QString());
        premi(Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(f.Text2->text(), QStringLiteral("2"));
        premi(Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(f.Text2->text(), QString());
        QCOMPARE(servizi.beeps, 0);
        // A printable key that is no digit is still refused, whatever its text.
        premi(Qt::Key_A, QStringLiteral("a"));
        QCOMPARE(f.Text2->text(), QString());
        QCOMPARE(servizi.beeps, 1);
    }

    // Enter beeps whether or not it moves the focus: two presses in Text1 and two in Text2 make
    // four beeps, while the digits typed in between add none.
    void enterMovesOnOnlyFromAFilledField() {
        test::ServiziFinti servizi;
        Form0a f(servizi);
        f.show();
        // hasFocus is true only inside the active window, so without this the focus checks would
        // fail even with the right widget chosen.
        QApplication::setActiveWindow(&f);
        f.Text1->setFocus();
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QVERIFY(f.Text1->hasFocus());
        QCOMPARE(servizi.beeps, 1);
        QVERIFY(f.isVisible()); // Enter never closes the dialog from a field

        QTest::keyClicks(f.Text1, QStringLiteral("5"));
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QVERIFY(f.Text2->hasFocus());
        QCOMPARE(servizi.beeps, 2);

        QTest::keyClick(f.Text2, Qt::Key_Return);
        QVERIFY(f.Text2->hasFocus());
        QTest::keyClicks(f.Text2, QStringLiteral("7"));
        QTest::keyClick(f.Text2, Qt::Key_Return);
        QVERIFY(f.Command1->hasFocus());
        QCOMPARE(servizi.beeps, 4);
        QCOMPARE(f.Text1->text(), QStringLiteral("5"));
        QCOMPARE(f.Text2->text(), QStringLiteral("7"));
    }

    // Limits are 2 to 25 rows and 2 to 35 columns, both ends included. Refused rows carry 0 and 0
    // as fillers, which the test does not read.
    void okChecksTheLimitsOnTheLeadingNumbers_data() {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<bool>("accettato");
        QTest::addColumn<int>("nRighe");
        QTest::addColumn<int>("nColonne");
        QTest::newRow("smallest") << "2"
                                  << "2" << true << 2 << 2;
        QTest::newRow("largest") << "25"
                                 << "35" << true << 25 << 35;
        QTest::newRow("pasted 2.6 rows") << "2.6"
                                         << "10" << true << 3 << 10;
        // Reading stops at the comma, so 2,6 counts as 2, whereas 2.6 is read whole and rounds to
        // 3.
        QTest::newRow("pasted 2,6 rows") << "2,6"
                                         << "10" << true << 2 << 10;
        QTest::newRow("halves round to even") << "2.5"
                                              << "34.5" << true << 2 << 34;
        QTest::newRow("one row") << "1"
                                 << "10" << false << 0 << 0;
        QTest::newRow("26 rows") << "26"
                                 << "10" << false << 0 << 0;
        QTest::newRow("36 columns") << "10"
                                    << "36" << false << 0 << 0;
        // The limit applies before rounding: 25.1 would round to 25, yet it is refused.
        QTest::newRow("just over 25") << "25.1"
                                      << "10" << false << 0 << 0;
        QTest::newRow("empty fields") << ""
                                      << "" << false << 0 << 0;
        QTest::newRow("pasted text") << "abc"
                                     << "10" << false << 0 << 0;
        QTest::newRow("negative") << "-5"
                                  << "10" << false << 0 << 0;
    }
    void okChecksTheLimitsOnTheLeadingNumbers() {
        QFETCH(QString, righe);
        QFETCH(QString, colonne);
        QFETCH(bool, accettato);
        QFETCH(int, nRighe);
        QFETCH(int, nColonne);
        test::ServiziFinti servizi;
        Form0a f(servizi);
        f.show();
        f.Text1->setText(righe); // as if pasted: the key filter never sees it
        f.Text2->setText(colonne);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Acceptance is judged by the dialog result and the rounded sizes. Refusal is judged by
        // the dialog still being open, with one message and one beep.
        if (accettato) {
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(f.righe(), nRighe);
            QCOMPARE(f.colonne(), nColonne);
            QVERIFY(servizi.messaggi.isEmpty());
        } else {
            QVERIFY(f.isVisible());
            QCOMPARE(servizi.messaggi.size(), 1);
            QCOMPARE(servizi.messaggi[0].testo, QStringLiteral("al di fuori dei limiti\r\nRiprova ..."));
            QCOMPARE(servizi.messaggi[0].titolo, QStringLiteral("E R R O R E"));
            QCOMPARE(servizi.messaggi[0].icona, Servizi::Icona::Esclamazione);
            QCOMPARE(servizi.messaggi[0].pulsanti, Servizi::Pulsanti::Ok);
            QCOMPARE(servizi.beeps, 1);
            QCOMPARE(f.Text1->text(), righe); // fields keep their contents
            QCOMPARE(f.Text2->text(), colonne);
        }
    }

    void cancelClosesWithoutASize() {
        test::ServiziFinti servizi;
        Form0a f(servizi);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("     DIMENSIONAMENTO"));
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        // Rejected is also the result of a QDialog that has not been closed yet, so the visibility
        // check below is what proves that the click closed it.
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(!f.isVisible());
    }
};

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Form0aTest)
#include "Form0aTest.moc"
