// The search procedures of the main window, driven from the request state.
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "dictionaries/Punteggi.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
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

// Returns the row texts from top to bottom, so one comparison checks the words, their dictionary
// suffix, their order and the count.
QStringList righe(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// A main window with a 5 x 8 grid and the given store, in row mode over columns
// `da`..`a` of row 0, with `richiesta` as the grid click would leave it.
struct Finestra {
    // The inner vectors become numbered dictionaries, counted from 1: a word in the second one is
    // listed with " -2". The grid size is queued before menuNuovo_Click because the command takes
    // its answer from the fake dialogs while it runs.
    explicit Finestra(const std::vector<std::vector<std::string>>& slot) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        servizi.dialoghi.enqueue(test::dimensiona(5, 8));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari(slot);
    }
    void richiesta(const std::string& q, int da) {
        f.contesto().modo = 1;
        f.ricerca().richiesta() = Richiesta{};
        f.ricerca().richiesta().richiesta = f.ricerca().richiesta().richMax = f.ricerca().richiesta().testom =
            q;
        f.contesto().colIni = da;
        f.contesto().colFin = da + static_cast<int>(q.size()) - 1;
        f.contesto().cx = da;
        f.contesto().cy = 0;
        f.contesto().LAX = static_cast<int>(q.size());
        f.contesto().LAY = 1;
    }
    // Tells whether cell c of row 0 contains a pixel of exactly this colour. The loops skip the
    // outermost pixels of the cell's rectangle, so a line drawn on the border shared with a
    // neighbour does not count. A blended shade would not match.
    bool cornice(int c, QRgb colore) const {
        const QImage& img = f.contesto().Peri->immagine();
        const QRect r =
            QRectF(f.contesto().Peri->aPixel(QPointF(c, 0)), f.contesto().Peri->aPixel(QPointF(c + 1, 1)))
                .toRect();
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                if (img.pixel(x, y) == colore) return true;
        return false;
    }
    // Must stay declared before f: members are built in this order and destroyed in reverse, and
    // the form is constructed on a reference to these services.
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

// The frame colours seen on the grid: green on the cells of a free end, red on those of the fixed
// part. CA* over columns 3 to 6 has red on 3 and 4, green on 5 and 6.
const QRgb verde = qRgb(0, 255, 0);
const QRgb rosso = qRgb(255, 0, 0);

} // namespace

class RicercaFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // The switch is static and outlives a window. Two tests turn it on and leave it on, so it is
    // reset here; QtTest calls init before each test function and each data row.
    void init() { CediEventi::ogniChiamata(false); }

    void searchFillsTheListAndCounts() {
        Finestra w({{"CASA", "CASO", "COSA"}, {"CESA"}});
        w.richiesta("C?S?", 0);
        w.f.ricerca().cercaParole();
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{"CASA -1", "CASO -1", "COSA -1", "CESA -2"}));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =4 "));
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" "));
        QCOMPARE(w.f.ricerca().numeroRisultati(), 4);
        QCOMPARE(w.f.contesto().occupato, 0);
        QCOMPARE(w.servizi.beeps, 0);

        // CESA is the one match from dictionary 2, so the count drops from 4 to 3.
        w.f.contesto().Stb1->setAbilitato(12, false); // dictionary 2 off
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.ricerca().numeroRisultati(), 3);

        // "Ordina per Punteggio": the same words, the best first; off again, the lists' order.
        auto punteggi = std::make_shared<Punteggi>();
        // CESA gets no score here, yet ranks between COSA at 90 and CASA at 40: a word without a
        // score is placed by a default value, not put last.
        punteggi->aggiungiPunteggi("CASA\t40\nCASO\t30\nCOSA\t90\n");
        w.f.contesto().punteggi = punteggi;
        w.f.contesto().Stb1->setAbilitato(12, true);
        w.f.azione(QStringLiteral("PerPunteggio"))->trigger();
        w.f.ricerca().cercaParole();
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{"COSA -1", "CESA -2", "CASA -1", "CASO -1"}));
        w.f.azione(QStringLiteral("PerPunteggio"))->trigger();
        w.f.ricerca().cercaParole();
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{"CASA -1", "CASO -1", "COSA -1", "CESA -2"}));
    }

    // Ranked, a normal search looks at every match, not the first 50 in the lists' order,
    // and each line tells its score in its tooltip; a plain search tells none.
    void rankedSearchCoversEveryMatchAndShowsTheScores() {
        std::vector<std::string> lista;
        std::string punti;
        // Builds CAAA, CABA and so on up to CCGA (i = 58), with scores cycling through 20, 21 and
        // 22. CZZA, added after them with 99, is the 60th match and lies beyond the first 50 in
        // list order.
        for (int i = 0; i < 59; ++i) {
            std::string p = "C";
            p += static_cast<char>('A' + i / 26);
            p += static_cast<char>('A' + i % 26);
            p += 'A';
            lista.push_back(p);
            punti += p + "\t" + std::to_string(20 + i % 3) + "\n";
        }
        lista.push_back("CZZA");
        Finestra w({{"ZZZ"}, lista});
        auto punteggi = std::make_shared<Punteggi>();
        punteggi->aggiungiPunteggi(punti + "CZZA\t99\n");
        w.f.contesto().punteggi = punteggi;
        // Estesa_click toggles the option, so it is called just when the option is on. The 50-line
        // limit checked below applies to the normal search.
        if (w.f.azione(QStringLiteral("Estesa"))->isChecked()) w.f.ricerca().Estesa_click();
        QVERIFY(!w.f.azione(QStringLiteral("Estesa"))->isChecked());
        const struct {
            bool ordina;
            QString prima, suggerimento, seconda;
        } casi[] = {
            {true, QStringLiteral("CZZA -2"), QStringLiteral("Punteggio 99"), QStringLiteral("CACA -2")},
            {false, QStringLiteral("CAAA -2"), QString(), QStringLiteral("CABA -2")},
        };
        for (const auto& c : casi) {
            // Triggering toggles the action, hence the test of its present state. Ranked, CACA
            // comes second because it is the first word with score 22 (i = 2); unranked, CABA
            // simply follows CAAA.
            if (w.f.azione(QStringLiteral("PerPunteggio"))->isChecked() != c.ordina)
                w.f.azione(QStringLiteral("PerPunteggio"))->trigger();
            w.richiesta("C??A", 0);
            w.f.ricerca().cercaParole();
            const QListWidget* l = w.f.contesto().Lists;
            QCOMPARE(l->count(), 50);
            QCOMPARE(l->item(0)->text(), c.prima);
            QCOMPARE(l->item(0)->toolTip(), c.suggerimento);
            QCOMPARE(l->item(1)->text(), c.seconda);
            QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =50 "));
        }
        // Extended and ranked: every match, the best first.
        w.f.ricerca().Estesa_click();
        // The last case left ranking off, so this trigger turns it on again.
        w.f.azione(QStringLiteral("PerPunteggio"))->trigger();
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.contesto().Lists->count(), 60);
        QCOMPARE(w.f.contesto().Lists->item(0)->text(), QStringLiteral("CZZA -2"));
        // The lowest score closes the list: 20 belongs to the words whose i is a multiple of 3.
        QCOMPARE(w.f.contesto().Lists->item(59)->toolTip(), QStringLiteral("Punteggio 20"));
    }

    void refusedAndEmptySearches() {
        Finestra w({{"CASA"}});
        w.richiesta("CASA", 0);
        // A leftover tooltip, put there to show that even a refused search clears it. CASA is
        // refused because it has no empty cell to fill.
        w.f.contesto().Lists->setToolTip(QStringLiteral("x"));
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" "));
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        QVERIFY(w.f.contesto().Lists->toolTip().isEmpty());
        QCOMPARE(w.servizi.beeps, 1);

        // Accorcia starts checked, so one trigger switches it off. Without it an empty search
        // stops at " nessuno " and leaves the pattern as it was; with it on, the search would go
        // on to try a free tail.
        w.f.azione(QStringLiteral("Accorcia"))->trigger(); // no retry
        QVERIFY(!w.f.azione(QStringLiteral("Accorcia"))->isChecked());
        w.richiesta("Z??", 0);
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" nessuno "));
        QCOMPARE(w.servizi.beeps, 2);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("Z??"));
    }

    void emptySearchRetriesWithAFreeTail() {
        Finestra w({{"CAB", "CANE", "CASSONE"}});
        // No five-letter word begins with CA, so the first search is empty and beeps. The retry
        // turns the three empty cells into a free tail.
        w.richiesta("CA???", 2);
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CA*"));
        QCOMPARE(w.f.contesto().texta->text(), QStringLiteral("CA*"));
        // The free tail is still bound by the five cells of the span: CAB and CANE fit, CASSONE
        // with its seven letters does not.
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{"CAB -1", "CANE -1"}));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =2 "));
        QCOMPARE(w.f.ricerca().richiesta().autoLibera, 0);
        QCOMPARE(w.f.ricerca().richiesta().richMax, std::string("CA???"));
        QCOMPARE(w.servizi.beeps, 1); // the first, empty search
        QVERIFY(w.cornice(4, verde));
        QVERIFY(w.cornice(6, verde));
        QVERIFY(w.cornice(2, rosso));

        // CAS? cannot free its tail: the retry is refused and leaves no mark behind.
        w.richiesta("CAS?", 0);
        w.f.ricerca().cercaParole();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        QCOMPARE(w.f.ricerca().richiesta().autoLibera, 0);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CAS?"));
    }

    void aClickOnPanelTwoStopsTheSearch() {
        std::vector<std::string> molte;
        for (int i = 0; i < 300; ++i)
            molte.push_back("CA" + std::string(1, char('A' + i / 26 % 26)) + char('A' + i % 26));
        Finestra w({molte});
        w.f.ricerca().Estesa_click();
        w.richiesta("CA??", 0);
        CediEventi::ogniChiamata(true);
        // The click comes once 40 lines are in, as a user's would while the list grows.
        bool cliccato = false;
        // The slot runs directly inside the insertion, in the middle of cercaParole, so the click
        // arrives while the search is still on the stack.
        connect(w.f.contesto().Lists->model(), &QAbstractItemModel::rowsInserted, w.f.contesto().Stb1, [&] {
            // The flag is set before the click is sent, so rows added afterwards cannot send a
            // second one.
            if (cliccato || w.f.contesto().Lists->count() < 40) return;
            cliccato = true;
            QTest::mouseClick(w.f.contesto().Stb1, Qt::LeftButton, {},
                              w.f.contesto().Stb1->rettangolo(2).center());
        });
        w.f.ricerca().cercaParole();
        QVERIFY(cliccato);
        // A range, not an exact number: the click comes at the 40th row, but the search may add
        // more before it notices the stop.
        QVERIFY2(w.f.ricerca().numeroRisultati() >= 40 && w.f.ricerca().numeroRisultati() < 300,
                 qPrintable(QString::number(w.f.ricerca().numeroRisultati())));
        // The lines found so far stay, counted in panel 2.
        QStringList attese;
        for (int i = 0; i < w.f.ricerca().numeroRisultati(); ++i)
            attese << QString::fromStdString(molte[static_cast<std::size_t>(i)]) + QStringLiteral(" -1");
        // Words are added in dictionary order, so what remains must be an unbroken run from the
        // start of the list.
        QCOMPARE(righe(w.f.contesto().Lists), attese);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =%1 ").arg(w.f.ricerca().numeroRisultati()));
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Interruzione! "));
        // The stop flag must be back to 0, or it could stop the next search as well.
        QCOMPARE(w.f.contesto().stopRic, 0);
        QCOMPARE(w.f.contesto().occupato, 0);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CA??")); // no retry after a stop
    }

    // Command1 and Command2 work on the head of the pattern, freeing it or dropping cells from it;
    // Command4 and Command3 do the same for the tail. After changing the pattern they search
    // again, so the panels and the list show the new result.
    void lengthModifiers() {
        Finestra w({{"AB", "CAB", "CANE", "XAB", "YZAB"}});
        // Free tail: CA?? over columns 3..6.
        w.richiesta("CA??", 3);
        w.f.ricerca().Command4_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CA*"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =2 "));
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{"CAB -1", "CANE -1"}));
        QVERIFY(w.cornice(3, rosso) && w.cornice(4, rosso));
        QVERIFY(w.cornice(5, verde) && w.cornice(6, verde));
        w.f.ricerca().Command4_Click();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Già attivata! "));
        // The two ends answer differently: a free head on CA* gives " Richiesta errata! ", a free
        // tail on *AB, further down, gives " non possibile ".
        w.f.ricerca().Command1_Click();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Richiesta errata! "));
        // Shortening the free tail gives back the plain CA, which has no empty cell left.
        w.f.ricerca().Command3_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CA"));
        // Both free cells go at once: the span shrinks from columns 3 to 6 to columns 3 to 4.
        QCOMPARE(w.f.contesto().colFin, 4);
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Richiesta errata! "));

        // Free head: ??AB over columns 0..3, words right-aligned.
        w.richiesta("??AB", 0);
        w.f.ricerca().Command1_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("*AB"));
        // Shorter words are padded on the left to the four cells, so CAB gets one space. AB is in
        // the dictionary but not listed: the star stands for at least one letter.
        QCOMPARE(righe(w.f.contesto().Lists), (QStringList{" CAB -1", " XAB -1", "YZAB -1"}));
        QVERIFY(w.cornice(0, verde) && w.cornice(1, verde));
        QVERIFY(w.cornice(2, rosso) && w.cornice(3, rosso));
        w.f.ricerca().Command4_Click();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" non possibile "));
        // Dropping the free head moves the span past all its cells.
        w.f.ricerca().Command2_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("AB"));
        QCOMPARE(w.f.contesto().colIni, 2);

        // With a plain ? at the head just one cell goes: columns 1 to 3 become 2 to 3. A second
        // call meets the letter A, which cannot be dropped, so it beeps and refuses.
        w.richiesta("?A?", 1);
        w.f.ricerca().Command2_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("A?"));
        QCOMPARE(w.f.contesto().colIni, 2);
        QCOMPARE(w.f.contesto().texta->text(), QStringLiteral("A?"));
        const int beep = w.servizi.beeps;
        w.f.ricerca().Command2_Click();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" non possibile "));
        QCOMPARE(w.servizi.beeps, beep + 1);

        // Nothing happens while a search runs, but the other-end test still speaks.
        w.richiesta("??AB", 0);
        w.f.ricerca().Command1_Click();
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("*AB"));
        // Set by hand to imitate a running search. Command4 checks for a free head before it
        // checks this flag, so on *AB it still reports and beeps.
        w.f.contesto().occupato = 2;
        const QStringList prima = righe(w.f.contesto().Lists);
        const int beepPrima = w.servizi.beeps;
        w.f.ricerca().Command4_Click();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" non possibile "));
        QCOMPARE(w.servizi.beeps, beepPrima + 1);
        QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("*AB"));
        w.richiesta("CA??", 3);
        w.f.contesto().Stb1->setTesto(2, QStringLiteral(" occupato "));
        for (auto comando : {&ComandiRicerca::Command1_Click, &ComandiRicerca::Command2_Click,
                             &ComandiRicerca::Command3_Click, &ComandiRicerca::Command4_Click}) {
            (w.f.ricerca().*comando)();
            QCOMPARE(w.f.ricerca().richiesta().richiesta, std::string("CA??"));
            QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" occupato "));
            QCOMPARE(righe(w.f.contesto().Lists), prima);
        }
        QCOMPARE(w.servizi.beeps, beepPrima + 1);
        // Accorcia keeps its checked state: the change is not accepted while a search runs.
        w.f.azione(QStringLiteral("Accorcia"))->trigger();
        QVERIFY(w.f.azione(QStringLiteral("Accorcia"))->isChecked());
        w.f.contesto().occupato = 0;
    }

    void crossingRun() {
        Finestra w({{"AS", "CASA", "MA", "RAMO", "ZZZZ"}});
        // The first pattern is the row, the second the column, and # marks the cell they share. A
        // is the one letter that completes both: RAMO fits ?A?O and CASA fits CASA.
        w.f.ricerca().impostaIncrocio(QStringLiteral("?#?O"), QStringLiteral("C#SA"));
        // Enabled beforehand, so that finding it disabled afterwards proves the run did it.
        w.f.contesto().Command1->setEnabled(true);
        w.f.ricerca().suggerisciIncrocio();
        QCOMPARE(righe(w.f.contesto().Lists), QStringList{"A"});
        QCOMPARE(w.f.contesto().Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" =1 "));
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" "));
        QCOMPARE(w.f.contesto().Lists->toolTip(), QStringLiteral("Click per trasferire all'INCROCIO"));
        QCOMPARE(w.f.contesto().texta->text(), QStringLiteral("?"));
        QVERIFY(!w.f.contesto().Command1->isEnabled());
        QCOMPARE(w.f.contesto().occupato, 0);

        w.f.ricerca().impostaIncrocio(QStringLiteral("M#??"), QStringLiteral("#S"));
        w.f.ricerca().impostaVocali(1);
        w.f.ricerca().suggerisciIncrocio();
        // AS fits the column, but no four-letter word begins with MA. The word MA fits if the row
        // loses two cells, which the suffix reports as "Oriz.-2".
        QCOMPARE(righe(w.f.contesto().Lists), QStringList{"A (Oriz.-2)"});
        QCOMPARE(w.f.contesto().Stb1->testo(1),
                 QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) "));

        w.f.ricerca().impostaIncrocio(QStringLiteral("Q#"), w.f.ricerca().incrocioColonna());
        w.f.ricerca().suggerisciIncrocio();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" nessuno "));
        QCOMPARE(w.servizi.beeps, 1);

        // The zero timer fires when events are processed. This switch lets that happen during
        // suggerisciIncrocio, which would otherwise finish before the stop arrives.
        CediEventi::ogniChiamata(true);
        w.f.ricerca().impostaVocali(0);
        w.f.ricerca().impostaIncrocio(QStringLiteral("?#?O"), w.f.ricerca().incrocioColonna());
        QTimer::singleShot(0, w.f.contesto().Stb1, [&] { w.f.Stb1_PanelClick(2); });
        w.f.ricerca().suggerisciIncrocio();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" interruzione  "));
        QCOMPARE(w.f.contesto().stopRic, 0);
    }

    void anagrams_data() {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("pannello");
        // Spaces and case in the input are ignored, and the word itself, ROMA, is left out of its
        // own anagrams.
        QTest::newRow("several") << " roma " << QStringList{"AMOR", "MORA", "ORMA", "RAMO"}
                                 << " 4 Anagrammi ";
        // The match is stored as ROS! and listed as ROSA: the ! counts, and is shown, as an A.
        QTest::newRow("one") << "orsa" << QStringList{"ROSA"} << " 1 Anagramma ";
        // Without a result the list holds a blank row followed by the message, not zero rows. An
        // empty input ends the same way.
        QTest::newRow("none") << "xyz" << QStringList{" ", " nessun Anagramma "} << " nessun Anagramma ";
        QTest::newRow("empty") << "" << QStringList{" ", " nessun Anagramma "} << " nessun Anagramma ";
    }
    void anagrams() {
        QFETCH(QString, parola);
        QFETCH(QStringList, lista);
        QFETCH(QString, pannello);
        // AMRO is also an anagram of roma, but sits in dictionary 2 and is not expected: the
        // anagrams come from the first dictionary here.
        Finestra w({{"AMOR", "MORA", "ORMA", "RAMO", "ROMA", "ROS!"}, {"AMRO"}});
        w.f.contesto().textb->setText(parola);
        w.f.ricerca().anagrammi();
        QCOMPARE(righe(w.f.contesto().Lists), lista);
        QCOMPARE(w.f.contesto().Stb1->testo(2), pannello);
        QCOMPARE(w.f.contesto().Stb1->rilievo(2), BarraStato::Rilievo::Sporgente);
        // The blank first row identifies the cases without a result, which are the ones that must
        // beep.
        QCOMPARE(w.servizi.beeps, lista.first() == QLatin1String(" ") ? 1 : 0);
    }
};

// Supplies main with the QApplication that the widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RicercaFinestraTest)
#include "RicercaFinestraTest.moc"
