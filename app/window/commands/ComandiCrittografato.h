#pragma once

#include "fill/Crittografato.h"
#include "fill/UnicitaCrittografato.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QMenu;

namespace selvra {

class FinestraCrittografato;
struct FiltroStile;
struct Contesto;

/// Strumenti -> "Crittografato...": the filled grid as a cruciverba crittografato in a window of
/// its own (`FinestraCrittografato`). The letters are numbered by first appearance; the proof
/// that the givens make the solution unique runs off the window's thread, the seconds on the
/// window's line and "Ferma" to stop it, over the words the fill takes: the dictionaries
/// switched on, every score, the "Sigle Libere" and the house style as the fill's fallback
/// takes it (the verb forms and pairs it refuses kept, see `FiltroStile::perRipiego`). "Scegli le Lettere
/// Date" chooses few givens; a click on a number gives its letter or takes it back, and the check runs again;
/// those choices are undone and redone. Saved and opened as ipuz (`ipuz_crittografato`), exported as pages
/// (PDF) and images (SVG, PNG). A crittografato's ipuz opened with File -> Apri opens the window
/// too (`aperto`).
class ComandiCrittografato : public QObject {
    Q_OBJECT
  public:
    /// `stile` gives the house style the fill goes by now (null for none).
    ComandiCrittografato(Contesto& contesto, std::function<std::shared_ptr<const FiltroStile>()> stile);
    ~ComandiCrittografato() override;

    /// Adds "Crittografato..." at the end of the tools menu.
    void costruisci(QMenu* strumenti);

    /// Opens the window on the grid of the document; a grid not filled is refused with why.
    void Crittografato_Click();
    /// After File -> Apri: a crittografato's ipuz opens the window with its numbers and givens.
    void aperto();

    void alterna(int numero);
    void scegli();
    void ferma();
    void annulla();
    void ripeti();
    void salva();
    void apri();
    /// "pdf", "svg" or "png".
    void esporta(const QString& formato);

    FinestraCrittografato* finestra() const { return finestra_.get(); }
    const Crittografato& puzzle() const { return k_; }
    /// What the last proof found; `NonProvata` also while one runs.
    UnicitaCrittografato::Esito esito() const { return esito_; }
    bool inCorso() const { return lavoro_.joinable(); }
    /// Waits for the proof running, and shows its answer (tests).
    void attendi();

  private:
    void mostra(const Crittografato& k);
    void avvia(bool scelta);
    void finito(unsigned turno, UnicitaCrittografato::Scelta s);
    void fermaLavoro();
    void aggiorna();
    void ricorda();

    Contesto& c_;
    std::function<std::shared_ptr<const FiltroStile>()> stile_;
    std::unique_ptr<FinestraCrittografato> finestra_;
    Crittografato k_;
    // What the proofs of one puzzle share, built by the first of them off the window's thread:
    // the dictionaries as they were when the window opened, the engine's words, the solver.
    struct Prova;
    std::shared_ptr<Prova> prova_;
    UnicitaCrittografato::Esito esito_ = UnicitaCrittografato::Esito::NonProvata;
    std::vector<int> altra_;
    std::vector<std::vector<int>> storia_; // the givens, choice after choice
    std::size_t posto_ = 0;
    std::thread lavoro_;
    std::atomic<bool> fermo_{false};
    unsigned turno_ = 0;
    int secondi_ = 0;
    QTimer orologio_;
    QString nome_; // the file it was saved to or opened from
};

} // namespace selvra
