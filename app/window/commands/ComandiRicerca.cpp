/*
 * Runs the word searches of the window: it turns the current request, a crossing or a typed word
 * into rows of `Lists`, with counts and progress on the status panels. The length modifiers
 * reshape the request `ric`, move the framed span and then call `cercaParole`, which may itself
 * call `Command4_Click` to retry with a free tail. The pattern and crossing runs share two flags
 * of the context: `occupato`, above zero during a scan so that the modifiers and switches refuse
 * to act, and `stopRic`, which ends a scan and is cleared afterwards. Both matter because a scan
 * serves window events, so handlers can run in the middle of it.
 */
#include "window/commands/ComandiRicerca.h"

#include "dictionaries/Dizionari.h"
#include "dictionaries/Punteggi.h"
#include "search/Anagrammi.h"
#include "search/Incrocio.h"
#include "search/OrdinePunteggio.h"
#include "search/RicercaParole.h"
#include "search/Ritmo.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/platform/CediEventi.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace selvra {

namespace {

// A scan driven from the window: it yields to the event loop, sees a stop asked from
// panel 2, and reads the dictionary panels as it reaches each dictionary.
class RitmoFinestra : public Ritmo {
  public:
    // The event helper keeps its own time; offering it every 16th line is plenty.
    explicit RitmoFinestra(Contesto& c) : Ritmo(16), f_(c) {}
    // Besides answering whether the dictionary is switched on, this marks the window busy. The
    // flag goes up when the first enabled dictionary is reached, and the run that owns the scan
    // must lower it again.
    bool attivo(int slot) override {
        if (!f_.Stb1->abilitato(pannello::dizionario(slot))) return false;
        f_.occupato = 2;
        return true;
    }

  protected:
    // Events are served first and the flag read after, so a stop click handled in this very call
    // is already seen by the return value.
    bool cedi() override {
        cedi_();
        return f_.stopRic > 0;
    }

