// The view scale of the grid picture: enlarge, reduce, default size.
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Numeri.h"
#include "main/Servizi.h"
#include "main/Twips.h"

#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace selvra {

namespace {
constexpr int massimo16 = 32767; // sizes are 16-bit twips
constexpr double carattereMinimo = 1.0;
} // namespace

bool Form0g::dimensionaPeri(bool limite16) {
    const long larghezza = static_cast<long>(metriche.dimv) * griglia.nColonne + 2;
    const long altezza = static_cast<long>(metriche.dimo) * griglia.nRighe + 2;
    if (limite16 && (larghezza > massimo16 || altezza > massimo16)) return false;
    twips::larghezza(Peri, static_cast<int>(larghezza));
    twips::altezza(Peri, static_cast<int>(altezza));
    Peri->scala(griglia.nColonne, griglia.nRighe);
    adattaVista();
    return true;
}

QSize Form0g::spazioPeri() const {
    const QPoint posto = vistaPeri->pos();
    return {std::max(0, area->width() - posto.x()), std::max(0, Stb1->y() - posto.y())};
}

void Form0g::adattaVista() {
    const QSize spazio = spazioPeri(), quadro = Peri->size();
    // Scroll bars only where the picture does not fit; one takes room from the other side.
    const int barra = vistaPeri->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool oltreW = quadro.width() > spazio.width(), oltreH = quadro.height() > spazio.height();
    const bool barraH = oltreW || (oltreH && quadro.width() + barra > spazio.width());
    const bool barraV = oltreH || (oltreW && quadro.height() + barra > spazio.height());
    vistaPeri->setHorizontalScrollBarPolicy(barraH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    vistaPeri->setVerticalScrollBarPolicy(barraV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    vistaPeri->resize(std::min(quadro.width() + (barraV ? barra : 0), spazio.width()),
                      std::min(quadro.height() + (barraH ? barra : 0), spazio.height()));
}

void Form0g::Adatta_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    // Counted on the cell size as the steps round it, from the default size up or down.
    const QSize spazio = spazioPeri();
    auto entra = [&](long lato) {
        return twips::aPixel(static_cast<double>(lato) * griglia.nColonne + 2) <= spazio.width() &&
               twips::aPixel(static_cast<double>(lato) * griglia.nRighe + 2) <= spazio.height();
    };
    long lato = arrotonda(servizi_.schermoTwips().width() * 0.03);
    int passi = 0;
    while (!entra(lato) && lato > 1 && passi > -60) {
        lato = arrotonda(lato * 0.9);
        --passi;
    }
    while (passi >= 0 && entra(arrotonda(lato * 1.1)) &&
           arrotonda(lato * 1.1) * std::max(griglia.nColonne, griglia.nRighe) + 2 <= massimo16 &&
           passi < 60) {
        lato = arrotonda(lato * 1.1);
        ++passi;
    }
    Originali_click();
    for (int i = 0; i < passi; ++i)
        if (!scala(1.1)) break;
    for (int i = 0; i > passi; --i)
        if (!scala(0.9)) break;
}

bool Form0g::restringiLettere() {
    // Letters shrink in steps of 1 % until a capital fits the height of a cell.
    while (Peri->altezzaTesto(QStringLiteral("A")) > 1) {
        if (metriche.dimLet * 0.99 < carattereMinimo) return false;
        metriche.dimLet *= 0.99;
        Peri->setDimensioneCarattere(metriche.dimLet);
    }
    return true;
}

bool Form0g::scala(double k) {
    const long dimv = arrotonda(metriche.dimv * k), dimo = arrotonda(metriche.dimo * k);
    if (dimv > massimo16 || dimo > massimo16) return false;
    metriche.dimv = static_cast<int>(dimv);
    metriche.dimo = static_cast<int>(dimo);
    metriche.dimLet *= k;
    Peri->setDimensioneCarattere(metriche.dimLet);
    metriche.dimNum *= k;
    // Past 16 bits the picture keeps its size and drawing; Ctrl 0 sets things right.
    if (!dimensionaPeri(true)) return false;
    if (!restringiLettere()) return false;
    rinfresca();
    return true;
}

void Form0g::Ingrandisci_Click() {
    scala(1.1);
}

void Form0g::Riduci_Click() {
    scala(0.9);
}

void Form0g::Originali_click() {
    metriche.dimv = static_cast<int>(arrotonda(servizi_.schermoTwips().width() * 0.03));
    metriche.dimo = metriche.dimv;
    dimensionaPeri(false);
    metriche.dimLet = 15;
    Peri->setDimensioneCarattere(15);
    metriche.dimNum = 7;
    if (!restringiLettere()) return;
    rinfresca();
}

void Form0g::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift != 2) return;
    if (KeyCode == 48) Originali_click();
    if (KeyCode == 187) Ingrandisci_Click();
    if (KeyCode == 189) Riduci_Click();
}

} // namespace selvra
