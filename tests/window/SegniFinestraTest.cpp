// Circled and shaded cells in the window: the grid's right-click menu sets them, the grid
// picture shows them, an ipuz file keeps them and a .svr save says it cannot.
#include "FinestraFile.h"
#include "window/Form0g.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

using namespace selvra;

namespace {

constexpr std::uint8_t cerchio = Segni::cerchio, ombra = Segni::ombra;

struct Finestra : test::FinestraFile {
    // A new grid with cells 60 pixels wide, for the marks to be told apart from the lines.
    void grande(int righe, int colonne) {
        nuovo(righe, colonne);
        f.contesto().Peri->resize(colonne * 60 + 1, righe * 60 + 1);
        f.rinfresca();
    }
    // The right button on cell (r, c), as the setter clicks it; the menu it opened, or null.
    QMenu* destro(int r, int c) {
        QuadroSchema* peri = f.contesto().Peri;
        const QPoint p = peri->aPixel(QPointF(c + 0.5, r + 0.5)).toPoint();
        QMouseEvent e(QEvent::MouseButtonPress, p, peri->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(peri, &e);
        return f.riempimento().menuParola();
    }
    // The entry `nome` of the menu of cell (r, c): its text, and triggered when `scegli`.
    QString voce(int r, int c, const char* nome, bool scegli = true) {
        QMenu* menu = destro(r, c);
        QAction* a = menu ? menu->findChild<QAction*>(QString::fromLatin1(nome)) : nullptr;
        if (!a) return {};
        const QString testo = a->text();
        if (scegli) a->trigger();
        menu->close();
        return testo;
    }
    // The grid picture as the screen shows it.
    QImage schermo() { return f.contesto().Peri->grab().toImage(); }
    int grigio(const QImage& im, double x, double y) {
        return qGray(im.pixel(f.contesto().Peri->aPixel(QPointF(x, y)).toPoint()));
    }
    // The darkest level on the middle row of cell (r, c) between `da` and `a` of its width.
    int piuScuro(const QImage& im, int r, int c, double da, double a) {
        int scuro = 255;
        for (double x = da; x <= a; x += 0.005)
            scuro = std::min(scuro, grigio(im, c + x, r + 0.5));
        return scuro;
    }
};

} // namespace

class SegniFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    // The menu names what each entry will do, sets the marks as an unsaved change, and the
    // picture shows them: the circle's ring near the cell's edge, the shade's grey ground.
    void theMenuMarksACellAndThePictureShowsIt() {
        Finestra w;
        w.grande(3, 4);
        w.f.documento().griglia().schema[2] = std::string(1, Schema::nera) + "ORA";
        w.f.rinfresca();
        const QImage prima = w.schermo();
        QCOMPARE(w.voce(0, 0, "CerchiaCasella"), QStringLiteral("Cerchia Casella"));
        QCOMPARE(w.voce(0, 1, "OmbreggiaCasella"), QStringLiteral("Ombreggia Casella"));
        QCOMPARE(w.voce(2, 2, "CerchiaCasella"), QStringLiteral("Cerchia Casella"));
        QCOMPARE(w.voce(2, 2, "OmbreggiaCasella"), QStringLiteral("Ombreggia Casella"));
        QCOMPARE(w.f.documento().segni().segno(0, 0), cerchio);
        QCOMPARE(w.f.documento().segni().segno(0, 1), ombra);
        QCOMPARE(w.f.documento().segni().segno(2, 2), std::uint8_t(cerchio | ombra));
        QVERIFY(w.f.documento().modificato());
        // A black cell gets no entries.
        QCOMPARE(w.voce(2, 0, "CerchiaCasella", false), QString());

        const QImage dopo = w.schermo();
        const struct {
            const char* nome;
            int r, c;
            bool anello;
            int fondo;
        } casi[] = {
            {"circled", 0, 0, true, 255},  {"shaded", 0, 1, false, 0xDC},          {"both", 2, 2, true, 0xDC},
            {"no mark", 0, 2, false, 255}, {"written, no mark", 2, 3, false, 255},
        };
        for (const auto& c : casi) {
            // The ring between 0.9 and 0.97 of the cell's width, clear of its line.
            QVERIFY2((w.piuScuro(dopo, c.r, c.c, 0.9, 0.97) < 100) == c.anello, c.nome);
            QVERIFY2(w.piuScuro(prima, c.r, c.c, 0.9, 0.97) > 200, c.nome);
            QVERIFY2(std::abs(w.grigio(dopo, c.c + 0.15, c.r + 0.85) - c.fondo) <= 8, c.nome);
        }
        // The letter is still drawn over both.
        QVERIFY(w.piuScuro(dopo, 2, 2, 0.3, 0.7) < 60);

        // The entries now take the marks away.
        QCOMPARE(w.voce(0, 0, "CerchiaCasella"), QStringLiteral("Togli Cerchio"));
        QCOMPARE(w.voce(2, 2, "OmbreggiaCasella"), QStringLiteral("Togli Ombra"));
        QCOMPARE(w.f.documento().segni().segno(0, 0), std::uint8_t(0));
        QCOMPARE(w.f.documento().segni().segno(2, 2), cerchio);
        QVERIFY(w.piuScuro(w.schermo(), 0, 0, 0.9, 0.97) > 200);
    }