  private:
    Contesto& f_;
    CediEventi cedi_;
};

// The search strings hold one byte a letter. The size is passed along, so the conversion does not
// depend on a terminating zero.
QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
// The way back to one byte a letter. Characters outside Latin-1 have no faithful form here, so
// callers should pass only text that fits it.
std::string daLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Pattern search.

ComandiRicerca::ComandiRicerca(Contesto& contesto) : c_(contesto) {}

void ComandiRicerca::costruisci(QMenu* strumenti) {
    Accorcia = voceMenu(strumenti, "Accorcia", QStringLiteral("Lunghezza Libera"));
    collegaInterruttore(Accorcia, this, [this] { Accorcia_Click(); });
    Accorcia->setChecked(true);
    Estesa = voceMenu(strumenti, "Estesa", QStringLiteral("Ricerca Estesa"));
    collegaInterruttore(Estesa, this, [this] { Estesa_click(); });
    Estesa->setChecked(true);
    // This switch has no handler of its own: `cercaParole` reads it once as a search starts, so a
    // change made during a scan counts from the next one.
    PerPunteggio = voceMenu(strumenti, "PerPunteggio", QStringLiteral("Ordina per Punteggio"));
    PerPunteggio->setCheckable(true);
}

void ComandiRicerca::impostaIncrocio(const QString& riga, const QString& colonna) {
    incRiga = riga;
    incCol = colonna;
}

// Flips the check itself and shows the one panel of the pair that matches the new state. During a
// scan nothing changes, so switch and panels stay in step.
void ComandiRicerca::Estesa_click() {
    if (c_.occupato > 0) return;
    Estesa->setChecked(!Estesa->isChecked());
    const bool estesa = Estesa->isChecked();
    c_.Stb1->setVisibile(pannello::ricercaNormale, !estesa);
    c_.Stb1->setVisibile(pannello::ricercaEstesa, estesa);
}

// Searches the dictionaries for `ric.richiesta` and fills `Lists`. The modifiers call it after
// they have updated the request. It is re-entered through `Command4_Click` when an empty result
// earns a retry, so the state it leaves before that call matters.
void ComandiRicerca::cercaParole() {
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" ricerca in corso ... "));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    c_.Stb1->setTesto(pannello::posizione, QStringLiteral(" "));
    c_.Stb1->setSuggerimento(pannello::esito, QString());
    c_.Lists->clear();

    // A malformed request is turned away before the cursors change and before a scan raises
    // `occupato`, so this early return has neither to restore.
    if (!richiestaAccettabile(ric.richiesta)) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" Richiesta errata! "));
        c_.servizi.beep();
        c_.Lists->clear();
        c_.Lists->setToolTip(QString());
        return;
    }
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" ... attendere "));
    posJolly = posizioneJolly(ric.richiesta);

    RitmoFinestra ritmo(c_);
    // Ranked, the search goes over every match and only the best are listed, each with its
    // score in its tooltip; unranked, it lists matches as it finds them and reads no score.
    // The scores held here: new ones may be swapped in while the search yields.
    const auto punteggi = PerPunteggio->isChecked() ? c_.punteggi : nullptr;
    const bool estesa = Estesa->isChecked();
    // The last argument is true also for a ranked search in normal mode: the ranking needs the
    // matches beyond the normal limit, or a high score found late would be lost.
    const RicercaParole ricerca{ric.richiesta, ric.richMax.size(), ric.liberaTesta.size(),
                                estesa || punteggi != nullptr};
    std::optional<OrdinePunteggio> ordine;
    // The ranking carries the cap on the rows shown: `limiteNormale` in normal mode, the search's
    // own `massimeRighe` in extended mode.
    if (punteggi)
        ordine.emplace(*punteggi, estesa ? static_cast<std::size_t>(ricerca.massimeRighe)
                                         : std::size_t{RicercaParole::limiteNormale});
    // Unranked rows appear in the list while the scan runs. Ranked rows are held in `ordine`, so
    // the list stays empty until the scan ends, and a stopped scan still lists the best of what it
    // had found.
    const auto esito = ricerca.esegui(c_.dizionari, ritmo, [this, &ordine](std::string riga) {
        if (ordine)
            ordine->aggiungi(std::move(riga));
        else
            c_.Lists->addItem(latin1(riga));
    });
    if (ordine)
        for (const auto& r : ordine->righe()) {
            auto* voce = new QListWidgetItem(latin1(r.testo), c_.Lists);
            // A negative score gets no tooltip, while a score of 0 is shown like the others.
            if (r.punteggio >= 0) voce->setToolTip(QStringLiteral("Punteggio %1").arg(r.punteggio));
        }

    numRis = c_.Lists->count();
    if (numRis > 0) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" =%1 ").arg(numRis));
        c_.Stb1->setTesto(pannello::messaggio, esito.troncata
                                                   ? QStringLiteral(" Troppe parole: ricerca fermata ")
                                                   : QStringLiteral(" "));
        c_.Stb1->setTesto(pannello::posizione, QStringLiteral(" "));
    } else {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessuno "));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.servizi.beep();
    }
    // Written after the result texts so that it replaces them: the count stays on the result panel
    // and only the message tells that the list is partial.
    if (c_.stopRic > 0) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" Interruzione! "));
        c_.Stb1->setTesto(pannello::posizione, QStringLiteral(" "));
    }
    c_.Peri->setCursor(c_.cursorePeri);
    c_.Lists->unsetCursor();
    // Must come before the retry below: `Command4_Click` returns at once while `occupato` is above
    // zero, and the free tail would never be tried.
    c_.occupato = 0;

    // An empty search of a request ending in an empty cell is tried once more with a free tail.
    if (c_.stopRic == 0 && numRis == 0 && Accorcia->isChecked() && !ric.richiesta.empty() &&
        ric.richiesta.back() == '?') {
        // The retry starts again from `testom`. The flag tells the nested `cercaParole` to put
        // `richSalva` into `richMax` when it ends; this outer call then returns with nothing left
        // to do.
        ric.richSalva = ric.testom;
        ric.richiesta = ric.testom;
        ric.autoLibera = 1;
        Command4_Click();
        return;
    }
    // Reached with the flag up only at the end of a retry. Clearing it keeps a later ordinary
    // search from overwriting its own `richMax`.
    if (ric.autoLibera == 1) {
        ric.richMax = ric.richSalva;
        ric.autoLibera = 0;
    }
    // Cleared last, since the interruption message and the retry test above both read it.
    c_.stopRic = 0;
}

