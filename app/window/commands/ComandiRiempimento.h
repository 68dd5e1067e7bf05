#pragma once

#include "fill/LettereInSfondo.h"
#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"
#include "grid/Schema.h"
#include "window/commands/ListePunteggi.h"
#include "window/commands/SceltaFili.h"
#include "window/widgets/DialogoSchemaLibero.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QAction;
class QEvent;
class QMenu;

namespace selvra {

class ComandiModifica;
struct Contesto;

/// The fill engine in the window: the letters every empty cell can still take, shown live
/// over the grid; the forced letters accepted at once; the automatic fill of the grid or of a
/// dragged zone, and another fill in place of the last. The engine runs off the window's
/// thread (the letters on a worker of their own, the fill on a thread per run, stopped from
/// panel 2); this part only asks and shows, and writes a result as one change.
///
/// The words' scores and the setter's own choices come from `ListePunteggi`, which reads them
/// off the window's thread; each time they change the engine's words are built again. The
/// least score a fill takes is a choice of the tools menu; so is the house style, "Stile della
/// Rivista...", whose classes and pairs `ListePunteggi` reads with the scores. A fill keeps to
/// one entry a lemma (the lemmas of the dictionary folder, see `Radici`) unless "Ammetti Parole
/// della Stessa Radice" is checked; the live letters ignore the lemmas.
class ComandiRiempimento : public QObject {
    Q_OBJECT
  public:
    ComandiRiempimento(Contesto& contesto, ComandiModifica& modifica);
    /// Stops a fill under way and the letters' worker.
    ~ComandiRiempimento() override;

    /// Adds "Mostra Lettere Possibili" to the view menu and the fill commands to the tools
    /// menu; from here on a click on panel 2 also stops a fill.
    void costruisci(QMenu* visualizza, QMenu* strumenti);

    /// The scores and the setter's lists of the dictionary folder.
    ListePunteggi& liste() { return liste_; }
    /// Reads the scores and the setter's lists of the dictionary folder into the context, off
    /// the window's thread, and watches the folder for changes to them.
    void leggiPunteggi() { liste_.leggi(); }
    /// The menu the last right click on a filled word opened, or null.
    QMenu* menuParola() const { return liste_.menuParola(); }
    /// Puts a word (A-Z) in the setter's excluded or preferred list, out of the other: the
    /// engine's words are built again at once.
    void escludi(const std::string& parola) { liste_.escludi(parola); }
    void preferisci(const std::string& parola) { liste_.preferisci(parola); }

    /// Asks the background worker for the letters of the grid, when it changed since last asked.
    void aggiornaLettere();
    /// Rebuilds the engine's words from the dictionaries switched on and the "sigle" setting.
    void paroleRiempimento();
    /// Waits for the letters asked last and shows them (tests and benchmarks).
    void attendiLettere();
    void MostraLettere_Click();
    void AccettaObbligate_Click();
    void Riempimento_Click();
    void RiempiZona_Click();
    void AltroRiempimento_Click();
    /// "Schema Libero...": asks the options, then a fill that places the black cells itself
    /// (the setter's letters and black cells kept), run as the automatic fill is: off the
    /// window's thread, stopped from panel 2, the best share found so far on panel 3, the
    /// result one change; "Altro Riempimento" then composes another.
    void SchemaLibero_Click();
    /// Starts a fill of the whole grid, or of `zona`, off the window's thread.
    void avviaRiempimento(std::optional<Riempitore::Zona> zona, std::uint64_t seme,
                          std::optional<SchemaLibero::Opzioni> libero = std::nullopt);

    /// The next drag on the grid picks the zone to fill.
    bool sceltaZona() const { return sceltaZona_; }
    /// The zone drag and its Esc: true when the event was taken.
    bool mouseZona(QEvent* evento);

