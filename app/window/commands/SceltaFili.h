#pragma once

#include <QObject>

#include <functional>

class QMenu;

namespace selvra {

/// "Ricerche in Parallelo" in the tools menu: on how many threads the fill, the free grid and
/// the live letters work. One choice of a group ("Tutti i Processori", 1, 2, 4, 8), so the
/// frame keeps it in the user's settings with the menu's other choices; all the processors
/// until the setter chooses.
class SceltaFili : public QObject {
    Q_OBJECT
  public:
    /// Adds the menu to `strumenti`; `cambiati` is called with the new count at each choice,
    /// a choice read back from the settings too.
    void costruisci(QMenu* strumenti, std::function<void(int)> cambiati = {});

    /// The threads chosen (at least 1).
    int fili() const { return fili_; }

    /// The processors of this machine (at least 1).
    static int processori();

  private:
    int fili_ = processori();
    std::function<void(int)> cambiati_;
};

} // namespace selvra