// ---------------------------------------------------------------------------------------
// Crossing suggestions.

void ComandiRicerca::suggerisciIncrocio() {
    c_.Stb1->setTesto(
        1, vocali == 1
               ? QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) ")
               : QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
    c_.texta->setText(QString());
    c_.textb->setText(QString());
    c_.Lists->clear();
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral("... attendere "));

    // The crossing replaces the row or column request with a single '?' and switches the modifiers
    // off, so a new request has to be set before they are of use again.
    ric.richiesta.assign(1, '?');
    c_.texta->setText(QStringLiteral("?"));
    c_.abilitaModificatori(false);
    c_.Stb1->setSuggerimento(pannello::esito, QString());
    numSugg = 0;

    RitmoFinestra ritmo(c_);
    // The patterns come from the last `impostaIncrocio`, which must therefore run first. The vowel
    // choice and the free length switch are read here once and hold for the whole run.
    const Incrocio incrocio{daLatin1(incRiga), daLatin1(incCol), vocali == 1, Accorcia->isChecked()};
    const auto esito = incrocio.esegui(
        c_.dizionari, ritmo,
        [this](char lettera) {
            // Raised at each letter as well as at each enabled dictionary, so the window counts as
            // busy as soon as the first letter is announced.
            c_.occupato = 2;
            c_.Stb1->setSuggerimento(pannello::esito, QStringLiteral("Interrompi"));
            c_.Stb1->setTesto(pannello::esito,
                              QStringLiteral(" incrocio ") + QLatin1Char(lettera) + QLatin1Char(' '));
        },
        [this](const std::string& riga) {
            c_.Lists->addItem(latin1(riga));
            ++numSugg;
        });

    // A run counts as complete only if neither the scan reports an interruption nor a stop is
    // pending. The second test catches a stop clicked too late for the scan to notice.
    if (!esito.interrotta && c_.stopRic == 0) {
        if (numSugg > 0) {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" =%1 ").arg(numSugg));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        } else {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessuno "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
            c_.servizi.beep();
        }
    } else {
        // A stopped run keeps its rows and shows how many there are, even when that is 0, without
        // the beep of an empty result.
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" =%1 ").arg(numSugg));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" interruzione  "));
    }
    if (numSugg > 0) c_.Lists->setToolTip(QStringLiteral("Click per trasferire all'INCROCIO"));
    // Lowered only now, after the last text is written; a stop left in `stopRic` would cut short
    // the next scan.
    c_.occupato = 0;
    c_.stopRic = 0;
    c_.Peri->unsetCursor();
    c_.Lists->unsetCursor();
}

// ---------------------------------------------------------------------------------------
// Anagrams.

void ComandiRicerca::anagrammi() {
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    c_.Lists->clear();
    // The word is taken from `textb` in upper case and without outer blanks, so " roma " is
    // searched as "ROMA".
    const std::string w = daLatin1(c_.textb->text().toUpper().trimmed());
    CediEventi cedi;
    selvra::anagrammi(
        c_.dizionari, w, [&cedi] { cedi(); },
        [this](const std::string& riga) { c_.Lists->addItem(latin1(riga)); });

    c_.Stb1->setRilievo(pannello::esito, BarraStato::Rilievo::Sporgente);
    numRis = c_.Lists->count();
    if (numRis == 1) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" 1 Anagramma "));
    } else if (numRis > 1) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" %1 Anagrammi ").arg(numRis));
    } else {
        // These filler rows are added after `numRis` was taken, so the count stays 0 although the
        // list now holds two lines.
        c_.Lists->addItem(QStringLiteral(" "));
        c_.Lists->addItem(QStringLiteral(" nessun Anagramma "));
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessun Anagramma "));
        c_.servizi.beep();
    }
}

