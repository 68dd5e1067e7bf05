// The crucipuzzle's own window, from the tools menu of the real main window: composed off the
// window's thread, stopped, the setter's edits undone and redone, saved, opened (also from
// File -> Apri) and exported; a request that cannot fit said with its figures.
#include "CartellaTemporanea.h"
#include "ServiziFinti.h"
#include "publish/IpuzCrucipuzzle.h"
#include "window/Form0g.h"
#include "window/commands/ComandiCrucipuzzle.h"
#include "window/commands/ComandiFile.h"
#include "window/widgets/FinestraCrucipuzzle.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace selvra;

namespace {

struct Sessione {
    explicit Sessione(test::ServiziFinti& s) : servizi(s), f(s) {
        f.Form_Load();
        f.azione(QStringLiteral("Crucipuzzle"))->trigger();
        w = f.crucipuzzle().finestra();
    }
    void scrivi(const QString& elenco, const QString& chiave, int righe, int colonne) {
        w->elenco()->setPlainText(elenco);
        w->chiave()->setText(chiave);
        w->righe()->setValue(righe);
        w->colonne()->setValue(colonne);
    }
    bool componi() {
        QSignalSpy finito(&f.crucipuzzle(), &ComandiCrucipuzzle::finito);
        w->componi()->click();
        return f.crucipuzzle().lavora() && finito.wait(20000);
    }
    test::ServiziFinti& servizi;
    Form0g f;
    FinestraCrucipuzzle* w = nullptr;
};

const QString frutta = QStringLiteral("mela\npera\nfico\nkiwi");

} // namespace

class CrucipuzzleFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void composesOffTheThreadAndShowsIt() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        QVERIFY(s.w && s.w->isVisible());
        QVERIFY(!s.w->esportaPdf()->isEnabled());
        s.scrivi(frutta, QStringLiteral("buona frutta"), 5, 5);
        QVERIFY(s.componi());
        const Crucipuzzle* c = s.f.crucipuzzle().composto();
        QVERIFY(c);
        QVERIFY(c->problemi().empty());
        QCOMPARE(QString::fromStdString(c->chiaveLetta()), QStringLiteral("BUONAFRUTTA"));
        QVERIFY(!s.w->immagine()->pixmap().isNull());
        QVERIFY(s.w->esportaPdf()->isEnabled());
        QVERIFY(s.w->stato()->text().contains(QStringLiteral("Composto")));
        QVERIFY(servizi.messaggi.isEmpty());
    }

    void aRequestThatCannotFitIsSaidWithItsFigures() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        s.scrivi(frutta, QStringLiteral("ciao"), 5, 6);
        s.w->componi()->click();
        QVERIFY(!s.f.crucipuzzle().lavora());
        QCOMPARE(servizi.messaggi.size(), 1);
        QCOMPARE(servizi.messaggi[0].testo,
                 QStringLiteral("Poche lettere: 30 caselle per 20 lettere (16 delle parole, 4 della chiave); "
                                "allunga la chiave di 10 lettere, aggiungi parole per 10 lettere o usa uno "
                                "schema 3x6."));
    }

    void aStopEndsTheSearch() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        // Words sharing no letter in cells that want two shared: never found.
        s.scrivi(QStringLiteral("AAAA\nBBBB\nCCCC\nDDDD"), QStringLiteral("EE"), 4, 4);
        QSignalSpy finito(&s.f.crucipuzzle(), &ComandiCrucipuzzle::finito);
        s.w->componi()->click();
        QVERIFY(s.f.crucipuzzle().lavora());
        QVERIFY(s.w->ferma()->isEnabled());
        QVERIFY(!s.w->componi()->isEnabled());
        s.w->ferma()->click();
        QVERIFY(finito.wait(10000));
        QVERIFY(!s.f.crucipuzzle().composto());
        QVERIFY(s.w->stato()->text().contains(QStringLiteral("Fermato")));
        QVERIFY(s.w->componi()->isEnabled());
    }

    void editsAreUndoneAndRedone() {
        test::ServiziFinti servizi;
        Sessione s(servizi);
        s.scrivi(frutta, QStringLiteral("buona frutta"), 5, 5);
        QVERIFY(s.componi());
        const std::vector<std::string> griglia = s.f.crucipuzzle().composto()->righe;
        // Another size sets the grid aside; undo brings it back, redo takes it away again.
        s.w->righe()->setValue(6);
        QVERIFY(!s.f.crucipuzzle().composto());
        s.w->annulla()->click();
        QCOMPARE(s.w->righe()->value(), 5);
        QVERIFY(s.f.crucipuzzle().composto());
        QCOMPARE(s.f.crucipuzzle().composto()->righe, griglia);
        s.w->ripeti()->click();
        QCOMPARE(s.w->righe()->value(), 6);
        QVERIFY(!s.f.crucipuzzle().composto());
        s.w->annulla()->click();
        // Typing in the list is a step of its own, undone whole.
        s.w->elenco()->setPlainText(frutta + QStringLiteral("\nuva"));
        s.w->annulla()->click();
        QCOMPARE(s.w->elenco()->toPlainText(), frutta);
        QVERIFY(s.f.crucipuzzle().composto());
        // Undone before it was composed: the grid goes, the words stay.
        s.w->annulla()->click();
        QVERIFY(!s.f.crucipuzzle().composto());
        QCOMPARE(s.w->elenco()->toPlainText(), frutta);
    }

    void savedOpenedAndExported() {
        test::ServiziFinti servizi;
        const test::CartellaTemporanea cartella;
        const QString ipuz = QString::fromStdString((cartella.percorso() / "frutta.ipuz").string());
        const QString pdf = QString::fromStdString((cartella.percorso() / "frutta.pdf").string());
        std::vector<std::string> griglia;
        {
            Sessione s(servizi);
            s.scrivi(frutta, QStringLiteral("buona frutta"), 5, 5);
            s.w->titolo()->setText(QStringLiteral("Frutta"));
            QVERIFY(s.componi());
            griglia = s.f.crucipuzzle().composto()->righe;
            servizi.fileScelti.enqueue(ipuz);
            s.w->salva()->click();
            servizi.fileScelti.enqueue(pdf);
            QSignalSpy finito(&s.f.crucipuzzle(), &ComandiCrucipuzzle::finito);
            s.w->esportaPdf()->click();
            QVERIFY(finito.wait(20000));
            QVERIFY(servizi.messaggi.isEmpty());
        }
        QFile letto(ipuz);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        const auto c = ipuz_crucipuzzle::leggi(letto.readAll().toStdString());
        QVERIFY(c);
        QCOMPARE(c->righe, griglia);
        QCOMPARE(QString::fromStdString(c->titolo), QStringLiteral("Frutta"));
        QFile pagine(pdf);
        QVERIFY(pagine.open(QIODevice::ReadOnly));
        QVERIFY(pagine.readAll().startsWith("%PDF"));

        // File -> Apri takes it to the crucipuzzle's window; the crossword stays.
        Sessione s(servizi);
        s.w->close();
        s.f.file().apri(ipuz);
        QVERIFY(s.w->isVisible());
        QVERIFY(s.f.crucipuzzle().composto());
        QCOMPARE(s.f.crucipuzzle().composto()->righe, griglia);
        QCOMPARE(s.w->chiave()->text(), QStringLiteral("buona frutta"));
        QCOMPARE(s.w->righe()->value(), 5);
        QVERIFY(servizi.messaggi.isEmpty());
        // A crossword file is not one of its own.
        QVERIFY(!s.f.crucipuzzle().apriSe(pdf));
    }

    void anUnreadableFileIsRefusedAndLosesNothing() {
        test::ServiziFinti servizi;
        const test::CartellaTemporanea cartella;
        cartella.scrivi(
            "rotto.ipuz",
            "{\"kind\": [\"http://ipuz.org/wordsearch#1\"], \"dimensions\": {\"width\": 40, \"height\": 3}}");
        Sessione s(servizi);
        s.scrivi(frutta, QStringLiteral("buona frutta"), 5, 5);
        QVERIFY(!s.f.crucipuzzle().apriFile(
            QString::fromStdString((cartella.percorso() / "rotto.ipuz").string())));
        QCOMPARE(servizi.messaggi.size(), 1);
        QVERIFY(servizi.messaggi[0].testo.contains(QStringLiteral("da 2 a 25 righe e da 2 a 35 colonne")));
        QCOMPARE(s.w->elenco()->toPlainText(), frutta);
    }
};

QTEST_MAIN(CrucipuzzleFinestraTest)
#include "CrucipuzzleFinestraTest.moc"
