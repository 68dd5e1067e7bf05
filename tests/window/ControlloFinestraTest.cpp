// The check before sending in the real main window: the findings against the folder's scores,
// lemmas, classes and pairs and the house style, a click moving to the word, the check done
// again after a change, and the black cells' choice of "Stile della Rivista".
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiControllo.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoControllo.h"
#include "window/widgets/DialogoStile.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

struct Cartella : test::CartellaTemporanea {
    Cartella() {
        scrivi("classi.txt", "# classi\nLOS\tS\n");
        scrivi("coppie.txt", "# coppie\nTO\tTorino\n");
        scrivi("punteggi.txt", "CASE\t5\n");
        scrivi("radici.txt", "CASE\tCASA\n");
    }
};

// A window on a grid of 3 x 4, its dictionaries given by hand and its folder `cartella`.
struct Sessione {
    Sessione(test::ServiziFinti& s, const Cartella& cartella) : servizi(s), f(s) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        servizi.dialoghi.enqueue(test::dimensiona(3, 4));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari({{"CASA", "CASE", "LOS", "TO"}});
        f.contesto().Stb1->setAbilitato(11, true);
        f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        f.riempimento().leggiPunteggi();
        f.riempimento().liste().attendi();
        // CASA, CASE and LOS across (1, 5, 6); AE down in the last column (4).
        f.documento().griglia().schema[0] = "CASA";
        f.documento().griglia().schema[1] = "CASE";
        f.documento().griglia().schema[2] = "LOS" + N;
        f.rinfresca();
    }
    QStringList righe() {
        QStringList r;
        const QListWidget* elenco = f.controllo().dialogo()->elenco();
        for (int i = 0; i < elenco->count(); ++i)
            r << elenco->item(i)->text();
        return r;
    }
    test::ServiziFinti& servizi;
    Form0g f;
};

} // namespace

class ControlloFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void theFindingsLeadToTheirWords() {
        test::ServiziFinti servizi;
        const Cartella cartella;
        Sessione s(servizi, cartella);
        s.f.documento().definizioni().imposta({0, 0, false}, "Una casa piccola");
        s.f.documento().definizioni().imposta({1, 0, false}, "Abitazioni", true);
        s.f.azione(QStringLiteral("ControlloInvio"))->trigger();
        DialogoControllo* d = s.f.controllo().dialogo();
        QVERIFY(d && d->isVisible());
        const QStringList righe = s.righe();
        for (const QString& attesa :
             {QStringLiteral("6 Orizzontale: manca la definizione"),
              QStringLiteral("5 Orizzontale: la definizione è una bozza non rivista"),
              QStringLiteral("1 Orizzontale: la definizione contiene la risposta"),
              QStringLiteral("5 Orizzontale: CASE ha la stessa radice di CASA (1 Orizzontale)"),
              QStringLiteral("5 Orizzontale: CASE ha punteggio 5, sotto il minimo 20"),
              QStringLiteral("6 Orizzontale: LOS è fuori dallo stile della rivista (straniera)")})
            QVERIFY2(righe.contains(attesa), qPrintable(attesa + QStringLiteral(" | ") + righe.join(u'|')));
        QCOMPARE(d->informazione()->text(), QStringLiteral("Caselle nere: 1 su 12 (8%)"));

        // A click goes to the slot: the current cell at its start, the frame over it.
        const int i = static_cast<int>(righe.indexOf(QStringLiteral("6 Orizzontale: manca la definizione")));
        emit d->elenco()->itemClicked(d->elenco()->item(i));
        const Contesto& c = s.f.contesto();
        QCOMPARE(c.rigaCor, 2);
        QCOMPARE(c.colCor, 0);
        QCOMPARE(c.LAX, 3);
        QCOMPARE(c.LAY, 1);
        const int giu = static_cast<int>(righe.indexOf(QStringLiteral("4 Verticale: manca la definizione")));
        QVERIFY(giu >= 0);
        emit d->elenco()->itemClicked(d->elenco()->item(giu));
        QCOMPARE(c.rigaCor, 0);
        QCOMPARE(c.colCor, 3);
        QCOMPARE(c.LAX, 1);
        QCOMPARE(c.LAY, 2);

        // Done again after a change: the clue written is no longer missing.
        s.f.documento().definizioni().imposta({2, 0, false}, "Gli angeli di una città");
        d->ricontrolla()->click();
        QVERIFY(!s.righe().contains(QStringLiteral("6 Orizzontale: manca la definizione")));
    }

    // Black cells side by side are a finding only once the house style forbids them; the
    // choice is in the style's dialog, and the fill's words are not read again for it.
    void theStyleSaysWhetherBlackCellsMayTouch() {
        test::ServiziFinti servizi;
        const Cartella cartella;
        Sessione s(servizi, cartella);
        s.f.documento().griglia().schema[1] = "CAS" + N;
        s.f.rinfresca();
        const QString vicine = QStringLiteral("Casella 2,4: nera sopra la nera 3,4");
        s.f.azione(QStringLiteral("ControlloInvio"))->trigger();
        QVERIFY(!s.righe().contains(vicine));
        servizi.dialoghi.enqueue([](QDialog& d) {
            auto& stile = static_cast<DialogoStile&>(d);
            if (!stile.nereVicine()->isChecked()) return int(QDialog::Rejected); // the default allows them
            stile.nereVicine()->setChecked(false);
            return int(QDialog::Accepted);
        });
        s.f.azione(QStringLiteral("StileRivista"))->trigger();
        QVERIFY(!s.f.riempimento().stile().nereVicine);
        s.f.controllo().dialogo()->ricontrolla()->click();
        QVERIFY2(s.righe().contains(vicine), qPrintable(s.righe().join(u'|')));
    }
};

QTEST_MAIN(ControlloFinestraTest)
#include "ControlloFinestraTest.moc"
