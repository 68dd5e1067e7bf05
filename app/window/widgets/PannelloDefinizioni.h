#pragma once

#include "publish/Definizioni.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace selvra {

/// The "Definizioni" panel: two lists side by side, ORIZZONTALI and VERTICALI, a row per slot
/// with its number, its answer ("C.SA (4)": a dot for an empty cell, then the length) and its
/// clue, editable in place and wrapped over as many lines as it needs; a draft the setter has
/// not accepted shows in grey italics with a mark. Under the lists, the drafts of the chosen
/// row to pick from, "Accetta Bozza" for the chosen row's draft, "Bozze di Definizioni" to give
/// every empty clue its first draft and "Accetta Tutte le Bozze". It shows what it
/// is given and reports edits and choices; the clues themselves live in the window's
/// `Definizioni`, the drafts in the part that owns the panel.
class PannelloDefinizioni : public QWidget {
    Q_OBJECT
  public:
    explicit PannelloDefinizioni(QWidget* padre = nullptr);

    /// Shows the slots of a grid, setting again only the texts that changed.
    void mostra(const std::vector<Definizioni::Voce>& voci);
    /// The drafts of the chosen row (empty: none, the list says so); before them the setter's
    /// earlier clues of the word, each shown with where it was used and picked as its text.
    void mostraBozze(const QStringList& bozze,
                     const std::vector<std::pair<QString, QString>>& precedenti = {});

    /// The answer column's text: the cells with a dot for an empty one, then the length.
    static QString risposta(const Definizioni::Voce& voce);

    QTableWidget* orizzontali() const { return orizzontali_; }
    QTableWidget* verticali() const { return verticali_; }
    QComboBox* bozze() const { return bozze_; }
    QPushButton* bozzeDefinizioni() const { return bozzeDefinizioni_; }
    QPushButton* accettaBozza() const { return accettaBozza_; }
    QPushButton* accettaTutte() const { return accettaTutte_; }
    /// The slot of the row chosen last, if any.
    std::optional<Definizioni::Chiave> sceltaCorrente() const { return scelta_; }

  signals:
    /// A clue was edited (UTF-8 text).
    void cambiata(Definizioni::Chiave chiave, const QString& testo);
    /// A row was chosen: its slot's first cell, direction and length.
    void scelta(Definizioni::Chiave chiave, int lunghezza);
    /// A draft was picked from the list for the chosen row.
    void bozzaScelta(Definizioni::Chiave chiave, const QString& testo);
    /// "Bozze di Definizioni" was pressed.
    void bozzeRichieste();
    /// "Accetta Bozza" was pressed for the chosen row.
    void bozzaAccettata(Definizioni::Chiave chiave);
    /// "Accetta Tutte le Bozze" was pressed.
    void tutteAccettate();

  private:
    void riempi(QTableWidget* tabella, const std::vector<const Definizioni::Voce*>& voci);
    // "Accetta Bozza" only for a chosen row that holds a draft.
    void abilitaAccetta();

    QTableWidget* orizzontali_;
    QTableWidget* verticali_;
    QComboBox* bozze_;
    QPushButton* bozzeDefinizioni_;
    QPushButton* accettaBozza_;
    QPushButton* accettaTutte_;
    std::optional<Definizioni::Chiave> scelta_;
    bool inAggiornamento_ = false;
};

} // namespace selvra
