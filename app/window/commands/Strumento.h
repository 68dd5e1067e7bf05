#pragma once

namespace selvra {

class ComandiModifica;

/// What a family of grid modes does with the mouse and the keys on the grid. The editing
/// part forwards each event, after the checks every mode shares, to the tool of the mode in
/// force. Positions are in cell units; `carr` is what the clicked cell held.
class Strumento {
  public:
    explicit Strumento(ComandiModifica& modifica) : m_(modifica) {}
    virtual ~Strumento() = default;
    Strumento(const Strumento&) = delete;
    Strumento& operator=(const Strumento&) = delete;

    virtual void mouseDown(double /*X*/, double /*Y*/) {}
    virtual void mouseUp(double /*X*/, double /*Y*/) {}
    /// The pointer moved to the current cell (no drag under way).
    virtual void mouseMove() {}
    virtual void click(char carr) = 0;
    virtual void keyDown(int /*KeyCode*/, int /*Shift*/) {}

  protected:
    ComandiModifica& m_;
};

} // namespace selvra
