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
#include <QScrollArea>

#include <algorithm>
#include <array>

namespace selvra {

namespace {
// Designed widths of the toolbar's placeholders, in twips.
constexpr int larghezzaPicture1 = 500;
constexpr int larghezzaTextb = 2000;
constexpr int larghezzaVuoto = 700;

// The layout in twips.
constexpr int altezzaDisegno = 9000;       // the screen's height the rows above the grid were drawn for
constexpr int rientroRiga = 200;           // the request row starts this far right of the grid's edge
constexpr int passoRiga = 50;              // between two controls of the request row
constexpr int larghezzaTestaMinima = 1500; // texta gives way down to a dozen letters or so
constexpr int distanzaImmagine = 150;      // from Libera CODA to the mode picture
constexpr int sporgenzaImmagine = 75;      // the mode picture stands this far above the row
constexpr int latoImmagine = 480;

// A control of the request row: the width it was built with and the least it can take.
struct Pezzo {
    int disegno = 0;
    int minimo = 0;
};
struct RigaDisposta {
    int inizio = 0;
    std::array<int, 6> larghezze{};
};

// The request row from `inizio`, with the mode picture after it, ending by `destra`. When the
// designed row does not fit, it gives way as little as it must: first it starts further left,
// down to `inizioMinimo`, then Label1 and the buttons shrink to their captions, then texta
// down to its least. A window too narrow for the whole row even so keeps the designed row.
RigaDisposta disponiRiga(int inizio, int inizioMinimo, int destra, const std::array<Pezzo, 6>& pezzi) {
    RigaDisposta disegnata{inizio, {}};
    int fine = inizio + static_cast<int>(pezzi.size() - 1) * passoRiga + distanzaImmagine + latoImmagine;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        disegnata.larghezze[i] = std::max(pezzi[i].disegno, pezzi[i].minimo);
        fine += disegnata.larghezze[i];
    }
    RigaDisposta riga = disegnata;
    int eccesso = fine - destra;
    auto cedi = [&eccesso](int& misura, int minimo) {
        const int ceduto = std::clamp(misura - minimo, 0, std::max(0, eccesso));
        misura -= ceduto;
        eccesso -= ceduto;
    };
    cedi(riga.inizio, std::min(inizio, inizioMinimo));
    for (std::size_t i = 0; i < pezzi.size(); ++i)
        if (i != 3) cedi(riga.larghezze[i], pezzi[i].minimo);
    cedi(riga.larghezze[3], std::min(pezzi[3].disegno, pezzi[3].minimo));
    return eccesso > 0 ? disegnata : riga;
}

// The width a control was built with, kept from the first layout on.
int larghezzaDisegnata(QWidget* w) {
    const QVariant kept = w->property("larghezzaTwips");
    if (kept.isValid()) return kept.toInt();
    const int larghezza = twips::di(w).width();
    w->setProperty("larghezzaTwips", larghezza);
    return larghezza;
}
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
    // 1.
    c_.metriche.dimLet = 15;
    c_.Peri->setDimensioneCarattere(c_.metriche.dimLet);
    c_.metriche.dimNum = 7;
    // 2. The cell; the places follow in `disponi`.
    c_.metriche.dimv = c_.latoOriginale();
    c_.metriche.dimo = c_.metriche.dimv;
    // 3.
    c_.metriche.dlx = 0.25;
    c_.metriche.dly = 0.25;
    c_.metriche.dnx = 0.05;
    c_.metriche.dny = 0.02;
    // 10. Before the places: the request row is measured on its captions.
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
    disponi();
}

