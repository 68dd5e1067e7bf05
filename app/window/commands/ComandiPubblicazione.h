#pragma once

#include "grid/Schema.h"

#include <QObject>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;

namespace selvra {

class PannelloDefinizioni;
struct Contesto;

/// Finishing a crossword: the clue panel beside the grid, the PDF export and printing.
class ComandiPubblicazione : public QObject {
    Q_OBJECT
  public:
    explicit ComandiPubblicazione(Contesto& contesto);

    /// Adds "Esporta PDF..." and "Stampa..." to the file menu before the separator that
    /// precedes `esci`, and the clue panel (hidden) to `finestra`, with its switch in the view menu.
    void costruisci(QMainWindow* finestra, QMenu* file, QAction* esci, QMenu* visualizza);

    /// Shows the slots of the grid in the clue panel, when the grid changed since last shown.
    void aggiornaDefinizioni();
    /// A new grid: the panel shows it afresh at the next redraw.
    void nuovaGriglia() { grigliaDefinizioni_ = Schema{}; }
    void EsportaPdf_Click();
    void Stampa_Click();

    QDockWidget* dock() const { return dockDefinizioni; }
    PannelloDefinizioni* pannello() const { return pannelloDefinizioni; }

  private:
    Contesto& c_;
    QDockWidget* dockDefinizioni = nullptr;
    PannelloDefinizioni* pannelloDefinizioni = nullptr;
    Schema grigliaDefinizioni_; ///< the grid the clue panel shows
};

} // namespace selvra
