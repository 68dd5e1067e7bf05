#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

#include <memory>

class QAction;
class QMenu;

namespace selvra {

class ComandiRiempimento;
class Espansore;
struct Contesto;

/// The dictionaries in the window: the load two seconds after start-up (with a seconds
/// counter), the switches of the loaded lists in the menu and in panels 11 to 16, and the
/// checker window of a list. The fill engine follows every switch.
class ComandiDizionari : public QObject {
    Q_OBJECT
  public:
    ComandiDizionari(Contesto& contesto, ComandiRiempimento& riempimento);
    ~ComandiDizionari() override;

    /// Adds the "Dizionari" submenu (the switches and "Vedi Contenuto...") to the tools menu.
    void costruisci(QMenu* strumenti);

    /// Loads the dictionaries; run once by the first tick of `Timer0`.
    void caricaDizionari();
    void aggiornaDiz();
    void d1_Click();
    /// The switch of dictionary `i` (2 to 6).
    void d_Click(int i);
    void Indirdiz_Click();
    void Timer0_Timer();
    void Timer2_Timer();

    /// The one-shot timer that starts the load, and the seconds counter that runs meanwhile.
    QTimer& Timer0() { return timer0_; }
    QTimer& Timer2() { return timer2_; }
    /// The unpacker the loader calls; the real library unless a test gives another.
    void impostaEspansore(std::unique_ptr<Espansore> espansore);

  signals:
    /// The dictionaries are in and the window is ready for a grid.
    void caricati();

  private:
    Contesto& c_;
    ComandiRiempimento& riempimento_;
    std::unique_ptr<Espansore> espansore;
    QVector<QAction*> d; ///< d[1] to d[6]; d[0] unused
    QTimer timer0_;
    QTimer timer2_;
};

} // namespace selvra
