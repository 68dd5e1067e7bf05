#pragma once

#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QEvent;

namespace selvra {

class ComandiModifica;
class LetterePossibili;
class RiempimentoLibero;
struct Contesto;
struct ImpostazioniRiempimento;

/// The automatic fill of the grid or of a dragged zone, another fill in place of the last,
/// and the free grid's run: on a thread per run, off the window's thread, with the seconds on
/// panel 2 and a click there to stop; the result is written as one change.
class RiempimentoAutomatico : public QObject {
    Q_OBJECT
  public:
    RiempimentoAutomatico(Contesto& contesto, ComandiModifica& modifica, LetterePossibili& lettere,
                          RiempimentoLibero& libero, const ImpostazioniRiempimento& impostazioni);
    /// Stops a fill under way.
    ~RiempimentoAutomatico() override;

    /// `altro` is "Altro Riempimento", enabled while there is a fill to replace; from here on a
    /// click on panel 2 also stops a fill.
    void costruisci(QAction* altro);

    void Riempimento_Click();
    void RiempiZona_Click();
    void AltroRiempimento_Click();
    void SchemaLibero_Click();
    /// Starts a fill of the whole grid, or of `zona`, off the window's thread.
    void avvia(std::optional<Riempitore::Zona> zona, std::uint64_t seme,
               std::optional<SchemaLibero::Opzioni> libero = std::nullopt);

    /// The next drag on the grid picks the zone to fill.
    bool sceltaZona() const { return sceltaZona_; }
    /// The zone drag and its Esc: true when the event was taken.
    bool mouseZona(QEvent* evento);
    /// A fill is under way.
    bool inCorso() const { return thread_.joinable(); }
    /// Where the last fill that did not fill failed, heaviest first, while `griglia` is the
    /// grid it was run on; else none.
    std::vector<Riempitore::CellaCalda> caldi(const Schema& griglia) const;

  private:
    /// `motivi`: "12 Orizzontale: nessuna parola con punteggio di almeno 60" for each slot
    /// that ran out because of the least score.
    void finito(Riempitore::Risultato risultato, const std::string& valutazione,
                const std::vector<std::string>& motivi);
    /// Shades where a fill that did not fill failed most, and keeps it for the suggestions.
    void mostraCaldi(const Riempitore::Risultato& risultato);

    Contesto& c_;
    ComandiModifica& modifica_;
    LetterePossibili& lettere_;
    RiempimentoLibero& libero_;
    const ImpostazioniRiempimento& impostazioni_;
    QAction* AltroRiempimento = nullptr;

    bool sceltaZona_ = false;
    std::optional<Riempitore::Zona> zonaScelta_; ///< the zone being dragged
    int zonaR_ = 0, zonaC_ = 0;                  ///< its anchor cell

    QTimer timer_;
    int secondi_ = 0;
    std::thread thread_;
    std::atomic<bool> ferma_{false};
    QElapsedTimer orologio_;
    /// What "Altro Riempimento" repeats: the last fill's zone and seed.
    std::optional<Riempitore::Zona> zonaUltimo_;
    std::uint64_t semeUltimo_ = 0;
    std::optional<SchemaLibero::Opzioni> liberoUltimo_; ///< the last run composed a free grid so
    bool altro_ = false;                                ///< the fill under way replaces the last one
    Schema grigliaCaldi_;                               ///< the grid of the last fill that failed
    std::vector<Riempitore::CellaCalda> celleCalde_;    ///< and where it failed
};

} // namespace selvra
