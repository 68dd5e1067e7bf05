#pragma once

#include <QObject>
#include <QString>

#include <functional>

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

    /// Adds "Apri File...", "Salva", "Salva come..." and, after a separator, "Esci".
    void costruisci(QMenu* file);
    /// The "Esci" entry, which later entries go before.
    QAction* esci() const { return menuEsci; }

    void menuApri_Click();
    void Salva_Click();
    void Salvacome_Click();
    void chiediSalva();
    void menuEsci_Click();
    /// The window is being closed: true keeps it open.
    bool Form_Unload();
    void esciFine();
    /// A new grid can be saved: "Salva" asks for its name, as "Salva come..." does.
    void abilitaSalva();

  private:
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
};

} // namespace selvra
