#pragma once

#include "window/commands/Strumento.h"

namespace selvra {

/// The request modes, row and column: a press and a drag along the line pick the cells of
/// the request (a blue band), a click builds it from the grid and runs the pattern search.
class StrumentoRichiesta : public Strumento {
  public:
    using Strumento::Strumento;
    void mouseDown(double X, double Y) override;
    void mouseUp(double X, double Y) override;
    void click(char carr) override;

    /// Draws the band while a drag is under way; false when none is.
    bool trascina(double X, double Y);
    /// The button is up: the drag, if any, has ended.
    void lascia() { fatrac = false; }
    bool trascinamento() const { return fatrac; }

  private:
    bool fatrac = false; ///< a drag is in progress
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int x1o = 0, y1o = 0, x2o = 0, y2o = 0;
    bool bandaDisegnata = false; ///< a band was drawn during the current drag
};

} // namespace selvra
