// What the window says of the words' scores: why the least score blocks a grid, a fresh grid
// that no word fits is not painted red, and the reasons of a word's score in its right-click
// menu.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

struct Finestra {
    Finestra(int righe, int colonne, const std::vector<std::string>& parole,
             const std::string& punteggi = {}) {
        if (!punteggi.empty()) cartella.scrivi("punteggi.txt", punteggi);
        // A style that refuses nothing, so that the folder needs no word classes or pairs.
        for (const char* k : {"verbi", "coppie"})
            servizi.impostazioni().setValue(QStringLiteral("stile/") + QLatin1String(k),
                                            QStringLiteral("tutte"));
        for (const char* k : {"straniere", "volgari", "arcaiche"})
            servizi.impostazioni().setValue(QStringLiteral("stile/") + QLatin1String(k),
                                            QStringLiteral("si"));
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari({parole});
        f.contesto().Stb1->setAbilitato(11, true);
        f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        f.riempimento().impostaSigle(0);
        f.riempimento().leggiPunteggi();
        f.riempimento().liste().attendi();
        f.riempimento().paroleRiempimento();
    }
    void riga(int r, const std::string& contenuto) {
        f.documento().griglia().schema[static_cast<std::size_t>(r)] = contenuto;
        f.rinfresca();
    }
    QString pannello3() {
        f.riempimento().attendiLettere();
        return f.contesto().Stb1->testo(3);
    }
    // Whether some cell shows the red of a blocked word, near its bottom-right corner.
    bool rossa(int r, int c) {
        const QImage img = f.contesto().Peri->grab().toImage();
        const QColor x = img.pixelColor(f.contesto().Peri->aPixel(QPointF(c + 0.85, r + 0.85)).toPoint());
        return x.red() == 255 && x.green() < 230 && x.blue() < 230;
    }
    bool qualcheRossa() {
        const Schema& g = f.documento().griglia();
        for (int r = 0; r < g.nRighe; ++r)
            for (int c = 0; c < g.nColonne; ++c)
                if (rossa(r, c)) return true;
        return false;
    }
    // The reasons line of `parola` in the menu a right click on a cell opens, or null.
    QAction* motivi(int r, int c, const char* parola) {
        f.pulsante(QStringLiteral("a0"))->trigger(); // a mode where the right button opens the menu
        const QPoint p = f.contesto().Peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
        QMouseEvent e(QEvent::MouseButtonPress, p, f.contesto().Peri->mapToGlobal(p), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.contesto().Peri, &e);
        QMenu* menu = f.riempimento().menuParola();
        return menu ? menu->findChild<QAction*>(QStringLiteral("motivi") + QLatin1String(parola)) : nullptr;
    }
    bool finito() {
        return QTest::qWaitFor([this] { return f.contesto().occupato == 0; }, 20000);
    }
    test::CartellaTemporanea cartella;
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

const std::string punteggi = "ALFA\t90\nBETA\t40\nRETE\t70\nVELA\t65\n";
const std::vector<std::string> parole = {"ALFA", "BETA", "RETE", "VELA"};

} // namespace

class MotiviFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // Under a minimum no word of a slot reaches, the status bar says so beside the blocked
    // slot's name; a slot blocked for any other reason is named as before.
    void theMinimumThatBlocksASlotIsNamed() {
        const struct {
            std::string riga0;
            const char* qualita;
            QString pannello;
            bool rossa;
        } casi[] = {
            {"BETA", "qualita20", QStringLiteral(" "), false},
            {"BETA", "qualita60",
             QStringLiteral(
                 " 1 Orizzontale bloccata: nessuna parola con punteggio di almeno 60 (BETA ha 40) "),
             true},
            {"B???", "qualita60",
             QStringLiteral(" 1 Orizzontale bloccata: nessuna parola con punteggio di almeno 60 "), true},
            {"BETA", "qualita40", QStringLiteral(" "), false},
            // No word at all: the minimum is not the reason.
            {"QQQQ", "qualita60", QStringLiteral(" 1 Orizzontale bloccata "), true},
        };
        for (const auto& c : casi) {
            Finestra w(3, 4, parole, punteggi);
            w.riga(1, N + N + N + N);
            w.riga(0, c.riga0);
            w.f.azione(QString::fromLatin1(c.qualita))->trigger();
            QCOMPARE(w.pannello3(), c.pannello);
            QCOMPARE(w.rossa(0, 1), c.rossa);
            QVERIFY(!w.rossa(2, 1));
        }
    }

    // The fill names the minimum and the slot too, in its message and on panel 3; the rest of
    // its message is as it was.
    void theFillSaysWhichSlotTheMinimumLeavesWithoutWords() {
        Finestra w(3, 4, parole, punteggi);
        w.riga(1, N + N + N + N);
        w.riga(0, "BETA");
        w.f.azione(QStringLiteral("qualita60"))->trigger();
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("BETA"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" impossibile "));
        QCOMPARE(w.f.contesto().Stb1->testo(3),
                 QStringLiteral(" 1 Orizzontale: nessuna parola con punteggio di almeno 60 (BETA ha 40) "));
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi.last().testo,
                 QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:\r\n"
                                "restano senza parole 1 Orizzontale.\r\n"
                                "1 Orizzontale: nessuna parola con punteggio di almeno 60 (BETA ha 40).\r\n"
                                "Lo schema non è cambiato."));
        // "Altro Riempimento" under a minimum the last fill's word falls short of.
        w.f.azione(QStringLiteral("qualita0"))->trigger();
        w.riga(0, "B???");
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("BETA"));
        w.f.azione(QStringLiteral("qualita60"))->trigger();
        w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.f.contesto().Stb1->testo(3),
                 QStringLiteral(" 1 Orizzontale: nessuna parola con punteggio di almeno 60 "));
        QCOMPARE(w.servizi.messaggi.last().testo,
                 QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:\r\n"
                                "restano senza parole 1 Orizzontale.\r\n"
                                "1 Orizzontale: nessuna parola con punteggio di almeno 60.\r\n"
                                "Lo schema non è cambiato."));
        // A word no list has: the slot and its letters.
        w.riga(0, "QQQQ");
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" 1 Orizzontale: nessuna parola per QQQQ "));
        QCOMPARE(w.servizi.messaggi.last().testo,
                 QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:\r\n"
                                "restano senza parole 1 Orizzontale.\r\n"
                                "1 Orizzontale: nessuna parola per QQQQ.\r\nLo schema non è cambiato."));
    }

    // A fresh 13 x 21 grid: no word is 21 letters long, so every row is blocked; the status
    // bar names the lengths, and the red waits for the first change of the grid.
    void aFreshGridNoWordFitsIsNotPaintedRed() {
        Finestra w(13, 21, {"ALFA", "CASA", "RETE"});
        QCOMPARE(w.pannello3(), QStringLiteral(" Nessuna parola di 13 o 21 lettere "));
        QVERIFY(w.f.riempimento().lettere());
        QVERIFY(!w.f.riempimento().lettere()->bloccati.empty());
        QVERIFY(!w.qualcheRossa());

        // The first change: the blocked rows turn red, and the status bar names one.
        w.riga(0, "ALFA" + N + std::string(16, '?'));
        QVERIFY(w.pannello3().endsWith(QStringLiteral(" bloccata ")));
        QVERIFY(w.rossa(0, 10));
        QVERIFY(w.rossa(5, 5));
    }

    // A fresh grid whose slots all have words but whose crossings cannot agree waits for its
    // first change too, with no lengths to name.
    void aFreshGridWhoseCrossingsDisagreeWaitsToo() {
        Finestra w(4, 4, {"ALFA", "CASA", "RETE", "AREA", "LAGO", "FATE", "ATEA"});
        QCOMPARE(w.pannello3(), QStringLiteral(" "));
        QVERIFY(!w.f.riempimento().lettere()->bloccati.empty());
        QVERIFY(!w.qualcheRossa());
        w.riga(0, "ALFA");
        QVERIFY(w.pannello3().endsWith(QStringLiteral(" bloccata ")));
        QVERIFY(w.qualcheRossa());
    }

    // The right click on a filled word gives its score's reasons in one line, from the
    // folder's files; a file missing leaves its part out.
    void theRightClickMenuGivesTheScoresReasons() {
        const struct {
            bool frequenze, lemmi;
            QString atteso;
        } casi[] = {
            {true, true,
             QStringLiteral("Punteggio 87: frequenza 4,9 (wordfreq); in base.diz; plurale di CASA")},
            {false, true, QStringLiteral("Punteggio 87: in base.diz; plurale di CASA")},
            {true, false, QStringLiteral("Punteggio 87: frequenza 4,9 (wordfreq); in base.diz")},
        };
        for (const auto& c : casi) {
            Finestra w(3, 4, {"CASA", "CASE", "RETE"}, "CASA\t90\nCASE\t87\nRETE\t60\n");
            if (c.frequenze) w.cartella.scrivi("frequenze.txt", "# da wordfreq\nCASA\t5.9\nCASE\t4.9\n");
            if (c.lemmi) w.cartella.scrivi("lemmi.txt", "# lemmi\nCASE\tCASA\tplurale\n");
            w.riga(0, "CASE");
            w.riga(1, N + N + N + N);
            QAction* motivi = w.motivi(0, 1, "CASE");
            QVERIFY(motivi);
            QCOMPARE(motivi->text(), c.atteso);
            QVERIFY(!motivi->isEnabled());
            w.f.riempimento().menuParola()->close();
        }
        // Every loaded list that holds the word, switched on or not.
        Finestra w(3, 4, {"CASA", "CASE", "RETE"}, "CASE\t87\n");
        w.f.contesto().dizionari = test::dizionari({{"CASA", "CASE", "RETE"}, {"CASE"}, {"RETE"}});
        w.f.contesto().Stb1->setAbilitato(12, false);
        w.riga(0, "CASE");
        w.riga(1, N + N + N + N);
        QAction* motivi = w.motivi(0, 1, "CASE");
        QVERIFY(motivi);
        QCOMPARE(motivi->text(), QStringLiteral("Punteggio 87: in base.diz e d2.dic"));
        w.f.riempimento().menuParola()->close();
    }
};

QTEST_MAIN(MotiviFinestraTest)
#include "MotiviFinestraTest.moc"
