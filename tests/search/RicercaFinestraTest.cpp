// The search procedures of the main window, driven from the request state.
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "grid/Form0a.h"
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/CediEventi.h"
#include "main/Form0g.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

namespace {

QStringList righe(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// A main window with a 5 x 8 grid and the given store, in row mode over columns
// `da`..`a` of row 0, with `richiesta` as the grid click would leave it.
struct Finestra {
    // The order matters: the answer to the size dialog must be queued before menuNuovo_Click asks
    // for it, and the dictionaries are set last, with the load timer already stopped.
    explicit Finestra(const std::vector<std::vector<std::string>>& slot) {
        f.Form_Load();
        f.Timer0.stop(); // the dictionaries are given by hand
        servizi.dialoghi.enqueue(test::dimensiona(5, 8));
        f.menuNuovo_Click();
        f.dizionari = test::dizionari(slot);
    }
    void richiesta(const std::string& q, int da) {
        f.modo = 1;
        f.ric = Richiesta{};
        f.ric.richiesta = f.ric.richMax = f.ric.testom = q;
        f.colIni = da;
        f.colFin = da + static_cast<int>(q.size()) - 1;
        f.cx = da;
        f.cy = 0;
        f.LAX = static_cast<int>(q.size());
        f.LAY = 1;
    }
    // Looks for one pixel of exactly this colour inside cell c of row 0. The outermost pixels are
    // skipped, because a frame drawn around the neighbouring cell could reach them.
    bool cornice(int c, QRgb colore) const {
        const QImage& img = f.Peri->immagine();
        const QRect r = QRectF(f.Peri->aPixel(QPointF(c, 0)), f.Peri->aPixel(QPointF(c + 1, 1))).toRect();
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                if (img.pixel(x, y) == colore) return true;
        return false;
    }
    // Must be declared before f, which is built with a reference to it. Members are destroyed in
    // reverse order, so it also outlives the window.
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

// Frame colours: green for the cells of a freed end, red for the other cells of the request.
const QRgb verde = qRgb(0, 255, 0);
const QRgb rosso = qRgb(255, 0, 0);

} // namespace

// Each test builds its own Finestra, so beeps, lists and requests start afresh. The CediEventi
// setting is static and outlives a test.
class RicercaFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function and each data row. It undoes the
    // ogniChiamata(true) that two of the tests leave behind.
    void init() { CediEventi::ogniChiamata(false); }

    void searchFillsTheListAndCounts() {
        Finestra w({{"CASA", "CASO", "COSA"}, {"CESA"}});
        w.richiesta("C?S?", 0);
        w.f.cercaParole();
        // The number after the word is its dictionary, counted from 1: CESA comes from the second
        // slot.
        QCOMPARE(righe(w.f.Lists), (QStringList{"CASA -1", "CASO -1", "COSA -1", "CESA -2"}));
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" =4 "));
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" "));
        QCOMPARE(w.f.numRis, 4);
        QCOMPARE(w.f.occupato, 0);
        QCOMPARE(w.servizi.beeps, 0);

        w.f.Stb1->setAbilitato(12, false); // dictionary 2 off
        w.f.cercaParole();
        QCOMPARE(w.f.numRis, 3);
    }

    void refusedAndEmptySearches() {
        Finestra w({{"CASA"}});
        w.richiesta("CASA", 0);
        // A leftover tooltip, to show that even a refused search clears it.
        w.f.Lists->setToolTip(QStringLiteral("x"));
        w.f.cercaParole();
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" "));
        // CASA has no empty cell to fill, so it is refused with a message and a beep, and panel 2
        // shows no count.
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        QVERIFY(w.f.Lists->toolTip().isEmpty());
        QCOMPARE(w.servizi.beeps, 1);

        w.f.Accorcia->trigger(); // no retry
        QVERIFY(!w.f.Accorcia->isChecked());
        w.richiesta("Z??", 0);
        w.f.cercaParole();
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" nessuno "));
        QCOMPARE(w.servizi.beeps, 2);
        QCOMPARE(w.f.ric.richiesta, std::string("Z??"));
    }

    void emptySearchRetriesWithAFreeTail() {
        Finestra w({{"CAB", "CANE", "CASSONE"}});
        w.richiesta("CA???", 2);
        w.f.cercaParole();
        // No word of five letters starts with CA, so the tail is freed. CA* still has only the
        // five cells of the span: CAB and CANE fit, CASSONE with seven letters does not.
        QCOMPARE(w.f.ric.richiesta, std::string("CA*"));
        QCOMPARE(w.f.texta->text(), QStringLiteral("CA*"));
        QCOMPARE(righe(w.f.Lists), (QStringList{"CAB -1", "CANE -1"}));
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" =2 "));
        QCOMPARE(w.f.ric.autoLibera, 0);
        // richMax keeps the request as first made, while richiesta now holds the shortened one.
        QCOMPARE(w.f.ric.richMax, std::string("CA???"));
        QCOMPARE(w.servizi.beeps, 1); // the first, empty search
        QVERIFY(w.cornice(4, verde));
        QVERIFY(w.cornice(6, verde));
        QVERIFY(w.cornice(2, rosso));

        // CAS? cannot free its tail: the retry is refused and leaves no mark behind.
        w.richiesta("CAS?", 0);
        w.f.cercaParole();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        QCOMPARE(w.f.ric.autoLibera, 0);
        QCOMPARE(w.f.ric.richiesta, std::string("CAS?"));
    }

    void aClickOnPanelTwoStopsTheSearch() {
        std::vector<std::string> molte;
        for (int i = 0; i < 300; ++i)
            molte.push_back("CA" + std::string(1, char('A' + i / 26 % 26)) + char('A' + i % 26));
        Finestra w({molte});
        w.f.Estesa_click();
        w.richiesta("CA??", 0);
        CediEventi::ogniChiamata(true);
        // The click comes once 40 lines are in, as a user's would while the list grows.
        bool cliccato = false;
        // The handler runs inside the insertion, while cercaParole is still at work. cliccato is
        // set before the click so that further rows don't click again.
        connect(w.f.Lists->model(), &QAbstractItemModel::rowsInserted, w.f.Stb1, [&] {
            if (cliccato || w.f.Lists->count() < 40) return;
            cliccato = true;
            QTest::mouseClick(w.f.Stb1, Qt::LeftButton, {}, w.f.Stb1->rettangolo(2).center());
        });
        w.f.cercaParole();
        // Without this check, a click that never happened would show up only as a puzzling count
        // below.
        QVERIFY(cliccato);
        // A range, because lines may still be added between the click and the moment the search
        // notices it. Fewer than 300 proves that it ended early.
        QVERIFY2(w.f.numRis >= 40 && w.f.numRis < 300, qPrintable(QString::number(w.f.numRis)));
        // The lines found so far stay, counted in panel 2.
        QStringList attese;
        // All the words match, so a stopped search must leave exactly the first numRis of them, in
        // dictionary order.
        for (int i = 0; i < w.f.numRis; ++i)
            attese << QString::fromStdString(molte[static_cast<std::size_t>(i)]) + QStringLiteral(" -1");
        QCOMPARE(righe(w.f.Lists), attese);
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" =%1 ").arg(w.f.numRis));
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Interruzione! "));
        // The stop request has to be cleared with the busy mark, or it would carry over to the
        // next search.
        QCOMPARE(w.f.stopRic, 0);
        QCOMPARE(w.f.occupato, 0);
        QCOMPARE(w.f.ric.richiesta, std::string("CA??")); // no retry after a stop
    }

    void lengthModifiers() {
        Finestra w({{"AB", "CAB", "CANE", "XAB", "YZAB"}});
        // Free tail: CA?? over columns 3..6.
        w.richiesta("CA??", 3);
        // Command4 frees the tail and searches at once: the empty cells at the end become "*", and
        // words of up to four letters fit.
        w.f.Command4_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("CA*"));
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" =2 "));
        QCOMPARE(righe(w.f.Lists), (QStringList{"CAB -1", "CANE -1"}));
        QVERIFY(w.cornice(3, rosso) && w.cornice(4, rosso));
        QVERIFY(w.cornice(5, verde) && w.cornice(6, verde));
        // A second press changes nothing and only says so. The refused Command1 after it leaves
        // CA* in place too, as the next step starts from it.
        w.f.Command4_Click();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Già attivata! "));
        w.f.Command1_Click();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        // Shortening the free tail gives back the plain CA, which has no empty cell left.
        w.f.Command3_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("CA"));
        // Both freed cells go at once, so the span shrinks from columns 3..6 to 3..4.
        QCOMPARE(w.f.colFin, 4);
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" Richiesta errata! "));

        // Free head: ??AB over columns 0..3, words right-aligned.
        w.richiesta("??AB", 0);
        w.f.Command1_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("*AB"));
        // Lines are padded on the left to the four cells of the span, so that AB stands under AB:
        // CAB gets one blank, YZAB none.
        QCOMPARE(righe(w.f.Lists), (QStringList{" CAB -1", " XAB -1", "YZAB -1"}));
        QVERIFY(w.cornice(0, verde) && w.cornice(1, verde));
        QVERIFY(w.cornice(2, rosso) && w.cornice(3, rosso));
        // With the head free, the tail can't be freed as well.
        w.f.Command4_Click();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" non possibile "));
        // Dropping the free head moves the span past all its cells.
        w.f.Command2_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("AB"));
        QCOMPARE(w.f.colIni, 2);

        w.richiesta("?A?", 1);
        // Without a free head, Command2 drops a single empty cell: ?A? from column 1 becomes A?
        // from column 2.
        w.f.Command2_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("A?"));
        QCOMPARE(w.f.colIni, 2);
        QCOMPARE(w.f.texta->text(), QStringLiteral("A?"));
        const int beep = w.servizi.beeps;
        // The request now begins with the letter A, which can't be dropped, so the command refuses
        // with one beep.
        w.f.Command2_Click();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" non possibile "));
        QCOMPARE(w.servizi.beeps, beep + 1);

        // Nothing happens while a search runs, but the other-end test still speaks.
        w.richiesta("??AB", 0);
        w.f.Command1_Click();
        QCOMPARE(w.f.ric.richiesta, std::string("*AB"));
        // Set by hand to stand for a running search, so the commands can be tried without one.
        w.f.occupato = 2;
        const QStringList prima = righe(w.f.Lists);
        const int beepPrima = w.servizi.beeps;
        w.f.Command4_Click();
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" non possibile "));
        QCOMPARE(w.servizi.beeps, beepPrima + 1);
        QCOMPARE(w.f.ric.richiesta, std::string("*AB"));
        w.richiesta("CA??", 3);
        // A text no search would leave in panel 2, so any command that started one would be
        // noticed.
        w.f.Stb1->setTesto(2, QStringLiteral(" occupato "));
        for (auto comando : {&Form0g::Command1_Click, &Form0g::Command2_Click, &Form0g::Command3_Click,
                             &Form0g::Command4_Click}) {
            (w.f.*comando)();
            QCOMPARE(w.f.ric.richiesta, std::string("CA??"));
            QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" occupato "));
            QCOMPARE(righe(w.f.Lists), prima);
        }
        QCOMPARE(w.servizi.beeps, beepPrima + 1);
        w.f.Accorcia->trigger();
        // Still checked, as the window started with it on: the trigger had no effect while the
        // window was busy.
        QVERIFY(w.f.Accorcia->isChecked());
        w.f.occupato = 0;
    }

    void crossingRun() {
        Finestra w({{"AS", "CASA", "MA", "RAMO", "ZZZZ"}});
        // The patterns as a click would leave them. With A in place of '#', RAMO fills the row and
        // CASA the column.
        w.f.incRiga = QStringLiteral("?#?O");
        w.f.incCol = QStringLiteral("C#SA");
        // Enabled by hand, so that finding it disabled afterwards is the work of the run.
        w.f.Command1->setEnabled(true);
        w.f.suggerisciIncrocio();
        QCOMPARE(righe(w.f.Lists), QStringList{"A"});
        QCOMPARE(w.f.Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" =1 "));
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" "));
        QCOMPARE(w.f.Lists->toolTip(), QStringLiteral("Click per trasferire all'INCROCIO"));
        QCOMPARE(w.f.texta->text(), QStringLiteral("?"));
        QVERIFY(!w.f.Command1->isEnabled());
        QCOMPARE(w.f.occupato, 0);

        w.f.incRiga = QStringLiteral("M#??");
        w.f.incCol = QStringLiteral("#S");
        w.f.vocali = 1;
        w.f.suggerisciIncrocio();
        // MA fills two of the row's four cells, and AS fills the column. The shorter word is
        // accepted here, so the window runs the crossing with free length.
        QCOMPARE(righe(w.f.Lists), QStringList{"A (Oriz.-2)"});
        QCOMPARE(w.f.Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) "));

        w.f.incRiga = QStringLiteral("Q#");
        // The column and the vowels-only setting stay from the run before. No word starts with Q,
        // and this is the first of the three runs to beep.
        w.f.suggerisciIncrocio();
        QCOMPARE(w.f.Stb1->testo(2), QStringLiteral(" nessuno "));
        QCOMPARE(w.servizi.beeps, 1);

        CediEventi::ogniChiamata(true);
        w.f.vocali = 0;
        w.f.incRiga = QStringLiteral("?#?O");
        // A zero timer fires only when events are next processed, which first happens inside the
        // run below, so the click on panel 2 arrives while letters are being tried.
        QTimer::singleShot(0, w.f.Stb1, [&] { w.f.Stb1_PanelClick(2); });
        w.f.suggerisciIncrocio();
        // The wording differs from that of a stopped word search, " Interruzione! ", down to the
        // two blanks at the end.
        QCOMPARE(w.f.Stb1->testo(3), QStringLiteral(" interruzione  "));
        QCOMPARE(w.f.stopRic, 0);
    }

    // QtTest calls this first, then runs anagrams() once for each row.
    void anagrams_data() {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("pannello");
        // Blanks and small letters in the box are accepted. AMRO, in the second slot, is missing
        // from the result because only the main dictionary is searched, and ROMA is missing as the
        // word itself.
        QTest::newRow("several") << " roma " << QStringList{"AMOR", "MORA", "ORMA", "RAMO"}
                                 << " 4 Anagrammi ";
        // ROS! stands for ROSA, and a single result has its own singular text.
        QTest::newRow("one") << "orsa" << QStringList{"ROSA"} << " 1 Anagramma ";
        // With no result the list holds a blank line and the message, not a word.
        QTest::newRow("none") << "xyz" << QStringList{" ", " nessun Anagramma "} << " nessun Anagramma ";
        QTest::newRow("empty") << "" << QStringList{" ", " nessun Anagramma "} << " nessun Anagramma ";
    }
    void anagrams() {
        QFETCH(QString, parola);
        QFETCH(QStringList, lista);
        QFETCH(QString, pannello);
        Finestra w({{"AMOR", "MORA", "ORMA", "RAMO", "ROMA", "ROS!"}, {"AMRO"}});
        w.f.textb->setText(parola);
        w.f.anagrammi();
        QCOMPARE(righe(w.f.Lists), lista);
        QCOMPARE(w.f.Stb1->testo(2), pannello);
        QCOMPARE(w.f.Stb1->rilievo(2), BarraStato::Rilievo::Sporgente);
        // The blank first line marks the rows without a result, which are the only ones that beep.
        QCOMPARE(w.servizi.beeps, lista.first() == QLatin1String(" ") ? 1 : 0);
    }
};

QTEST_MAIN(RicercaFinestraTest)
#include "RicercaFinestraTest.moc"
