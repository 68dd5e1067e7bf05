#pragma once

#include "publish/ControlloInvio.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace selvra {

class ComandiRiempimento;
class DialogoControllo;
struct Contesto;

/// The check before sending, File -> "Controllo prima dell'Invio...": the crossword checked
/// (`controllo_invio`) against the scores and the least score of the fills, the house style
/// with its classes and pairs, and the lemmas of the dictionary folder; the findings in a
/// dialog that stays open, a click on one moving the current cell and the highlight frame to
/// its slot or cell.
class ComandiControllo : public QObject {
    Q_OBJECT
  public:
    ComandiControllo(Contesto& contesto, ComandiRiempimento& riempimento);
    ~ComandiControllo() override;

    /// Adds "Controllo prima dell'Invio..." to the file menu before the separator that precedes
    /// `esci`.
    void costruisci(QMenu* file, QAction* esci);

    /// Checks the crossword as it is now and shows the findings (the dialog opened or raised).
    void ControlloInvio_Click();

    /// The dialog, once opened.
    DialogoControllo* dialogo() const { return dialogo_; }
    const std::vector<controllo_invio::Rilievo>& rilievi() const { return rilievi_; }
    /// Moves to the slot or cell of finding `indice`.
    void vai(int indice);
    /// What else each check adds to the list: the entries and clues the magazine printed
    /// lately, from the setter's archive.
    void impostaRecenti(std::function<std::vector<controllo_invio::Rilievo>()> recenti) {
        recenti_ = std::move(recenti);
    }

  private:
    void controlla();

    Contesto& c_;
    ComandiRiempimento& riempimento_;
    DialogoControllo* dialogo_ = nullptr;
    std::vector<controllo_invio::Rilievo> rilievi_;
    std::function<std::vector<controllo_invio::Rilievo>()> recenti_;
};

} // namespace selvra
