// The main window's word-search procedures: the pattern search, the crossing run, the
// anagrams and the four length modifiers. The scans themselves live in the core.
#include "dictionaries/Dizionari.h"
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/CediEventi.h"
#include "main/Form0g.h"
#include "main/Servizi.h"
#include "search/Anagrammi.h"
#include "search/Incrocio.h"
#include "search/RicercaParole.h"
#include "search/Ritmo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace selvra {

namespace {

// A scan driven from the window: it yields to the event loop, sees a stop asked from
// panel 2, and reads the dictionary panels as it reaches each dictionary.
class RitmoFinestra : public Ritmo {
  public:
    // The event helper keeps its own time; offering it every 16th line is plenty.
    explicit RitmoFinestra(Form0g& f) : Ritmo(16), f_(f) {}
    bool attivo(int slot) override {
        // Panels 11 to 16 stand for dictionaries 1 to 6. `occupato` is raised only once an enabled
        // dictionary is reached, and from then on the length buttons ignore clicks that arrive
        // while events are being handled.
        if (!f_.Stb1->abilitato(slot + 10)) return false;
        f_.occupato = 2;
        return true;
    }

  protected:
    bool cedi() override {
        // Events run first, so a stop asked during them is seen by the test that follows.
        cedi_();
        return f_.stopRic > 0;
    }

