// Editing on the real main window: toolbar modes, clicks, drags and keys on the grid,
// undo and redo, and clicks on the result list.
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRicerca.h"
#include "window/platform/CediEventi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Form0a.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

namespace {

// A real Form0g over fake services, already holding an empty grid of the size asked for. The
// helpers below either send events to the grid widget, as a user's hand would, or reach into the
// document to set up and read rows. Each test builds its own, so grids, undo memory and beep
// counts start afresh.
struct Finestra {
    // The order matters: the size must be waiting in the dialog queue before the new-grid command
    // runs, since that command asks for it. The dictionaries are put in after the form has loaded
    // and the grid exists, so that what the test gave is what the searches find. Tests that need
    // no words take the default, the single word ZZZ.
    Finestra(int righe, int colonne, const std::vector<std::vector<std::string>>& slot = {{"ZZZ"}}) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari(slot);
        f.pulsante(QStringLiteral("a9"))->setEnabled(true);
    }
    void premi(const char* chiave) { f.pulsante(QString::fromLatin1(chiave))->trigger(); }
    // Gives the pixel at the centre of a cell, in the grid widget's own coordinates. Columns run
    // along x and rows along y, so cell (2, 1) becomes the point (1.5, 2.5) before it is turned
    // into pixels. The half keeps the point well away from the lines between cells.
    QPoint punto(int r, int c) const {
        return f.contesto().Peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
    }
    // Sends the event synchronously, so its handlers have run when this returns and a test can
    // check the result on the next line. `b` is the button that caused the event and `tenuti` the
    // buttons still down after it: a move has no button of its own, and a release leaves none
    // held.
    void mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenuti) {
        QMouseEvent e(tipo, p, f.contesto().Peri->mapToGlobal(p), b, tenuti, Qt::NoModifier);
        QCoreApplication::sendEvent(f.contesto().Peri, &e);
    }
    // A click is a drag that ends where it began, so it too holds one move between press and
    // release.
    void clic(int r, int c, Qt::MouseButton b = Qt::LeftButton) { trascina(r, c, r, c, b); }
    void trascina(int r1, int c1, int r2, int c2, Qt::MouseButton b = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, punto(r1, c1), b, b);
        mouse(QEvent::MouseMove, punto(r2, c2), Qt::NoButton, b);
        mouse(QEvent::MouseButtonRelease, punto(r2, c2), b, Qt::NoButton);
    }
    // The event carries no text, so a key sent this way can be known by its Qt code and modifiers
    // alone.
    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(f.contesto().Peri, &e);
    }
    // Takes capitals A to Z and the space, nothing else. The Qt codes of the letters follow one
    // another like the characters, so 'C' is two past 'A' and becomes Key_C; a small letter would
    // land 32 codes further on, on no letter key.
    void scrivi(const QString& testo) {
        for (QChar c : testo)
            tasto(c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.unicode() - 'A')));
    }
    // Replaces the row in the document directly, past the commands, so it leaves no change for
    // undo to take back and draws nothing. Give exactly one byte for each column, as the grid
    // keeps its width from when it was created.
    void riga(int r, const std::string& contenuto) {
        f.documento().griglia().schema[static_cast<std::size_t>(r)] = contenuto;
    }
    std::string riga(int r) const { return f.documento().griglia().schema[static_cast<std::size_t>(r)]; }
    // Looks the entry up by its whole text, so blanks and the ending " -1" must be given too. The
    // click handler is called outright, which lets a test choose the same entry twice in a row,
    // when the current item does not change. If the entry is missing, the test is marked failed
    // and only this helper returns.
    void scegli(const QString& voce) {
        const auto trovate = f.contesto().Lists->findItems(voce, Qt::MatchExactly);
        QVERIFY2(!trovate.isEmpty(), qPrintable(voce));
        f.contesto().Lists->setCurrentItem(trovate.first());
        f.modifica().Lists_Click();
    }
    // Whether the red frame shows inside cell (r, c).
    bool cornice(int r, int c) const {
        const QImage& img = f.contesto().Peri->immagine();
        // The pixel area of the cell, from its top-left corner to that of the cell diagonally
        // below it.
        const QRect q =
            QRectF(f.contesto().Peri->aPixel(QPointF(c, r)), f.contesto().Peri->aPixel(QPointF(c + 1, r + 1)))
                .toRect();
        // Looks only at the inside, leaving out the outermost pixel on each side, so that a line
        // shared with a neighbour is not taken for this cell's frame. An area with top 10 and
        // height 20 has its bottom at 29, and rows 11 to 28 are read. Only pure red counts.
        for (int y = q.top() + 1; y < q.bottom(); ++y)
            for (int x = q.left() + 1; x < q.right(); ++x)
                if (img.pixel(x, y) == qRgb(255, 0, 0)) return true;
        return false;
    }
    bool premuto(const char* k) const { return f.pulsante(QString::fromLatin1(k))->isChecked(); }
    bool attivo(const char* k) const { return f.pulsante(QString::fromLatin1(k))->isEnabled(); }

    // Must stay declared before `f`: members are built in this order and destroyed in reverse, so
    // the services exist before the form that refers to them and outlive it.
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

