// The house style in the real main window: its dialog from the tools menu, the live letters
// and the fill following a change at once, the style files imported and exported, the choice
// kept for the next session, and a dictionary folder without the classes and pairs told once.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoStile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <bit>
#include <functional>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

// One session over the settings of `servizi`, its dictionaries given by hand and its folder
// `cartella` holding the classes and pairs.
struct Sessione {
    Sessione(test::ServiziFinti& s, const test::CartellaTemporanea& cartella) : servizi(s), f(s) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        servizi.dialoghi.enqueue(test::dimensiona(2, 4));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari({{"AMOR", "CASA", "LOS", "TORO", "TR"}});
        f.contesto().Stb1->setAbilitato(11, true);
        f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        f.riempimento().leggiPunteggi();
        f.riempimento().liste().attendi();
        f.documento().griglia().schema[1] = "?" + N + N + N;
        f.rinfresca();
    }
    // The letters the first cell can take, as the live letters show them.
    std::string lettere() {
        f.riempimento().attendiLettere();
        const auto* vista = f.riempimento().lettere();
        if (!vista) return "?";
        std::string t;
        for (int k = 0; k < 26; ++k)
            if (vista->possibili[0] >> k & 1u) t += static_cast<char>('A' + k);
        return t;
    }
    // Opens the dialog from the menu and does `fai` in it.
    void dialogo(std::function<int(DialogoStile&)> fai) {
        servizi.dialoghi.enqueue([fai](QDialog& d) { return fai(static_cast<DialogoStile&>(d)); });
        f.azione(QStringLiteral("StileRivista"))->trigger();
    }
    test::ServiziFinti& servizi;
    Form0g f;
};

struct Cartella : test::CartellaTemporanea {
    Cartella() {
        scrivi("classi.txt", "# classi\nAMOR\tA\nLOS\tS\n");
        scrivi("coppie.txt", "# coppie\nTO\tTorino\n");
    }
};

} // namespace

class StileFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void theDialogChangesTheWordsOfTheLettersAndTheFills() {
        test::ServiziFinti servizi;
        const Cartella cartella;
        Sessione w(servizi, cartella);
        // The defaults: no archaic AMOR, and the column of two letters only TO.
        QCOMPARE(w.lettere(), std::string("T"));

        // The dialog shows the style as it is; Annulla changes nothing.
        w.dialogo([](DialogoStile& d) {
            [&] {
                QCOMPARE(d.verbi()->currentIndex(), 1);
                QVERIFY(!d.straniere()->isChecked() && !d.volgari()->isChecked() &&
                        !d.arcaiche()->isChecked());
                QVERIFY(d.coppie()->isChecked());
            }();
            d.arcaiche()->setChecked(true);
            return int(QDialog::Rejected);
        });
        QCOMPARE(w.f.riempimento().stile(), Stile{});
        QCOMPARE(w.lettere(), std::string("T"));

        // Every pair: C and T; archaic words too: A of AMOR.
        w.dialogo([](DialogoStile& d) {
            d.coppie()->setChecked(false);
            d.arcaiche()->setChecked(true);
            return int(QDialog::Accepted);
        });
        QVERIFY(!w.f.riempimento().stile().soloElenco);
        QVERIFY(w.f.riempimento().stile().arcaiche);
        QCOMPARE(w.lettere(), std::string("ACT"));
        QCOMPARE(servizi.impostazioni().value(QStringLiteral("stile/coppie")).toString(),
                 QStringLiteral("tutte"));
        QCOMPARE(servizi.impostazioni().value(QStringLiteral("stile/arcaiche")).toString(),
                 QStringLiteral("si"));

