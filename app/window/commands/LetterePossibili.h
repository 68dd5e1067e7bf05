#pragma once

#include "fill/LettereInSfondo.h"
#include "grid/Schema.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QMenu;

namespace selvra {

class ComandiModifica;
class ListePunteggi;
struct Contesto;
struct ImpostazioniRiempimento;

/// The live letters: the letters every empty cell can still take, worked out on a worker of
/// their own (`LettereInSfondo`) and shown over the grid, with the blocked slots on the status
/// bar; "Accetta Lettere Obbligate" writes the forced ones as one change. It also holds the
/// engine's words, which the automatic fill and the free grid take from here.
class LetterePossibili : public QObject {
    Q_OBJECT
  public:
    LetterePossibili(Contesto& contesto, ComandiModifica& modifica, ListePunteggi& liste,
                     const ImpostazioniRiempimento& impostazioni);
    /// Stops the letters' worker.
    ~LetterePossibili() override;

    /// Adds "Mostra Lettere Possibili" to the view menu.
    void costruisci(QMenu* visualizza);

    /// Asks the background worker for the letters of the grid, when it changed since last asked.
    void aggiorna();
    /// Rebuilds the engine's words from the dictionaries switched on and the settings.
    void parole();
    /// Waits for the letters asked last and shows them (tests and benchmarks).
    void attendi();
    void MostraLettere_Click();
    void AccettaObbligate_Click();

    /// The engine's words once built, with the first scores when they are on their way; null
    /// when the dictionaries are not ready.
    std::shared_ptr<const Lessico> lessicoPronto();
    /// The words outside the house style, for a fill's last fallback.
    std::function<std::shared_ptr<const Lessico>()> fuoriStile() const;
    /// Says once after each rebuild of the words that the index left some out.
    void avvisaParoleRidotte(bool ridotto);
    /// Says what reading the lemmas found wrong, once for each read.
    void avvisaRadici();

    /// The newest letters shown, or null.
    const LettereInSfondo::Vista* vista() const { return vista_.get(); }

  private:
    void arrivate(std::shared_ptr<const LettereInSfondo::Vista> vista);

    Contesto& c_;
    ComandiModifica& modifica_;
    ListePunteggi& liste_;
    const ImpostazioniRiempimento& impostazioni_;
    QAction* MostraLettere = nullptr;
    std::unique_ptr<LettereInSfondo> inSfondo_;
    std::shared_ptr<const LettereInSfondo::Vista> vista_;
    std::uint64_t richiesta_ = 0;
    bool avvisoRidotto_ = false; ///< the next letters from a cut-down index say so, once
    Schema grigliaChiesta_;      ///< the grid the letters were last asked for
    QString testo_;              ///< what the letters last put on panel 3, to take back when gone
};

} // namespace selvra
