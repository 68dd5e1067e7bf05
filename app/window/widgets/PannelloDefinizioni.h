#pragma once

#include "publish/Definizioni.h"

#include <QWidget>

#include <vector>

class QTableWidget;

namespace selvra {

/// The "Definizioni" panel: two lists, ORIZZONTALI and VERTICALI, a row per slot with its
/// number, its answer as the grid holds it ('?' for an empty cell) and its clue, editable in
/// place. It shows what it is given and reports edits and choices; the clues themselves live in
/// the window's `Definizioni`.
class PannelloDefinizioni : public QWidget {
    Q_OBJECT
  public:
    explicit PannelloDefinizioni(QWidget* padre = nullptr);

    /// Shows the slots of a grid, setting again only the texts that changed.
    void mostra(const std::vector<Definizioni::Voce>& voci);

    QTableWidget* orizzontali() const { return orizzontali_; }
    QTableWidget* verticali() const { return verticali_; }

  signals:
    /// A clue was edited (UTF-8 text).
    void cambiata(Definizioni::Chiave chiave, const QString& testo);
    /// A row was chosen: its slot's first cell, direction and length.
    void scelta(Definizioni::Chiave chiave, int lunghezza);

  private:
    void riempi(QTableWidget* tabella, const std::vector<const Definizioni::Voce*>& voci);

    QTableWidget* orizzontali_;
    QTableWidget* verticali_;
    bool inAggiornamento_ = false;
};

} // namespace selvra
