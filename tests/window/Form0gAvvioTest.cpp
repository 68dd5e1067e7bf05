// The main window from construction through its load: menus, toolbar, status bar,
// layout on a known screen and in windows of every size, the timers and the help command.
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRicerca.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/BarraStrumenti.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QtTest>

using namespace selvra;

namespace {

// A control's place in the window's area, in pixels.
QRect nellArea(const Form0g& f, const QWidget* w) {
    return QRect(w->mapTo(f.centralWidget(), QPoint(0, 0)), w->size());
}

// From the toolbar's bottom to the first control under it, in pixels.
int bandaSottoLaBarra(Form0g& f) {
    int primo = f.centralWidget()->height();
    for (const char* nome :
         {"Label3", "Label1", "Command1", "Command2", "texta", "Command3", "Command4", "ImageA"})
        primo = std::min(primo, nellArea(f, f.findChild<QWidget*>(QString::fromLatin1(nome))).top());
    return primo - (f.contesto().Tlb1->geometry().bottom() + 1);
}

// Every request-row button shows its whole caption inside the window; the result list and the
// grid are inside it too, and the row, the list, the grid and the bars do not overlap.
void controllaDisposizione(Form0g& f, int bandaDisegnata) {
    const QSize finestra = f.size();
    const QString dove = QStringLiteral("%1 x %2: ").arg(finestra.width()).arg(finestra.height());
    const QRect area = f.centralWidget()->rect();
    const QRect barraAlta = f.contesto().Tlb1->geometry(), barraBassa = f.contesto().Stb1->geometry();
    QList<QPair<QString, QRect>> pezzi;
    for (const char* nome : {"Label1", "Command1", "Command2", "texta", "Command3", "Command4", "ImageA"}) {
        QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(nome));
        pezzi.append({QString::fromLatin1(nome), nellArea(f, w)});
        if (auto* b = qobject_cast<QPushButton*>(w))
            QVERIFY2(b->width() >= b->sizeHint().width(),
                     qPrintable(dove + b->text() + QStringLiteral(" cut")));
    }
    pezzi.append({QStringLiteral("Label3"), nellArea(f, f.findChild<QWidget*>(QStringLiteral("Label3")))});
    pezzi.append({QStringLiteral("Lists"), nellArea(f, f.contesto().Lists)});
    pezzi.append({QStringLiteral("vistaPeri"), nellArea(f, f.contesto().vistaPeri)});
    for (const auto& [nome, r] : pezzi) {
        QVERIFY2(area.contains(r), qPrintable(dove + nome + QStringLiteral(" out of the window")));
        QVERIFY2(!r.intersects(barraAlta), qPrintable(dove + nome + QStringLiteral(" under the toolbar")));
        QVERIFY2(!r.intersects(barraBassa), qPrintable(dove + nome + QStringLiteral(" over the status bar")));
    }
    for (qsizetype i = 0; i < pezzi.size(); ++i)
        for (qsizetype j = i + 1; j < pezzi.size(); ++j)
            QVERIFY2(!pezzi[i].second.intersects(pezzi[j].second),
                     qPrintable(dove + pezzi[i].first + QStringLiteral(" over ") + pezzi[j].first));
    const int banda = bandaSottoLaBarra(f);
    QVERIFY2(
        banda <= bandaDisegnata,
        qPrintable(
            dove +
            QStringLiteral("a band of %1 px under the toolbar, %2 as drawn").arg(banda).arg(bandaDisegnata)));
}

} // namespace

