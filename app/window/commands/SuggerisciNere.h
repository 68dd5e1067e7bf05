#pragma once

#include "fill/SuggerimentoNere.h"
#include "grid/Schema.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <thread>

namespace selvra {

class ComandiModifica;
class DialogoSuggerimenti;
class LetterePossibili;
class ListePunteggi;
class RiempimentoAutomatico;
struct Contesto;
struct ImpostazioniRiempimento;

/// "Suggerisci Caselle Nere": in the fill's time, the black cells whose addition makes the grid
/// fillable (`SuggerimentoNere`, from where the last fill failed when the grid is still the one
/// it ran on), on a thread of its own, off the window's: the seconds on panel 2 and in the
/// dialog, a click on panel 2 or "Ferma" to stop. A click on a suggestion adds its black cells
/// only, as one change (one undo); the words are left for the fill, so nothing the setter has
/// not seen goes into the grid.
class SuggerisciNere : public QObject {
    Q_OBJECT
  public:
    SuggerisciNere(Contesto& contesto, ComandiModifica& modifica, LetterePossibili& lettere,
                   const ListePunteggi& liste, RiempimentoAutomatico& riempimento,
                   const ImpostazioniRiempimento& impostazioni);
    /// Stops a search under way.
    ~SuggerisciNere() override;

    /// From here on a click on panel 2 also stops a search.
    void costruisci();
    void SuggerisciNere_Click();
    /// Adds the black cells of suggestion `riga` (as the dialog lists them) as one change.
    void applica(int riga);
    /// Waits for the search under way and shows its end (tests).
    void attendi();

    /// The dialog of the last search, or null.
    DialogoSuggerimenti* dialogo() const;
    bool inCorso() const { return thread_.joinable(); }

  private:
    void finito(SuggerimentoNere::Risultato risultato);

    Contesto& c_;
    ComandiModifica& modifica_;
    LetterePossibili& lettere_;
    const ListePunteggi& liste_;
    RiempimentoAutomatico& riempimento_;
    const ImpostazioniRiempimento& impostazioni_;
    QPointer<DialogoSuggerimenti> dialogo_;
    QTimer timer_;
    int secondi_ = 0;
    std::thread thread_;
    std::atomic<bool> ferma_{false};
    Schema griglia_; ///< the grid searched
    std::vector<SuggerimentoNere::Suggerimento> suggerimenti_;
};

} // namespace selvra
