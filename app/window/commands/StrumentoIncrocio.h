#pragma once

#include "window/commands/Strumento.h"

namespace selvra {

/// The crossing mode: a click on an empty cell runs the letters that fit both its words.
class StrumentoIncrocio : public Strumento {
  public:
    using Strumento::Strumento;
    void click(char carr) override;
};

} // namespace selvra
