#pragma once

#include <QObject>
#include <QSize>

class QMenu;
class QWidget;

namespace selvra {

struct Contesto;

/// The view scale of the grid picture: enlarge, reduce, the default size and fitting the
/// window, from the menu, Ctrl with the main keyboard's +, - and 0, and Ctrl with the wheel.
/// It also sizes the picture and its scrolled area for a new grid or a new window size.
class ComandiScala : public QObject {
    Q_OBJECT
  public:
    /// `area` is the window's area: the picture may reach its right edge and the status bar.
    ComandiScala(Contesto& contesto, QWidget* area);

    /// Adds the four scale entries to the view menu.
    void costruisci(QMenu* visualizza);

    void Ingrandisci_Click();
    void Riduci_Click();
    void Originali_click();
    /// The scale, in enlarge and reduce steps from the default size, at which the whole grid
    /// fits the room the window gives it.
    void Adatta_Click();
    /// Ctrl (`Shift` 2) with 0, + or -.
    void Form_KeyDown(int KeyCode, int Shift);
    /// The scale key a key press stands for (`tasto::zero`, `tasto::piu`, `tasto::meno`), or 0:
    /// Ctrl with 0, + (or =, its unshifted face; or + typed with Shift) and minus, on the main
    /// keyboard or on the keypad.
    static int tastoScala(int tasto, Qt::KeyboardModifiers modificatori);

    /// The enlarge (+) and reduce (-) steps from the default size the view is at. It is kept in
    /// the user's settings at every change, and a new or opened grid takes it.
    int passi() const { return passi_; }
    /// Takes the steps the settings kept, for the next grid; a value that is no count within
    /// reach is ignored.
    void ripristinaPassi();
    /// Brings a grid just laid out at the default size to the steps kept.
    void applicaPassi();

    /// Sizes the grid picture for the cell size; with `limite16` it refuses, as the
    /// enlarge command does, a picture past 32767 twips.
    bool dimensionaPeri(bool limite16);
    /// Shrinks the letters until a capital fits a cell; false when they cannot shrink more.
    bool restringiLettere();
    /// Sizes the scrolled area of the grid: the picture's size, or the room left for it.
    void adattaVista();

  private:
    /// One scale step: false when the command ends early (the picture would overflow,
    /// or the letters cannot shrink any more).
    bool scala(double k);
    /// The room for the grid picture, in pixels, from its place to the window's right edge
    /// and the status bar.
    QSize spazioPeri() const;

    void segnaPassi(int passi);

    Contesto& c_;
    QWidget* area_;
    int passi_ = 0;
};

} // namespace selvra
