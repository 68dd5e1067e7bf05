// The fill engine in the real main window: live letters over the grid, forced letters, the
// automatic fill with its undo, its stop and its refusals.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "dictionaries/Punteggi.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoSchemaLibero.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

struct Finestra {
    Finestra(int righe, int colonne, const std::vector<std::string>& parole) {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        servizi.dialoghi.enqueue(test::dimensiona(righe, colonne));
        f.menuNuovo_Click();
        f.contesto().dizionari = test::dizionari({parole});
        f.contesto().Stb1->setAbilitato(11, true);
        f.riempimento().impostaSigle(0);
        f.riempimento().paroleRiempimento();
    }
    void riga(int r, const std::string& contenuto) {
        f.documento().griglia().schema[static_cast<std::size_t>(r)] = contenuto;
        f.rinfresca();
    }
    std::string riga(int r) const { return f.documento().griglia().schema[static_cast<std::size_t>(r)]; }
    void premi(const char* chiave) { f.pulsante(QString::fromLatin1(chiave))->trigger(); }
    bool finito() {
        return QTest::qWaitFor([this] { return f.contesto().occupato == 0; }, 20000);
    }
    // The colour the window shows at the middle of a cell, and whether some pixel of the cell
    // is the grey of a forced letter.
    QColor centro(int r, int c) {
        const QImage img = f.contesto().Peri->grab().toImage();
        return img.pixelColor(f.contesto().Peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint());
    }
    bool grigio(int r, int c) {
        const QImage img = f.contesto().Peri->grab().toImage();
        const QRect q =
            QRectF(f.contesto().Peri->aPixel(QPointF(c, r)), f.contesto().Peri->aPixel(QPointF(c + 1, r + 1)))
                .toRect();
        for (int y = q.top() + 1; y < q.bottom(); ++y)
            for (int x = q.left() + 1; x < q.right(); ++x)
                if (img.pixelColor(x, y) == QColor(150, 150, 150)) return true;
        return false;
    }
    // The colour near the bottom-right corner of a cell, clear of its letter and number.
    QColor angolo(int r, int c) {
        const QImage img = f.contesto().Peri->grab().toImage();
        return img.pixelColor(f.contesto().Peri->aPixel(QPointF(c + 0.85, r + 0.85)).toPoint());
    }
    // The pointer's tooltip over a cell, or empty when it shows none.
    QString suggerimento(int r, int c) {
        QuadroSchema* peri = f.contesto().Peri;
        QToolTip::hideText(); // the last tip goes a moment later
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) return QStringLiteral("?");
        const QPoint punto = peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
        QHelpEvent evento(QEvent::ToolTip, punto, peri->mapToGlobal(punto));
        QCoreApplication::sendEvent(peri, &evento);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

bool rossa(const QColor& c) {
    return c.red() == 255 && c.green() < 230 && c.blue() < 230;
}

} // namespace

class RiempimentoFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void deadCellsAndForcedLettersShowAndTheViewSwitchesOff() {
        Finestra w(3, 3, {"CAB", "DOG"});
        w.riga(0, "C??");
        w.riga(1, N + N + N);
        w.riga(2, "ZZ?");
        w.f.riempimento().attendiLettere();
        QVERIFY(w.f.riempimento().lettere());
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" 2 Orizzontale bloccata "));
        QVERIFY(w.grigio(0, 1)); // A, the only letter left
        QVERIFY(w.grigio(0, 2)); // B
        const QColor morta = w.centro(2, 2);
        QVERIFY2(morta.red() == 255 && morta.green() < 230 && morta.blue() < 230, qPrintable(morta.name()));
        QCOMPARE(w.riga(0), std::string("C??")); // shown, not written

        // Off: the picture is exactly the one drawn, nothing over it.
        w.f.azione(QStringLiteral("MostraLettere"))->trigger();
        QVERIFY(!w.f.azione(QStringLiteral("MostraLettere"))->isChecked());
        QCOMPARE(w.f.contesto().Peri->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 w.f.contesto().Peri->immagine().convertToFormat(QImage::Format_RGB32));
        w.f.azione(QStringLiteral("MostraLettere"))->trigger();
        w.f.riempimento().attendiLettere();
        QVERIFY(w.grigio(0, 2));

        // A letter typed over a forced one is drawn at once; the stale grey never covers it.
        w.premi("a3");
        w.f.contesto().rigaCor = 0;
        w.f.contesto().colCor = 2;
        w.f.modifica().Peri_KeyDown('B', 0);
        QVERIFY(!w.grigio(0, 2));
    }

    void aBlockedWordIsNamedAndOnlyItsCellsTurnRed() {
        Finestra w(5, 5,
                   {"ROMA", "RIO", "ALI", "OSTIA", "ALA", "ARE", "AMO", "CASA", "CASE", "CASO", "CASI"});
        w.riga(0, "ROM?" + N);
        w.riga(1, "?" + N + N + "?" + N);
        w.riga(2, "?????");
        w.riga(3, N + N + N + N + "?");
        w.riga(4, N + "QQQ?"); // 5 Orizzontale: no word has these letters
        w.f.riempimento().attendiLettere();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" 5 Orizzontale bloccata "));
        const auto* vista = w.f.riempimento().lettere();
        QVERIFY(vista);
        QCOMPARE(vista->bloccati, std::vector<std::string>{"5 Orizzontale"});
        QVERIFY(vista->morte);
        // Its cells are red, written or empty; the other cells keep their letters.
        for (int c = 1; c <= 4; ++c)
            QVERIFY2(rossa(w.angolo(4, c)),
                     qPrintable(QStringLiteral("5,%1 ").arg(c + 1) + w.angolo(4, c).name()));
        QCOMPARE(vista->possibili[4 * 5 + 4], 0u);
        QCOMPARE(vista->possibili[3 * 5 + 4],
                 (1u << ('L' - 'A')) | (1u << ('M' - 'A')) | (1u << ('R' - 'A')));
        QVERIFY(w.grigio(1, 0)); // I, forced by RIO
        QVERIFY(w.grigio(2, 2)); // T, forced by OSTIA
        for (const auto& [r, c] : {std::pair{0, 3}, {1, 0}, {2, 0}, {2, 4}, {3, 4}})
            QVERIFY2(!rossa(w.angolo(r, c)), qPrintable(QStringLiteral("%1,%2").arg(r + 1).arg(c + 1)));
        QCOMPARE(w.suggerimento(4, 4), QStringLiteral("Nessuna lettera possibile: 5 Orizzontale bloccata"));
        QCOMPARE(w.suggerimento(4, 2), QStringLiteral("5 Orizzontale bloccata"));
        QCOMPARE(w.suggerimento(3, 4), QStringLiteral("Lettere possibili: L M R"));
        QCOMPARE(w.suggerimento(0, 0), QString()); // a written cell of no blocked word

        // Rubbed out, the word blocks nothing: its name and its red go.
        w.riga(4, N + "????");
        w.f.riempimento().attendiLettere();
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" "));
        QVERIFY(w.f.riempimento().lettere()->bloccati.empty());
        for (int c = 1; c <= 4; ++c)
            QVERIFY(!rossa(w.angolo(4, c)));
    }

    void forcedLettersAreWrittenAsOneGroup() {
        Finestra w(3, 3, {"CAB", "DOG"});
        w.riga(0, "C??");
        w.riga(1, N + N + N);
        w.riga(2, "D??");
        w.f.azione(QStringLiteral("AccettaObbligate"))->trigger();
        QCOMPARE(w.riga(0), std::string("CAB"));
        QCOMPARE(w.riga(2), std::string("DOG"));
        QCOMPARE(w.f.documento().modificato(), true);
        w.premi("a7");
        QCOMPARE(w.riga(0), std::string("C??"));
        QCOMPARE(w.riga(2), std::string("D??"));
        w.premi("a8");
        QCOMPARE(w.riga(0), std::string("CAB"));
    }

    void aFillIsOneChangeAndAnotherReplacesIt() {
        Finestra w(3, 4, {"ALFA", "BETA", "GAMMA", "RETE", "VELA"});
        w.riga(1, N + N + N + N);
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QCOMPARE(w.f.contesto().occupato, 2);
        QVERIFY(w.finito());
        const std::string primo = w.riga(0), secondo = w.riga(2);
        QVERIFY(primo != "????" && secondo != "????" && primo != secondo);
        QCOMPARE(w.riga(1), N + N + N + N);
        w.premi("a7");
        QCOMPARE(w.riga(0), std::string("????"));
        QCOMPARE(w.riga(2), std::string("????"));
        w.premi("a8");
        QCOMPARE(w.riga(0), primo);
        QCOMPARE(w.riga(2), secondo);

        // Another fill replaces the last one, still one change away from the empty grid.
        bool diverso = false;
        for (int i = 0; i < 6 && !diverso; ++i) {
            w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
            QVERIFY(w.finito());
            diverso = w.riga(0) != primo || w.riga(2) != secondo;
        }
        QVERIFY(diverso);
        w.premi("a7");
        QCOMPARE(w.riga(0), std::string("????"));

        // Only a zone: the row outside stays empty.
        w.f.azione(QStringLiteral("AltroRiempimento"))->trigger(); // nothing to replace now
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" nessun riempimento da sostituire "));
        // The zone is dragged over row 2 after "Riempi Zona"; the drag is no click of the mode.
        w.premi("a0");
        w.f.azione(QStringLiteral("RiempiZona"))->trigger();
        auto mouse = [&](QEvent::Type tipo, int r, int c, Qt::MouseButtons tenuti) {
            const QPoint p = w.f.contesto().Peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
            QMouseEvent e(tipo, p, w.f.contesto().Peri->mapToGlobal(p), Qt::LeftButton, tenuti,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w.f.contesto().Peri, &e);
        };
        mouse(QEvent::MouseButtonPress, 2, 0, Qt::LeftButton);
        mouse(QEvent::MouseMove, 2, 3, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 2, 3, Qt::NoButton);
        QVERIFY(!w.f.riempimento().sceltaZona());
        QVERIFY(w.finito());
        QCOMPARE(w.riga(2).find(Schema::nera), std::string::npos); // mode 0 blackened nothing
        QCOMPARE(w.riga(0), std::string("????"));
        QVERIFY(w.riga(2) != "????");
    }

    // "Ricerche in Parallelo": all the processors until chosen; the next fill keeps the rules
    // on one thread as on many.
    void theThreadsChosenReachTheFill() {
        const std::set<std::string> parole{"ALFA", "BETA", "GAMMA", "RETE", "VELA"};
        const struct {
            const char* voce;
            int fili;
        } casi[] = {{nullptr, SceltaFili::processori()},
                    {"fili1", 1},
                    {"fili8", 8},
                    {"filiTutti", SceltaFili::processori()}};
        for (const auto& caso : casi) {
            Finestra w(3, 4, std::vector<std::string>(parole.begin(), parole.end()));
            w.riga(1, N + N + N + N);
            if (caso.voce) w.f.azione(QString::fromLatin1(caso.voce))->trigger();
            QCOMPARE(w.f.riempimento().sceltaFili().fili(), caso.fili);
            w.f.azione(QStringLiteral("Riempimento"))->trigger();
            QVERIFY(w.finito());
            QVERIFY2(parole.count(w.riga(0)) && parole.count(w.riga(2)) && w.riga(0) != w.riga(2),
                     caso.voce ? caso.voce : "default");
        }
    }

    void aFreeGridPlacesItsBlackCellsAsOneChange() {
        Finestra w(3, 3, {"RE", "ERA", "AI", "RA", "EI", "ORA", "ORE", "ARE", "IRE", "AR"});
        w.riga(1, "?R?"); // the setter's letter stays
        int visti = 0;
        w.servizi.dialoghi.enqueue([&visti](QDialog& d) {
            auto& l = static_cast<DialogoSchemaLibero&>(d);
            visti = l.nere()->value();
            l.nere()->setValue(40);
            l.affiancate()->setChecked(true);
            l.secondi()->setValue(5);
            return int(QDialog::Accepted);
        });
        w.f.azione(QStringLiteral("SchemaLibero"))->trigger();
        QCOMPARE(visti, 16); // the usual Italian share by default
        QVERIFY(w.finito());
        QCOMPARE(w.f.contesto().Stb1->testo(2).startsWith(QStringLiteral(" Riempito in ")), true);
        QVERIFY(w.f.contesto().Stb1->testo(3).contains(QStringLiteral("% di caselle nere")));
        QCOMPARE(w.riga(1)[1], 'R');
        int nere = 0;
        for (int r = 0; r < 3; ++r)
            for (char c : w.riga(r)) {
                QVERIFY(c != Schema::vuota);
                nere += Schema::eNera(c);
            }
        QVERIFY(nere <= 3); // 40 % of 9
        // One change: one undo gives the setter's grid back.
        w.premi("a7");
        QCOMPARE(w.riga(0), std::string("???"));
        QCOMPARE(w.riga(1), std::string("?R?"));
        QCOMPARE(w.riga(2), std::string("???"));
        // Cancelled: nothing runs.
        w.f.azione(QStringLiteral("SchemaLibero"))->trigger();
        QCOMPARE(w.f.contesto().occupato, 0);
        QCOMPARE(w.riga(0), std::string("???"));
    }

    void scoresTheMinimumAndTheSettersChoicesReachTheFill() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("punteggi.txt", "ALFA\t90\nBETA\t15\nRETE\t70\nVELA\t40\n");
        Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
        w.f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        w.f.riempimento().leggiPunteggi();
        w.f.riempimento().paroleRiempimento();
        w.riga(1, N + N + N + N);
        auto riempi = [&] {
            w.f.azione(QStringLiteral("Riempimento"))->trigger();
            return w.finito();
        };
        auto usate = [&] { return std::set<std::string>{w.riga(0), w.riga(2)}; };
        // BETA is under the least score: never in a fill; the report names the weakest word.
        for (int i = 0; i < 4; ++i) {
            w.premi("a7");
            QVERIFY(riempi());
            QVERIFY(!usate().count("BETA"));
        }
        QVERIFY(w.f.contesto().Stb1->testo(3).startsWith(QStringLiteral(" punteggio medio ")));
        QVERIFY(w.f.contesto().Stb1->testo(3).contains(QStringLiteral("più deboli: ")));
        QVERIFY(w.f.contesto().Stb1->suggerimento(3).startsWith(QStringLiteral("punteggio medio ")));
        QVERIFY(w.f.contesto().Stb1->suggerimento(3).contains(QStringLiteral(" su 2 parole")));
        // With every word allowed, the best two are ALFA and RETE.
        w.f.azione(QStringLiteral("qualita0"))->trigger();
        QCOMPARE(w.f.riempimento().qualita(), 0);
        w.premi("a7");
        QVERIFY(riempi());
        QCOMPARE(usate(), (std::set<std::string>{"ALFA", "RETE"}));

        // A right click on a filled word, where the right button switches no mode, excludes it:
        // the list is written and the next fill does without it.
        w.premi("a0");
        auto destro = [&](int r, int c) {
            const QPoint p = w.f.contesto().Peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
            QMouseEvent e(QEvent::MouseButtonPress, p, w.f.contesto().Peri->mapToGlobal(p), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.f.contesto().Peri, &e);
        };
        const std::string primo = w.riga(0);
        destro(0, 1);
        QMenu* menu = w.f.riempimento().menuParola();
        QVERIFY(menu);
        const QString escludi = QStringLiteral("escludi") + QString::fromStdString(primo);
        QAction* via = menu->findChild<QAction*>(escludi);
        QVERIFY(via);
        QCOMPARE(via->text(), QStringLiteral("Escludi questa parola"));
        via->trigger();
        w.f.riempimento().liste().attendi(); // the lists are written off the window's thread
        QCOMPARE(cartella.leggi("escluse.txt"), primo + "\n");
        QCOMPARE(w.f.contesto().Stb1->testo(3),
                 QStringLiteral(" %1 esclusa dai riempimenti ").arg(QString::fromStdString(primo)));
        for (int i = 0; i < 3; ++i) {
            w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
            QVERIFY(w.finito());
            QVERIFY(!usate().count(primo));
        }
        // Preferring it again takes it out of the excluded list.
        destro(2, 0);
        QVERIFY(w.f.riempimento().menuParola()->findChild<QAction*>(QStringLiteral("preferisci") +
                                                                    QString::fromStdString(w.riga(2))));
        w.f.riempimento().menuParola()->close();
        w.f.riempimento().preferisci(primo);
        w.f.riempimento().liste().attendi();
        QCOMPARE(cartella.leggi("escluse.txt"), std::string());
        QCOMPARE(cartella.leggi("preferite.txt"), primo + "\n");
        // A list edited outside the program is read again once it changes.
        cartella.scrivi("escluse.txt", "vela\n");
        QVERIFY(QTest::qWaitFor([&] { return w.f.contesto().punteggi->punteggio("VELA") == 0; }, 10000));
        // In a writing mode the right button switches the direction and opens no menu.
        w.premi("a3");
        destro(0, 1);
        QVERIFY(w.f.pulsante(QStringLiteral("a4"))->isChecked());
        QVERIFY(!w.f.riempimento().menuParola()->isVisible());
    }

    void theListsAreWatchedAgainAfterTheProgramsOwnRewrite() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("punteggi.txt", "ALFA\t90\nBETA\t15\nRETE\t70\nVELA\t40\n");
        Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
        w.f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        w.f.riempimento().leggiPunteggi();
        QTRY_VERIFY(w.f.contesto().punteggi && w.f.contesto().punteggi->punteggio("ALFA") == 90);
        // The program replaces the list; then another program adds to it, by appending as a
        // shell does or by writing it again in place.
        const struct {
            const char* esclusa;
            const char* aggiunta;
            bool inPosto;
        } casi[] = {{"ALFA", "vela", false}, {"RETE", "beta", true}};
        for (const auto& c : casi) {
            w.f.riempimento().escludi(c.esclusa);
            QTRY_COMPARE(cartella.leggi("escluse.txt").find(c.esclusa) != std::string::npos, true);
            QTest::qWait(1500); // the folder's own news of the rewrite come and go
            if (c.inPosto) {
                const std::string prima = cartella.leggi("escluse.txt");
                std::ofstream(cartella / "escluse.txt", std::ios::binary | std::ios::trunc)
                    << prima << c.aggiunta << '\n';
            } else {
                std::ofstream(cartella / "escluse.txt", std::ios::binary | std::ios::app)
                    << c.aggiunta << '\n';
            }
            const std::string chiave = Punteggi::chiave(c.aggiunta);
            QTRY_VERIFY_WITH_TIMEOUT(w.f.contesto().punteggi->punteggio(chiave) == Punteggi::escluso, 10000);
            QCOMPARE(w.f.contesto().punteggi->punteggio(c.esclusa), Punteggi::escluso);
        }
    }

    void anOutsideEditJustBeforeAChoiceIsRead() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("punteggi.txt", "ALFA\t90\nBETA\t15\nRETE\t70\nVELA\t40\n");
        Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
        w.f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        w.f.riempimento().leggiPunteggi();
        QTRY_VERIFY(w.f.contesto().punteggi && w.f.contesto().punteggi->punteggio("ALFA") == 90);
        // Another program changes a score, and the setter excludes a word a moment later.
        cartella.scrivi("punteggi.txt", "ALFA\t90\nBETA\t15\nRETE\t70\nVELA\t7\n");
        w.f.riempimento().escludi("RETE");
        QCOMPARE(w.f.contesto().punteggi->punteggio("RETE"), Punteggi::escluso); // at once
        QTRY_COMPARE_WITH_TIMEOUT(w.f.contesto().punteggi->punteggio("VELA"), 7, 10000);
        QCOMPARE(w.f.contesto().punteggi->punteggio("RETE"), Punteggi::escluso);
    }

    void aChoiceThatCannotBeWrittenIsToldAndTakenBack() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("punteggi.txt", "ALFA\t90\nBETA\t15\nRETE\t70\nVELA\t40\n");
        std::filesystem::create_directory(cartella.percorso() / "escluse.txt"); // not a file
        Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
        w.f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        w.f.riempimento().leggiPunteggi();
        w.f.riempimento().escludi("VELA");
        QCOMPARE(w.f.contesto().punteggi->punteggio("VELA"), Punteggi::escluso);
        w.f.riempimento().liste().attendi();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(
            w.servizi.messaggi[0].testo,
            QStringLiteral("La scelta non è stata salvata:\r\nescluse.txt: è una cartella, non un file"));
        QCOMPARE(w.f.contesto().punteggi->punteggio("VELA"), 40); // as the lists on disk have it
    }

    void aChoiceIsWrittenBeforeTheWindowGoesAndAReadIsLeftBehind() {
        test::CartellaTemporanea cartella;
        // A list big enough for its read to be under way when the window goes.
        std::string grande;
        for (int i = 0; i < 300000; ++i)
            grande += "PAROLA" + std::string(1, char('A' + i % 26)) + char('A' + i / 26 % 26) +
                      char('A' + i / 676 % 26) + char('A' + i / 17576 % 26) + '\n';
        cartella.scrivi("preferite.txt", grande);
        const QString dir = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        {
            Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
            w.f.contesto().dirDiz = dir;
            w.f.riempimento().leggiPunteggi();
            w.f.riempimento().escludi("VELA");
            w.f.riempimento().escludi("RETE");
        }
        QCOMPARE(cartella.leggi("escluse.txt"), std::string("VELA\nRETE\n"));
        {
            Finestra w(3, 4, {"ALFA", "BETA", "RETE", "VELA"});
            w.f.contesto().dirDiz = dir;
            w.f.riempimento().leggiPunteggi();
        }
        QCoreApplication::processEvents(); // nothing of the window is left to answer to
    }

    void aCutDownIndexIsReportedOncePerRebuild() {
        Finestra w(3, 3, {"CAB", "DOG", "EEL"});
        QVERIFY(w.servizi.messaggi.isEmpty());
        w.f.riempimento().impostaMassimeLettere(6); // room for two of the three words
        w.f.riempimento().paroleRiempimento();
        w.f.riempimento().attendiLettere();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.startsWith(QStringLiteral("Troppe parole")));
        w.riga(0, "C??");
        w.f.riempimento().attendiLettere();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        w.f.riempimento().paroleRiempimento();
        w.f.riempimento().attendiLettere();
        QCOMPARE(w.servizi.messaggi.size(), 2);
        // With the letters off, the fill says it.
        w.f.azione(QStringLiteral("MostraLettere"))->trigger();
        w.f.riempimento().paroleRiempimento();
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QVERIFY(w.servizi.messaggi.size() >= 3);
        QVERIFY(w.servizi.messaggi[2].testo.startsWith(QStringLiteral("Troppe parole")));
    }

    // The ring's only fills put STO and STA together: refused unless the switch allows them;
    // the switch reaches "Altro Riempimento" too. A damaged lemmas file is said.
    void aFillKeepsToOneEntryALemmaUnlessTheSwitchSaysSo() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("radici.txt", "STA\tSTARE\nSTO\tSTARE\n");
        Finestra w(3, 3, {"AMA", "ORA", "STA", "STO"});
        w.f.contesto().dirDiz = QString::fromStdString(cartella.percorso().string()) + QLatin1Char('/');
        w.f.riempimento().paroleRiempimento();
        w.riga(1, "?" + N + "?");
        QAction* stesse = w.f.azione(QStringLiteral("StesseRadici"));
        QVERIFY(stesse->isCheckable());
        QVERIFY(!stesse->isChecked());
        QCOMPARE(stesse->text(), QStringLiteral("Ammetti Parole della Stessa Radice"));
        // The live letters ignore the lemmas: every empty cell keeps its letters.
        w.f.riempimento().attendiLettere();
        QVERIFY(w.f.riempimento().lettere());
        QVERIFY(w.f.riempimento().lettere()->bloccati.empty());
        QVERIFY(!w.f.riempimento().lettere()->morte);
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY2(w.servizi.messaggi[0].testo.startsWith(QStringLiteral("Lo schema non si può riempire")),
                 qPrintable(w.servizi.messaggi[0].testo));
        QCOMPARE(w.riga(0), std::string("???"));

        stesse->trigger();
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QVERIFY2(w.riga(0) != "???" && w.riga(2) != "???", w.riga(0).c_str());
        w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.riga(0) != "???");
        stesse->trigger();
        w.f.azione(QStringLiteral("AltroRiempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.servizi.messaggi.size(), 2); // refused: the fill it would replace stays
        QVERIFY(w.riga(0) != "???");

        cartella.scrivi("radici.txt", "\x01\x02\n");
        w.f.riempimento().paroleRiempimento();
        w.f.riempimento().attendiLettere();
        QVERIFY(QTest::qWaitFor([&] { return w.servizi.messaggi.size() == 3; }, 5000));
        QCOMPARE(w.servizi.messaggi[2].testo,
                 QStringLiteral("radici.txt danneggiato: nessuna riga valida su 1, il file è ignorato"));
    }

    void anImpossibleGridIsReportedAndUnchanged() {
        Finestra w(3, 3, {"CAB", "DOG"});
        w.riga(1, N + N + N);
        w.riga(2, "ZZ?");
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY2(w.servizi.messaggi[0].testo.contains(QStringLiteral("2 Orizzontale")),
                 qPrintable(w.servizi.messaggi[0].testo));
        QCOMPARE(w.riga(0), std::string("???"));
        QCOMPARE(w.riga(2), std::string("ZZ?"));
        QCOMPARE(w.f.documento().modificato(), false);
        QCOMPARE(w.f.documento().memoria().posMod, 0);
    }

    void panelTwoStopsAFillAndTheGridStays() {
        // Random words of six letters: every letter stays possible everywhere, so an open
        // 6 x 6 is neither filled nor proved impossible quickly.
        std::mt19937 caso(11);
        std::vector<std::string> parole;
        for (int i = 0; i < 3000; ++i) {
            std::string p;
            for (int k = 0; k < 6; ++k)
                p += static_cast<char>('A' + caso() % 26);
            parole.push_back(p);
        }
        std::sort(parole.begin(), parole.end());
        Finestra w(6, 6, parole);
        w.f.riempimento().impostaTempo(60);
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(QTest::qWaitFor(
            [&] { return w.f.contesto().Stb1->testo(2) == QStringLiteral(" Riempimento: 1 s "); }, 5000));
        w.f.modifica().Peri_Click(); // the grid takes no edits meanwhile
        QTest::mouseClick(w.f.contesto().Stb1, Qt::LeftButton, {},
                          w.f.contesto().Stb1->rettangolo(2).center());
        QVERIFY(w.finito());
        QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" Interruzione! "));
        for (int r = 0; r < 6; ++r)
            QCOMPARE(w.riga(r), std::string("??????"));
        QVERIFY(w.servizi.messaggi.isEmpty());
        QCOMPARE(w.f.documento().memoria().posMod, 0);
    }
};

QTEST_MAIN(RiempimentoFinestraTest)
#include "RiempimentoFinestraTest.moc"