    // Numbers switched off are printed over in their cell's ground: a shaded cell stays grey
    // where its number was, a circle under a number stays whole, as a full redraw draws them.
    void numbersOffLeaveTheMarksWhole() {
        Finestra w;
        w.grande(3, 4);
        w.voce(0, 0, "CerchiaCasella");
        w.voce(0, 1, "OmbreggiaCasella");
        w.voce(0, 2, "CerchiaCasella");
        w.voce(0, 2, "OmbreggiaCasella");
        w.f.Numerare_Click();
        QVERIFY(!w.f.azione(QStringLiteral("Numerare"))->isChecked());
        const QImage spenti = w.f.contesto().Peri->immagine().copy();
        w.f.rinfresca();
        QCOMPARE(spenti, w.f.contesto().Peri->immagine());
        int bianchi = 0;
        for (double y = 0.05; y < 0.5; y += 0.01)
            for (double x = 0.05; x < 0.5; x += 0.01)
                bianchi += w.grigio(spenti, 1 + x, y) > 240;
        QCOMPARE(bianchi, 0);
    }

    // Saved as ipuz the marks come back on opening; a .svr save says it leaves them out.
    void theMarksAreSavedInIpuzAndASvrSaveSaysSo() {
        Finestra w;
        w.grande(2, 3);
        w.voce(0, 1, "CerchiaCasella");
        w.voce(1, 2, "OmbreggiaCasella");
        w.servizi.fileScelti.enqueue(w.percorso("segni.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Il formato .svr non conserva i cerchi e le ombre delle caselle.\r\n"
                                "Salvare invece in formato ipuz, con tutto?"));
        QVERIFY2(w.f.documento().modificato(), "the marks are still unsaved");
        w.servizi.fileScelti.enqueue(w.percorso("segni.ipuz"));
        w.f.file().Salvacome_Click();
        QVERIFY(!w.f.documento().modificato());
        QVERIFY(w.cartella.leggi("segni.ipuz").find(R"("shapebg":"circle")") != std::string::npos);

        w.nuovo(2, 2);
        QVERIFY(w.f.documento().segni().vuoti());
        w.f.file().apri(w.percorso("segni.ipuz"));
        QCOMPARE(w.f.documento().segni().segno(0, 1), cerchio);
        QCOMPARE(w.f.documento().segni().segno(1, 2), ombra);
        QVERIFY(w.piuScuro(w.schermo(), 0, 1, 0.9, 0.97) < 100);
        QVERIFY(std::abs(w.grigio(w.schermo(), 2.15, 1.85) - 0xDC) <= 8);
    }
};

QTEST_MAIN(SegniFinestraTest)
#include "SegniFinestraTest.moc"
