#pragma once

#include "window/commands/Strumento.h"

namespace selvra {

/// The cell modes: blacken or whiten a cell, empty a cell.
class StrumentoCella : public Strumento {
  public:
    using Strumento::Strumento;
    void click(char carr) override;
};

} // namespace selvra