void Form0g::disponi() {
    const QSize misura = c_.misuraTwips();
    const double sw = misura.width();
    // The rows above the grid are as high as their captions whatever the window's height: a
    // window taller than the screen they were drawn for leaves its extra height to the list
    // and the grid, not to a band under the toolbar.
    const double sh = std::min(misura.height(), altezzaDisegno);

    // 2.
    c_.metriche.orx = static_cast<int>(arrotonda(sw * 0.27));
    c_.metriche.ory = static_cast<int>(arrotonda(sh * 0.19));
    int topRiga = static_cast<int>(arrotonda(sh * 0.13));
    // A window too low for the design still shows the mode picture whole under the toolbar.
    const int sottoBarra = twips::daPixel(c_.Tlb1->geometry().bottom() + 1) + sporgenzaImmagine;
    if (topRiga < sottoBarra) {
        c_.metriche.ory += sottoBarra - topRiga;
        topRiga = sottoBarra;
    }
    // 4.
    twips::sinistra(c_.Label0, c_.metriche.orx);
    twips::sinistra(c_.SecCar, c_.metriche.orx + twips::di(c_.Label0).width());
    // 5.
    const int margineSinistro = static_cast<int>(arrotonda(sw * 0.014));
    twips::sinistra(Label3, margineSinistro);
    twips::alto(Label3, topRiga);
    // 6.
    twips::sinistra(c_.Lists, margineSinistro);
    twips::larghezza(c_.Lists, static_cast<int>(arrotonda(sw * 0.25)));
    // 7. The request row, each control 50 twips after the one before.
    QWidget* riga[] = {Label1, c_.Command1, c_.Command2, c_.texta, c_.Command3, c_.Command4};
    std::array<Pezzo, 6> pezzi;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        // Label1 and the buttons never narrower than their captions; texta may give way.
        const int didascalia =
            riga[i] == c_.texta ? larghezzaTestaMinima : twips::daPixel(riga[i]->sizeHint().width());
        pezzi[i] = {larghezzaDisegnata(riga[i]), didascalia};
    }
    const int inizioMinimo = margineSinistro + twips::daPixel(Label3->sizeHint().width()) + rientroRiga;
    const int destra = twips::daPixel(area->width()) - margineSinistro;
    const RigaDisposta disposta = disponiRiga(c_.metriche.orx + rientroRiga, inizioMinimo, destra, pezzi);
    // RISULTATO della RICERCA ends where the row starts.
    twips::larghezza(Label3,
                     std::min(larghezzaDisegnata(Label3), disposta.inizio - passoRiga - margineSinistro));
    int sinistra = disposta.inizio;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        twips::sinistra(riga[i], sinistra);
        twips::larghezza(riga[i], disposta.larghezze[i]);
        sinistra += disposta.larghezze[i] + passoRiga;
    }
    // 8. Measured from the list's top before the move; when the move would then carry the
    // list over the status bar, it stops at the bar instead.
    const int barra = twips::di(c_.Stb1).y();
    twips::altezza(c_.Lists,
                   std::max(0, std::min(barra - twips::di(c_.Lists).y() - 600, barra - c_.metriche.ory)));
    twips::alto(c_.Lists, c_.metriche.ory);
    // 9.
    for (QWidget* w : riga)
        twips::alto(w, topRiga);

    // The mode indicator follows the request row.
    const QRect ultimo = twips::di(c_.Command4);
    twips::imposta(c_.ImageA, ultimo.x() + ultimo.width() + distanzaImmagine, topRiga - sporgenzaImmagine,
                   latoImmagine, latoImmagine);
    // The grid's area, one twip up and left of the grid's corner.
    twips::sinistra(c_.vistaPeri, c_.metriche.orx - 1);
    twips::alto(c_.vistaPeri, c_.metriche.ory - 1);
}

void Form0g::sistemaArea() {
    // The toolbar runs along the top of the window's area and the status bar along its
    // bottom; everything else is placed in twips from the area's top-left corner, and placed
    // again at every change of the window's size once the first layout has run.
    const int larghezza = area->width();
    c_.Tlb1->setGeometry(0, 0, larghezza, c_.Tlb1->sizeHint().height());
    const int altezzaBarra = c_.Stb1->sizeHint().height();
    c_.Stb1->setGeometry(0, area->height() - altezzaBarra, larghezza, altezzaBarra);
    if (c_.metriche.ory > 0) disponi();
    scala_->adattaVista();
    // The result list reaches down to 600 twips above the status bar, whatever the window's
    // size; compared in twips of its own top, which pixels may have rounded.
    if (c_.metriche.ory > 0)
        twips::altezza(c_.Lists, std::max(0, twips::di(c_.Stb1).y() - twips::di(c_.Lists).y() - 600));
}

} // namespace selvra
