// The user's settings on the real main window: what one session leaves, the next finds; what
// cannot be read is left out, and a user without settings gets the documented start.
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/commands/ComandiScala.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace selvra;

namespace {

// One session of the program, over the settings of `servizi`.
struct Sessione {
    explicit Sessione(test::ServiziFinti& s) : servizi(s), f(s) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // no dictionaries needed
    }
    void nuovo(int righe, int colonne) {
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
    }
    bool acceso(const char* nome) const { return f.azione(QString::fromLatin1(nome))->isChecked(); }
    test::ServiziFinti& servizi;
    Form0g f;
};

// The switches as a user without settings finds them.
const QStringList accesiAllInizio = {"MostraLettere", "sigle2", "tempo30", "qualita20", "filiTutti"};
const QStringList spentiAllInizio = {"Estesa",   "PerPunteggio", "sigle0",
                                     "tempo120", "qualita60",    "StesseRadici"};

} // namespace

class ImpostazioniFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void whatOneSessionLeavesTheNextFinds() {
        test::ServiziFinti servizi;
        QTemporaryDir cartella;
        {
            Sessione a(servizi);
            for (const QString& n : accesiAllInizio)
                QVERIFY2(a.acceso(n.toLatin1().constData()), qPrintable(n));
            for (const QString& n : spentiAllInizio)
                QVERIFY2(!a.acceso(n.toLatin1().constData()), qPrintable(n));
            for (const char* n : {"MostraLettere", "Estesa", "PerPunteggio", "sigle0", "tempo120",
                                  "qualita60", "StesseRadici"})
                a.f.azione(QString::fromLatin1(n))->trigger();
            a.nuovo(5, 5);
            a.f.scala().Ingrandisci_Click();
            a.f.scala().Ingrandisci_Click();
            a.f.pubblicazione().dock()->show();
            a.f.contesto().dirFile = cartella.path();
            a.f.close();
        }
        Sessione b(servizi);
        for (const char* n : {"Estesa", "PerPunteggio", "sigle0", "tempo120", "qualita60", "StesseRadici"})
            QVERIFY2(b.acceso(n), n);
        for (const char* n : {"MostraLettere", "sigle2", "tempo30", "qualita20"})
            QVERIFY2(!b.acceso(n), n);
        QCOMPARE(b.f.contesto().dirFile, cartella.path());
        QVERIFY(b.f.pubblicazione().dock()->isVisibleTo(&b.f));
        // The zoom: a grid opened in this session has the steps of the last.
        QCOMPARE(b.f.scala().passi(), 2);
        b.nuovo(4, 4);
        QCOMPARE(b.f.contesto().metriche.dimv, 436);
        // And back: the default size is kept as the setter's choice too.
        QTest::keyClick(&b.f, Qt::Key_0, Qt::ControlModifier);
        b.f.close();
        Sessione c(servizi);
        c.nuovo(4, 4);
        QCOMPARE(c.f.contesto().metriche.dimv, 360);
    }

    // A group of exclusive choices comes back as the last one chosen, never as the last of
    // every one ever chosen.
    void theLastChoiceOfAGroupComesBack() {
        test::ServiziFinti servizi;
        {
            Sessione a(servizi);
            for (const char* n :
                 {"qualita60", "qualita20", "tempo120", "tempo30", "sigle0", "sigle3", "fili8", "fili1"})
                a.f.azione(QString::fromLatin1(n))->trigger();
            a.f.close();
        }
        Sessione b(servizi);
        for (const char* n : {"qualita20", "tempo30", "sigle3", "fili1"})
            QVERIFY2(b.acceso(n), n);
        for (const char* n : {"qualita60", "tempo120", "sigle0", "sigle2", "fili8", "filiTutti"})
            QVERIFY2(!b.acceso(n), n);
        // The threads read back are the ones the fills take.
        QCOMPARE(b.f.riempimento().sceltaFili().fili(), 1);
    }

    // The older file kept each choice as a switch: one alone tells the choice, two or more
    // (every one ever chosen) tell nothing, and the old keys go.
    void aFileOfEachChoiceAsASwitchIsReadSensibly() {
        test::ServiziFinti servizi;
        for (const char* k : {"interruttori/qualita20", "interruttori/qualita60", "interruttori/tempo120"})
            servizi.impostazioni().setValue(QString::fromLatin1(k), true);
        servizi.impostazioni().setValue(QStringLiteral("interruttori/tempo30"), false);
        servizi.impostazioni().sync();
        {
            Sessione a(servizi);
            QVERIFY(a.acceso("qualita20"));
            QVERIFY(!a.acceso("qualita60"));
            QVERIFY(a.acceso("tempo120"));
            a.f.close();
        }
        servizi.impostazioni().sync();
        for (const char* k : {"interruttori/qualita20", "interruttori/qualita60", "interruttori/tempo120"})
            QVERIFY2(!servizi.impostazioni().contains(QString::fromLatin1(k)), k);
        Sessione b(servizi);
        QVERIFY(b.acceso("tempo120"));
    }

    void whatCannotBeReadIsLeftOut() {
        const struct {
            const char* chiave;
            QVariant valore;
        } guasti[] = {
            {"interruttori/Estesa", QStringLiteral("forse")},
            {"interruttori/MostraLettere", 7},
            {"interruttori/qualita20", false}, // one of a group is never taken off
            {"scelte/QualitaMinima", QStringLiteral("qualitaNessuna")},
            {"scelte/TempoMassimo", 12},
            {"interruttori/Inesistente", true},
            {"scala/passi", QStringLiteral("molti")},
            {"finestra/geometria", QStringLiteral("non una geometria")},
            {"finestra/stato", QByteArray("\x01\x02 rotto")},
            {"file/cartella", QStringLiteral("/non/esiste/affatto")},
        };
        test::ServiziFinti servizi;
        for (const auto& g : guasti)
            servizi.impostazioni().setValue(QString::fromLatin1(g.chiave), g.valore);
        servizi.impostazioni().sync();
        Sessione a(servizi);
        for (const QString& n : accesiAllInizio)
            QVERIFY2(a.acceso(n.toLatin1().constData()), qPrintable(n));
        for (const QString& n : spentiAllInizio)
            QVERIFY2(!a.acceso(n.toLatin1().constData()), qPrintable(n));
        QCOMPARE(a.f.scala().passi(), 0);
        QVERIFY(a.f.contesto().dirFile != QStringLiteral("/non/esiste/affatto"));
        QVERIFY(!a.f.pubblicazione().dock()->isVisibleTo(&a.f));

        // Steps out of reach too.
        test::ServiziFinti lontani;
        lontani.impostazioni().setValue(QStringLiteral("scala/passi"), 1000);
        Sessione b(lontani);
        QCOMPARE(b.f.scala().passi(), 0);
    }

    void aFileThatIsNotSettingsIsNoHarm() {
        test::ServiziFinti servizi;
        QFile file(servizi.cartellaImpostazioni.filePath(QStringLiteral("SelvraV7.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\0\xff[[[ non ini\n=\n[interruttori]\nEstesa=\n", 40));
        file.close();
        servizi.impostazioni().sync();
        Sessione a(servizi);
        QVERIFY(!a.acceso("Estesa"));
        QVERIFY(a.acceso("MostraLettere"));
    }
};

QTEST_MAIN(ImpostazioniFinestraTest)
#include "ImpostazioniFinestraTest.moc"