  private:
    Form0g& f_;
    CediEventi cedi_;
};

QString latin1(const std::string& s) {
    // One byte becomes one character, so lengths and the dictionary's mark bytes survive the
    // passage to Qt strings.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
std::string daLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Pattern search.

void Form0g::cercaParole() {
    // Searches for `ric.richiesta` and fills the list while the scan runs. It can end by calling
    // Command4_Click, which calls it again with a free tail; the state below is therefore put back
    // before that call.
    Stb1->setTesto(2, QStringLiteral(" ricerca in corso ... "));
    Stb1->setTesto(3, QStringLiteral(" "));
    Stb1->setTesto(4, QStringLiteral(" "));
    Stb1->setSuggerimento(2, QString());
    Lists->clear();

    // A bad request leaves here before the cursors are changed, so there is nothing to put back.
    if (!richiestaAccettabile(ric.richiesta)) {
        Stb1->setTesto(2, QStringLiteral(" "));
        Stb1->setTesto(3, QStringLiteral(" Richiesta errata! "));
        servizi_.beep();
        Lists->clear();
        Lists->setToolTip(QString());
        return;
    }
    Peri->setCursor(Qt::WaitCursor);
    Lists->setCursor(Qt::WaitCursor);
    Stb1->setTesto(3, QStringLiteral(" ... attendere "));
    posJolly = posizioneJolly(ric.richiesta);

    RitmoFinestra ritmo(*this);
    // The size of `richMax` caps the word length, and the number of free head cells is used to
    // align words found with a free head.
    const RicercaParole ricerca{ric.richiesta, ric.richMax.size(), ric.liberaTesta.size(),
                                Estesa->isChecked()};
    const auto esito =
        ricerca.esegui(dizionari, ritmo, [this](const std::string& riga) { Lists->addItem(latin1(riga)); });

    // The list was emptied at the start and gets one item per result, so its count is the number
    // of results, even after a stop.
    numRis = Lists->count();
    if (numRis > 0) {
        Stb1->setTesto(2, QStringLiteral(" =%1 ").arg(numRis));
        Stb1->setTesto(3, esito.troncata ? QStringLiteral(" Troppe parole: ricerca fermata ")
                                         : QStringLiteral(" "));
        Stb1->setTesto(4, QStringLiteral(" "));
    } else {
        Stb1->setTesto(2, QStringLiteral(" nessuno "));
        Stb1->setTesto(3, QStringLiteral(" "));
        servizi_.beep();
    }
    // Comes after the count so that it replaces only panels 3 and 4: panel 2 keeps the number
    // found before the stop.
    if (stopRic > 0) {
        Stb1->setTesto(3, QStringLiteral(" Interruzione! "));
        Stb1->setTesto(4, QStringLiteral(" "));
    }
    Peri->setCursor(cursorePeri);
    Lists->unsetCursor();
    // Must precede the retry, because Command4_Click does nothing while `occupato` is above 0.
    occupato = 0;

    // An empty search of a request ending in an empty cell is tried once more with a free tail.
    if (stopRic == 0 && numRis == 0 && Accorcia->isChecked() && !ric.richiesta.empty() &&
        ric.richiesta.back() == '?') {
        // The retry starts from the whole run, without a band's cut. The copy is kept because the
        // free-tail step works on `ric` itself.
        ric.richSalva = ric.testom;
        ric.richiesta = ric.testom;
        ric.autoLibera = 1;
        // This runs a complete second search, which also sets the final messages and clears
        // `autoLibera`. Returning at once keeps this outer call from touching them again.
        Command4_Click();
        return;
    }
    // Reached by the retried search: `richMax` gets the saved run back, so that later requests are
    // not measured against what the automatic step left.
    if (ric.autoLibera == 1) {
        ric.richMax = ric.richSalva;
        ric.autoLibera = 0;
    }
    // Cleared at the end, once the messages and the retry test have read it; left set, it would
    // stop the next search at its first check.
    stopRic = 0;
}

// ---------------------------------------------------------------------------------------
// Crossing suggestions.

void Form0g::suggerisciIncrocio() {
    Stb1->setTesto(
        1, vocali == 1
               ? QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) ")
               : QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
    texta->setText(QString());
    textb->setText(QString());
    Lists->clear();
    Peri->setCursor(Qt::WaitCursor);
    Lists->setCursor(Qt::WaitCursor);
    Stb1->setTesto(3, QStringLiteral("... attendere "));

    // The word request is reset to a single empty cell and the four length buttons are disabled,
    // since they act on `ric` and the crossing run does not use it.
    ric.richiesta.assign(1, '?');
    texta->setText(QStringLiteral("?"));
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(false);
    Stb1->setSuggerimento(2, QString());
    numSugg = 0;

    RitmoFinestra ritmo(*this);
    // The Accorcia option decides whether words may end before their run does; in the pattern
    // search the same option allows the retry.
    const Incrocio incrocio{daLatin1(incRiga), daLatin1(incCol), vocali == 1, Accorcia->isChecked()};
    const auto esito = incrocio.esegui(
        dizionari, ritmo,
        [this](char lettera) {
            // Set for each letter before its dictionaries are reached, so the window already
            // counts as busy when the first events are handled.
            occupato = 2;
            Stb1->setSuggerimento(2, QStringLiteral("Interrompi"));
            Stb1->setTesto(2, QStringLiteral(" incrocio ") + QLatin1Char(lettera) + QLatin1Char(' '));
        },
        [this](const std::string& riga) {
            Lists->addItem(latin1(riga));
            ++numSugg;
        });

    // Both are tested because a stop can be asked after the scan's last check, when `interrotta`
    // is still false.
    if (!esito.interrotta && stopRic == 0) {
        if (numSugg > 0) {
            Stb1->setTesto(2, QStringLiteral(" =%1 ").arg(numSugg));
            Stb1->setTesto(3, QStringLiteral(" "));
        } else {
            Stb1->setTesto(2, QStringLiteral(" nessuno "));
            Stb1->setTesto(3, QStringLiteral(" "));
            servizi_.beep();
        }
    } else {
        Stb1->setTesto(2, QStringLiteral(" =%1 ").arg(numSugg));
        Stb1->setTesto(3, QStringLiteral(" interruzione  "));
    }
    // The hint is given for a partial list too: letters found before a stop have passed both the
    // row and the column test.
    if (numSugg > 0) Lists->setToolTip(QStringLiteral("Click per trasferire all'INCROCIO"));
    occupato = 0;
    stopRic = 0;
    Peri->unsetCursor();
    Lists->unsetCursor();
}

// ---------------------------------------------------------------------------------------
// Anagrams.

void Form0g::anagrammi() {
    Stb1->setTesto(3, QStringLiteral(" "));
    Lists->clear();
    // Capitals and trimming come first because the comparison is byte by byte and needs equal
    // lengths.
    const std::string w = daLatin1(textb->text().toUpper().trimmed());
    CediEventi cedi;
    // The qualified name picks the free function; the plain one would find this method. Its `cedi`
    // returns nothing, so the scan keeps the window alive but runs to the end of the dictionary.
    selvra::anagrammi(
        dizionari, w, [&cedi] { cedi(); }, [this](const std::string& riga) { Lists->addItem(latin1(riga)); });

    Stb1->setRilievo(2, BarraStato::Rilievo::Sporgente);
    // Taken before the two filler lines are added, so `numRis` stays 0 when there is no anagram
    // although the list is not empty.
    numRis = Lists->count();
    if (numRis == 1) {
        Stb1->setTesto(2, QStringLiteral(" 1 Anagramma "));
    } else if (numRis > 1) {
        Stb1->setTesto(2, QStringLiteral(" %1 Anagrammi ").arg(numRis));
    } else {
        Lists->addItem(QStringLiteral(" "));
        Lists->addItem(QStringLiteral(" nessun Anagramma "));
        Stb1->setTesto(2, QStringLiteral(" nessun Anagramma "));
        servizi_.beep();
    }
}

// ---------------------------------------------------------------------------------------
// Length modifiers.

namespace {

// Shows a refusal in panel 3 with a beep; true when there was one.
bool rifiuta(BarraStato* stb, Servizi& servizi, Rifiuto r) {
    if (r == Rifiuto::Nessuno) return false;
    stb->setTesto(3, QString::fromUtf8(testoRifiuto(r)));
    servizi.beep();
    return true;
}

} // namespace

// Redraws, then highlights the current span: across when `modo` is 1, down when it is 2, nothing
// otherwise. Both ends are included, so columns 3 to 7 give a `LAX` of 5. Only the coordinate
// along the word is set; the other keeps the clicked line.
void Form0g::evidenziaSpan() {
    if (modo == 1) {
        rinfresca();
        cx = colIni;
        LAX = colFin - colIni + 1;
        LAY = 1;
        evidenzia();
    } else if (modo == 2) {
        rinfresca();
        cy = rigaIni;
        LAX = 1;
        LAY = rigaFin - rigaIni + 1;
        evidenzia();
    }
}

// Drops the head of the request, moves the span's start to match and searches again. A refusal is
// shown even during a search, but a request that could be accepted is silently ignored while one
// runs.
void Form0g::Command2_Click() {
    if (rifiuta(Stb1, servizi_, controlloAccorciaInizio(ric))) return;
    if (occupato > 0) return;
    Stb1->setTesto(2, QStringLiteral(" Accorcia all'Inizio "));
    Stb1->setTesto(3, QStringLiteral(" "));
    // Both values are read before accorciaInizio changes `ric`; afterwards the free head can no
    // longer be measured.
    const std::size_t testaLibera = ric.liberaTesta.size();
    const bool eraLibera = !ric.richiesta.empty() && ric.richiesta.front() == '*';
    if (rifiuta(Stb1, servizi_, accorciaInizio(ric))) return;
    // The '*' stood for all the free head cells: the span start moves past all of them.
    const int passo = eraLibera ? static_cast<int>(testaLibera) : 1;
    // With 3 free head cells behind the '*', a span starting at column 2 now starts at 5; without
    // a '*' it starts at 3.
    if (modo == 1) colIni += passo;
    if (modo == 2) rigaIni += passo;
    evidenziaSpan();
    textb->setText(QString());
    texta->setText(latin1(ric.richiesta));
    cercaParole();
}

// Drops the tail of the request. `accorciaFine` reports through `fineDaLunghezza` whether the new
// end must be worked out from the request's length or is just one cell back.
void Form0g::Command3_Click() {
    if (rifiuta(Stb1, servizi_, controlloAccorciaFine(ric))) return;
    if (occupato > 0) return;
    Stb1->setTesto(2, QStringLiteral(" Accorcia alla Fine "));
    Stb1->setTesto(3, QStringLiteral(" "));
    bool fineDaLunghezza = false;
    if (rifiuta(Stb1, servizi_, accorciaFine(ric, fineDaLunghezza))) return;
    // Measured after the request has been shortened, since the new end is derived from it.
    const int lunghezza = static_cast<int>(ric.richiesta.size());
    if (modo == 1 || modo == 2) {
        // After a free tail is dropped the span ends at the last known letter.
        int& ini = modo == 1 ? colIni : rigaIni;
        int& fin = modo == 1 ? colFin : rigaFin;
        if (fineDaLunghezza) {
            // The end is inclusive: a span starting at 2 with a request of 3 characters ends at 4.
            // `testom` follows, so that a later retry does not bring back the dropped cells.
            fin = ini + lunghezza - 1;
            ric.testom = ric.richiesta;
        } else {
            fin -= 1;
        }
    }
    evidenziaSpan();
    textb->setText(QString());
    texta->setText(latin1(ric.richiesta));
    cercaParole();
}

// Frees the head of the request and shows it in two colours: known cells in the normal highlight,
// free cells in green. The redraw is done once, before the first highlight, so that the second
// does not wipe it.
void Form0g::Command1_Click() {
    if (rifiuta(Stb1, servizi_, controlloLiberaTesta(ric))) return;
    if (occupato > 0) return;
    Stb1->setTesto(2, QStringLiteral(" Lunghezza Libera in Testa "));
    Stb1->setTesto(3, QStringLiteral(" "));
    if (rifiuta(Stb1, servizi_, liberaTesta(ric))) return;
    texta->setText(latin1(ric.richiesta));
    textb->setText(QString());
    const int libere = static_cast<int>(ric.liberaTesta.size());
    const int primo = modo == 2 ? cy : cx;
    if (modo == 1) {
        cx += libere;
        // The leading '*' is not a cell. For "*SA" with 3 free cells from column 2, columns 5 and
        // 6 are highlighted here and 2 to 4 become green below.
        LAX = static_cast<int>(ric.richiesta.size()) - 1;
        rinfresca();
        evidenzia();
        cx = primo;
        LAX = libere;
    } else if (modo == 2) {
        cy += libere;
        LAY = static_cast<int>(ric.richiesta.size()) - 1;
        rinfresca();
        evidenzia();
        cy = primo;
        LAY = libere;
    }
    if (libere > 0 && (modo == 1 || modo == 2)) Peri->evidenzia(cx, cy, LAX, LAY, QColor(0, 255, 0));
    cercaParole();
}

// Frees the tail of the request, either on a click or as the automatic retry of cercaParole. Each
// refusal ends the retry by clearing `autoLibera`, because no search will follow to do it.
void Form0g::Command4_Click() {
    if (rifiuta(Stb1, servizi_, controlloLiberaCoda(ric))) {
        ric.autoLibera = 0; // a refused retry leaves nothing to restore
        return;
    }
    if (occupato > 0) return;
    Stb1->setTesto(2, QStringLiteral(" Lunghezza Libera in Coda "));
    Stb1->setTesto(3, QStringLiteral(" "));
    if (rifiuta(Stb1, servizi_, liberaCoda(ric))) {
        ric.autoLibera = 0;
        return;
    }
    texta->setText(latin1(ric.richiesta));
    textb->setText(QString());
    const int libere = static_cast<int>(ric.liberaCoda.size());
    if (modo == 1) {
        LAX = static_cast<int>(ric.richiesta.size()) - 1;
        rinfresca();
        evidenzia();
        // The green part begins right after the known cells: "CA*" from column 2 highlights 2 and
        // 3, then starts the free cells at 4.
        cx += LAX;
        LAX = libere;
    } else if (modo == 2) {
        LAY = static_cast<int>(ric.richiesta.size()) - 1;
        rinfresca();
        evidenzia();
        cy += LAY;
        LAY = libere;
    }
    if (libere > 0 && (modo == 1 || modo == 2)) Peri->evidenzia(cx, cy, LAX, LAY, QColor(0, 255, 0));
    cercaParole();
}

void Form0g::Accorcia_Click() {
    // Locked during a search because cercaParole reads this option after its scan, and events
    // handled meanwhile could otherwise change whether the retry happens.
    if (occupato < 1) Accorcia->setChecked(!Accorcia->isChecked());
}

} // namespace selvra