    /// Slots this short or shorter take any adjacent pair (0: none); takes effect at the next
    /// `paroleRiempimento`.
    void impostaSigle(int valore) { sigle = valore; }
    /// The bound of the engine's words, in letters; takes effect at the next `paroleRiempimento`.
    void impostaMassimeLettere(std::size_t valore) { massimeLettere = valore; }
    /// Seconds a fill may run.
    void impostaTempo(int secondi) { tempoRiempimento = secondi; }
    /// The least score of the words a fill and the letters take; rebuilds the engine's words.
    void impostaQualita(int valore);
    int qualita() const { return qualita_; }
    /// Words of one lemma may stand in one fill ("Ammetti Parole della Stessa Radice").
    bool stesseRadici() const;
    /// "Stile della Rivista...": the dialog of the house style; a change is taken as
    /// `impostaStile` takes it.
    void StileRivista_Click();
    /// The house style the fills, the free grid and the letters follow; a change rebuilds the
    /// engine's words off the window's thread, then the letters are drawn again.
    void impostaStile(const Stile& stile);
    const Stile& stile() const { return liste_.stile(); }

  signals:
    /// The setter chose another house style in its dialog.
    void stileCambiato();

  public:
    /// The threads the fill and the free grid use ("Ricerche in Parallelo").
    const SceltaFili& sceltaFili() const { return fili_; }
    /// The newest letters shown, or null.
    const LettereInSfondo::Vista* lettere() const { return vistaLettere.get(); }

  private:
    /// Says once after each rebuild of the words that the index left some out.
    void avvisaParoleRidotte(bool ridotto);
    /// Says what reading the lemmas found wrong, once for each read.
    void avvisaRadici();
    void lettereArrivate(std::shared_ptr<const LettereInSfondo::Vista> vista);
    /// `motivi`: "12 Orizzontale: nessuna parola con punteggio di almeno 60" for each slot
    /// that ran out because of the least score.
    void riempimentoFinito(Riempitore::Risultato risultato, const std::string& valutazione,
                           const std::vector<std::string>& motivi);
    /// The engine's words once built, with the first scores when they are on their way; null
    /// when the dictionaries are not ready.
    std::shared_ptr<const Lessico> lessicoPronto();

    Contesto& c_;
    ComandiModifica& modifica_;
    QAction* MostraLettere = nullptr;
    QAction* AltroRiempimento = nullptr;
    QAction* StesseRadici = nullptr;

    int sigle = 2;
    int tempoRiempimento = 30;
    SceltaFili fili_;
    int qualita_;
    QMenu* menuQualita_ = nullptr;
    ListePunteggi liste_;
    std::unique_ptr<LettereInSfondo> lettereInSfondo;
    std::shared_ptr<const LettereInSfondo::Vista> vistaLettere;
    std::uint64_t richiestaLettere = 0;
    std::size_t massimeLettere = Lessico::massimeLettere;
    bool avvisoRidotto = false; ///< the next letters from a cut-down index say so, once
    Schema grigliaChiesta;      ///< the grid the letters were last asked for
    QString testoLettere_;      ///< what the letters last put on panel 3, to take back when gone

    bool sceltaZona_ = false;
    std::optional<Riempitore::Zona> zonaScelta_; ///< the zone being dragged
    int zonaR_ = 0, zonaC_ = 0;                  ///< its anchor cell

    QTimer TimerRiempimento;
    int secondiRiempimento = 0;
    std::thread threadRiempimento_;
    std::atomic<bool> fermaRiempimento_{false};
    QElapsedTimer orologioRiempimento_;
    /// What "Altro Riempimento" repeats: the last fill's zone and seed.
    std::optional<Riempitore::Zona> zonaUltimo_;
    std::uint64_t semeUltimo_ = 0;
    std::optional<SchemaLibero::Opzioni> liberoUltimo_; ///< the last run composed a free grid so
    DialogoSchemaLibero::Scelte sceltaLibero_; ///< the options of the free grid, as the setter left them
    bool altroRiempimento_ = false;            ///< the fill under way replaces the last one
};

} // namespace selvra