// ---------------------------------------------------------------------------------------
// Length modifiers.

namespace {

// Shows a refusal in panel 3 with a beep; true when there was one.
bool rifiuta(BarraStato* stb, Servizi& servizi, Rifiuto r) {
    // No refusal leaves the panel untouched, so a caller can test first and change the request
    // later with the same helper.
    if (r == Rifiuto::Nessuno) return false;
    stb->setTesto(pannello::messaggio, QString::fromUtf8(testoRifiuto(r)));
    servizi.beep();
    return true;
}

} // namespace

// Derives the frame from the span limits, both ends included: columns 3 to 7 give `cx` 3 and `LAX`
// 5. The other coordinate stays as it is, and the frame goes on after the redraw. In other modes
// nothing happens.
void ComandiRicerca::evidenziaSpan() {
    if (c_.modo == modo::suggerisciRiga) {
        c_.rinfresca();
        c_.cx = c_.colIni;
        c_.LAX = c_.colFin - c_.colIni + 1;
        c_.LAY = 1;
        c_.evidenzia();
    } else if (c_.modo == modo::suggerisciColonna) {
        c_.rinfresca();
        c_.cy = c_.rigaIni;
        c_.LAX = 1;
        c_.LAY = c_.rigaFin - c_.rigaIni + 1;
        c_.evidenzia();
    }
}

// Drops the head of the request and searches again. The check that can refuse comes before the
// busy test, so a refusal is shown even during a scan, while the request itself changes only when
// no scan is running.
void ComandiRicerca::Command2_Click() {
    if (rifiuta(c_.Stb1, c_.servizi, controlloAccorciaInizio(ric))) return;
    if (c_.occupato > 0) return;
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Accorcia all'Inizio "));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    // Both values are read before `accorciaInizio` alters the request. With a leading '*' over 3
    // free cells a span starting at column 2 moves to 5; without it, to 3.
    const std::size_t testaLibera = ric.liberaTesta.size();
    const bool eraLibera = !ric.richiesta.empty() && ric.richiesta.front() == '*';
    if (rifiuta(c_.Stb1, c_.servizi, accorciaInizio(ric))) return;
    // The '*' stood for all the free head cells: the span start moves past all of them.
    const int passo = eraLibera ? static_cast<int>(testaLibera) : 1;
    if (c_.modo == modo::suggerisciRiga) c_.colIni += passo;
    if (c_.modo == modo::suggerisciColonna) c_.rigaIni += passo;
    evidenziaSpan();
    c_.textb->setText(QString());
    c_.texta->setText(latin1(ric.richiesta));
    cercaParole();
}

// Drops the end of the request and searches again, with the same order of checks as
// `Command2_Click`.
void ComandiRicerca::Command3_Click() {
    if (rifiuta(c_.Stb1, c_.servizi, controlloAccorciaFine(ric))) return;
    if (c_.occupato > 0) return;
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Accorcia alla Fine "));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    bool fineDaLunghezza = false;
    if (rifiuta(c_.Stb1, c_.servizi, accorciaFine(ric, fineDaLunghezza))) return;
    const int lunghezza = static_cast<int>(ric.richiesta.size());
    // The references pick the column or the row limits, so one piece of code moves the end of the
    // span in both modes.
    if (c_.modo == modo::suggerisciRiga || c_.modo == modo::suggerisciColonna) {
        // After a free tail is dropped the span ends at the last known letter.
        int& ini = c_.modo == modo::suggerisciRiga ? c_.colIni : c_.rigaIni;
        int& fin = c_.modo == modo::suggerisciRiga ? c_.colFin : c_.rigaFin;
        if (fineDaLunghezza) {
            // The end is rebuilt from the start: a start at 4 and 5 letters left give 8. Taking
            // away one cell would not do, as a free tail can cover several.
            fin = ini + lunghezza - 1;
            // `testom` is what the automatic retry starts from, so it has to follow the shortened
            // request.
            ric.testom = ric.richiesta;
        } else {
            fin -= 1;
        }
    }
    evidenziaSpan();
    c_.textb->setText(QString());
    c_.texta->setText(latin1(ric.richiesta));
    cercaParole();
}

