// The view scale of the grid picture: enlarge, reduce, default size.
#include "grid/QuadroSchema.h"
#include "main/Form0g.h"
#include "main/Numeri.h"
#include "main/Servizi.h"
#include "main/Twips.h"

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
    return true;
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