// A black cell as a string of one character, so that rows can be put together with +, as in N +
// "A?".
const std::string N(1, Schema::nera);

} // namespace

// The tests share no window, so they can run alone or in a different order. Positions given to the
// helpers count from 0, while the status bar counts from 1.
class ModificaFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function. The setting belongs to CediEventi and not to a
    // window, so building a new Finestra would not bring it back.
    void init() { CediEventi::ogniChiamata(false); }

    void toolbarModes() {
        Finestra w(5, 5);
        w.premi("a3");
        QCOMPARE(w.f.contesto().modo, 3);
        QCOMPARE(w.f.contesto().Stb1->testo(1), QStringLiteral(" SCRIVERE ORIZZONTALE su più Caselle "));
        QCOMPARE(w.f.contesto().Stb1->suggerimento(1),
                 QStringLiteral("Click nella prima Casella e digitare di seguito"));
        QVERIFY(w.premuto("a3"));
        // Leftovers put in by hand, so that the second press has something to clear.
        w.f.contesto().Lists->addItem(QStringLiteral("X"));
        w.f.contesto().texta->setText(QStringLiteral("X"));
        w.premi("a3"); // again: everything reset, still pressed
        QVERIFY(w.premuto("a3"));
        QCOMPARE(w.f.contesto().Lists->count(), 0);
        QVERIFY(w.f.contesto().texta->text().isEmpty());
        w.premi("a6");
        QCOMPARE(w.f.contesto().Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (premere Ctrl per provare solo le vocali)"));
        QVERIFY(!w.premuto("a3"));
        // The anagram button works on the test field and not on a cell, so it takes the mode over
        // and leaves all seven grid buttons released.
        w.premi("a9");
        QCOMPARE(w.f.contesto().modo, 9);
        QCOMPARE(w.f.contesto().Stb1->testo(1), QStringLiteral(" ANAGRAMMI di TEST "));
        for (const char* k : {"a0", "a1", "a2", "a3", "a4", "a5", "a6"})
            QVERIFY(!w.premuto(k));

        // While a search runs a press changes nothing, not even the pressed state.
        w.premi("a1");
        // No search really runs here; a value other than 0 is enough for the buttons to see the
        // program as busy. It is put back to 0 before the new grid is asked for.
        w.f.contesto().occupato = 2;
        w.premi("a0");
        QVERIFY(w.premuto("a1"));
        QCOMPARE(w.f.contesto().modo, 1);
        w.f.contesto().occupato = 0;
        // A new grid releases every button; the mode stays, and a press during its search
        // leaves them all released.
        w.servizi.dialoghi.enqueue(test::dimensiona(5, 5));
        w.f.menuNuovo_Click();
        QCOMPARE(w.f.contesto().modo, 1);
        w.f.contesto().occupato = 2;
        w.premi("a0");
        for (const char* k : {"a0", "a1", "a2", "a3", "a4", "a5", "a6"})
            QVERIFY2(!w.premuto(k), k);
        w.f.contesto().occupato = 0;
    }

    // The new grid must show the pointer of the mode still in force, not a plain arrow. The widget
    // is fetched again after the command, and the pictures are compared pixel by pixel as images.
    void theGridPointerIsTheModePictureAfterANewGrid() {
        Finestra w(3, 3);
        w.premi("a3");
        w.servizi.dialoghi.enqueue(test::dimensiona(4, 4));
        w.f.menuNuovo_Click();
        QCOMPARE(w.f.contesto().Peri->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w.f.contesto().Peri->cursor().pixmap().toImage(), w.f.contesto().ImageA->pixmap().toImage());
    }

    void aDoubleClickIsOneClick() {
        Finestra w(3, 3);
        w.premi("a0");
        const QPoint p = w.punto(1, 1);
        w.mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        w.mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        w.mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        w.mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        w.mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.riga(1), "?" + N + "?");
        w.clic(1, 1); // the next single click is a click again
        QCOMPARE(w.riga(1), std::string("???"));
    }

    void aTransferNeverWritesAControlByte() {
        Finestra w(2, 4, {{"CASA"}});
        w.premi("a1");
        w.clic(0, 0);
        // The first four characters are the word: C, a control byte, S and another control byte.
        // Each control byte leaves its cell empty, which gives "C?S?".
        w.f.contesto().Lists->addItem(QString::fromLatin1("C\x10S\r -1"));
        w.scegli(QString::fromLatin1("C\x10S\r -1"));
        QCOMPARE(w.riga(0), std::string("C?S?"));
        w.premi("a6");
        // Cell (0, 0) now has A beside it and B below it, so the crossing has a letter both ways.
        // The letter chosen there is again a control byte, and the cell stays empty.
        w.riga(0, "?A??");
        w.riga(1, "BB??");
        w.clic(0, 0);
        w.f.contesto().Lists->addItem(QString::fromLatin1("\x10"));
        w.scegli(QString::fromLatin1("\x10"));
        QCOMPARE(w.riga(0), std::string("?A??"));
    }

    void blackenWhitenAndClear() {
        Finestra w(3, 3);
        w.riga(0, "CA?");
        w.premi("a0");
        w.clic(0, 0);
        // Blackening overwrites the letter: the second click gives back an empty cell, not the C
        // that stood there.
        QCOMPARE(w.riga(0), N + "A?");
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" annerita "));
        QCOMPARE(w.f.contesto().Stb1->testo(4), QStringLiteral(" R1 C1  "));
        w.clic(0, 0);
        QCOMPARE(w.riga(0), std::string("?A?"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" sbiancata "));
        QCOMPARE(w.f.documento().modificato(), true);

        w.premi("a5");
        w.clic(0, 1);
        QCOMPARE(w.riga(0), std::string("???"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" ripulita "));
        // The cell is empty by now, so this click changes nothing and is answered with a message
        // and the first beep of the test. Blackening, whitening and clearing were silent.
        w.clic(0, 1);
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" è già vuota! "));
        QCOMPARE(w.servizi.beeps, 1);
    }

    void undoRedoUndoGivesTheSameGrids() {
        Finestra w(3, 4);
        w.premi("a0");
        w.clic(1, 1);
        QVERIFY(w.attivo("a7"));
        QVERIFY(!w.attivo("a8"));
        // Kept from the grid as the click left it, so that redo is compared with what was really
        // there.
        const std::string nera = w.riga(1);
        w.premi("a7");
        QCOMPARE(w.riga(1), std::string("????"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Annullo n. 1 "));
        QVERIFY(!w.attivo("a7"));
        QVERIFY(w.attivo("a8"));
        QVERIFY(w.premuto("a0")); // the mode stays
        w.premi("a8");
        QCOMPARE(w.riga(1), nera);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Ripristino n. 1 "));
        QVERIFY(!w.attivo("a8"));
        w.premi("a7");
        QCOMPARE(w.riga(1), std::string("????"));
    }

    void typingWrapsAtTheEdges() {
        Finestra w(4, 5);
        w.premi("a3");
        w.clic(2, 4);
        const QString dopoClic = w.f.contesto().Stb1->testo(4);
        // The letter goes into the last column, so the cursor moves on to the start of the next
        // row, with one beep for the wrap.
        w.scrivi(QStringLiteral("A"));
        QCOMPARE(w.riga(2), std::string("????A"));
        QCOMPARE(w.f.contesto().rigaCor, 3);
        QCOMPARE(w.f.contesto().colCor, 0);
        QCOMPARE(w.servizi.beeps, 1);
        // The cell typed into, counted from 1 as the click counts it.
        QCOMPARE(w.f.contesto().Stb1->testo(4), QStringLiteral(" R3 C5  "));
        QCOMPARE(w.f.contesto().Stb1->testo(4), dopoClic);

        // From the last cell of all the cursor wraps to the first, the second beep. The left arrow
        // then goes the opposite way, the third.
        w.clic(3, 4);
        w.scrivi(QStringLiteral("B"));
        QCOMPARE(w.f.contesto().rigaCor, 0);
        QCOMPARE(w.f.contesto().colCor, 0);

        w.tasto(Qt::Key_Left); // from the top-left to the bottom-right
        QCOMPARE(w.f.contesto().rigaCor, 3);
        QCOMPARE(w.f.contesto().colCor, 4);
        QCOMPARE(w.servizi.beeps, 3);

        // Writing down, the bottom of the last column is the end of the grid, so the cursor goes
        // back to the top-left here too.
        w.premi("a4");
        w.clic(3, 4);
        w.scrivi(QStringLiteral("C"));
        QCOMPARE(w.f.contesto().rigaCor, 0);
        QCOMPARE(w.f.contesto().colCor, 0);

        // A space empties the cell; Backspace and Shift+Tab move back without writing.
        w.premi("a3");
        w.clic(1, 1);
        // D and E fill columns 1 and 2 and leave the cursor on 3. The two steps back bring it to
        // column 1, where the space removes the D and spares the E.
        w.scrivi(QStringLiteral("DE"));
        w.tasto(Qt::Key_Backspace);
        w.tasto(Qt::Key_Tab, Qt::ShiftModifier);
        w.scrivi(QStringLiteral(" "));
        QCOMPARE(w.riga(1), std::string("??E??"));
        // Each key is a group of its own: three undos take back the last three keys.
        w.premi("a7");
        QCOMPARE(w.riga(1), std::string("?DE??"));
        w.premi("a7");
        w.premi("a7");
        QCOMPARE(w.riga(1), std::string("?????"));

        // A black cell cannot be typed over.
        w.riga(0, N + "????");
        // The letter is refused and the cursor does not move on either.
        w.clic(0, 0);
        w.scrivi(QStringLiteral("Z"));
        QCOMPARE(w.riga(0), N + "????");
        QCOMPARE(w.f.contesto().colCor, 0);
    }

    // Back is the way the word runs; Delete empties a cell as one change; accented letters
    // are typed as their plain letter.
    void backDeleteAndAccentsWhileTyping() {
        // Each case starts from the middle of a new 3 by 3 grid, so a step back never wraps.
        // Shift+Tab is tried under both codes, since Qt may report it as Key_Tab with Shift or as
        // Key_Backtab.
        const struct {
            const char* modo;
            Qt::Key tasto;
            Qt::KeyboardModifiers modificatori;
            int riga, colonna; // where the cursor goes from (1, 1)
        } indietro[] = {
            {"a3", Qt::Key_Backspace, Qt::NoModifier, 1, 0}, {"a3", Qt::Key_Tab, Qt::ShiftModifier, 1, 0},
            {"a4", Qt::Key_Backspace, Qt::NoModifier, 0, 1}, {"a4", Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
            {"a4", Qt::Key_Left, Qt::NoModifier, 1, 0}, // an arrow keeps its own way
        };
        for (const auto& caso : indietro) {
            Finestra w(3, 3);
            w.premi(caso.modo);
            w.clic(1, 1);
            w.tasto(caso.tasto, caso.modificatori);
            QCOMPARE(w.f.contesto().rigaCor, caso.riga);
            QCOMPARE(w.f.contesto().colCor, caso.colonna);
            // Moving back writes nothing.
            QCOMPARE(w.riga(1), std::string("???"));
        }

        // Writing down, a letter typed after Backspace lands in the same column.
        Finestra giu(3, 3);
        giu.premi("a4");
        giu.clic(0, 1);
        // A and B go into rows 0 and 1 and the cursor stands on row 2. Backspace takes it up to
        // row 1, so the C replaces the B.
        giu.scrivi(QStringLiteral("AB"));
        giu.tasto(Qt::Key_Backspace);
        giu.scrivi(QStringLiteral("C"));
        QCOMPARE(giu.riga(0), std::string("?A?"));
        QCOMPARE(giu.riga(1), std::string("?C?"));

        // Delete empties the current cell where the cursor stands, and one undo takes it back.
        giu.clic(1, 1);
        giu.tasto(Qt::Key_Delete);
        QCOMPARE(giu.riga(1), std::string("???"));
        QCOMPARE(giu.f.contesto().rigaCor, 1);
        giu.premi("a7");
        QCOMPARE(giu.riga(1), std::string("?C?"));
        giu.riga(2, N + "??");
        giu.clic(2, 0);
        // Counted from here, so that only the refused Delete adds to it.
        const int beeps = giu.servizi.beeps;
        giu.tasto(Qt::Key_Delete); // a black cell stays black
        QCOMPARE(giu.riga(2), N + "??");
        QCOMPARE(giu.servizi.beeps, beeps + 1);

        // è, à, ù, ì, ò, é and their capitals: the Qt key, or only the text a keyboard gives.
        Finestra accenti(2, 7);
        accenti.premi("a3");
        accenti.clic(0, 0);
        // These four come by key code alone, without text; the three after them come by text
        // alone, under an unknown key. Together they fill the seven columns in the order typed.
        for (const Qt::Key k : {Qt::Key_Egrave, Qt::Key_Agrave, Qt::Key_Ugrave, Qt::Key_Igrave})
            accenti.tasto(k);
        for (const QString& t : {QStringLiteral("ò"), QStringLiteral("é"), QStringLiteral("È")}) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
            QCoreApplication::sendEvent(accenti.f.contesto().Peri, &e);
        }
        QCOMPARE(accenti.riga(0), std::string("EAUIOEE"));
    }

    void memoryOfAHundredChanges() {
        Finestra w(10, 10);
        w.premi("a3");
        w.clic(0, 0);
        // A hundred letters fill the 10 by 10 grid exactly, so the cursor is back on the first
        // cell, which holds an A.
        for (int i = 0; i < 100; ++i)
            w.scrivi(QString(QChar('A' + i % 26)));
        // Each change of one cell takes three places in the memory, so a hundred changes make 300.
        // The memory is full but not yet wiped: no message has been shown.
        QCOMPARE(w.f.documento().memoria().posMod, 300);
        QVERIFY(w.servizi.messaggi.isEmpty());
        w.scrivi(QStringLiteral("Z")); // the 101st change wipes the memory first
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("La memoria delle modifiche viene ora azzerarata"));
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("Attenzione!"));
        // Only the Z is left in the memory, with its three places. It had replaced the A of the
        // first cell, so the first undo brings the A back and the second finds nothing.
        QCOMPARE(w.f.documento().memoria().posMod, 3);
        w.premi("a7");
        w.premi("a7"); // nothing more to undo
        QVERIFY(!w.attivo("a7"));
        QCOMPARE(w.riga(0), std::string("ABCDEFGHIJ"));

        // Exactly 100 records: the undo button first wipes, then finds nothing.
        Finestra v(10, 10);
        v.premi("a3");
        v.clic(0, 0);
        for (int i = 0; i < 100; ++i)
            v.scrivi(QStringLiteral("Q"));
        v.premi("a7");
        QCOMPARE(v.servizi.messaggi.size(), 1);
        QVERIFY(!v.attivo("a7"));
        // The status bar counts the undo as number 1 even though the memory was emptied first.
        QCOMPARE(v.f.contesto().Stb1->testo(2), QStringLiteral(" Annullo n. 1 "));
        v.premi("a8");
        // Redo has nothing to bring back either, and leaves the memory empty and its own button
        // off.
        QCOMPARE(v.f.documento().memoria().posMod, 0);
        QVERIFY(!v.attivo("a8"));
    }

    void rowRequestAndTransfer() {
        Finestra w(3, 9, {{"BELL!", "CANTO", "CASTA", "CESTO"}});
        // The black cells at columns 2 and 8 bound the word, so a click on column 4 asks for
        // columns 3 to 7. CANTO has N where the S must be and the entry with BELL starts with B,
        // which leaves CASTA and CESTO.
        w.riga(0, N + "?" + N + "C?S??" + N);
        w.premi("a1");
        w.clic(0, 4);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("C?S??"));
        QCOMPARE(w.f.contesto().colIni, 3);
        QCOMPARE(w.f.contesto().colFin, 7);
        QCOMPARE(w.f.contesto().texta->text(), QStringLiteral("C?S??"));
        QCOMPARE(w.f.contesto().Lists->toolTip(), QStringLiteral("Click per trasferire a RIGA"));
        QVERIFY(w.f.contesto().Command1->isEnabled());
        QCOMPARE(w.f.contesto().Lists->count(), 2);

        // A five-letter transfer is one group; the next candidate replaces it.
        w.scegli(QStringLiteral("CASTA -1"));
        QCOMPARE(w.riga(0), N + "?" + N + "CASTA" + N);
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("CASTA"));
        QVERIFY(!w.f.contesto().Command1->isEnabled());
        w.scegli(QStringLiteral("CESTO -1"));
        QCOMPARE(w.riga(0), N + "?" + N + "CESTO" + N);
        w.premi("a7");
        QCOMPARE(w.riga(0), N + "?" + N + "C?S??" + N);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Annullo n. 1 "));
        QVERIFY(!w.attivo("a7"));
    }

    void alternativesCycle() {
        Finestra w(2, 5, {{"BELL!"}});
        w.riga(0, "B????");
        w.premi("a1");
        w.clic(0, 0);
        w.scegli(QStringLiteral("BELL(AE) -1"));
        QCOMPARE(w.riga(0), std::string("BELLA"));
        w.scegli(QStringLiteral("BELL(AE) -1"));
        QCOMPARE(w.riga(0), std::string("BELLE"));
        w.scegli(QStringLiteral("BELL(AE) -1"));
        QCOMPARE(w.riga(0), std::string("BELLA"));
        w.premi("a7");
        QCOMPARE(w.riga(0), std::string("B????"));
    }

    void freeHeadWordsKeepTheirPlace() {
        Finestra w(2, 4, {{"XAB", "YZAB"}});
        w.riga(0, "??AB");
        w.premi("a1");
        w.clic(0, 0);
        QCOMPARE(w.f.contesto().Lists->count(), 1); // YZAB
        // XAB is a letter short for the four cells, so the first search leaves it out and only
        // this second step offers it. The blank before it in the list stands for the free first
        // cell: the word goes into columns 1 to 3 and column 0 stays empty.
        w.f.ricerca().Command1_Click();
        w.scegli(QStringLiteral(" XAB -1"));
        QCOMPARE(w.riga(0), std::string("?XAB"));
        QCOMPARE(w.f.contesto().cx, 1);
        QCOMPARE(w.f.contesto().LAX, 3);
    }

    void columnCrossingAndRefusals() {
        Finestra w(4, 4, {{"AS", "CASA", "CO", "RAMO"}});
        w.riga(0, "?C??");
        w.riga(1, "?" + N + "??");
        w.riga(2, "?S??");
        w.riga(3, "?A??");
        w.premi("a2");
        w.clic(1, 1); // a black cell in column mode does nothing
        QCOMPARE(w.f.contesto().texta->text(), QString());
        // Column 1 reads C, black, S, A from the top. The black cell cuts the C off, so the word
        // asked for starts at row 2 and is "SA".
        w.clic(2, 1);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("SA"));
        QCOMPARE(w.f.contesto().rigaIni, 2);

        w.premi("a6");
        w.clic(2, 1); // not empty
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        w.clic(3, 3); // no letter in the row word: ?A?# has A... the column ???# has none
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" errore CASELLA "));
        w.riga(0, "C???");
        w.riga(1, "?" + N + "??");
        w.riga(2, "S???");
        w.riga(3, "A???");
        // The # marks the clicked cell. The column offers C, S and A around it, but in the row a
        // black cell follows at once and the word is the clicked cell alone. One side without
        // letters is enough to refuse the crossing.
        w.clic(1, 0);
        QCOMPARE(w.f.ricerca().incrocioRiga(), QStringLiteral("#"));
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" errore CASELLA "));
    }

    void crossingLetterGoesIntoTheCell() {
        Finestra w(4, 4, {{"CASA", "ROAM"}});
        w.riga(0, "?" + N + "??");
        w.riga(1, "?" + N + "?O");
        w.riga(2, "CAS?");
        w.riga(3, "?" + N + "??");
        w.premi("a6");
        // Ctrl is pressed after the mode is chosen and before the click, so the search that the
        // click starts tries vowels only.
        w.tasto(Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(w.f.ricerca().soloVocali(), 1);
        w.clic(2, 3);
        QCOMPARE(w.f.contesto().Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) "));
        QCOMPARE(w.f.ricerca().incrocioRiga(), QStringLiteral("CAS#"));
        QCOMPARE(w.f.ricerca().incrocioColonna(), QStringLiteral("?O#?"));
        // The letter must complete a word both ways: CAS# gives CASA and ?O#? gives ROAM, and both
        // need an A.
        QCOMPARE(w.f.contesto().Lists->count(), 1);
        w.scegli(QStringLiteral("A"));
        QCOMPARE(w.riga(2), std::string("CASA"));
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("A"));
        w.premi("a7");
        QCOMPARE(w.riga(2), std::string("CAS?"));

        // Any other key, Alt for one, turns the full test back on.
        w.premi("a6");
        w.tasto(Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(w.f.ricerca().soloVocali(), 0);
    }

    void dragSelections() {
        Finestra w(2, 8);
        w.premi("a1");
        // Four cells, columns 2 to 5, make the request. The second text runs on to column 7, the
        // end of the word, and so has six.
        w.trascina(0, 2, 0, 5);
        QCOMPARE(w.f.contesto().colCor, 2);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("????"));
        QCOMPARE(w.f.ricerca().richiesta().testom,
                 std::string("??????")); // from the selection to the word's end
        QCOMPARE(w.f.contesto().colIni, 2);
        QCOMPARE(w.f.contesto().colFin, 5);

        w.trascina(0, 5, 0, 2); // backwards: the same cells
        QCOMPARE(w.f.contesto().colCor, 2);
        QCOMPARE(w.f.contesto().colIni, 2);
        QCOMPARE(w.f.contesto().colFin, 5);

        w.clic(0, 6); // no drag: the whole word
        QCOMPARE(w.f.contesto().colIni, 0);
        QCOMPARE(w.f.contesto().colFin, 7);

        // Past the right edge the drag ends; releasing back keeps the band last drawn.
        w.mouse(QEvent::MouseButtonPress, w.punto(0, 3), Qt::LeftButton, Qt::LeftButton);
        w.mouse(QEvent::MouseMove, w.punto(0, 6), Qt::NoButton, Qt::LeftButton);
        // The drag is over as soon as the pointer leaves the grid, before any release. The later
        // release on column 4 is therefore not taken as its end, and columns 3 to 6 stay selected.
        w.mouse(QEvent::MouseMove, w.punto(0, 6) + QPoint(200, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!w.f.modifica().trascinamento());
        w.mouse(QEvent::MouseButtonRelease, w.punto(0, 4), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.f.contesto().colIni, 3);
        QCOMPARE(w.f.contesto().colFin, 6);
    }

    void rightButtonSwitchesRelatedModes() {
        Finestra w(3, 3);
        w.premi("a3");
        // The right button changes between across and down: writing goes there and back, and the
        // row search goes to the column search. Blackening has no such partner and stays as it is.
        w.clic(1, 1, Qt::RightButton);
        QVERIFY(w.premuto("a4"));
        QCOMPARE(w.f.contesto().Stb1->testo(1), QStringLiteral(" SCRIVERE VERTICALE su più Caselle "));
        w.clic(1, 1, Qt::RightButton);
        QVERIFY(w.premuto("a3"));
        w.premi("a1");
        w.clic(1, 1, Qt::RightButton);
        QVERIFY(w.premuto("a2"));
        w.premi("a0");
        w.clic(1, 1, Qt::RightButton);
        QVERIFY(w.premuto("a0"));
    }

    void hoverFramesTheCellUnderThePointerInWritingModes() {
        Finestra w(3, 3);
        w.premi("a3");
        w.mouse(QEvent::MouseMove, w.punto(2, 1), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.f.contesto().rigaCor, 2);
        QCOMPARE(w.f.contesto().colCor, 1);
        QCOMPARE(w.f.contesto().cx, 1);
        QCOMPARE(w.f.contesto().cy, 2);
        // Off the grid there is no cell to follow, so the cursor goes back to the first one.
        w.mouse(QEvent::MouseMove, QPoint(-30, -30), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.f.contesto().rigaCor, 0);
        QCOMPARE(w.f.contesto().colCor, 0);

        // A move inside the same cell redraws too: a frame left elsewhere goes.
        // (Cells without a clue number, whose red would read as a frame.)
        w.mouse(QEvent::MouseMove, w.punto(2, 2), Qt::NoButton, Qt::NoButton);
        // This frame is drawn by hand, away from the pointer. The next move is one pixel within
        // cell (2, 2), so the cell under the pointer does not change and yet the picture must.
        w.f.contesto().Peri->evidenzia(1, 1, 1, 1);
        QVERIFY(w.cornice(1, 1));
        w.mouse(QEvent::MouseMove, w.punto(2, 2) + QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        QVERIFY(!w.cornice(1, 1));
        QVERIFY(w.cornice(2, 2));
    }

    void testModesOnlyFillTheTestField() {
        Finestra w(2, 4, {{"AMOR", "RAMO", "ROMA"}});
        w.premi("a1");
        w.clic(0, 0);
        // Small letters on purpose: they must match the capitals of the dictionary. All three
        // words have these letters but two are listed, since the word typed is not offered as its
        // own anagram.
        w.f.contesto().textb->setText(QStringLiteral("roma"));
        w.premi("a9");
        QCOMPARE(w.f.contesto().Lists->count(), 2);
        w.scegli(QStringLiteral("RAMO"));
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("RAMO"));
        // The row was selected in mode 1 before, and still the chosen anagram goes to the test
        // field only.
        QCOMPARE(w.riga(0), std::string("????"));
        w.f.contesto().textb->setText(QStringLiteral("xyz"));
        w.premi("a9");
        // This entry is a message and not a word, so choosing it leaves the test field as it was.
        w.scegli(QStringLiteral(" nessun Anagramma "));
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("xyz"));
    }
};

// Supplies the main function with the application object that widgets need before any can be
// built. The moc output is included below because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(ModificaFinestraTest)
#include "ModificaFinestraTest.moc"
