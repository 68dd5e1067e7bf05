#include "window/commands/StrumentoRichiesta.h"

#include "grid/Cursore.h"
#include "grid/Modo.h"
#include "grid/Schema.h"
#include "search/Estrazione.h"
#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRicerca.h"
#include "window/widgets/QuadroSchema.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cmath>

namespace selvra {

namespace {

// Whole cells along a side, not held inside the grid: a drag past its edge ends.
int intero(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

void StrumentoRichiesta::mouseDown(double X, double Y) {
    const Schema& g = m_.contesto().documento.griglia();
    x1 = x2 = cellaSotto(X, g.nColonne);
    y1 = y2 = cellaSotto(Y, g.nRighe);
    bandaDisegnata = false;
    fatrac = true;
}

bool StrumentoRichiesta::trascina(double X, double Y) {
    if (!fatrac) return false;
    Contesto& c = m_.contesto();
    const Schema& g = c.documento.griglia();
    c.Peri->setCursor(Qt::ArrowCursor);
    if (c.modo == modo::suggerisciRiga) {
        x2 = intero(X);
        y2 = y1;
    } else {
        y2 = intero(Y);
        x2 = x1;
    }
    if (x2 < 0 || x2 >= g.nColonne || y2 < 0 || y2 >= g.nRighe) {
        x2 = cellaSotto(x2, g.nColonne);
        y2 = cellaSotto(y2, g.nRighe);
        c.rinfresca();
        fatrac = false;
        return true;
    }
    const int primaC = std::min(x1, x2), ultimaC = std::max(x1, x2);
    const int primaR = std::min(y1, y2), ultimaR = std::max(y1, y2);
    if (bandaDisegnata)
        c.Peri->riquadro(QRectF(QPointF(x1o + 0.05, y1o + 0.05), QPointF(x2o + 0.95, y2o + 0.95)),
                         QColor(255, 255, 255));
    c.Peri->riquadro(QRectF(QPointF(primaC + 0.05, primaR + 0.05), QPointF(ultimaC + 0.95, ultimaR + 0.95)),
                     QColor(0, 0, 255));
    c.Peri->aggiornaSubito();
    x1o = primaC;
    y1o = primaR;
    x2o = ultimaC;
    y2o = ultimaR;
    bandaDisegnata = true;
    return true;
}

void StrumentoRichiesta::mouseUp(double X, double Y) {
    Contesto& c = m_.contesto();
    const Schema& g = c.documento.griglia();
    c.Peri->setCursor(c.cursorePeri);
    if (bandaDisegnata) {
        c.colCor = x1o;
        c.rigaCor = y1o;
    } else {
        c.colCor = x1;
        c.rigaCor = y1;
    }
    if (c.modo == modo::suggerisciRiga) {
        x2 = cellaSotto(X, g.nColonne);
        y2 = y1;
    } else {
        y2 = cellaSotto(Y, g.nRighe);
        x2 = x1;
    }
}

void StrumentoRichiesta::click(char carr) {
    Contesto& c = m_.contesto();
    const bool riga = c.modo == modo::suggerisciRiga;
    if (!riga && carr == Schema::nera) return;
    // A drag picked part of the line: the request runs from its first to its last cell.
    std::optional<Banda> banda;
    if (x1 != x2 || y1 != y2) {
        // The band's last cell, or the press cell when none was drawn.
        const int ultimaC = bandaDisegnata ? x2o : x1, ultimaR = bandaDisegnata ? y2o : y1;
        banda = Banda{riga ? c.colCor : c.rigaCor, riga ? ultimaC : ultimaR};
    }
    const Parola parola = estraiParola(c.documento.griglia(), riga, c.rigaCor, c.colCor, banda);
    (riga ? c.colIni : c.rigaIni) = parola.ini;
    (riga ? c.colFin : c.rigaFin) = parola.fin;
    c.Lists->setToolTip(QString());
    Richiesta& ric = m_.ricerca().richiesta();
    ric.testom = parola.testom;
    ric.richiesta = parola.richiesta;
    if (riga) {
        c.cx = c.colIni;
        c.cy = c.rigaCor;
        c.LAX = c.colFin - c.colIni + 1;
        c.LAY = 1;
    } else {
        c.cx = c.colCor;
        c.cy = c.rigaIni;
        c.LAX = 1;
        c.LAY = c.rigaFin - c.rigaIni + 1;
    }
    ric.richMax = ric.richiesta;
    c.texta->setText(QString::fromLatin1(ric.richiesta.data(), static_cast<qsizetype>(ric.richiesta.size())));
    c.abilitaModificatori(true);
    c.rinfresca();
    c.evidenzia();
    c.textb->setText(QString());
    m_.ricerca().cercaParole();
    if (c.Lists->count() > 0)
        c.Lists->setToolTip(riga ? QStringLiteral("Click per trasferire a RIGA")
                                 : QStringLiteral("Click per trasferire a COLONNA"));
}

} // namespace selvra
