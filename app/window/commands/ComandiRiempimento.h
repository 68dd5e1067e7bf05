#pragma once

#include "fill/LettereInSfondo.h"
#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"
#include "window/commands/ImpostazioniRiempimento.h"
#include "window/commands/LetterePossibili.h"
#include "window/commands/ListePunteggi.h"
#include "window/commands/RiempimentoAutomatico.h"
#include "window/commands/RiempimentoLibero.h"
#include "window/commands/SceltaFili.h"
#include "window/commands/SuggerisciNere.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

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
/// panel 2); this part only asks and shows, and writes a result as one change. It builds the
/// menus and holds the settings; the work is its pieces': `LetterePossibili` (the live
/// letters), `RiempimentoAutomatico` (the fill), `SuggerisciNere` (the black cells that would
/// make it fill) and `RiempimentoLibero` (the free grid).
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
    void aggiornaLettere() { lettere_.aggiorna(); }
    /// Rebuilds the engine's words from the dictionaries switched on and the "sigle" setting.
    void paroleRiempimento() { lettere_.parole(); }
    /// Waits for the letters asked last and shows them (tests and benchmarks).
    void attendiLettere() { lettere_.attendi(); }
    void MostraLettere_Click() { lettere_.MostraLettere_Click(); }
    void AccettaObbligate_Click() { lettere_.AccettaObbligate_Click(); }
    void Riempimento_Click() { automatico_.Riempimento_Click(); }
    void RiempiZona_Click() { automatico_.RiempiZona_Click(); }
    void AltroRiempimento_Click() { automatico_.AltroRiempimento_Click(); }
    /// "Schema Libero...": asks the options, then a fill that places the black cells itself
    /// (the setter's letters and black cells kept), run as the automatic fill is: off the
    /// window's thread, stopped from panel 2, the best share found so far on panel 3, the
    /// result one change; "Altro Riempimento" then composes another.
    void SchemaLibero_Click() { automatico_.SchemaLibero_Click(); }
    /// Starts a fill of the whole grid, or of `zona`, off the window's thread.
    void avviaRiempimento(std::optional<Riempitore::Zona> zona, std::uint64_t seme,
                          std::optional<SchemaLibero::Opzioni> libero = std::nullopt) {
        automatico_.avvia(zona, seme, std::move(libero));
    }

    /// "Suggerisci Caselle Nere" (see `SuggerisciNere`).
    SuggerisciNere& suggerimenti() { return suggerisci_; }

    /// The next drag on the grid picks the zone to fill.
    bool sceltaZona() const { return automatico_.sceltaZona(); }
    /// The zone drag and its Esc: true when the event was taken.
    bool mouseZona(QEvent* evento) { return automatico_.mouseZona(evento); }

    /// Slots this short or shorter take any adjacent pair (0: none); takes effect at the next
    /// `paroleRiempimento`.
    void impostaSigle(int valore) { impostazioni_.sigle = valore; }
    /// The bound of the engine's words, in letters; takes effect at the next `paroleRiempimento`.
    void impostaMassimeLettere(std::size_t valore) { impostazioni_.massimeLettere = valore; }
    /// Seconds a fill may run.
    void impostaTempo(int secondi) { impostazioni_.tempo = secondi; }
    /// The least score of the words a fill and the letters take; rebuilds the engine's words.
    void impostaQualita(int valore);
    int qualita() const { return impostazioni_.qualita; }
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
    const LettereInSfondo::Vista* lettere() const { return lettere_.vista(); }

  private:
    Contesto& c_;
    SceltaFili fili_;
    QMenu* menuQualita_ = nullptr;
    ImpostazioniRiempimento impostazioni_;
    // Declared in this order so that the fill's thread ends first, then the letters' worker,
    // then the lists' reader.
    ListePunteggi liste_;
    LetterePossibili lettere_;
    RiempimentoLibero libero_;
    RiempimentoAutomatico automatico_;
    SuggerisciNere suggerisci_;
};

} // namespace selvra
