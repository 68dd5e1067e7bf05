// The main window loading a dictionary folder, and the dictionary switches.
#include "CartellaTemporanea.h"
#include "Impacca.h"
#include "ServiziFinti.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Form0f.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>

#include <sys/stat.h>

using namespace selvra;

namespace {

void impacca(const test::CartellaTemporanea& c, const char* nome, const std::string& lista) {
    c.scrivi(nome, selvra::impacca(lista).codici);
}

// A main window after its load, with the given folder as its dictionary folder.
struct Finestra {
    explicit Finestra(const test::CartellaTemporanea& cartella) {
        f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string());
        f.Form_Load();
    }
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

} // namespace

class CaricamentoFinestraTest : public QObject {
    Q_OBJECT

    test::CartellaTemporanea privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};

  private slots:
    void loadPublishesTheSlotsAndEnablesTest() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CANE\nCASA\n");
        impacca(c, "encic.diz", "ROMA\n");
        c.scrivi("mie.dic", "ZETA\r\n");
        Finestra w(c);
        Form0g& f = w.f;
        f.comandiDizionari().Timer0_Timer();

        QVERIFY(w.servizi.messaggi.isEmpty());
        QCOMPARE(w.servizi.terminato, -1);
        QCOMPARE(f.contesto().dizionari.numero(), 3);
        QCOMPARE(f.contesto().dirDiz.back(), QLatin1Char('/'));
        const QStringList voci{"D1- base.diz", "D2- encic.diz", "D3- mie.dic"};
        const QStringList suggerimenti{"base", "encic", "mie"};
        for (int i = 1; i <= 6; ++i) {
            const bool caricato = i <= 3;
            QCOMPARE(f.azione(QStringLiteral("d%1").arg(i))->isVisible(), caricato);
            QCOMPARE(f.azione(QStringLiteral("d%1").arg(i))->isChecked(), caricato);
            QCOMPARE(f.contesto().Stb1->visibile(i + 10), caricato);
            QCOMPARE(f.contesto().Stb1->abilitato(i + 10), caricato);
            if (caricato) {
                QCOMPARE(f.azione(QStringLiteral("d%1").arg(i))->text(), voci[i - 1]);
                QCOMPARE(f.contesto().Stb1->suggerimento(i + 10), suggerimenti[i - 1]);
            }
        }
        QCOMPARE(f.contesto().Stb1->testo(2),
                 QStringLiteral(" Aprire un CRUCIVERBA dal menu File o usare TEST e i pulsanti a sinistra "));
        QVERIFY(f.pulsante(QStringLiteral("a9"))->isEnabled());
        QVERIFY(!f.pulsante(QStringLiteral("a10"))->isEnabled());
        QVERIFY(f.contesto().textb->isEnabled());
        QVERIFY(f.contesto().Picture1->isVisibleTo(&f));
        QVERIFY(!f.contesto().Label0->isVisibleTo(&f));
        QVERIFY(!f.contesto().SecCar->isVisibleTo(&f));
        QVERIFY(!f.comandiDizionari().Timer0().isActive());
        QVERIFY(!f.comandiDizionari().Timer2().isActive());
        QVERIFY(f.cursor().shape() != Qt::WaitCursor);
        QVERIFY(std::filesystem::is_empty(privata.percorso()));
    }

    void loadWarnsOncePerLineOutOfOrder() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CASA\nCANE\nCANTO\nBUE\n");
        Finestra w(c);
        w.f.comandiDizionari().Timer0_Timer();
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QCOMPARE(
            w.servizi.messaggi[0].testo,
            QStringLiteral(
                "Questa parola CANE è fuori sequenza\r\npuò compromettere la ricerca nel suo dizionario."));
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("Attenzione..."));
        QVERIFY(w.servizi.messaggi[1].testo.startsWith(QStringLiteral("Questa parola BUE ")));
        QVERIFY(w.f.pulsante(QStringLiteral("a9"))->isEnabled()); // the list stays loaded
    }

    void fatalProblemsEndTheProgram_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no base.diz") << "vuota"
                                     << "... manca il dizionario obbligatorio: base.diz !";
        QTest::newRow("BASE.DIZ only") << "maiuscole"
                                       << "... manca il dizionario obbligatorio: base.diz !";
        QTest::newRow("garbage packed file") << "rovinato"
                                             << "... errori nel richiamo dei dizionari *.diz !";
        QTest::newRow("no unpacker library") << "senzaLibreria"
                                             << "... manca la libreria SELVDLL per i dizionari *.diz !";
    }
    void fatalProblemsEndTheProgram() {
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        test::CartellaTemporanea c;
        if (caso == QLatin1String("maiuscole")) impacca(c, "BASE.DIZ", "CASA\n");
        if (caso == QLatin1String("rovinato"))
            c.scrivi("base.diz", "CA\xFB"
                                 "SA");
        if (caso == QLatin1String("senzaLibreria")) impacca(c, "base.diz", "CASA\n");
        test::CartellaTemporanea vuota;
        Finestra w(c);
        if (caso == QLatin1String("senzaLibreria"))
            w.f.comandiDizionari().impostaEspansore(
                std::make_unique<LibreriaSelvdll>(vuota.percorso().string()));
        w.f.comandiDizionari().Timer0_Timer();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo.section(QStringLiteral("\r\n"), 0, 0), messaggio);
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("Errore ..."));
        QCOMPARE(w.servizi.messaggi[0].icona, Servizi::Icona::Critica);
        QCOMPARE(w.servizi.terminato, 1);
        QVERIFY(!w.f.pulsante(QStringLiteral("a9"))->isEnabled());
    }

    // The documented message first, then which packed list and why.
    void aDamagedPackedListIsNamedUnderTheMessage() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CASA\n");
        c.scrivi("encic.diz", "RO\xFC"
                              "MA");
        Finestra w(c);
        w.f.comandiDizionari().Timer0_Timer();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("... errori nel richiamo dei dizionari *.diz !\r\nImpossibile espandere "
                                "encic.diz: contiene codici fuori dal formato, è danneggiato."));
        QCOMPARE(w.servizi.terminato, 1);
    }

    void entriesThatAreNotFilesAreNamedAndLeftOut() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CASA\n");
        c.scrivi("mie.dic", "ZETA\r\n");
        QCOMPARE(::mkfifo((c.percorso() / "tubo.dic").c_str(), 0600), 0);
        std::filesystem::create_directory(c.percorso() / "cartella.dic");
        Finestra w(c);
        w.f.comandiDizionari().Timer0_Timer();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Dizionari che non sono file normali (cartelle, FIFO, collegamenti "
                                "interrotti), non caricati: cartella.dic, tubo.dic"));
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("Attenzione..."));
        QCOMPARE(w.servizi.terminato, -1);
        QCOMPARE(w.f.contesto().dizionari.numero(), 2);
        QCOMPARE(w.f.azione(QStringLiteral("d2"))->text(), QStringLiteral("D2- mie.dic"));
        QVERIFY(w.f.pulsante(QStringLiteral("a9"))->isEnabled());
    }

    void anEmptyMainDictionaryWarnsAndLoads() {
        test::CartellaTemporanea c;
        c.scrivi("base.diz", "");
        Finestra w(c);
        w.f.comandiDizionari().Timer0_Timer();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Il dizionario base.diz è vuoto: il dizionario principale non ha parole da "
                                "proporre."));
        QCOMPARE(w.servizi.terminato, -1);
        QCOMPARE(w.f.azione(QStringLiteral("d1"))->text(), QStringLiteral("D1- base.diz"));
        QVERIFY(w.f.pulsante(QStringLiteral("a9"))->isEnabled());
    }

    void switchesFromMenuAndPanels() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CASA\n");
        impacca(c, "encic.diz", "ROMA\n");
        c.scrivi("mie.dic", "ZETA\r\n");
        Finestra w(c);
        Form0g& f = w.f;
        f.comandiDizionari().Timer0_Timer();

        // The main dictionary cannot be switched off, from the menu or its panel.
        f.azione(QStringLiteral("d%1").arg(1))->trigger();
        QTest::mouseClick(f.contesto().Stb1, Qt::LeftButton, {}, f.contesto().Stb1->rettangolo(11).center());
        QCOMPARE(w.servizi.messaggi.size(), 2);
        for (const auto& m : w.servizi.messaggi) {
            QCOMPARE(m.testo, QStringLiteral("... il dizionario base.diz non è disattivabile!"));
            QCOMPARE(m.titolo, QStringLiteral("Attenzione..."));
        }
        QVERIFY(f.azione(QStringLiteral("d%1").arg(1))->isChecked());
        QVERIFY(f.contesto().Stb1->abilitato(11));

        f.azione(QStringLiteral("d%1").arg(3))->trigger();
        QVERIFY(!f.azione(QStringLiteral("d%1").arg(3))->isChecked());
        QVERIFY(!f.contesto().Stb1->abilitato(13));
        QVERIFY(f.contesto().Stb1->suggerimento(13).isEmpty());
        QTest::mouseClick(f.contesto().Stb1, Qt::LeftButton, {},
                          f.contesto().Stb1->rettangolo(13).center()); // a disabled panel
        QVERIFY(f.azione(QStringLiteral("d%1").arg(3))->isChecked());
        QVERIFY(f.contesto().Stb1->abilitato(13));
        QCOMPARE(f.contesto().Stb1->suggerimento(13), QStringLiteral("mie"));

        // Panel 2 asks a running search to stop, and does nothing otherwise; 5 never reacts.
        f.Stb1_PanelClick(2);
        QCOMPARE(f.contesto().stopRic, 0);
        f.contesto().occupato = 2;
        f.Stb1_PanelClick(2);
        QCOMPARE(f.contesto().stopRic, 1);
        f.contesto().occupato = 0;
        f.Stb1_PanelClick(5);
        f.Stb1_PanelClick(8);
        QVERIFY(f.azione(QStringLiteral("Estesa"))->isChecked());
        QCOMPARE(w.servizi.messaggi.size(), 2);
    }

    void seeContentsOpensTheChecker() {
        test::CartellaTemporanea c;
        impacca(c, "base.diz", "CASA\n");
        Finestra w(c);
        w.f.comandiDizionari().Timer0_Timer();
        QString titolo;
        bool verifica = false;
        w.servizi.dialoghi.enqueue([&](QDialog& d) {
            titolo = d.windowTitle();
            verifica = qobject_cast<Form0f*>(&d) != nullptr;
            return int(QDialog::Rejected);
        });
        w.f.azione(QStringLiteral("Indirdiz"))->trigger();
        QVERIFY(verifica);
        QCOMPARE(titolo, QStringLiteral("  VERIFICA  DEI  DIZIONARI  PERSONALIZZATI"));
    }
};

QTEST_MAIN(CaricamentoFinestraTest)
#include "CaricamentoFinestraTest.moc"
