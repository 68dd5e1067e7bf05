#pragma once

#include "search/Richiesta.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace selvra {

struct Contesto;

/// Word search from the window: the pattern search of a row or column request, the crossing
/// run of a cell, the anagrams of TEST and the four length modifiers. The scans are the
/// core's; this part runs them with the window live, a stop from panel 2, and the results in
/// `Lists`. It owns the request and the search switches ("Lunghezza Libera", "Ricerca Estesa",
/// "Ordina per Punteggio": the words found, best score first; off at start, the lists' order).
class ComandiRicerca : public QObject {
    Q_OBJECT
  public:
    explicit ComandiRicerca(Contesto& contesto);

    /// Adds "Lunghezza Libera", "Ricerca Estesa" and "Ordina per Punteggio" to the tools menu.
    void costruisci(QMenu* strumenti);

    void cercaParole();
    /// The crossing run for the patterns set by `impostaIncrocio`.
    void suggerisciIncrocio();
    void anagrammi();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Accorcia_Click();
    void Estesa_click();

    /// The request of the row or column; the grid click and the transfer set it.
    Richiesta& richiesta() { return ric; }
    /// The crossing patterns ('#' at the cell) the next crossing run takes.
    void impostaIncrocio(const QString& riga, const QString& colonna);
    const QString& incrocioRiga() const { return incRiga; }
    const QString& incrocioColonna() const { return incCol; }
    /// Only the vowels are tried at the next crossing (1: Ctrl held on the grid).
    void impostaVocali(int v) { vocali = v; }
    int soloVocali() const { return vocali; }
    /// Lines the last search or anagram run gave.
    int numeroRisultati() const { return numRis; }

  private:
    /// Redraws and frames the request's span, in the row or column mode.
    void evidenziaSpan();

    Contesto& c_;
    QAction* Accorcia = nullptr;
    QAction* Estesa = nullptr;
    QAction* PerPunteggio = nullptr;
    Richiesta
        ric; ///< `richiesta`, `richMax`, `liberaTesta`, `liberaCoda`, `testom`, `richSalva`, `autoLibera`
    int posJolly = 0;
    int numRis = 0;
    int numSugg = 0;
    QString incRiga, incCol;
    int vocali = 0;
};

} // namespace selvra
