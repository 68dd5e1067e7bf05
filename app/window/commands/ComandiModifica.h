#pragma once

#include "document/Documento.h"
#include "search/RigaRisultato.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class QAction;

namespace selvra {

class ComandiRicerca;
class ComandiWord;
class Strumento;
class StrumentoRichiesta;
struct Contesto;

/// Editing the grid: the toolbar modes, every recorded change with undo and redo, the mouse
/// and keys on the grid (each family of modes is a tool: cells, requests, writing, crossings)
/// and the transfer of a result line into the grid.
class ComandiModifica : public QObject {
    Q_OBJECT
  public:
    ComandiModifica(Contesto& contesto, ComandiRicerca& ricerca, ComandiWord& word);
    ~ComandiModifica() override;

    // Modes.
    void Tlb1_ButtonClick(QAction* pulsante);
    void sceltaModo(const QString& chiave);
    /// Notes which mode buttons are pressed while nothing runs: a press during a search is
    /// given back.
    void ricordaPremuti();

    // Recorded changes.
    /// Writes `carm` into the current cell as a change of the current group.
    void aggior(char carm);
    /// Undo of one change group; false when the change memory could not be read back.
    bool annulla();
    void ripristina();
    /// Takes back the last group without a word on the screen (a candidate replaced by the next).
    void annullaSilenzioso();
    /// Writes a grid that differs in many cells as one change group (one undo, one redo).
    void scriviBlocco(const Schema& nuova);

    // The grid's mouse and keys.
    void Peri_MouseDown(int Button, int Shift, double X, double Y);
    void Peri_MouseMove(int Button, int Shift, double X, double Y);
    void Peri_MouseUp(int Button, int Shift, double X, double Y);
    void Peri_Click();
    void Peri_KeyDown(int KeyCode, int Shift);

    /// A click on a result line: its word into the grid.
    void Lists_Click();

    /// A drag along a row or column is under way.
    bool trascinamento() const;

    // For the tools.
    Contesto& contesto() { return c_; }
    ComandiRicerca& ricerca() { return ricerca_; }

  private:
    /// Redraws once, then frames each cell the last undo or redo touched.
    void incorniciaToccate(const Documento::Toccate& toccate);
    /// Says that the change memory was wiped to make room.
    void avvisaMemoriaAzzerata();
    /// The tool of the mode in force, or null for the TEST tools' modes.
    Strumento* strumento() const;
    /// Cycles a line's alternatives and takes back the previous candidate.
    void Prepara(QString& acce);

    Contesto& c_;
    ComandiRicerca& ricerca_;
    ComandiWord& word_;
    std::unique_ptr<Strumento> cella_, scrittura_, incrocio_;
    std::unique_ptr<StrumentoRichiesta> richiesta_;
    QSet<QString> premutiPrima_;
    int priclk = 0; ///< 0 until the first transfer from the current result list
    Alternative alternative_;
};

} // namespace selvra
