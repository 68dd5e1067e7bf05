#pragma once

#include "document/Documento.h"
#include "window/commands/FileRecenti.h"
#include "window/platform/Servizi.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace selvra {

class ComandiPubblicazione;
class ComandiWord;
struct Contesto;

/// The file commands: open a grid or an ipuz crossword, save, save as, the save prompt for
/// unsaved changes, and the exit. The file is read and checked whole before anything changes,
/// and written beside the target and renamed over it only when every byte is on disk.
class ComandiFile : public QObject {
    Q_OBJECT
  public:
    /// `nuovoSchema` and `inizio` reset the window for another grid and lay it out.
    ComandiFile(Contesto& contesto, ComandiPubblicazione& pubblicazione, ComandiWord& word,
                std::function<void()> nuovoSchema, std::function<void()> inizio);

    /// Adds "Apri File...", "File Recenti", "Salva", "Salva come..." and, after a separator,
    /// "Esci".
    void costruisci(QMenu* file);
    /// The "Esci" entry, which later entries go before.
    QAction* esci() const { return menuEsci; }

    void menuApri_Click();
    /// Opens `percorso` as "Apri File..." opens the file chosen (after the save prompt), for a
    /// file named on the command line, dropped on the window or picked among the recent ones.
    /// A file that cannot be read is refused with the message and leaves the grid, and whether
    /// it has unsaved changes, as they were.
    void apri(const QString& percorso);
    void Salva_Click();
    void Salvacome_Click();
    /// The save prompt; its answer ("No" gives the changes up).
    Servizi::Risposta chiediSalva();
    void menuEsci_Click();
    /// The window is being closed: true keeps it open.
    bool Form_Unload();
    void esciFine();
    /// A new grid can be saved: "Salva" asks for its name, as "Salva come..." does.
    void abilitaSalva();
    FileRecenti& recenti() { return recenti_; }
    /// Another part's files: `altri` opens the file when it is of its kind (a crucipuzzle)
    /// and returns true, and the crossword stays as it is.
    void impostaAltriFile(std::function<bool(const QString&)> altri) { altri_ = std::move(altri); }

  signals:
    /// A crossword was read from a file and is shown.
    void aperto();

  private:
    /// The save prompt before another crossword replaces this one: false when the setter keeps
    /// it. After a "No", `rinuncia` holds what the changes were, for an open that then fails.
    bool lasciaDocumento(std::optional<Documento::StatoSalvato>& rinuncia);
    /// Releases the thirteen toolbar buttons.
    void rilasciaPulsanti();
    /// Reads `scelto` whole and shows it; false, with the message, when it cannot.
    bool leggi(const QString& scelto);
    QString apriFile(const QString& filtro);
    QString salvaFile(const QString& filtro);
    QString nomeFile() const;
    void impostaNomeFile(const QString& nome);

    Contesto& c_;
    ComandiPubblicazione& pubblicazione_;
    ComandiWord& word_;
    std::function<void()> nuovoSchema_, inizio_;
    QAction* menuApri = nullptr;
    QAction* Salva = nullptr;
    QAction* Salvacome = nullptr;
    QAction* menuEsci = nullptr;
    QString nomeProposto;
    FileRecenti recenti_;
    std::function<bool(const QString&)> altri_;
};

} // namespace selvra
