// The main window's load sequence and its layout in twips, measured from the screen.
#include "grid/Numeri.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRicerca.h"
#include "window/commands/ComandiScala.h"
#include "window/platform/Immagini.h"
#include "window/platform/Servizi.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/BarraStrumenti.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace selvra {

namespace {
// Designed widths of the toolbar's placeholders, in twips.
constexpr int larghezzaPicture1 = 500;
constexpr int larghezzaTextb = 2000;
constexpr int larghezzaVuoto = 700;
} // namespace

// ---------------------------------------------------------------------------------------
// Load sequence.

void Form0g::Form_Load() {
    // 1. Small screens take the second picture list.
    const QSize schermo = c_.servizi.schermoTwips();
    c_.metriche.Im2 = schermo.width() < 12000;
    c_.Tlb1->usaPiccole(c_.metriche.Im2);

    // 2. The TEST tools and the picture placeholder.
    c_.Tlb1->addSeparator();
    aggiungiPulsante(QStringLiteral("a9"), 1, QStringLiteral("Anagrammi di TEST"), false);
    aggiungiPulsante(QStringLiteral("a10"), 2, QStringLiteral("Sinonimi e Contrari di TEST"), false);
    aggiungiPulsante(QStringLiteral("a11"), 3, QStringLiteral("Ortografia di TEST"), false);
    aggiungiPulsante(QStringLiteral("a12"), 4, QStringLiteral("Non disponibile"), false);
    c_.Tlb1->addSeparator();
    QWidget* postoFigura = c_.Tlb1->aggiungiSegnaposto(QStringLiteral("picture1"), larghezzaPicture1);

    // 3. The window shows from here on; its layout is measured from the screen.
    // The window manager maximizes in its own time; start at the full available size so
    // the first layout already measures the real area.
    if (const QScreen* schermoReale = screen()) setGeometry(schermoReale->availableGeometry());
    showMaximized();
    if (layout()) layout()->activate();
    sistemaArea();

    // 4. Picture1 sits on its placeholder.
    const QRect p1 = rettangoloSegnaposto(postoFigura);
    c_.Picture1->setParent(postoFigura);
    c_.Picture1->setPixmap(
        immagini::disegna(QStringLiteral("test"), QSize(twips::aPixel(p1.width()), twips::aPixel(375))));
    twips::imposta(c_.Picture1, 0, c_.metriche.Im2 ? -30 : 50, p1.width(), 375);
    c_.Picture1->hide();

    // 5. The TEST field on its own placeholder.
    QWidget* postoTesto = c_.Tlb1->aggiungiSegnaposto(QStringLiteral("textb"), larghezzaTextb);
    show();
    // The placeholder's height is the toolbar's only once the toolbar has laid it out.
    sistemaArea();
    c_.Tlb1->layout()->invalidate();
    c_.Tlb1->layout()->activate();
    const QRect pt = rettangoloSegnaposto(postoTesto);
    c_.textb->setParent(postoTesto);
    if (c_.metriche.Im2)
        twips::imposta(c_.textb, 0, 0, pt.width(), static_cast<int>(arrotonda(pt.height() * 0.9)));
    else
        twips::imposta(c_.textb, 0, 150, pt.width(), 315);
    c_.textb->show();

    // 6. An empty gap.
    c_.Tlb1->aggiungiSegnaposto(QString(), larghezzaVuoto);

    // 7. The mode buttons, then undo and redo.
    aggiungiPulsante(QStringLiteral("a0"), 5, QStringLiteral("Annerisci o Sbianca Casella"), true);
    aggiungiPulsante(QStringLiteral("a3"), 6, QStringLiteral("Scrivi Riga"), true);
    aggiungiPulsante(QStringLiteral("a4"), 7, QStringLiteral("Scrivi Colonna"), true);
    aggiungiPulsante(QStringLiteral("a5"), 8, QStringLiteral("Pulisci Casella"), true);
    aggiungiPulsante(QStringLiteral("a1"), 9, QStringLiteral("Suggerisci Riga"), true);
    aggiungiPulsante(QStringLiteral("a2"), 10, QStringLiteral("Suggerisci Colonna"), true);
    aggiungiPulsante(QStringLiteral("a6"), 11, QStringLiteral("Suggerisci Incrocio"), true);
    c_.Tlb1->addSeparator();
    aggiungiPulsante(QStringLiteral("a7"), 12, QStringLiteral("Annulla ultima azione (Ctrl+Z)"), false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    aggiungiPulsante(QStringLiteral("a8"), 13, QStringLiteral("Ripristina ultimo Annullamento (Ctrl+Y)"),
                     false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    c_.Tlb1->addSeparator();

    // 8. Nothing works before the dictionaries are in.
    for (int i = 0; i <= 12; ++i)
        c_.pulsante(QStringLiteral("a%1").arg(i))->setEnabled(false);

    // 9.
    c_.ImageA->setPixmap(c_.ImageV);
    c_.impostaDidascalia(QString());

    // 10. The designed check mark is on, so this leaves normal search.
    ricerca_->Estesa_click();

    // 11.
    c_.chiaveModo = QStringLiteral("a9");
    c_.modo = modo::anagrammi;
    c_.occupato = 0;
    c_.stopRic = 0;

    // 12.
    impagina();

    // 13.
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Attendi ...") + QString(28, QLatin1Char(' ')));
    setCursor(Qt::WaitCursor);

    // 15.
    c_.acapo = QStringLiteral("\r\n");

    // 16. The dictionary loader starts two seconds from now.
    dizionari_->Timer0().start();

    // 17. Help file and topic are only registered.
    qApp->setProperty("HelpFile", QStringLiteral("SELVRA.HLP"));
    AiutoF1->setProperty("HelpContextID", 1000);

    // 18.
    if (c_.dirDiz.isEmpty()) c_.dirDiz = QDir::currentPath();
    c_.fileDoc = c_.dirDiz.endsWith(QLatin1Char('/')) ? c_.dirDiz + QStringLiteral("~cruci.doc")
                                                      : c_.dirDiz + QStringLiteral("/~cruci.doc");

    // 19. What the user kept from the last session.
    ripristinaImpostazioni();
}

void Form0g::impagina() {
    const QSize schermo = c_.servizi.schermoTwips();
    const double sw = schermo.width(), sh = schermo.height();

    // 1.
    c_.metriche.dimLet = 15;
    c_.Peri->setDimensioneCarattere(c_.metriche.dimLet);
    c_.metriche.dimNum = 7;
    // 2.
    c_.metriche.orx = static_cast<int>(arrotonda(sw * 0.27));
    c_.metriche.ory = static_cast<int>(arrotonda(sh * 0.19));
    c_.metriche.dimv = static_cast<int>(arrotonda(sw * 0.03));
    c_.metriche.dimo = c_.metriche.dimv;
    // 3.
    c_.metriche.dlx = 0.25;
    c_.metriche.dly = 0.25;
    c_.metriche.dnx = 0.05;
    c_.metriche.dny = 0.02;
    // 4.
    twips::sinistra(c_.Label0, c_.metriche.orx);
    twips::sinistra(c_.SecCar, c_.metriche.orx + twips::di(c_.Label0).width());
    // 5.
    const int margineSinistro = static_cast<int>(arrotonda(sw * 0.014));
    twips::sinistra(Label3, margineSinistro);
    twips::alto(Label3, static_cast<int>(arrotonda(sh * 0.13)));
    // 6.
    twips::sinistra(c_.Lists, margineSinistro);
    twips::larghezza(c_.Lists, static_cast<int>(arrotonda(sw * 0.25)));
    // 7. The request row, each control 50 twips after the one before.
    twips::sinistra(Label1, c_.metriche.orx + 200);
    QWidget* prima = Label1;
    for (QWidget* w : {static_cast<QWidget*>(c_.Command1), static_cast<QWidget*>(c_.Command2),
                       static_cast<QWidget*>(c_.texta), static_cast<QWidget*>(c_.Command3),
                       static_cast<QWidget*>(c_.Command4)}) {
        const QRect r = twips::di(prima);
        twips::sinistra(w, r.x() + r.width() + 50);
        prima = w;
    }
    // 8. Measured from the list's top before the move; when the move would then carry the
    // list over the status bar, it stops at the bar instead.
    const int barra = twips::di(c_.Stb1).y();
    twips::altezza(c_.Lists,
                   std::max(0, std::min(barra - twips::di(c_.Lists).y() - 600, barra - c_.metriche.ory)));
    twips::alto(c_.Lists, c_.metriche.ory);
    // 9.
    const int topRiga = twips::di(Label3).y();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(c_.Command1),
                       static_cast<QWidget*>(c_.Command2), static_cast<QWidget*>(c_.texta),
                       static_cast<QWidget*>(c_.Command3), static_cast<QWidget*>(c_.Command4)})
        twips::alto(w, topRiga);
    // 10.
    if (c_.metriche.Im2) {
        c_.Lists->setFont(QFont(QStringLiteral("Courier New"), 8));
        for (QLabel* l : {Label1, Label3}) {
            QFont f = l->font();
            f.setFamily(QStringLiteral("MS Serif"));
            l->setFont(f);
        }
    } else {
        QFont lista = c_.Lists->font();
        lista.setFamily(QStringLiteral("Courier"));
        c_.Lists->setFont(lista);
        for (QLabel* l : {Label1, Label3}) {
            QFont f = l->font();
            f.setFamily(QStringLiteral("MS Sans Serif"));
            l->setFont(f);
        }
    }

    // The mode indicator follows the request row.
    const QRect ultimo = twips::di(c_.Command4);
    twips::imposta(c_.ImageA, ultimo.x() + ultimo.width() + 150, topRiga - 75, 480, 480);
}

void Form0g::sistemaArea() {
    // The toolbar runs along the top of the window's area and the status bar along its
    // bottom; everything else is placed in twips from the area's top-left corner.
    const int larghezza = area->width();
    c_.Tlb1->setGeometry(0, 0, larghezza, c_.Tlb1->sizeHint().height());
    const int altezzaBarra = c_.Stb1->sizeHint().height();
    c_.Stb1->setGeometry(0, area->height() - altezzaBarra, larghezza, altezzaBarra);
    scala_->adattaVista();
    // The result list reaches down to 600 twips above the status bar, whatever the window's
    // size; compared in twips of its own top, which pixels may have rounded.
    if (c_.metriche.ory > 0)
        twips::altezza(c_.Lists, std::max(0, twips::di(c_.Stb1).y() - twips::di(c_.Lists).y() - 600));
}

} // namespace selvra
