#pragma once

#include <QObject>

class QMenu;

namespace selvra {

/// "Ricerche in Parallelo" in the tools menu: on how many threads the fill and the free grid
/// work (the live letters keep their one worker: a whole grid's letters take about a
/// millisecond, less than starting threads costs). One choice of a group ("Tutti i
/// Processori", 1, 2, 4, 8), so the frame keeps it in the user's settings with the menu's other
/// choices; all the processors until the setter chooses.
class SceltaFili : public QObject {
    Q_OBJECT
  public:
    /// Adds the menu to `strumenti`.
    void costruisci(QMenu* strumenti);

    /// The threads chosen (at least 1).
    int fili() const { return fili_; }

    /// The processors of this machine (at least 1).
    static int processori();

  private:
    int fili_ = processori();
};

} // namespace selvra
