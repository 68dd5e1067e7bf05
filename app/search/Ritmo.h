#pragma once

namespace selvra {

/// How a long scan keeps its caller live: it yields once per dictionary line and asks,
/// each time it reaches a dictionary, whether that dictionary takes part.
class Ritmo {
public:
    virtual ~Ritmo() = default;
    /// Lets the window breathe; true when the user asked the scan to stop.
    virtual bool cediEFerma() = 0;
    /// Whether dictionary slot `slot` (1 to 6) is active right now.
    virtual bool attivo(int slot) = 0;
};

} // namespace selvra
