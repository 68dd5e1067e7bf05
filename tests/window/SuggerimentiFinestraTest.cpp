// Where the window's fill fails and the black cells it suggests: a fill proved impossible
// shades the corner where it failed, until the next change; "Suggerisci Caselle Nere" lists
// the black cells that make the grid fillable, off the window's thread, and a click adds one
// as one change, taken back by one undo.
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoSuggerimenti.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

struct Finestra {
    Finestra(int righe, int colonne, const std::vector<std::string>& parole) {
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
    bool finito() {
        return QTest::qWaitFor([this] { return f.contesto().occupato == 0; }, 20000);
    }
    // Whether a cell shows the fill's orange near its bottom-right corner (not the grey of a
    // shaded cell's mark, whose channels are equal).
    bool arancio(int r, int c) {
        const QImage img = f.contesto().Peri->grab().toImage();
        const QColor x = img.pixelColor(f.contesto().Peri->aPixel(QPointF(c + 0.85, r + 0.85)).toPoint());
        return x.red() - x.blue() > 60;
    }

    test::CartellaTemporanea cartella;
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

} // namespace

class SuggerimentiFinestraTest : public QObject {
    Q_OBJECT
  private slots:
    // The top left corner takes the four words of two letters, but only with one of them twice.
    void aFillProvedImpossibleShadesWhereItFailedUntilTheNextChange() {
        Finestra w(3, 7, {"AA", "AB", "BA", "BB", "ABCD", "EFGH", "IJKL", "AEI", "BFJ", "CGK", "DHL"});
        w.riga(0, "??" + N + "????");
        w.riga(1, "??" + N + "????");
        w.riga(2, N + N + N + "????");
        w.f.azione(QStringLiteral("Riempimento"))->trigger();
        QVERIFY(w.finito());
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" impossibile "));
        QVERIFY2(w.f.contesto().Stb1->testo(3).contains(QStringLiteral("nessuna parola per ??")),
                 qPrintable(w.f.contesto().Stb1->testo(3)));
        QVERIFY(w.servizi.messaggi.last().testo.contains(QStringLiteral("nessuna parola per ??")));
        const auto& caldi = w.f.contesto().Peri->caldi();
        QVERIFY(!caldi.empty());
        for (const auto& [r, c] : caldi)
            QVERIFY(r < 2 && c < 2);
        QVERIFY(w.arancio(caldi.front().first, caldi.front().second));
        QVERIFY(!w.arancio(0, 5));
        // The shade is not the mark's grey, nor does it go at a redraw of the same grid.
        QVERIFY(QuadroSchema::coloreCaldo().red() != QuadroSchema::coloreCaldo().blue());
        w.f.rinfresca();
        QVERIFY(!w.f.contesto().Peri->caldi().empty());
        // The next change takes it away.
        w.riga(0, "A?" + N + "????");
        QVERIFY(w.f.contesto().Peri->caldi().empty());
        QVERIFY(!w.arancio(0, 1) && !w.arancio(1, 1));
    }

    void theSuggestionsListTheBlackCellsAndAClickAddsOneAsOneChange() {
        Finestra w(2, 6, {"ALA", "ARE", "BELLA", "BELLE", "ERA", "LE", "ORE", "RE", "SALA"});
        w.riga(1, N + N + N + N + N + N);
        const Schema prima = w.f.documento().griglia();
        QAction* suggerisci = w.f.azione(QStringLiteral("SuggerisciNere"));
        QVERIFY(suggerisci);
        suggerisci->trigger();
        // Off the window's thread: the window is busy, the seconds are on panel 2.
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Suggerimenti: 0 s "));
        w.f.riempimento().suggerimenti().attendi();
        QVERIFY(w.finito());
        DialogoSuggerimenti* d = w.f.riempimento().suggerimenti().dialogo();
        QVERIFY(d);
        QVERIFY(!d->ferma()->isEnabled());
        QCOMPARE(d->elenco()->count(), 2);
        QStringList voci;
        for (int i = 0; i < d->elenco()->count(); ++i)
            voci << d->elenco()->item(i)->text();
        voci.sort();
        QCOMPARE(voci, (QStringList{QStringLiteral("1,1: punteggio medio 50"),
                                    QStringLiteral("1,6: punteggio medio 50")}));
        const QString prima0 = d->elenco()->item(0)->text();
        const int colonna = prima0.startsWith(QStringLiteral("1,1")) ? 0 : 5;
        // A click on the first: its black cell only, the words left for the fill.
        QTest::mouseClick(d->elenco()->viewport(), Qt::LeftButton, {},
                          d->elenco()->visualItemRect(d->elenco()->item(0)).center());
        const Schema& dopo = w.f.documento().griglia();
        QVERIFY(Schema::eNera(dopo.cella(0, colonna)));
        for (int c = 0; c < 6; ++c)
            if (c != colonna) QCOMPARE(dopo.cella(0, c), Schema::vuota);
        // One undo takes it back.
        w.f.pulsante(QStringLiteral("a7"))->trigger();
        QCOMPARE(w.f.documento().griglia().schema[0], prima.schema[0]);
    }

    void aStopEndsTheSearchAndAGridThatFillsNeedsNone() {
        Finestra w(2, 4, {"ALA", "ARE", "SALA", "ERA"});
        w.riga(1, N + N + N + N);
        w.f.azione(QStringLiteral("SuggerisciNere"))->trigger();
        w.f.riempimento().suggerimenti().attendi();
        QVERIFY(w.finito());
        DialogoSuggerimenti* d = w.f.riempimento().suggerimenti().dialogo();
        QVERIFY(d);
        QCOMPARE(d->elenco()->count(), 0);
        QVERIFY(d->stato()->text().contains(QStringLiteral("si riempie così com'è")));
        // Panel 2 stops a search, as it stops a fill.
        w.riga(0, "Q???");
        w.f.azione(QStringLiteral("SuggerisciNere"))->trigger();
        emit w.f.contesto().Stb1->PanelClick(2);
        w.f.riempimento().suggerimenti().attendi();
        QVERIFY(w.finito());
        QCOMPARE(w.f.riempimento().suggerimenti().dialogo()->elenco()->count(), 0);
        // So does closing its dialog: no one would see its end.
        w.f.azione(QStringLiteral("SuggerisciNere"))->trigger();
        w.f.riempimento().suggerimenti().dialogo()->reject();
        w.f.riempimento().suggerimenti().attendi();
        QVERIFY(w.finito());
        QVERIFY(!w.f.riempimento().suggerimenti().inCorso());
    }
};

QTEST_MAIN(SuggerimentiFinestraTest)
#include "SuggerimentiFinestraTest.moc"
