#pragma once

#include "window/commands/Strumento.h"

namespace selvra {

/// The writing modes, across and down: the frame follows the pointer, a click picks the
/// first cell, and each letter typed goes into the current cell and steps on, wrapping
/// round the grid's edges.
class StrumentoScrittura : public Strumento {
  public:
    using Strumento::Strumento;
    void mouseMove() override;
    void click(char carr) override;
    void keyDown(int KeyCode, int Shift) override;

  private:
    /// Delete: the current cell emptied as one change; a black cell beeps and stays.
    void svuota();
    /// One step of the current cell by (`dRiga`, `dColonna`), with a beep at a wrap and on
    /// a black cell; redraws and frames the new cell.
    void avanza(int dRiga, int dColonna);
};

} // namespace selvra