class Form0gAvvioTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutOnA12000By9000TwipScreen() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        QCOMPARE(f.contesto().metriche.orx, 3240);
        QCOMPARE(f.contesto().metriche.ory, 1710);
        QCOMPARE(f.contesto().metriche.dimv, 360);
        QCOMPARE(f.contesto().metriche.dimo, 360);
        QCOMPARE(f.contesto().metriche.dimLet, 15.0);
        QCOMPARE(f.contesto().metriche.dimNum, 7.0);
        QCOMPARE(twips::di(f.contesto().Lists).width(), 3000);
        QCOMPARE(twips::di(f.contesto().Lists).x(), 168);
        QCOMPARE(twips::di(f.contesto().Lists).y(), 1710);
        QCOMPARE(twips::di(f.findChild<QLabel*>(QStringLiteral("Label3"))).y(), 1170);
        QCOMPARE(twips::di(f.findChild<QLabel*>(QStringLiteral("Label1"))).x(), 3440);
        QCOMPARE(twips::di(f.contesto().Label0).x(), 3240);
        QCOMPARE(twips::di(f.contesto().SecCar).x(), 3240 + twips::di(f.contesto().Label0).width());
        // The request row: each control 50 twips right of the one before, all at Label3's top.
        QWidget* riga[] = {f.findChild<QLabel*>(QStringLiteral("Label1")),
                           f.contesto().Command1,
                           f.contesto().Command2,
                           f.contesto().texta,
                           f.contesto().Command3,
                           f.contesto().Command4};
        for (int i = 1; i < 6; ++i) {
            const QRect prima = twips::di(riga[i - 1]), questa = twips::di(riga[i]);
            QCOMPARE(questa.x(), prima.x() + prima.width() + 50);
            QCOMPARE(questa.y(), 1170);
        }
        // The first layout measures the list's height from its designed top (1680), then
        // moves it to ory; later layouts measure from ory.
        QCOMPARE(twips::di(f.contesto().Lists).height(), twips::di(f.contesto().Stb1).y() - 1680 - 600);
        f.impagina();
        QCOMPARE(twips::di(f.contesto().Lists).height(), twips::di(f.contesto().Stb1).y() - 1710 - 600);
        QVERIFY(!f.contesto().metriche.Im2);
        QCOMPARE(f.contesto().Tlb1->iconSize(), QSize(32, 32));
        QCOMPARE(f.contesto().Lists->font().family(), QStringLiteral("Courier"));
    }

    void theResultListNeverCoversTheStatusBar_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::newRow("12000 x 9000 twips") << QSize(12000, 9000);
        QTest::newRow("a tall screen, 28800 x 16200 twips") << QSize(28800, 16200);
    }
    void theResultListNeverCoversTheStatusBar() {
        QFETCH(QSize, schermo);
        test::ServiziFinti servizi;
        servizi.schermo = schermo;
        Form0g f(servizi);
        f.Form_Load();
        auto sopraLaBarra = [&f] {
            const QRect lista(f.contesto().Lists->mapTo(&f, QPoint(0, 0)), f.contesto().Lists->size());
            const QRect barra(f.contesto().Stb1->mapTo(&f, QPoint(0, 0)), f.contesto().Stb1->size());
            return lista.bottom() < barra.top();
        };
        QVERIFY(sopraLaBarra());
        // Before any grid, whatever size the window is given.
        f.showNormal();
        for (const QSize finestra : {QSize(900, 420), QSize(640, 480), QSize(1000, 700)}) {
            f.resize(finestra);
            QApplication::processEvents();
            QVERIFY2(sopraLaBarra(),
                     qPrintable(QStringLiteral("%1 x %2").arg(finestra.width()).arg(finestra.height())));
        }
    }

    // The window as a setter sizes it: from a laptop's 1024 x 700 up, on screens as big as it
    // or bigger, the controls follow the window and nothing is cut off or covered.
    void theLayoutFollowsTheWindow_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<QSize>("finestra");
        QTest::newRow("a laptop: 1024 x 700 on 1024 x 768") << QSize(1024, 768) << QSize(1024, 700);
        QTest::newRow("1024 x 700 on 1920 x 1080") << QSize(1920, 1080) << QSize(1024, 700);
        QTest::newRow("1024 x 700 on 3840 x 2160") << QSize(3840, 2160) << QSize(1024, 700);
        QTest::newRow("1280 x 800 on 1920 x 1080") << QSize(1920, 1080) << QSize(1280, 800);
        QTest::newRow("1600 x 1000 on 1920 x 1080") << QSize(1920, 1080) << QSize(1600, 1000);
        QTest::newRow("1600 x 1000 as big as its screen") << QSize(1600, 1000) << QSize(1600, 1000);
        QTest::newRow("1920 x 1080 as big as its screen") << QSize(1920, 1080) << QSize(1920, 1080);
    }
    void theLayoutFollowsTheWindow() {
        QFETCH(QSize, schermo);
        QFETCH(QSize, finestra);
        // The band under the toolbar as drawn: a window as big as the 12000 x 9000 twip screen.
        int bandaDisegnata = 0;
        {
            test::ServiziFinti servizi;
            Form0g f(servizi);
            f.Form_Load();
            bandaDisegnata = bandaSottoLaBarra(f);
        }
        QVERIFY(bandaDisegnata > 0);

        test::ServiziFinti servizi;
        servizi.schermo = schermo * 15;
        Form0g f(servizi);
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        f.showNormal();
        f.resize(finestra);
        QApplication::processEvents();
        servizi.dialoghi.enqueue(test::dimensiona(13, 21));
        f.menuNuovo_Click();
        QApplication::processEvents();
        controllaDisposizione(f, bandaDisegnata);
        if (QTest::currentTestFailed()) return;
        // The grid opened in this window shows whole at its default size.
        QVERIFY(f.contesto().Peri->width() <= f.contesto().vistaPeri->viewport()->width());
        QVERIFY(f.contesto().Peri->height() <= f.contesto().vistaPeri->viewport()->height());

        // And again when the window changes, the grid open.
        for (const QSize altra : {finestra + QSize(120, 60), finestra}) {
            f.resize(altra);
            QApplication::processEvents();
            controllaDisposizione(f, bandaDisegnata);
            if (QTest::currentTestFailed()) return;
        }
    }

    void aWindowBackToTheScreensSizeHasTheDesignedLayout() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        f.showNormal();
        f.resize(640, 480);
        QApplication::processEvents();
        QVERIFY(f.contesto().metriche.orx < 3240);
        f.resize(800, 600);
        QApplication::processEvents();
        QCOMPARE(f.contesto().metriche.orx, 3240);
        QCOMPARE(f.contesto().metriche.ory, 1710);
        QCOMPARE(twips::di(f.contesto().Lists).x(), 168);
        QCOMPARE(twips::di(f.contesto().Lists).width(), 3000);
        QCOMPARE(twips::di(f.findChild<QLabel*>(QStringLiteral("Label3"))).y(), 1170);
        QCOMPARE(twips::di(f.findChild<QLabel*>(QStringLiteral("Label1"))).x(), 3440);
        servizi.dialoghi.enqueue(test::dimensiona(5, 5));
        f.menuNuovo_Click();
        QCOMPARE(f.contesto().metriche.dimv, 360);
        QCOMPARE(twips::di(f.contesto().vistaPeri).topLeft(), QPoint(3239, 1709));
    }

    void smallScreenTakesTheSecondPictureList_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<bool>("piccolo");
        QTest::newRow("12000 twips") << 12000 << false;
        QTest::newRow("11999 twips") << 11999 << true;
    }
    void smallScreenTakesTheSecondPictureList() {
        QFETCH(int, larghezza);
        QFETCH(bool, piccolo);
        test::ServiziFinti servizi;
        servizi.schermo = QSize(larghezza, 9000);
        Form0g f(servizi);
        f.Form_Load();
        QCOMPARE(f.contesto().metriche.Im2, piccolo);
        QCOMPARE(f.contesto().Tlb1->iconSize(), piccolo ? QSize(24, 24) : QSize(32, 32));
        QCOMPARE(f.contesto().Lists->font().family(),
                 piccolo ? QStringLiteral("Courier New") : QStringLiteral("Courier"));
        if (piccolo) QCOMPARE(f.contesto().Lists->font().pointSize(), 8);
        // textb sits on its placeholder: below its top on normal screens, filling 90 % of the
        // toolbar's real height on small ones, and always inside the toolbar.
        QWidget* posto = f.segnaposto(QStringLiteral("textb"));
        const QRect campo = twips::di(f.contesto().textb);
        QCOMPARE(campo.width(), 2000);
        QVERIFY(posto->height() > 0);
        QVERIFY(posto->height() <= f.contesto().Tlb1->height());
        if (piccolo) {
            QCOMPARE(campo.y(), 0);
            QVERIFY(qAbs(f.contesto().textb->height() - posto->height() * 0.9) <= 1.0);
        } else {
            QCOMPARE(campo.y(), 150);
        }
        const QRect nellaBarra(f.contesto().textb->mapTo(f.contesto().Tlb1, QPoint(0, 0)),
                               f.contesto().textb->size());
        QVERIFY2(f.contesto().Tlb1->rect().contains(nellaBarra),
                 qPrintable(QStringLiteral("textb %1 px high in a toolbar %2 px high")
                                .arg(f.contesto().textb->height())
                                .arg(f.contesto().Tlb1->height())));
        QCOMPARE(twips::di(f.contesto().Picture1).y(), piccolo ? -30 : 50);
    }

    void loadLeavesEverythingWaitingForTheDictionaries() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.contesto().dirDiz = QStringLiteral("/dizionari");
        f.Form_Load();

        QCOMPARE(test::didascalia(f), QStringLiteral("  SELVRA   "));
        QVERIFY(f.isVisible());
        QCOMPARE(f.cursor().shape(), Qt::WaitCursor);
        // Toolbar order: separator, a9..a12, separator, three placeholders, the modes, separator, a7, a8,
        // separator.
        QStringList ordine;
        for (QAction* a : f.contesto().Tlb1->actions()) {
            if (a->isSeparator())
                ordine << QStringLiteral("|");
            else if (!a->objectName().isEmpty())
                ordine << a->objectName();
            else
                ordine << QStringLiteral("[]");
        }
        QCOMPARE(ordine.join(QLatin1Char(' ')),
                 QStringLiteral("| a9 a10 a11 a12 | [] [] [] a0 a3 a4 a5 a1 a2 a6 | a7 a8 |"));
        for (int i = 0; i <= 12; ++i) {
            QAction* a = f.pulsante(QStringLiteral("a%1").arg(i));
            QVERIFY(a);
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            QCOMPARE(a->isCheckable(), i <= 6);
            QCOMPARE(a->whatsThis(), a->toolTip());
        }
        QCOMPARE(f.pulsante(QStringLiteral("a6"))->toolTip(), QStringLiteral("Suggerisci Incrocio"));
        QCOMPARE(f.pulsante(QStringLiteral("a8"))->toolTip(),
                 QStringLiteral("Ripristina ultimo Annullamento (Ctrl+Y)"));
        QCOMPARE(f.pulsante(QStringLiteral("a12"))->toolTip(), QStringLiteral("Non disponibile"));
        QVERIFY(f.contesto().Picture1->parentWidget() == f.segnaposto(QStringLiteral("picture1")));
        QVERIFY(!f.contesto().Picture1->isVisibleTo(&f));
        QVERIFY(!f.contesto().textb->isEnabled());
        QVERIFY(!f.contesto().Peri->isVisibleTo(&f));

        // Status bar.
        const QString attendi = f.contesto().Stb1->testo(2);
        QCOMPARE(attendi.size(), 40);
        QCOMPARE(attendi, QStringLiteral(" Attendi ...") + QString(28, QLatin1Char(' ')));
        QCOMPARE(f.contesto().Stb1->testo(1), QStringLiteral("  BENVENUTO !"));
        QCOMPARE(f.contesto().Stb1->testo(5), QStringLiteral("Diz.  "));
        QCOMPARE(f.contesto().Stb1->suggerimento(6), QStringLiteral("Cambia Lingua"));
        QCOMPARE(f.contesto().Stb1->testo(8), QStringLiteral("Ric.  "));
        QCOMPARE(f.contesto().Stb1->suggerimento(7), QStringLiteral("Ricerca Normale/Estesa"));
        QCOMPARE(f.contesto().Stb1->testo(13), QStringLiteral("D3"));
        QCOMPARE(f.contesto().Stb1->suggerimento(16), QStringLiteral("Attiva/Disattiva"));
        // The load leaves normal search: panel 7 shown, panel 8 hidden.
        QVERIFY(!f.azione(QStringLiteral("Estesa"))->isChecked());
        QVERIFY(f.contesto().Stb1->visibile(7));
        QVERIFY(!f.contesto().Stb1->visibile(8));
        QVERIFY(f.azione(QStringLiteral("Accorcia"))->isChecked());
        QVERIFY(f.azione(QStringLiteral("Numerare"))->isChecked());

        // State.
        QCOMPARE(f.contesto().modo, 9);
        QCOMPARE(f.contesto().chiaveModo, QStringLiteral("a9"));
        QCOMPARE(f.contesto().occupato, 0);
        QCOMPARE(f.contesto().acapo, QStringLiteral("\r\n"));
        QCOMPARE(f.contesto().fileDoc, QStringLiteral("/dizionari/~cruci.doc"));
        QVERIFY(f.comandiDizionari().Timer0().isActive());
        QCOMPARE(f.comandiDizionari().Timer0().interval(), 2000);
        QVERIFY(f.comandiDizionari().Timer0().isSingleShot());
        QVERIFY(!f.comandiDizionari().Timer2().isActive());
        QVERIFY(f.contesto().Label0->isVisibleTo(&f));
        QVERIFY(!f.contesto().SecCar->isVisibleTo(&f));
        QCOMPARE(f.azione(QStringLiteral("AiutoF1"))->property("HelpContextID").toInt(), 1000);
        QCOMPARE(qApp->property("HelpFile").toString(), QStringLiteral("SELVRA.HLP"));
    }

    void fileDocJoinsTheFolderWithOneSlash_data() {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("with slash") << QStringLiteral("/home/u/diz/")
                                    << QStringLiteral("/home/u/diz/~cruci.doc");
        QTest::newRow("without") << QStringLiteral("/home/u/diz") << QStringLiteral("/home/u/diz/~cruci.doc");
        QTest::newRow("current folder") << QString() << QDir::currentPath() + QStringLiteral("/~cruci.doc");
    }
    void fileDocJoinsTheFolderWithOneSlash() {
        QFETCH(QString, cartella);
        QFETCH(QString, atteso);
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.contesto().dirDiz = cartella;
        f.Form_Load();
        QCOMPARE(f.contesto().fileDoc, atteso);
    }

    void menusCarryTheirCaptions() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        QStringList menu;
        for (QAction* a : f.menuBar()->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList{"File", "Visualizza", "Strumenti", "Aiuto"}));
        auto testi = [](QMenu* m) {
            QStringList t;
            for (QAction* a : m->actions())
                t << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return t;
        };
        QCOMPARE(testi(f.menuBar()->actions().at(0)->menu()),
                 (QStringList{"Nuovo...", "Apri File...", "File Recenti", "Salva", "Salva come...", "-",
                              "Proprietà del Cruciverba...", "Esporta PDF...", "Esporta Immagine...",
                              "Esporta Pagina Web...", "Esporta Definizioni in Testo...",
                              "Esporta Schema per l'Impaginazione...", "Stampa...", "Pagine...", "Pagine",
                              "Controllo prima dell'Invio...", "Archivia Cruciverba...", "-", "Esci"}));
        QCOMPARE(testi(f.menuBar()->actions().at(1)->menu()),
                 (QStringList{"Mostra Numeri su Schermo", "-",
                              "Riduci l'Area dello Schema                      Ctrl -",
                              "Ingrandisci l'Area dello Schema               Ctrl +",
                              "Dimensioni Originali Area Schema           Ctrl 0", "Adatta alla Finestra",
                              "-", "Mostra Lettere Possibili", "Definizioni"}));
        QCOMPARE(testi(f.menuBar()->actions().at(2)->menu()),
                 (QStringList{"Lunghezza Libera",
                              "Ricerca Estesa",
                              "Ordina per Punteggio",
                              "-",
                              "Dizionari",
                              "-",
                              "Attivazione Funzioni MS Word",
                              "-",
                              "Accetta Lettere Obbligate",
                              "Riempimento Automatico",
                              "Riempi Zona",
                              "Schema Libero...",
                              "Altro Riempimento",
                              "Suggerisci Caselle Nere",
                              "Sigle Libere",
                              "Tempo Massimo di Riempimento",
                              "Ricerche in Parallelo",
                              "Qualità Minima delle Parole",
                              "Stile della Rivista...",
                              "Ammetti Parole della Stessa Radice",
                              "-",
                              "Archivio...",
                              "-",
                              "Crittografato...",
                              "Crucipuzzle..."}));
        QVERIFY(!f.azione(QStringLiteral("PerPunteggio"))->isChecked());
        QVERIFY(f.azione(QStringLiteral("qualita20"))->isChecked());
        QVERIFY(f.azione(QStringLiteral("MostraLettere"))->isChecked());
        QCOMPARE(testi(f.findChild<QMenu*>(QStringLiteral("Dizper"))),
                 (QStringList{"Attiva/Disattiva", "Vedi Contenuto..."}));
        QCOMPARE(testi(f.findChild<QMenu*>(QStringLiteral("Attivadiz"))),
                 (QStringList{"1-", "2-", "3-", "4-", "5-", "6-"}));
        QVERIFY(f.azione(QStringLiteral("d%1").arg(1))->isVisible());
        for (int i = 2; i <= 6; ++i)
            QVERIFY(!f.azione(QStringLiteral("d%1").arg(i))->isVisible());
        QVERIFY(!f.azione(QStringLiteral("Salva"))->isEnabled());
        QVERIFY(!f.azione(QStringLiteral("Salvacome"))->isEnabled());
        QCOMPARE(f.azione(QStringLiteral("AiutoF1"))->text(), QStringLiteral("Istruzioni generali"));
        QCOMPARE(f.azione(QStringLiteral("AiutoF1"))->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void extendedSearchSwitchesPanelsSevenAndEight() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.azione(QStringLiteral("Estesa"))->trigger(); // the menu entry
        QVERIFY(f.azione(QStringLiteral("Estesa"))->isChecked());
        QVERIFY(!f.contesto().Stb1->visibile(7));
        QVERIFY(f.contesto().Stb1->visibile(8));
        f.contesto().occupato = 2; // refused while a search runs
        f.azione(QStringLiteral("Estesa"))->trigger();
        QVERIFY(f.azione(QStringLiteral("Estesa"))->isChecked());
        f.contesto().occupato = 0;
        f.ricerca().Estesa_click();
        QVERIFY(!f.azione(QStringLiteral("Estesa"))->isChecked());
        QVERIFY(f.contesto().Stb1->visibile(7));
    }

    void secondsCounterCountsUp() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.comandiDizionari().Timer2_Timer();
        QVERIFY(f.contesto().SecCar->isVisibleTo(&f));
        QCOMPARE(f.contesto().SecCar->text(), QStringLiteral("1"));
        f.comandiDizionari().Timer2_Timer();
        QCOMPARE(f.contesto().SecCar->text(), QStringLiteral("2"));
    }

    void helpOpensTheShippedPage() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.azione(QStringLiteral("AiutoF1"))->trigger();
        QCOMPARE(servizi.documentiAperti, QStringList{Form0g::paginaAiuto()});
        QVERIFY2(QFile::exists(Form0g::paginaAiuto()), qPrintable(Form0g::paginaAiuto()));
    }

    void statusPanelsReportClicksEvenWhenDisabled() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        f.Form_Load();
        f.contesto().Stb1->setAbilitato(13, false);
        QSignalSpy clic(f.contesto().Stb1, &BarraStato::PanelClick);
        QTest::mouseClick(f.contesto().Stb1, Qt::LeftButton, {}, f.contesto().Stb1->rettangolo(13).center());
        QTest::mouseClick(f.contesto().Stb1, Qt::LeftButton, {}, f.contesto().Stb1->rettangolo(2).center());
        QCOMPARE(clic.size(), 2);
        QCOMPARE(clic.at(0).at(0).toInt(), 13);
        QCOMPARE(clic.at(1).at(0).toInt(), 2);
        QVERIFY(f.contesto().Stb1->rettangolo(8).isEmpty()); // hidden panels take no room
    }
};

QTEST_MAIN(Form0gAvvioTest)
#include "Form0gAvvioTest.moc"