// Frees the head of the request, frames the known part and the free cells apart, then searches
// again.
void ComandiRicerca::Command1_Click() {
    if (rifiuta(c_.Stb1, c_.servizi, controlloLiberaTesta(ric))) return;
    if (c_.occupato > 0) return;
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Lunghezza Libera in Testa "));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    if (rifiuta(c_.Stb1, c_.servizi, liberaTesta(ric))) return;
    c_.texta->setText(latin1(ric.richiesta));
    c_.textb->setText(QString());
    const int libere = static_cast<int>(ric.liberaTesta.size());
    // Kept because the start is moved for the first frame and needed again for the second.
    const int primo = c_.modo == modo::suggerisciColonna ? c_.cy : c_.cx;
    if (c_.modo == modo::suggerisciRiga) {
        // With `cx` 2, 3 free cells and the request "*AB", the known letters are framed from 5
        // over 2 cells, the size less the '*'. Then `cx` goes back to 2 and `LAX` becomes 3 for
        // the green frame.
        c_.cx += libere;
        c_.LAX = static_cast<int>(ric.richiesta.size()) - 1;
        c_.rinfresca();
        c_.evidenzia();
        c_.cx = primo;
        c_.LAX = libere;
    } else if (c_.modo == modo::suggerisciColonna) {
        c_.cy += libere;
        c_.LAY = static_cast<int>(ric.richiesta.size()) - 1;
        c_.rinfresca();
        c_.evidenzia();
        c_.cy = primo;
        c_.LAY = libere;
    }
    if (libere > 0 && (c_.modo == modo::suggerisciRiga || c_.modo == modo::suggerisciColonna))
        c_.Peri->evidenzia(c_.cx, c_.cy, c_.LAX, c_.LAY, QColor(0, 255, 0));
    cercaParole();
}

// Frees the tail of the request; it serves both the user's command and the automatic retry of
// `cercaParole`.
void ComandiRicerca::Command4_Click() {
    if (rifiuta(c_.Stb1, c_.servizi, controlloLiberaCoda(ric))) {
        ric.autoLibera = 0; // a refused retry leaves nothing to restore
        return;
    }
    if (c_.occupato > 0) return;
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Lunghezza Libera in Coda "));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    // With the flag left up, the next search would copy an outdated `richSalva` into `richMax`.
    if (rifiuta(c_.Stb1, c_.servizi, liberaCoda(ric))) {
        ric.autoLibera = 0;
        return;
    }
    c_.texta->setText(latin1(ric.richiesta));
    c_.textb->setText(QString());
    const int libere = static_cast<int>(ric.liberaCoda.size());
    if (c_.modo == modo::suggerisciRiga) {
        c_.LAX = static_cast<int>(ric.richiesta.size()) - 1;
        c_.rinfresca();
        c_.evidenzia();
        // The free cells begin right after the known ones: `cx` 2 and "ABC*" frame 3 cells, then
        // the green frame starts at 5. The start is not put back afterwards.
        c_.cx += c_.LAX;
        c_.LAX = libere;
    } else if (c_.modo == modo::suggerisciColonna) {
        c_.LAY = static_cast<int>(ric.richiesta.size()) - 1;
        c_.rinfresca();
        c_.evidenzia();
        c_.cy += c_.LAY;
        c_.LAY = libere;
    }
    // Outside the row and column modes, or with no free cell, there is nothing to frame in green,
    // but the search still runs.
    if (libere > 0 && (c_.modo == modo::suggerisciRiga || c_.modo == modo::suggerisciColonna))
        c_.Peri->evidenzia(c_.cx, c_.cy, c_.LAX, c_.LAY, QColor(0, 255, 0));
    cercaParole();
}

// Ignored during a scan, because `cercaParole` reads this switch at its end to decide on the
// retry.
void ComandiRicerca::Accorcia_Click() {
    if (c_.occupato < 1) Accorcia->setChecked(!Accorcia->isChecked());
}

} // namespace selvra