        // The fill follows it: back to the list of pairs, TORO over O is the only fill.
        w.dialogo([](DialogoStile& d) {
            d.coppie()->setChecked(true);
            return int(QDialog::Accepted);
        });
        for (int i = 0; i < 3; ++i) {
            w.f.azione(QStringLiteral("Riempimento"))->trigger();
            QVERIFY(QTest::qWaitFor([&] { return w.f.contesto().occupato == 0; }, 20000));
            QCOMPARE(w.f.documento().griglia().schema[0], std::string("TORO"));
            w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
            QVERIFY(QTest::qWaitFor([&] { return w.f.contesto().occupato == 0; }, 20000));
            QCOMPARE(w.f.documento().griglia().schema[0], std::string("TORO"));
        }
        QVERIFY(servizi.messaggi.isEmpty());
    }

    void styleFilesAreImportedAndExported() {
        test::ServiziFinti servizi;
        const Cartella cartella;
        test::CartellaTemporanea lavoro;
        lavoro.scrivi("rivista.txt", "# settimanale\nverbi=essenziali\nvolgari=si\n");
        lavoro.scrivi("rotto.txt", "verbi=essenziali\ncoppie=forse\n");
        Sessione w(servizi, cartella);
        w.dialogo([&](DialogoStile& d) {
            // A bad line is named, and the fields stay as they were.
            servizi.fileScelti.enqueue(QString::fromStdString(lavoro / "rotto.txt"));
            d.importa()->click();
            [&] {
                QCOMPARE(servizi.messaggi.size(), 1);
                QVERIFY(servizi.messaggi.last().testo.endsWith(QStringLiteral(
                    ":\r\nriga 2: valore 'forse' non valido per coppie (vale tutte o elenco)")));
                QCOMPARE(d.verbi()->currentIndex(), 1);
            }();
            // A good file sets every field, those it lacks to their defaults.
            d.arcaiche()->setChecked(true);
            servizi.fileScelti.enqueue(QString::fromStdString(lavoro / "rivista.txt"));
            d.importa()->click();
            [&] {
                QCOMPARE(d.verbi()->currentIndex(), 2);
                QVERIFY(d.volgari()->isChecked());
                QVERIFY(!d.arcaiche()->isChecked());
            }();
            // Exported, it reads back the same; a file there is replaced only when the setter says so.
            servizi.fileScelti.enqueue(QString::fromStdString(lavoro / "nuovo.txt"));
            d.esporta()->click();
            lavoro.scrivi("vecchio.txt", "prima");
            servizi.fileScelti.enqueue(QString::fromStdString(lavoro / "vecchio.txt"));
            servizi.risposte.enqueue(Servizi::Risposta::No);
            d.esporta()->click();
            return int(QDialog::Accepted);
        });
        Stile atteso;
        atteso.verbi = Stile::Verbi::Essenziali;
        atteso.volgari = true;
        QCOMPARE(w.f.riempimento().stile(), atteso);
        Stile scritto;
        QCOMPARE(Stile::leggiFile(lavoro / "nuovo.txt", scritto), std::string());
        QCOMPARE(scritto, atteso);
        QCOMPARE(lavoro.leggi("vecchio.txt"), std::string("prima"));
        QCOMPARE(servizi.messaggi.size(), 2);
        QVERIFY(servizi.messaggi.last().testo.contains(QStringLiteral(" esiste già.")));
    }

    void theStyleIsKeptForTheNextSession() {
        test::ServiziFinti servizi;
        const Cartella cartella;
        {
            Sessione a(servizi, cartella);
            a.dialogo([](DialogoStile& d) {
                d.verbi()->setCurrentIndex(0);
                d.straniere()->setChecked(true);
                d.coppie()->setChecked(false);
                return int(QDialog::Accepted);
            });
            a.f.salvaImpostazioni();
        }
        Sessione b(servizi, cartella);
        Stile atteso;
        atteso.verbi = Stile::Verbi::Tutte;
        atteso.straniere = true;
        atteso.soloElenco = false;
        QCOMPARE(b.f.riempimento().stile(), atteso);
        // Every pair: the letters of the next session follow it too.
        QCOMPARE(b.lettere(), std::string("CT"));

        // A value no version writes leaves its choice at the default.
        servizi.impostazioni().setValue(QStringLiteral("stile/verbi"), QStringLiteral("qualcuna"));
        servizi.impostazioni().sync();
        Sessione c(servizi, cartella);
        atteso.verbi = Stile::Verbi::SenzaRare;
        QCOMPARE(c.f.riempimento().stile(), atteso);
    }

    void aFolderWithoutTheClassesAndPairsIsToldOnce() {
        test::ServiziFinti servizi;
        const test::CartellaTemporanea vuota;
        Sessione w(servizi, vuota);
        const QString nota =
            QStringLiteral(" Nella cartella dei dizionari mancano classi.txt e coppie.txt: lo "
                           "stile della rivista non toglie né parole né coppie. ");
        QCOMPARE(w.f.contesto().Stb1->testo(3), nota);
        // Every word and every pair, without the lists.
        QCOMPARE(w.lettere(), std::string("ACT"));
        w.f.contesto().Stb1->setTesto(3, QStringLiteral(" "));
        w.f.riempimento().leggiPunteggi();
        w.f.riempimento().liste().attendi();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" "));
        QVERIFY(servizi.messaggi.isEmpty());
    }
};

QTEST_MAIN(StileFinestraTest)
#include "StileFinestraTest.moc"
