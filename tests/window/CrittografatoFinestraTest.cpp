// Strumenti -> "Crittografato..." in the real main window: the numbered grid in its own window,
// the givens chosen off the window's thread, a click on a number giving or taking back its
// letter and the check done again, undo and redo of those choices, the ipuz saved and opened
// again (from the window and from File -> Apri), the pages and images exported.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "publish/IpuzCrittografato.h"
#include "window/Form0g.h"
#include "window/commands/ComandiCrittografato.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/commands/ListePunteggi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/FinestraCrittografato.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);
using Esito = UnicitaCrittografato::Esito;

// A window on the grid ALE / ### / ELA, whose words have four solutions over these lists
// (ALE-ELA, ELA-ALE, ORE-ERO, ERO-ORE): the A alone makes it unique.
struct Sessione {
    explicit Sessione(test::ServiziFinti& s) : servizi(s), f(s) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        servizi.dialoghi.enqueue(test::dimensiona(3, 3));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari({{"ALE", "ELA", "ERO", "ORE"}});
        f.contesto().Stb1->setAbilitato(11, true);
        f.documento().griglia().schema[0] = "ALE";
        f.documento().griglia().schema[1] = N + N + N;
        f.documento().griglia().schema[2] = "ELA";
        f.rinfresca();
    }
    ComandiCrittografato& k() { return f.crittografato(); }
    QString esito() { return k().finestra()->esito()->text(); }
    test::ServiziFinti& servizi;
    Form0g f;
};

} // namespace

class CrittografatoFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void theGivensAreChosenAndClickedInAndOut() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        s.f.azione(QStringLiteral("Crittografato"))->trigger();
        QVERIFY(s.k().finestra() && s.k().finestra()->isVisible());
        s.k().attendi();
        QCOMPARE(s.k().esito(), Esito::Unica);
        QCOMPARE(s.k().puzzle().date, std::vector<int>{1});
        QVERIFY2(s.esito().contains(QStringLiteral("Lettere date: A (1). Soluzione unica, provata.")),
                 qPrintable(s.esito()));

        // The A taken back from the strip: four solutions again, one of them named.
        QuadroCrittografato* q = s.k().finestra()->quadro();
        QCOMPARE(q->numeroIn(q->casellaChiave(1)), 1);
        QTest::mouseClick(q, Qt::LeftButton, {}, q->casellaChiave(1));
        s.k().attendi();
        QVERIFY(s.k().puzzle().date.empty());
        QCOMPARE(s.k().esito(), Esito::Multipla);
        QVERIFY2(s.esito().startsWith(
                     QStringLiteral("Lettere date: nessuna. Soluzione non unica: un'altra soluzione ha")),
                 qPrintable(s.esito()));
        // Pages of a puzzle not proved unique are not given out.
        s.k().finestra()->pdf()->click();
        QCOMPARE(servizi.messaggi.size(), 1);
        QVERIFY(servizi.messaggi[0].testo.startsWith(QStringLiteral("La soluzione non è provata unica")));
        // The L given from the grid: still two.
        QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(4 + QuadroCrittografato::lato * 3 / 2, 4 + 5));
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, std::vector<int>{2});
        QCOMPARE(s.k().esito(), Esito::Multipla);

        // Undone twice: the A alone again, proved unique; redone: the L.
        s.k().finestra()->annulla()->click();
        s.k().finestra()->annulla()->click();
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, std::vector<int>{1});
        QCOMPARE(s.k().esito(), Esito::Unica);
        // The choice made on opening is undone too; before it there is nothing.
        s.k().finestra()->annulla()->click();
        s.k().attendi();
        QVERIFY(s.k().puzzle().date.empty());
        QVERIFY(!s.k().finestra()->annulla()->isEnabled());
        s.k().annulla();
        QCOMPARE(servizi.beeps, 1);
        QVERIFY(s.k().finestra()->ripeti()->isEnabled());
        for (int i = 0; i < 3; ++i)
            s.k().finestra()->ripeti()->click();
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, std::vector<int>{2});
        // Chosen again from there: the L is dropped, the A given.
        s.k().finestra()->scegli()->click();
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, std::vector<int>{1});
    }

    // The words the fill takes: a foreign word the house style refuses gives no second solution.
    void theHouseStyleDecidesTheWords() {
        for (const bool conStile : {false, true}) {
            test::ServiziFinti servizi;
            test::CartellaTemporanea cartella;
            cartella.scrivi("classi.txt", "# classi\nILE\tS\n");
            Sessione s(servizi);
            s.f.contesto().dizionari = test::dizionari({{"ALE", "ILE"}});
            s.f.documento().griglia().schema[2] = N + N + N;
            if (conStile) {
                s.f.contesto().dirDiz =
                    QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
                s.f.riempimento().leggiPunteggi();
                s.f.riempimento().liste().attendi();
            }
            s.f.azione(QStringLiteral("Crittografato"))->trigger();
            s.k().attendi();
            QCOMPARE(s.k().esito(), Esito::Unica);
            QCOMPARE(s.k().puzzle().date, conStile ? std::vector<int>{} : std::vector<int>{1});
        }
    }

    void aGridNotFilledIsRefused() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        s.f.documento().griglia().schema[0] = "AL?";
        s.f.azione(QStringLiteral("Crittografato"))->trigger();
        QVERIFY(!s.k().finestra());
        QCOMPARE(servizi.messaggi.size(), 1);
        QVERIFY(servizi.messaggi[0].testo.startsWith(
            QStringLiteral("Lo schema non è riempito: la casella 1,3 è vuota.")));
    }

    void savedOpenedAndExported() {
        test::ServiziFinti servizi;
        test::CartellaTemporanea cartella;
        Sessione s(servizi);
        s.f.azione(QStringLiteral("Crittografato"))->trigger();
        s.k().attendi();
        const QString ipuz = QString::fromStdString((cartella.percorso() / "k.ipuz").string());
        servizi.fileScelti.enqueue(ipuz);
        s.k().finestra()->salva()->click();
        const auto letto = ipuz_crittografato::leggi(cartella.leggi("k.ipuz"));
        QVERIFY(letto);
        QCOMPARE(letto->date, std::vector<int>{1});

        for (const auto& [pulsante, nome, inizio] : {std::tuple{s.k().finestra()->pdf(), "k.pdf", "%PDF"},
                                                     {s.k().finestra()->svg(), "k.svg", "<?xml"},
                                                     {s.k().finestra()->png(), "k.png", "\x89PNG"}}) {
            servizi.fileScelti.enqueue(QString::fromStdString((cartella.percorso() / nome).string()));
            pulsante->click();
            QVERIFY2(cartella.leggi(nome).rfind(inizio, 0) == 0, nome);
        }
        QVERIFY(servizi.messaggi.isEmpty());

        // Opened in the window after a change: its givens come back, checked.
        QTest::mouseClick(s.k().finestra()->quadro(), Qt::LeftButton, {},
                          s.k().finestra()->quadro()->casellaChiave(3));
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, (std::vector<int>{1, 3}));
        servizi.fileScelti.enqueue(ipuz);
        s.k().finestra()->apri()->click();
        s.k().attendi();
        QCOMPARE(s.k().puzzle().date, std::vector<int>{1});
        QCOMPARE(s.k().esito(), Esito::Unica);

        // From File -> Apri: the crossword opens, and the crittografato's window with it.
        test::ServiziFinti altri;
        Sessione t(altri);
        t.f.file().apri(ipuz);
        QVERIFY(t.k().finestra() && t.k().finestra()->isVisible());
        t.k().attendi();
        QCOMPARE(t.k().puzzle(), *letto);
        QCOMPARE(t.k().esito(), Esito::Unica);

        // A file that is no crittografato is refused with why, and nothing changes.
        Cruciverba semplice;
        semplice.griglia = letto->soluzione();
        cartella.scrivi("altro.ipuz", ipuz::scrivi(semplice));
        servizi.fileScelti.enqueue(QString::fromStdString((cartella.percorso() / "altro.ipuz").string()));
        s.k().finestra()->apri()->click();
        QCOMPARE(servizi.messaggi.size(), 1);
        QVERIFY2(servizi.messaggi[0].testo.endsWith(
                     QStringLiteral("altro.ipuz: Il file non è un cruciverba crittografato (manca il campo "
                                    "org.selvra:crittografato).")),
                 qPrintable(servizi.messaggi[0].testo));
        QCOMPARE(s.k().puzzle().date, std::vector<int>{1});
    }
};

QTEST_MAIN(CrittografatoFinestraTest)
#include "CrittografatoFinestraTest.moc"
