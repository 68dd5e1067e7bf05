#pragma once

#include "fill/ComposizioneCrucipuzzle.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QMenu;

namespace selvra {

class FinestraCrucipuzzle;
struct Contesto;

/// The crucipuzzle, Strumenti -> "Crucipuzzle...": a window of its own (`FinestraCrucipuzzle`),
/// apart from the crossword's document. The setter writes the words and the key, chooses the
/// size and composes (`ComposizioneCrucipuzzle`) off the window's thread, with the seconds
/// counted and a stop; the puzzle composed is shown as its solution or as printed. Every edit
/// of the list, the key, the title or the size, and every puzzle composed or opened, is a step
/// undone and redone by the window's buttons; an edit that changes the words, the key or the
/// size sets the composed grid aside (it no longer matches), undo brings it back. The puzzle is
/// saved and opened as a wordsearch ipuz (`ipuz_crucipuzzle`), and exported as PDF, SVG and PNG
/// (`pagine_crucipuzzle`), drawn off the window's thread as a search is.
class ComandiCrucipuzzle : public QObject {
    Q_OBJECT
  public:
    explicit ComandiCrucipuzzle(Contesto& contesto);
    ~ComandiCrucipuzzle() override;

    /// Adds "Crucipuzzle..." to the tools menu, after a separator.
    void costruisci(QMenu* strumenti);

    /// Opens the window, or raises it.
    void mostra();
    /// For File -> Apri: when `percorso` is a wordsearch ipuz, opens it in this window and
    /// returns true; false for any other file, which the crossword's reader takes.
    bool apriSe(const QString& percorso);

    /// The buttons' work, for the window and the tests.
    void componi();
    void ferma();
    void annulla();
    void ripeti();
    void apri();
    void salva();
    enum class Formato { pdf, svg, png };
    void esporta(Formato formato);
    /// Opens a wordsearch ipuz; false, with the message shown, when it cannot be read.
    bool apriFile(const QString& percorso);

    FinestraCrucipuzzle* finestra() const { return finestra_; }
    /// The puzzle composed and shown, or null.
    const Crucipuzzle* composto() const { return composto_.composto() ? &composto_ : nullptr; }
    /// A search or an export is running.
    bool lavora() const { return lavoro_.joinable(); }
    bool puoAnnullare() const { return posizione_ > 0; }
    bool puoRipetere() const { return posizione_ + 1 < storia_.size(); }

  signals:
    /// A search or an export ended (its result shown).
    void finito();

  private:
    struct Stato {
        QString elenco, chiave, titolo;
        int righe = 15, colonne = 15;
        Crucipuzzle composto;
        bool operator==(const Stato& altro) const;
    };

    Stato attuale() const;
    void applica(const Stato& s);
    /// Records the window as it is now as a step, when it differs from the last one.
    void registra();
    void mostraImmagine();
    void aggiornaPulsanti();
    /// The puzzle to save: the one composed, else the words and key alone; empty `errore` when
    /// it can be.
    Crucipuzzle daSalvare(std::string& errore) const;
    /// Runs `lavoro` off the window's thread; what it returns is run back on it.
    void avvia(const QString& nome, std::function<std::function<void()>()> lavoro);
    void avviso(const QString& testo) const;

    Contesto& c_;
    FinestraCrucipuzzle* finestra_ = nullptr;
    Crucipuzzle composto_;
    std::vector<Stato> storia_;
    std::size_t posizione_ = 0;
    bool applicando_ = false;
    QTimer attesaModifica_;
    QTimer secondi_;
    int contati_ = 0;
    QString nomeLavoro_;
    std::atomic<bool> fermaRichiesta_{false};
    std::thread lavoro_;
};

} // namespace selvra
