#pragma once

// The largest crossword the benchmarks of files and pages measure: 25 x 35, black cells and
// letters by a fixed pattern, every slot with a clue of middling length.

#include "publish/Ipuz.h"

#include <string>

namespace selvra::banco {

inline Cruciverba gigante() {
    Cruciverba c;
    c.griglia.nuovo(25, 35);
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            c.griglia.scrivi(r, k, (r * 3 + k * 7) % 10 < 3 ? Schema::nera : char('A' + (r * 5 + k) % 26));
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave, "Una definizione di media lunghezza, con «virgolette» e accenti (" +
                                            std::to_string(v.numero) + ")");
    c.titolo = "Cruciverba gigante";
    return c;
}

} // namespace selvra::banco
