// What the window says is saved is saved: a failed open, a save that leaves part of the
// crossword out and an undo back to the saved grid each leave the unsaved-changes mark true
// to the file; and the file dialogs offer what a setter looks for.
#include "FinestraFile.h"
#include "window/Form0g.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"

#include <QAction>
#include <QtTest>

using namespace selvra;

namespace {

using Finestra = test::FinestraFile;

const std::string griglia22 = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";

// A letter typed at the top-left cell, as the setter types it.
void batti(Finestra& w, char lettera) {
    w.f.pulsante(QStringLiteral("a9"))->setEnabled(true);
    w.f.modifica().sceltaModo(QStringLiteral("a3"));
    w.f.contesto().rigaCor = 0;
    w.f.contesto().colCor = 0;
    w.f.modifica().Peri_KeyDown(lettera, 0);
}

bool chiedeDiSalvare(const test::ServiziFinti& s) {
    return !s.messaggi.isEmpty() && s.messaggi.last().testo.contains(QStringLiteral("è stato modificato"));
}

} // namespace

class SalvataggioFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // "No" to saving gives the changes up only if another grid takes the screen.
    void anOpenThatDoesNotHappenKeepsTheChanges_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("a truncated grid") << QStringLiteral("rotto.svr");
        QTest::newRow("a missing file") << QStringLiteral("manca.svr");
        QTest::newRow("the dialog cancelled") << QString();
    }
    void anOpenThatDoesNotHappenKeepsTheChanges() {
        QFETCH(QString, file);
        Finestra w;
        w.cartella.scrivi("rotto.svr", "3,3\r\n\"ABC\"\r\n");
        w.nuovo(2, 2);
        batti(w, 'Z');
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        if (!file.isEmpty()) w.servizi.fileScelti.enqueue(w.percorso(file.toStdString()));
        w.f.azione(QStringLiteral("menuApri"))->trigger();
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("Z?"));
        QVERIFY(w.f.documento().modificato());
        QVERIFY(test::didascalia(w.f).endsWith(QLatin1Char('*')));
        // So the exit asks again.
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla);
        w.f.azione(QStringLiteral("menuEsci"))->trigger();
        QVERIFY(chiedeDiSalvare(w.servizi));
        QCOMPARE(w.servizi.terminato, -1);
    }

    // A grid file has no room for clues: saving one there leaves the clues unsaved.
    void aSaveThatLeavesTheCluesOutKeepsThemUnsaved() {
        Finestra w;
        w.cartella.scrivi("mio.svr", griglia22);
        w.servizi.fileScelti.enqueue(w.percorso("mio.svr"));
        w.f.file().menuApri_Click();
        w.f.documento().definizioni().imposta({0, 0, false}, "Una definizione");
        w.f.documento().segnaModificato(true);             // as the clue panel marks a clue typed
        w.servizi.risposte.enqueue(Servizi::Risposta::No); // not as ipuz
        w.f.azione(QStringLiteral("Salva"))->trigger();
        QCOMPARE(w.cartella.leggi("mio.svr"), griglia22);
        QVERIFY(w.f.documento().modificato());
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla);
        w.f.azione(QStringLiteral("menuEsci"))->trigger();
        QVERIFY(chiedeDiSalvare(w.servizi));
        QCOMPARE(w.servizi.terminato, -1);

        // Saved with everything, it is saved.
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("Salva"))->trigger();
        QVERIFY(!w.f.documento().modificato());
        QVERIFY(!w.cartella.leggi("mio.ipuz").empty());
    }

    void undoBackToTheSavedGridIsUnmodified() {
        Finestra w;
        w.cartella.scrivi("mio.svr", griglia22);
        w.servizi.fileScelti.enqueue(w.percorso("mio.svr"));
        w.f.file().menuApri_Click();
        batti(w, 'Z');
        QVERIFY(test::didascalia(w.f).endsWith(QLatin1Char('*')));
        w.f.pulsante(QStringLiteral("a7"))->trigger();
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("mio.svr"));
        w.f.pulsante(QStringLiteral("a8"))->trigger();
        QVERIFY(test::didascalia(w.f).endsWith(QLatin1Char('*')));
        w.f.azione(QStringLiteral("Salva"))->trigger();
        w.f.pulsante(QStringLiteral("a7"))->trigger(); // now the file holds the Z
        QVERIFY(test::didascalia(w.f).endsWith(QLatin1Char('*')));
        w.f.azione(QStringLiteral("menuEsci"))->trigger(); // asks (Cancel)
        QVERIFY(chiedeDiSalvare(w.servizi));
    }

    void theOpenDialogOffersEveryCrosswordFirst() {
        Finestra w;
        w.f.file().menuApri_Click();
        const QStringList filtri = w.servizi.filtriApri.constFirst().split(QStringLiteral(";;"));
        QCOMPARE(filtri.constFirst(), QStringLiteral("Cruciverba (*.svr *.ipuz *.puz *.jpz)"));
        QCOMPARE(filtri.constLast(), QStringLiteral("Tutti i file (*)"));
        QCOMPARE(filtri.size(), 6);
    }

    // "No" to replacing a file asks for another name; cancelling that dialog saves nothing.
    void noToReplacingGoesBackToTheDialog() {
        Finestra w;
        w.cartella.scrivi("vecchio.svr", griglia22);
        w.nuovo(2, 2);
        batti(w, 'Z');
        w.servizi.fileScelti.enqueue(w.percorso("vecchio.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.servizi.fileScelti.enqueue(w.percorso("nuovo.svr"));
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.proposte.size(), 2);
        QCOMPARE(w.servizi.proposte[1], w.percorso("vecchio.svr")); // the name it was given
        QCOMPARE(w.cartella.leggi("vecchio.svr"), griglia22);
        QCOMPARE(w.cartella.leggi("nuovo.svr"), std::string("2,2\r\n\"Z?\"\r\n\"??\"\r\n"));
        QVERIFY(!w.f.documento().modificato());

        w.servizi.fileScelti.enqueue(w.percorso("vecchio.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.file().Salvacome_Click(); // then the second dialog is cancelled
        QCOMPARE(w.cartella.leggi("vecchio.svr"), griglia22);
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("nuovo.svr"));
    }
};

QTEST_MAIN(SalvataggioFinestraTest)
#include "SalvataggioFinestraTest.moc"
