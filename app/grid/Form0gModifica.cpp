// The main window's editing procedures: the toolbar modes, the change memory with undo
// and redo, the mouse and keys on the grid, and the transfer of a result into the grid.
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Servizi.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace selvra {

namespace {

const QString messaggioMemoria = QStringLiteral("La memoria delle modifiche viene ora azzerarata");

struct Modo {
    const char* didascalia;
    const char* suggerimento;
};
// Panel 1 caption and tooltip of the grid modes 0 to 6.
const Modo modi[] = {
    {" ANNERIRE/SBIANCARE una Casella ", "Click in quella Casella"},
    {" SUGGERIMENTI RIGA ", "Click su Riga o click+trascina Caselle volute"},
    {" SUGGERIMENTI COLONNA ", "Click su Colonna o click+trascina Caselle volute"},
    {" SCRIVERE ORIZZONTALE su più Caselle ", "Click nella prima Casella e digitare di seguito"},
    {" SCRIVERE VERTICALE su più Caselle ", "Click nella prima Casella e digitare di seguito"},
    {" RIPULIRE CASELLA ", "Click in quella Casella"},
    {" SUGGERIMENTI INCROCIO (premere Ctrl per provare solo le vocali)", "Click in quella Casella"},
};

// Clamps a coordinate to a cell index: with n = 13, -2 gives 0 and 20 gives 12.
int dentro(int v, int n) {
    return v < 0 ? 0 : (v > n - 1 ? n - 1 : v);
}
// Floor, not a plain cast: -0.3 must become -1, so that a pointer just past the left or top edge
// counts as outside in Peri_MouseMove. A cast would give 0, a cell of the grid.
int intero(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

// ---------------------------------------------------------------------------------------
// Toolbar modes.

void Form0g::Tlb1_ButtonClick(QAction* pulsante) {
    if (occupato < 1) {
        sceltaModo(pulsante->objectName());
        return;
    }
    // Ignored entirely: the buttons go back to the pressed states they had before.
    for (int j = 0; j <= 6; ++j) {
        QAction* a = this->pulsante(QStringLiteral("a%1").arg(j));
        a->setChecked(premutiPrima_.contains(a->objectName()));
    }
}

// Keeps the names of the grid mode buttons now pressed, a0 to a6, for Tlb1_ButtonClick to put back
// when it refuses a press.
void Form0g::ricordaPremuti() {
    // What a press during a search must give back; the presses it takes back are not kept.
    if (occupato > 0) return;
    premutiPrima_.clear();
    for (int j = 0; j <= 6; ++j)
        if (QAction* a = pulsante(QStringLiteral("a%1").arg(j)); a && a->isChecked())
            premutiPrima_.insert(a->objectName());
}

// Keys a0 to a6 set a lasting grid mode, a7 and a8 undo and redo without touching `modo`, and a9
// to a11 set their mode and run its command at once. Results, tooltips and command buttons are
// cleared first, since they belong to the previous request.
void Form0g::sceltaModo(const QString& chiave) {
    if (occupato > 0) return;
    for (int n = 2; n <= 4; ++n)
        Stb1->setTesto(n, QStringLiteral(" "));
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(false);
    Lists->clear();
    Lists->setToolTip(QString());
    Stb1->setSuggerimento(2, QString());
    if (memoria.posMod == MemoriaModifiche::piena) {
        memoria.azzera();
        servizi_.messaggio(messaggioMemoria, QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna,
                           Servizi::Pulsanti::Ok);
    }

    static const QStringList chiavi{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11"};
    const int indice = static_cast<int>(chiavi.indexOf(chiave));
    if (indice >= 0 && indice <= 6) {
        chiaveModo = chiave;
        modo = indice;
        ImageA->setPixmap(Image1[modo]);
        texta->setText(QString());
        Stb1->setTesto(1, QString::fromUtf8(modi[modo].didascalia));
        Stb1->setSuggerimento(1, QString::fromUtf8(modi[modo].suggerimento));
    } else if (indice == 7) {
        // A failed undo has already told the user; returning here leaves the cursor and the
        // pressed buttons as they were.
        if (!annulla()) return;
    } else if (indice == 8) {
        ripristina();
    } else if (indice >= 9) {
        chiaveModo = chiave;
        modo = indice;
        static const char* didascalie[] = {" ANAGRAMMI di TEST ", " SINONIMI/CONTRARI di TEST ",
                                           " VERIFICA ORTOGRAFICA di TEST "};
        Stb1->setTesto(1, QString::fromUtf8(didascalie[indice - 9]));
        if (modo == 9) anagrammi();
        if (modo == 10) sinonimi();
        if (modo == 11) ortografia();
        ImageA->setPixmap(ImageV);
    }
    // Built from the picture just put in ImageA, so this has to follow the branches above.
    cursorePeri = QCursor(ImageA->pixmap(), 1, 1);
    // The pressed state follows `chiaveModo`, not the key received: after an undo or redo the
    // earlier grid mode shows as pressed again, and after a9 to a11 none of these seven does.
    for (int j = 0; j <= 6; ++j)
        pulsante(QStringLiteral("a%1").arg(j))->setChecked(QStringLiteral("a%1").arg(j) == chiaveModo);
}

// ---------------------------------------------------------------------------------------
// The change memory.

void Form0g::aggior() {
    // Writes `carm` into the current cell and records what was there. Callers set `carm`, the
    // current cell and, before the first write of a group, `memoria.inizioMod`. A cell that
    // already holds `carm` gets no record, so undo has no step that changes nothing.
    const char vecchio = griglia.cella(rigaCor, colCor);
    if (vecchio == carm) return;
    if (memoria.posMod == MemoriaModifiche::piena) {
        memoria.azzera();
        servizi_.messaggio(messaggioMemoria, QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna,
                           Servizi::Pulsanti::Ok);
    }
    if (rigaCor >= 0 && colCor >= 0 && rigaCor < griglia.nRighe && colCor < griglia.nColonne) {
        memoria.registra(rigaCor, colCor, vecchio);
        griglia.scrivi(rigaCor, colCor, carm);
    }
    pulsante(QStringLiteral("a7"))->setEnabled(true);
    modificato = 1;
}

namespace {

// Restores the record at slot `s` into the grid and lists the cell; false when the record
// does not name a cell of this grid.
bool ripristinaRecord(MemoriaModifiche& m, int s, Schema& g, std::vector<int>& celleR,
                      std::vector<int>& celleC, int& und) {
    // `celleR` and `celleC` are filled by index and do not grow here, so `und` must stay below
    // their size; the callers set it to 0 before each group.
    int riga = 0, colonna = 0;
    if (!m.scambia(s, g, riga, colonna)) return false;
    if (und >= static_cast<int>(celleR.size())) return false;
    celleR[static_cast<std::size_t>(und)] = riga;
    celleC[static_cast<std::size_t>(und)] = colonna;
    ++und;
    return true;
}

} // namespace

void Form0g::incorniciaToccate() {
    rinfresca(); // once per group: the same picture as after each cell
    // Each restored cell framed alone; the current cell ends on the last one.
    for (int u = 0; u < und; ++u) {
        rigaCor = celleR[static_cast<std::size_t>(u)];
        colCor = celleC[static_cast<std::size_t>(u)];
        cx = colCor;
        cy = rigaCor;
        LAX = 1;
        LAY = 1;
        evidenzia();
    }
}

// Takes back one whole group of changes, last record first. A record fills three entries of
// `memMod`, and a first entry of at least `inizioGruppo` marks the record that opens a group. With
// `posMod` 12 and a group opened at 3, the records at 9, 6 and 3 are restored, `posMod` becomes 3
// and the panel shows number 2.
bool Form0g::annulla() {
    und = 0;
    priclk = 0;
    int i = memoria.posMod;
    while (i >= 3) {
        if (!ripristinaRecord(memoria, i - 3, griglia, celleR, celleC, und)) {
            // The cells restored before the failure are shown, but `posMod` keeps its old value.
            rinfresca();
            servizi_.messaggio(QStringLiteral("Probabile anomalia nella memorizzazione delle modifiche. "
                                              "Possibili errori di Rpristino."),
                               QStringLiteral("Attenzione !"), Servizi::Icona::Nessuna,
                               Servizi::Pulsanti::Ok);
            return false;
        }
        // Tested on the record just restored, so the one that opens the group is taken back too
        // before the loop ends.
        const bool primo = memoria.memMod[static_cast<std::size_t>(i - 3)] >= MemoriaModifiche::inizioGruppo;
        i -= 3;
        if (primo) break;
    }
    incorniciaToccate();
    memoria.posMod = i;
    pulsante(QStringLiteral("a8"))->setEnabled(true);
    if (memoria.posMod == 0) pulsante(QStringLiteral("a7"))->setEnabled(false);
    Stb1->setTesto(2, QStringLiteral(" Annullo n. %1 ").arg(memoria.posMod / 3 + 1));
    Stb1->setTesto(3, QStringLiteral(" "));
    Stb1->setTesto(4, QStringLiteral(" "));
    return true;
}

// Plays one group forward again, from `posMod` towards `fineMod`. With `posMod` 3, `fineMod` 12
// and no group opened at 6 or 9, the records at 3, 6 and 9 are swapped back in, `posMod` becomes
// 12 and the panel shows number 4.
void Form0g::ripristina() {
    und = 0;
    priclk = 0;
    int i = memoria.posMod;
    while (i <= memoria.fineMod - 3) {
        if (!ripristinaRecord(memoria, i, griglia, celleR, celleC, und)) break;
        // Going forward, a group ends where the next record opens another, so the mark is looked
        // for one record ahead, while annulla looks at the record in hand.
        const bool seguente =
            memoria.memMod[static_cast<std::size_t>(i + 3)] >= MemoriaModifiche::inizioGruppo;
        i += 3;
        if (seguente) break;
    }
    incorniciaToccate();
    memoria.posMod = i;
    pulsante(QStringLiteral("a7"))->setEnabled(true);
    if (memoria.posMod == memoria.fineMod) pulsante(QStringLiteral("a8"))->setEnabled(false);
    Stb1->setTesto(2, QStringLiteral(" Ripristino n. %1 ").arg(memoria.posMod / 3));
    Stb1->setTesto(3, QStringLiteral(" "));
    Stb1->setTesto(4, QStringLiteral(" "));
}

// The same walk back as annulla, but without message, frames or a move of the current cell.
// Prepara uses it to remove the word placed by the previous click on the list, and still needs the
// current cell and frame as they are.
void Form0g::annullaSilenzioso() {
    und = 0;
    Stb1->setTesto(3, QStringLiteral(" "));
    int i = memoria.posMod;
    while (i >= 3) {
        if (!ripristinaRecord(memoria, i - 3, griglia, celleR, celleC, und)) break;
        const bool primo = memoria.memMod[static_cast<std::size_t>(i - 3)] >= MemoriaModifiche::inizioGruppo;
        i -= 3;
        if (primo) break;
    }
    rinfresca();
    memoria.posMod = i;
}

// ---------------------------------------------------------------------------------------
// Mouse on the grid.

void Form0g::Peri_MouseDown(int Button, int, double X, double Y) {
    if (occupato > 0 || griglia.nRighe == 0) return;
    // The right button only swaps a mode with its partner in the other direction, 3 with 4 and 1
    // with 2; in other modes it does nothing.
    if (Button == 2) {
        auto premuto = [this](const char* k) { return pulsante(QString::fromLatin1(k))->isChecked(); };
        if (premuto("a3"))
            sceltaModo(QStringLiteral("a4"));
        else if (premuto("a4"))
            sceltaModo(QStringLiteral("a3"));
        else if (premuto("a1"))
            sceltaModo(QStringLiteral("a2"));
        else if (premuto("a2"))
            sceltaModo(QStringLiteral("a1"));
        return;
    }
    if (modo == 1 || modo == 2) {
        // The press cell is both ends of the selection until the pointer moves. `bandaDisegnata`
        // goes back to false here, which is how Peri_MouseUp and Peri_Click tell a plain click
        // from a drag.
        x1 = x2 = dentro(intero(X), griglia.nColonne);
        y1 = y2 = dentro(intero(Y), griglia.nRighe);
        bandaDisegnata = false;
        fatrac = true;
    }
}

void Form0g::Peri_MouseMove(int, int, double X, double Y) {
    if (occupato > 0 || griglia.nRighe == 0) return;
    if (fatrac && (modo == 1 || modo == 2)) {
        Peri->setCursor(Qt::ArrowCursor);
        // The selection stays on the line of the press: row mode ignores vertical movement, column
        // mode horizontal movement.
        if (modo == 1) {
            x2 = intero(X);
            y2 = y1;
        } else {
            y2 = intero(Y);
            x2 = x1;
        }
        // Leaving the grid ends the drag. The band disappears from the picture, but
        // `bandaDisegnata` and the x1o to y2o corners stay, so releasing the button still selects
        // the last band drawn.
        if (x2 < 0 || x2 >= griglia.nColonne || y2 < 0 || y2 >= griglia.nRighe) {
            x2 = dentro(x2, griglia.nColonne);
            y2 = dentro(y2, griglia.nRighe);
            rinfresca();
            fatrac = false;
            return;
        }
        const int primaC = std::min(x1, x2), ultimaC = std::max(x1, x2);
        const int primaR = std::min(y1, y2), ultimaR = std::max(y1, y2);
        // The previous band is drawn over in white first, otherwise a shrinking selection would
        // leave its old blue outline behind.
        if (bandaDisegnata)
            Peri->riquadro(QRectF(QPointF(x1o + 0.05, y1o + 0.05), QPointF(x2o + 0.95, y2o + 0.95)),
                           QColor(255, 255, 255));
        Peri->riquadro(QRectF(QPointF(primaC + 0.05, primaR + 0.05), QPointF(ultimaC + 0.95, ultimaR + 0.95)),
                       QColor(0, 0, 255));
        Peri->aggiornaSubito();
        // Stored in ascending order whatever the direction of the drag; Peri_MouseUp and
        // Peri_Click count on x1o, y1o being the first cell.
        x1o = primaC;
        y1o = primaR;
        x2o = ultimaC;
        y2o = ultimaR;
        bandaDisegnata = true;
        return;
    }
    if (fatrac) return;
    // Hovering moves the current cell. Peri_Click receives no coordinates, so outside modes 1 and
    // 2 it acts on the cell set here, and typing starts from it.
    rigaCor = dentro(intero(Y), griglia.nRighe);
    colCor = dentro(intero(X), griglia.nColonne);
    // The frame follows the pointer, redrawn at every move: a frame left by typing or a
    // click elsewhere goes too.
    if (modo == 3 || modo == 4) {
        rinfresca();
        cx = colCor;
        cy = rigaCor;
        LAX = 1;
        LAY = 1;
        evidenzia();
    }
    // A wait cursor is left alone, so moving the mouse does not hide it.
    if (Peri->cursor().shape() != Qt::WaitCursor) {
        Peri->setCursor(cursorePeri);
        Lists->setCursor(Qt::ArrowCursor);
    }
}

void Form0g::Peri_MouseUp(int Button, int, double X, double Y) {
    if (Button == 2) return;
    fatrac = false;
    if (modo != 1 && modo != 2) return;
    Peri->setCursor(cursorePeri);
    // The current cell becomes the first of the selection, even after a backward drag: from column
    // 7 to column 3 it is 3. Peri_Click needs this done before it runs, because it scans from the
    // current cell.
    if (bandaDisegnata) {
        colCor = x1o;
        rigaCor = y1o;
    } else {
        colCor = x1;
        rigaCor = y1;
    }
    if (modo == 1) {
        x2 = dentro(intero(X), griglia.nColonne);
        y2 = y1;
    } else {
        y2 = dentro(intero(Y), griglia.nRighe);
        x2 = x1;
    }
}

void Form0g::Peri_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    for (int n = 2; n <= 4; ++n)
        Stb1->setTesto(n, QStringLiteral(" "));
    // True only when the press and release cells differ, that is, when the user chose a stretch
    // and not a single cell.
    erablu = (modo == 1 || modo == 2) && (x1 != x2 || y1 != y2);
    x1blu = colCor;
    y1blu = rigaCor;
    // The selection's last cell: the band's, or the press cell when none was drawn.
    const int ultimaC = bandaDisegnata ? x2o : x1, ultimaR = bandaDisegnata ? y2o : y1;
    Lists->clear();
    Lists->setToolTip(QString());
    Stb1->setSuggerimento(2, QString());
    ric.liberaTesta.clear();
    ric.liberaCoda.clear();
    // Opens a new group, so what this click changes is undone by itself.
    memoria.inizioMod = MemoriaModifiche::inizioGruppo;
    // The content before the click; `carr` is not updated by aggior, and mode 5 tests it again
    // after the write.
    carr = griglia.cella(rigaCor, colCor);
    Stb1->setTesto(4, QStringLiteral(" R%1 C%2  ").arg(rigaCor + 1).arg(colCor + 1));
    priclk = 0;

    auto cellaSola = [this] {
        cx = colCor;
        cy = rigaCor;
        LAX = 1;
        LAY = 1;
    };
    // A blank or a missing character counts as an empty cell in a pattern.
    auto casella = [this](int r, int c) {
        const char ch = griglia.cella(r, c);
        return ch == ' ' || ch == 0 ? '?' : ch;
    };

    switch (modo) {
    case 0:
        if (carr == Schema::nera) {
            carm = Schema::vuota;
            Stb1->setTesto(2, QStringLiteral(" sbiancata "));
        } else {
            carm = Schema::nera;
            Stb1->setTesto(2, QStringLiteral(" annerita "));
        }
        Stb1->setTesto(3, QStringLiteral(" "));
        aggior();
        rinfresca();
        cellaSola();
        evidenzia();
        break;
    case 1:
    case 2: {
        const bool riga = modo == 1;
        // Column mode ignores a black cell. In row mode a plain click on one goes on: the forward
        // scan stops at once and the backward scan collects the run that ends just left of it.
        if (!riga && carr == Schema::nera) return;
        // References to the members, because Lists_Click later uses `colIni` or `rigaIni` to know
        // where the chosen word begins.
        int& ini = riga ? colIni : rigaIni;
        int& fin = riga ? colFin : rigaFin;
        const int cor = riga ? colCor : rigaCor;
        const int ultimo = riga ? griglia.nColonne - 1 : griglia.nRighe - 1;
        auto cella = [&](int k) { return riga ? casella(rigaCor, k) : casella(k, colCor); };
        ini = 0;
        fin = ultimo;
        std::string q;
        Lists->setToolTip(QString());
        for (int k = cor; k <= ultimo; ++k) {
            const char ch = cella(k);
            if (ch == Schema::nera) {
                fin = k - 1;
                break;
            }
            q += ch;
        }
        const int primoSelezione = riga ? x1blu : y1blu;
        // A plain click extends the pattern back to the black cell or edge before it. A selection
        // must not grow backwards, so it stops at its own first cell.
        for (int k = cor - 1; k >= 0; --k) {
            if (erablu && k < primoSelezione) {
                ini = k + 1;
                break;
            }
            const char ch = cella(k);
            if (ch == Schema::nera) {
                ini = k + 1;
                break;
            }
            q.insert(q.begin(), ch);
        }
        // Keeps the pattern up to the end of the run, before a selection shortens it; `richiesta`
        // below gets the shortened one.
        ric.testom = q;
        const int ultimoSelezione = riga ? ultimaC : ultimaR;
        // Cuts the pattern at the end of the selection. In a run over columns 2 to 9 with 4 to 6
        // selected, the scans give `ini` 4 and six characters; 6 - 4 + 1 leaves three and `fin`
        // becomes 6. A selection that reaches past a black cell needs no cut, as `fin` already
        // stops before it.
        if (erablu && ultimoSelezione < fin) {
            q.resize(static_cast<std::size_t>(std::max(0, ultimoSelezione - ini + 1)));
            fin = ultimoSelezione;
        }
        ric.richiesta = q;
        if (riga) {
            cx = colIni;
            cy = rigaCor;
            LAX = colFin - colIni + 1;
            LAY = 1;
        } else {
            cx = colCor;
            cy = rigaIni;
            LAX = 1;
            LAY = rigaFin - rigaIni + 1;
        }
        ric.richMax = ric.richiesta;
        texta->setText(
            QString::fromLatin1(ric.richiesta.data(), static_cast<qsizetype>(ric.richiesta.size())));
        for (QPushButton* b : {Command1, Command2, Command3, Command4})
            b->setEnabled(true);
        // The redraw comes before the frame, which it would otherwise wipe out.
        rinfresca();
        evidenzia();
        textb->setText(QString());
        cercaParole();
        if (Lists->count() > 0)
            Lists->setToolTip(riga ? QStringLiteral("Click per trasferire a RIGA")
                                   : QStringLiteral("Click per trasferire a COLONNA"));
        break;
    }
    case 3:
    case 4:
        rinfresca();
        cellaSola();
        evidenzia();
        break;
    case 5:
        if (carr != Schema::vuota) {
            carm = Schema::vuota;
            aggior();
        }
        rinfresca();
        cellaSola();
        evidenzia();
        // `carr` still holds the content before the click, so this tells a cell just emptied from
        // one that was empty already.
        if (carr == Schema::vuota) {
            Stb1->setTesto(2, QStringLiteral(" "));
            Stb1->setTesto(3, QStringLiteral(" è già vuota! "));
            servizi_.beep();
        } else {
            Stb1->setTesto(2, QStringLiteral(" ripulita "));
            Stb1->setTesto(3, QStringLiteral(" "));
        }
        break;
    case 6: {
        Stb1->setTesto(
            1, vocali == 1
                   ? QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) ")
                   : QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
        // A crossing is asked only for an empty cell; letters and black cells are refused.
        if (carr != Schema::vuota) {
            Stb1->setTesto(2, QStringLiteral(" "));
            Stb1->setTesto(3, QStringLiteral(" Richiesta errata! "));
            servizi_.beep();
            return;
        }
        cellaSola();
        rinfresca();
        evidenzia();
        // Reads the whole run through the clicked cell in one direction, with '#' in its place,
        // and sets the run's first and last index. The cells C, A, the clicked one and E between
        // black cells give "CA#E".
        auto scansione = [&](bool riga, int& ini, int& fin) {
            const int cor = riga ? colCor : rigaCor;
            const int ultimo = riga ? griglia.nColonne - 1 : griglia.nRighe - 1;
            auto cella = [&](int k) {
                if (k == cor) return '#';
                return riga ? casella(rigaCor, k) : casella(k, colCor);
            };
            std::string p;
            ini = 0;
            fin = ultimo;
            for (int k = cor; k <= ultimo; ++k) {
                const char ch = cella(k);
                if (ch == Schema::nera) {
                    fin = k - 1;
                    break;
                }
                p += ch;
            }
            for (int k = cor - 1; k >= 0; --k) {
                const char ch = cella(k);
                if (ch == Schema::nera) {
                    ini = k + 1;
                    break;
                }
                p.insert(p.begin(), ch);
            }
            return p;
        };
        ric.richiesta.clear();
        Lists->setToolTip(QString());
        const std::string r = scansione(true, colIni, colFin);
        const std::string c = scansione(false, rigaIni, rigaFin);
        // Both patterns go into members before suggerisciIncrocio, which is called without
        // arguments.
        incRiga = QString::fromLatin1(r.data(), static_cast<qsizetype>(r.size()));
        incCol = QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
        auto senzaLettere = [](const std::string& p) {
            return p.find_first_not_of("?#") == std::string::npos;
        };
        if (senzaLettere(r) || senzaLettere(c) || r.size() < 2 || c.size() < 2) {
            Stb1->setTesto(2, QStringLiteral(" "));
            Stb1->setTesto(3, QStringLiteral(" errore CASELLA "));
            servizi_.beep();
            return;
        }
        suggerisciIncrocio();
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Typing.

void Form0g::Peri_KeyDown(int KeyCode, int Shift) {
    if (occupato > 0 || griglia.nRighe == 0) return;
    // Set before the mode test because it serves mode 6, which the rest of this method leaves out.
    // A key pressed without Ctrl, or in another mode, sets it back to 0.
    vocali = Shift == 2 && modo == 6 ? 1 : 0;
    if (modo != 3 && modo != 4) return;
    // Shift+Tab is turned into code 8 and so steps backwards, as Tab steps forwards.
    if (KeyCode == 9 && Shift == 1) KeyCode = 8;
    // Each typed character opens its own group, so undo takes letters back one at a time.
    memoria.inizioMod = MemoriaModifiche::inizioGruppo;
    carm = static_cast<char>(KeyCode >= 'a' && KeyCode <= 'z' ? KeyCode - 32 : KeyCode);
    switch (KeyCode) {
    // Codes 37 to 40 step left, up, right and down, 8 steps like 37 and 9 like 39. They only move
    // the cursor: 8 erases nothing.
    case 37:
    case 8:
        incr = 0;
        incc = -1;
        avanza();
        return;
    case 38:
        incr = -1;
        incc = 0;
        avanza();
        return;
    case 39:
    case 9:
        incr = 0;
        incc = 1;
        avanza();
        return;
    case 40:
        incr = 1;
        incc = 0;
        avanza();
        return;
    default:
        break;
    }
    // From here on only the space and the letters A to Z are accepted.
    if (KeyCode != 32 && (KeyCode < 65 || KeyCode > 90)) return;

    carr = griglia.cella(rigaCor, colCor);
    // Typing never replaces a black cell; the cursor stays where it is and the user has to step
    // past it.
    if (carr == Schema::nera) {
        servizi_.beep();
        return;
    }
    Lists->clear();
    Lists->setToolTip(QString());
    Stb1->setTesto(2, QStringLiteral(" ") + QLatin1Char(carm) + QStringLiteral(" "));
    Stb1->setTesto(3, QStringLiteral(" "));
    Stb1->setTesto(4, QStringLiteral(" R%1 C%2 ").arg(rigaCor).arg(colCor));
    Stb1->setSuggerimento(2, QString());
    // A space empties the cell. The conversion follows the panel text, which shows the typed
    // character.
    if (carm == ' ') carm = Schema::vuota;
    aggior();
    cx = colCor;
    cy = rigaCor;
    LAX = 1;
    LAY = 1;
    evidenzia();
    // The step after a character follows the writing direction: right in mode 3, down in mode 4.
    if (modo == 3) {
        incr = 0;
        incc = 1;
    } else {
        incr = 1;
        incc = 0;
    }
    avanza();
}

// Moves the current cell by `incr`, `incc` and reads the grid as one line in that direction. On 13
// rows of 21 columns, a step right from row 0, column 20 goes to row 1, column 0, and from row 12,
// column 20 to row 0, column 0.
void Form0g::avanza() {
    if (modo != 3 && modo != 4) return;
    const int nR = griglia.nRighe, nC = griglia.nColonne;
    rigaCor += incr;
    colCor += incc;
    int ar = 0, ac = 0; // the second step a wrap asks for
    if (incr > 0) {
        incr = 0;
        if (rigaCor == nR) {
            rigaCor = 0;
            ac = 1;
            servizi_.beep();
        }
    } else if (incr < 0) {
        incr = 0;
        if (rigaCor < 0) {
            rigaCor = nR - 1;
            ac = -1;
            servizi_.beep();
        }
    } else if (incc > 0) {
        incc = 0;
        if (colCor == nC) {
            colCor = 0;
            ar = 1;
            servizi_.beep();
        }
    } else if (incc < 0) {
        incc = 0;
        if (colCor < 0) {
            colCor = nC - 1;
            ar = -1;
            servizi_.beep();
        }
    }
    rigaCor += ar;
    colCor += ac;
    // The second step can itself pass an edge, as from the last cell of the grid, so both
    // coordinates are brought round once more.
    if (rigaCor >= nR) rigaCor = 0;
    if (rigaCor < 0) rigaCor = nR - 1;
    if (colCor >= nC) colCor = 0;
    if (colCor < 0) colCor = nC - 1;
    // The step is used up; the caller sets both values again before the next call.
    incr = 0;
    incc = 0;
    // The cursor may rest on a black cell, but the beep warns that a letter would be refused
    // there.
    if (griglia.cella(rigaCor, colCor) == Schema::nera) servizi_.beep();
    rinfresca();
    cx = colCor;
    cy = rigaCor;
    LAX = 1;
    LAY = 1;
    evidenzia();
}

// ---------------------------------------------------------------------------------------
// Result transfer.

void Form0g::Lists_Click() {
    if (occupato > 0) return;
    const QListWidgetItem* voce = Lists->currentItem();
    if (!voce) return;
    acce = voce->text();
    // In mode 6 only the first character of the line is the letter to place.
    if (modo == 6) acce = acce.left(1);
    if (modo == 9 && acce == QLatin1String(" nessun Anagramma ")) return;
    if (modo == 10) {
        // Besides the line saying nothing was found, those ending in '=' or '<' are not taken as
        // words. The others lose their first character below.
        if (acce == QLatin1String(" nessun Sin./Cont.") || acce.endsWith(QLatin1Char('=')) ||
            acce.endsWith(QLatin1Char('<')))
            return;
        acce = acce.mid(1);
    }
    if (modo == 11 && acce == QLatin1String(" OK Ortografia ")) return;
    const auto trattino = acce.indexOf(QLatin1Char('-'));
    // Drops the hyphen, the character before it and all that follows: "CASA - X" has its hyphen at
    // 5, so the first 4 characters, "CASA", remain. A hyphen at the start leaves nothing, and the
    // method ends after Prepara.
    if (trattino >= 0) acce = acce.left(std::max<qsizetype>(0, trattino - 1));
    // Has to run before any write: it settles which alternative is meant and takes back the word
    // placed by the previous click.
    Prepara();
    if (acce.isEmpty()) return;
    // Returns to the start of the frame, since the pointer may have moved the current cell on its
    // way to the list. In modes 1 and 2 this also fixes the line the word is written on.
    colCor = cx;
    rigaCor = cy;
    textb->setText(acce);
    // In the other modes the choice only goes to `textb`, not into the grid.
    if (modo != 1 && modo != 2 && modo != 6) return;

    ric.richiesta = acce.toLatin1().toStdString();
    int spazi = 0;
    // A line of a list never puts a control byte into a cell (byte 16 would blacken it).
    auto scrivibile = [](char c) { return static_cast<unsigned char>(c) >= 32; };
    if (modo == 6) {
        carm = acce.at(0).toLatin1();
        if (scrivibile(carm)) aggior();
        rinfresca();
        evidenzia();
    } else {
        const int lunghezza = static_cast<int>(acce.size());
        // Blanks skip their cell and keep what it holds, so leading ones shift a short word along
        // the slot. With `colIni` 2 and two blanks before ROSA, R lands in column 4, and the frame
        // below starts there with length 4.
        for (int i = 1; i <= lunghezza; ++i) {
            if (modo == 1)
                colCor = colIni + i - 1;
            else
                rigaCor = rigaIni + i - 1;
            carm = acce.at(i - 1).toLatin1();
            if (carm == ' ')
                ++spazi;
            else if (scrivibile(carm))
                aggior();
        }
        rinfresca();
        const int netta = static_cast<int>(acce.trimmed().size());
        if (modo == 1) {
            cx = colIni + spazi;
            cy = rigaCor;
            LAX = netta;
            LAY = 1;
        } else {
            cx = colCor;
            cy = rigaIni + spazi;
            LAX = 1;
            LAY = netta;
        }
        evidenzia();
    }
    // Tells Prepara that a choice is in the grid, so the next one replaces it. Peri_Click, annulla
    // and ripristina set it back to 0, which makes the placed word final.
    priclk = 1;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(false);
}

// Resolves a line with alternatives in brackets into the head plus one of the bracketed
// characters, a different one at each click. "GATT(OI)" gives GATTO, then GATTI, then GATTO again.
// Text after the closing bracket is dropped.
void Form0g::Prepara() {
    Stb1->setTesto(3, QString());
    const auto aperta = acce.indexOf(QLatin1Char('('));
    const auto chiusa = acce.indexOf(QLatin1Char(')'));
    if (aperta < 0 || chiusa < 0) {
        voceAlt.clear();
        posAlt = 0;
    } else {
        // Compared with the full line as listed, so clicking a different one starts from its first
        // alternative.
        if (acce != voceAlt) {
            voceAlt = acce;
            testaAlt = acce.left(aperta);
            sceltaAlt = acce.mid(aperta + 1, chiusa - aperta - 1);
            posAlt = 0;
        }
        posAlt += 1;
        if (posAlt > sceltaAlt.size()) posAlt = 1;
        // With empty brackets `posAlt` is 1 but there is no character to take, so the head stands
        // alone.
        acce = testaAlt + (sceltaAlt.isEmpty() ? QString() : QString(sceltaAlt.at(posAlt - 1)));
    }
    // Takes the previous choice out before the new one goes in; otherwise letters of a longer
    // earlier word would remain around a shorter one.
    if (priclk != 0 && (modo == 1 || modo == 2 || modo == 6)) annullaSilenzioso();
    // The word about to be written forms one group, so a single undo removes all of it.
    memoria.inizioMod = MemoriaModifiche::inizioGruppo;
}

} // namespace selvra
