// Crosswords reach the window as on a desktop: named on the command line, dropped on the
// window, picked among the recent files; and the window says what it is.
#include "CartellaTemporanea.h"
#include "FinestraFile.h"
#include "Impacca.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/FileRecenti.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

using namespace selvra;

namespace {

using Finestra = test::FinestraFile;

const std::string griglia22 = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";

// Drops `dati` on the window; whether the window took the drag.
bool lascia(Form0g& f, const QMimeData& dati) {
    QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &entra);
    if (!entra.isAccepted()) return false;
    QDropEvent lascia(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &lascia);
    return true;
}

QMimeData* conFile(const QStringList& percorsi) {
    auto* dati = new QMimeData;
    QList<QUrl> url;
    for (const QString& p : percorsi)
        url << QUrl::fromLocalFile(p);
    dati->setUrls(url);
    return dati;
}

} // namespace

class AperturaFinestraTest : public QObject {
    Q_OBJECT

    test::CartellaTemporanea privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};

  private slots:
    void aFileNamedAtStartOpensOnceTheDictionariesAreIn() {
        test::CartellaTemporanea c;
        c.scrivi("base.diz", selvra::impacca("CANE\nCASA\n").codici);
        c.scrivi("mio.svr", griglia22);
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.contesto().dirDiz = QString::fromStdString(c.percorso().string());
        f.apriAllAvvio(QString::fromStdString((c.percorso() / "mio.svr").string()));
        f.Form_Load();
        QCOMPARE(f.documento().griglia().nRighe, 0); // not before the lists
        f.comandiDizionari().Timer0_Timer();
        QCOMPARE(f.documento().griglia().schema[1], std::string("CD"));
        QVERIFY(f.windowTitle().contains(QStringLiteral("mio.svr")));

        // One that cannot be read gets the message, and the window goes on.
        test::ServiziFinti altri;
        Form0g g(altri);
        g.contesto().dirDiz = f.contesto().dirDiz;
        g.apriAllAvvio(QString::fromStdString((c.percorso() / "manca.svr").string()));
        g.Form_Load();
        g.comandiDizionari().Timer0_Timer();
        QCOMPARE(altri.messaggi.size(), 1);
        QVERIFY(altri.messaggi[0].testo.contains(QStringLiteral("manca.svr")));
        QCOMPARE(altri.terminato, -1);
    }

    void aDroppedCrosswordOpensAfterThePrompt() {
        Finestra w;
        w.cartella.scrivi("mio.svr", griglia22);
        w.cartella.scrivi("mio.txt", griglia22);
        w.nuovo(3, 3);
        w.f.documento().segnaModificato(true);
        // Only one local crossword file is taken.
        const std::unique_ptr<QMimeData> testo(conFile({w.percorso("mio.txt")}));
        QVERIFY(!lascia(w.f, *testo));
        const std::unique_ptr<QMimeData> due(conFile({w.percorso("mio.svr"), w.percorso("mio.svr")}));
        QVERIFY(!lascia(w.f, *due));
        const std::unique_ptr<QMimeData> svr(conFile({w.percorso("mio.svr")}));
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla); // keep the grid
        QVERIFY(lascia(w.f, *svr));
        QCOMPARE(w.f.documento().griglia().nRighe, 3);
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        QVERIFY(lascia(w.f, *svr));
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("AB"));
        QCOMPARE(w.servizi.messaggi.size(), 2);
    }

    void recentFilesKeepTheLastEightAndDropAMissingOne() {
        Finestra w;
        for (int i = 1; i <= 9; ++i) {
            const std::string nome = "g" + std::to_string(i) + ".svr";
            w.cartella.scrivi(nome, griglia22);
            w.servizi.fileScelti.enqueue(w.percorso(nome));
            w.f.file().menuApri_Click();
        }
        w.nuovo(2, 2);
        w.servizi.fileScelti.enqueue(w.percorso("salvato.svr"));
        w.f.file().Salvacome_Click(); // a save counts too
        QMenu* menu = w.f.findChild<QMenu*>(QStringLiteral("FileRecenti"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), FileRecenti::massimo);
        QCOMPARE(menu->actions().at(0)->toolTip(), w.percorso("salvato.svr"));
        QCOMPARE(menu->actions().at(1)->toolTip(), w.percorso("g9.svr"));
        QCOMPARE(menu->actions().last()->toolTip(), w.percorso("g3.svr"));

        // The next session finds them; picking one opens it, a missing one goes with a word.
        Form0g dopo(w.servizi);
        dopo.Form_Load();
        dopo.comandiDizionari().Timer0().stop();
        QMenu* altro = dopo.findChild<QMenu*>(QStringLiteral("FileRecenti"));
        QCOMPARE(altro->actions().size(), FileRecenti::massimo);
        altro->actions().at(2)->trigger(); // g8
        QVERIFY(dopo.windowTitle().contains(QStringLiteral("g8.svr")));
        QFile::remove(w.percorso("g5.svr"));
        const int messaggi = w.servizi.messaggi.size();
        for (QAction* a : altro->actions())
            if (a->toolTip() == w.percorso("g5.svr")) a->trigger();
        QCOMPARE(w.servizi.messaggi.size(), messaggi + 1);
        QVERIFY(w.servizi.messaggi.last().testo.contains(QStringLiteral("g5.svr")));
        QCOMPARE(altro->actions().size(), FileRecenti::massimo - 1);
        for (QAction* a : altro->actions())
            QVERIFY(!a->toolTip().endsWith(QStringLiteral("g5.svr")));
    }

    void aboutNamesTheVersionTheLicenceAndTheData() {
        Finestra w;
        w.f.azione(QStringLiteral("Informazioni"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        const auto& m = w.servizi.messaggi[0];
        QCOMPARE(m.titolo, QStringLiteral("Informazioni su Selvra"));
        for (const char* parte : {"Selvra " SELVRA_VERSIONE, "GPL-3.0-or-later", "witalian", "hunspell-it",
                                  "mythes-it", "iso-codes"})
            QVERIFY2(m.testo.contains(QString::fromUtf8(parte)), parte);
    }
};

QTEST_MAIN(AperturaFinestraTest)
#include "AperturaFinestraTest.moc"
