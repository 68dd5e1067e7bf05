/*
 * Scales the crossword picture in steps of 10 % and fits its scrolling view into the room the
 * window leaves. The keys and menu entries end in `scala` or `Originali_click`, which set the cell
 * and letter sizes in the shared metrics, resize the picture through `dimensionaPeri`, shrink the
 * letters until they fit and redraw. The steps from the default size are counted in `passi_` and
 * saved at each change. At a later start `ripristinaPassi` reads the count and `applicaPassi`
 * replays it, in that order.
 */
#include "window/commands/ComandiScala.h"

#include "grid/Numeri.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/platform/Servizi.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QScrollArea>
#include <QSettings>
#include <QStyle>

#include <algorithm>

namespace selvra {

namespace {
constexpr int massimo16 = 32767; // sizes are 16-bit twips
constexpr double carattereMinimo = 1.0;
constexpr int passiMassimi = 60;   // no scale goes further from the default size
const QString chiavePassi = QStringLiteral("scala/passi");
} // namespace

ComandiScala::ComandiScala(Contesto& contesto, QWidget* area) : c_(contesto), area_(area) {}

void ComandiScala::costruisci(QMenu* visualizza) {
    // The key names in these labels are plain text, with no shortcut set on the actions; the keys
    // themselves arrive through `Form_KeyDown`.
    QAction* Riduci = voceMenu(visualizza, "Riduci",
                               QStringLiteral("Riduci l'Area dello Schema                      Ctrl -"));
    QAction* Ingrandisci = voceMenu(visualizza, "Ingrandisci",
                                    QStringLiteral("Ingrandisci l'Area dello Schema               Ctrl +"));
    QAction* Originali = voceMenu(visualizza, "Originali",
                                  QStringLiteral("Dimensioni Originali Area Schema           Ctrl 0"));
    QAction* Adatta = voceMenu(visualizza, "Adatta", QStringLiteral("Adatta alla Finestra"));
    connect(Riduci, &QAction::triggered, this, &ComandiScala::Riduci_Click);
    connect(Ingrandisci, &QAction::triggered, this, &ComandiScala::Ingrandisci_Click);
    connect(Originali, &QAction::triggered, this, &ComandiScala::Originali_click);
    connect(Adatta, &QAction::triggered, this, &ComandiScala::Adatta_Click);
}

// Sizes the picture from the cell metrics: 15 columns of 300 twips give 4502, the 2 being added
// once for the whole side. With `limite16` a side past the bound returns false before anything on
// screen is touched.
bool ComandiScala::dimensionaPeri(bool limite16) {
    const long larghezza = static_cast<long>(c_.metriche.dimv) * c_.documento.griglia().nColonne + 2;
    const long altezza = static_cast<long>(c_.metriche.dimo) * c_.documento.griglia().nRighe + 2;
    if (limite16 && (larghezza > massimo16 || altezza > massimo16)) return false;
    twips::larghezza(c_.Peri, static_cast<int>(larghezza));
    twips::altezza(c_.Peri, static_cast<int>(altezza));
    c_.Peri->scala(c_.documento.griglia().nColonne, c_.documento.griglia().nRighe);
    adattaVista();
    return true;
}

// The room runs from the view's corner to the right edge of the area and down to the top of the
// status bar. It never goes negative, even in a tiny window.
QSize ComandiScala::spazioPeri() const {
    const QPoint posto = c_.vistaPeri->pos();
    return {std::max(0, area_->width() - posto.x()), std::max(0, c_.Stb1->y() - posto.y())};
}

void ComandiScala::adattaVista() {
    const QSize spazio = spazioPeri(), quadro = c_.Peri->size();
    // Scroll bars only where the picture does not fit; one takes room from the other side.
    const int barra = c_.vistaPeri->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool oltreW = quadro.width() > spazio.width(), oltreH = quadro.height() > spazio.height();
    // With a room of 510 by 390, a picture of 500 by 400 and bars of 16, the height overflows, and
    // the vertical bar then makes the width overflow too (516), so both bars are shown.
    const bool barraH = oltreW || (oltreH && quadro.width() + barra > spazio.width());
    const bool barraV = oltreH || (oltreW && quadro.height() + barra > spazio.height());
    c_.vistaPeri->setHorizontalScrollBarPolicy(barraH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    c_.vistaPeri->setVerticalScrollBarPolicy(barraV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    c_.vistaPeri->resize(std::min(quadro.width() + (barraV ? barra : 0), spazio.width()),
                         std::min(quadro.height() + (barraH ? barra : 0), spazio.height()));
}

void ComandiScala::Adatta_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    // Counted on the cell size as the steps round it, from the default size up or down.
    const QSize spazio = spazioPeri();
    // Tests a cell side against the room in pixels, with the same formula for the whole side as
    // `dimensionaPeri`.
    auto entra = [&](long lato) {
        return twips::aPixel(static_cast<double>(lato) * c_.documento.griglia().nColonne + 2) <=
                   spazio.width() &&
               twips::aPixel(static_cast<double>(lato) * c_.documento.griglia().nRighe + 2) <=
                   spazio.height();
    };
    // Not below the cell whose clue numbers stay readable: a bigger grid scrolls instead.
    const double leggibile =
        QuadroSchema::numeroLeggibile / QuadroSchema::quotaNumero * c_.Peri->logicalDpiY() / 72.0;
    long lato = c_.latoOriginale();
    int passi = 0;
    // The steps are tried on a local side, so nothing is redrawn while counting. Each one is
    // rounded from the last, as `scala` does: 300, 270, 243.
    while (!entra(lato) && lato > 1 && passi > -60 && twips::aPixel(arrotonda(lato * 0.9)) >= leggibile) {
        lato = arrotonda(lato * 0.9);
        --passi;
    }
    // Growth is tried only if no shrinking was needed. It stops before the step that would
    // overflow the room or the 16-bit bound.
    while (passi >= 0 && entra(arrotonda(lato * 1.1)) &&
           arrotonda(lato * 1.1) * std::max(c_.documento.griglia().nColonne, c_.documento.griglia().nRighe) +
                   2 <=
               massimo16 &&
           passi < 60) {
        lato = arrotonda(lato * 1.1);
        ++passi;
    }
    // The count starts from the default size, so that size is restored first. Replaying through
    // `scala` also records the steps, and a step that fails ends the replay.
    Originali_click();
    for (int i = 0; i < passi; ++i)
        if (!scala(1.1)) break;
    for (int i = 0; i > passi; --i)
        if (!scala(0.9)) break;
}

// The height is measured in the picture's own scale, where 1 is a cell, so `dimensionaPeri` must
// have run first. False means the next step would go below the smallest letter size; the letters
// then stay at the last size reached.
bool ComandiScala::restringiLettere() {
    // Letters shrink in steps of 1 % until a capital fits the height of a cell.
    while (c_.Peri->altezzaTesto(QStringLiteral("A")) > 1) {
        if (c_.metriche.dimLet * 0.99 < carattereMinimo) return false;
        c_.metriche.dimLet *= 0.99;
        c_.Peri->setDimensioneCarattere(c_.metriche.dimLet);
    }
    return true;
}

// Makes one step by the factor `k`. False means that the step was not completed or the letters
// could not shrink enough; the picture is then not redrawn, though the step may already be
// counted.
bool ComandiScala::scala(double k) {
    const long dimv = arrotonda(c_.metriche.dimv * k), dimo = arrotonda(c_.metriche.dimo * k);
    if (dimv > massimo16 || dimo > massimo16) return false;
    // Taken before the metrics are overwritten, as afterwards there is no old side to compare
    // with.
    const bool passo = dimv != c_.metriche.dimv;
    c_.metriche.dimv = static_cast<int>(dimv);
    c_.metriche.dimo = static_cast<int>(dimo);
    c_.metriche.dimLet *= k;
    c_.Peri->setDimensioneCarattere(c_.metriche.dimLet);
    c_.metriche.dimNum *= k;
    // A step that leaves the cell as it was (4 twips and less) is no step.
    if (passo) segnaPassi(passi_ + (k > 1 ? 1 : -1));
    // Past 16 bits the picture keeps its size and drawing; Ctrl 0 sets things right.
    if (!dimensionaPeri(true)) return false;
    if (!restringiLettere()) return false;
    c_.rinfresca();
    return true;
}

void ComandiScala::Ingrandisci_Click() {
    scala(1.1);
}

void ComandiScala::Riduci_Click() {
    scala(0.9);
}

void ComandiScala::segnaPassi(int passi) {
    passi_ = passi;
    c_.servizi.impostazioni().setValue(chiavePassi, passi_);
}

// Takes only a stored number within the allowed steps; anything else leaves the count as it was.
// Nothing is resized here.
void ComandiScala::ripristinaPassi() {
    bool numero = false;
    const int passi = c_.servizi.impostazioni().value(chiavePassi).toInt(&numero);
    if (numero && passi >= -passiMassimi && passi <= passiMassimi) passi_ = passi;
}

void ComandiScala::applicaPassi() {
    // As the setter's own steps did: letters that stop shrinking do not stop the cells.
    const int n = passi_;
    // The count restarts from 0 and is raised by `scala` itself, so the metrics must stand at the
    // default size when this is called.
    passi_ = 0;
    while (passi_ != n) {
        const int prima = passi_;
        // The result is ignored on purpose of the loop: progress is judged by `passi_`, which
        // moves even when the letters can shrink no more.
        scala(n > 0 ? 1.1 : 0.9);
        if (passi_ == prima) return; // the cell can go no further
    }
}

void ComandiScala::Originali_click() {
    segnaPassi(0);
    c_.metriche.dimv = c_.latoOriginale();
    c_.metriche.dimo = c_.metriche.dimv;
    // Sized without the 16-bit limit, so the default size is always applied. It precedes the
    // letters because their height is measured in the new scale.
    dimensionaPeri(false);
    c_.metriche.dimLet = 15;
    c_.Peri->setDimensioneCarattere(15);
    c_.metriche.dimNum = 7;
    if (!restringiLettere()) return;
    c_.rinfresca();
}

int ComandiScala::tastoScala(int t, Qt::KeyboardModifiers modificatori) {
    // The keypad flag is dropped so that the keypad's +, - and 0 count like those of the main
    // keys.
    const Qt::KeyboardModifiers m = modificatori & ~Qt::KeypadModifier;
    // + is Shift with = on many keyboards: Ctrl with it counts as Ctrl with +.
    const bool controllo =
        m == Qt::ControlModifier || (t == Qt::Key_Plus && m == (Qt::ControlModifier | Qt::ShiftModifier));
    if (!controllo) return 0;
    switch (t) {
    case Qt::Key_0:
        return tasto::zero;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return tasto::piu;
    case Qt::Key_Minus:
        return tasto::meno;
    default:
        return 0;
    }
}

// Expects the codes `tastoScala` returns, with `Shift` equal to the control value alone; any other
// combination is ignored.
void ComandiScala::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift != modificatore::controllo) return;
    if (KeyCode == tasto::zero) Originali_click();
    if (KeyCode == tasto::piu) Ingrandisci_Click();
    if (KeyCode == tasto::meno) Riduci_Click();
}

} // namespace selvra
