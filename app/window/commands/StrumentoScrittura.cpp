#include "window/commands/StrumentoScrittura.h"

#include "grid/Cursore.h"
#include "grid/Modo.h"
#include "grid/Schema.h"
#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"

#include <QListWidget>

namespace selvra {

void StrumentoScrittura::mouseMove() {
    // The frame follows the pointer, redrawn at every move: a frame left by typing or a
    // click elsewhere goes too.
    Contesto& c = m_.contesto();
    c.rinfresca();
    c.cornicePerCella();
    c.evidenzia();
}

void StrumentoScrittura::click(char) {
    Contesto& c = m_.contesto();
    c.rinfresca();
    c.cornicePerCella();
    c.evidenzia();
}

void StrumentoScrittura::keyDown(int KeyCode, int Shift) {
    Contesto& c = m_.contesto();
    if (KeyCode == tasto::tab && Shift == modificatore::maiuscolo) KeyCode = tasto::backspace;
    c.documento.iniziaGruppo();
    // Back is the way the word runs: up while writing down, so the next letter stays in it.
    const bool giu = c.modo == modo::scriviColonna;
    switch (KeyCode) {
    case tasto::backspace:
        avanza(giu ? -1 : 0, giu ? 0 : -1);
        return;
    case tasto::sinistra:
        avanza(0, -1);
        return;
    case tasto::su:
        avanza(-1, 0);
        return;
    case tasto::destra:
    case tasto::tab:
        avanza(0, 1);
        return;
    case tasto::giu:
        avanza(1, 0);
        return;
    default:
        break;
    }
    char carm = static_cast<char>(KeyCode >= 'a' && KeyCode <= 'z' ? KeyCode - 32 : KeyCode);
    if (KeyCode == tasto::canc) {
        svuota();
        return;
    }
    if (KeyCode != tasto::spazio && (KeyCode < 'A' || KeyCode > 'Z')) return;

    const char carr = c.documento.griglia().cella(c.rigaCor, c.colCor);
    if (carr == Schema::nera) {
        c.servizi.beep();
        return;
    }
    c.Lists->clear();
    c.Lists->setToolTip(QString());
    c.Stb1->setTesto(pannello::esito, QStringLiteral(" ") + QLatin1Char(carm) + QStringLiteral(" "));
    c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    // Counted from 1, as after a click on the cell.
    c.Stb1->setTesto(pannello::posizione, QStringLiteral(" R%1 C%2  ").arg(c.rigaCor + 1).arg(c.colCor + 1));
    c.Stb1->setSuggerimento(pannello::esito, QString());
    if (carm == ' ') carm = Schema::vuota;
    m_.aggior(carm);
    c.cornicePerCella();
    c.evidenzia();
    if (c.modo == modo::scriviRiga)
        avanza(0, 1);
    else
        avanza(1, 0);
}

void StrumentoScrittura::svuota() {
    // Delete empties the cell where it stands, as one change, and leaves the cursor there.
    Contesto& c = m_.contesto();
    const char carr = c.documento.griglia().cella(c.rigaCor, c.colCor);
    if (carr == Schema::nera) {
        c.servizi.beep();
        return;
    }
    c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    c.Stb1->setTesto(pannello::posizione, QStringLiteral(" R%1 C%2  ").arg(c.rigaCor + 1).arg(c.colCor + 1));
    m_.aggior(Schema::vuota);
    c.rinfresca();
    c.cornicePerCella();
    c.evidenzia();
}

void StrumentoScrittura::avanza(int dRiga, int dColonna) {
    Contesto& c = m_.contesto();
    const Schema& g = c.documento.griglia();
    const Passo passo = passoCursore(c.rigaCor, c.colCor, dRiga, dColonna, g.nRighe, g.nColonne);
    c.rigaCor = passo.riga;
    c.colCor = passo.colonna;
    if (passo.giro) c.servizi.beep();
    if (g.cella(c.rigaCor, c.colCor) == Schema::nera) c.servizi.beep();
    c.rinfresca();
    c.cornicePerCella();
    c.evidenzia();
}

} // namespace selvra
