#pragma once

namespace selvra {

/// How a long scan keeps its caller live: it offers to yield once per dictionary line and
/// asks, each time it reaches a dictionary, whether that dictionary takes part.
///
/// The offer is cheap: only every `passo`-th one reaches `cedi`. A stop can only be asked
/// while the caller yields, so it is seen at the very next line either way.
class Ritmo {
  public:
    explicit Ritmo(int passo = 1) : passo_(passo > 0 ? passo : 1) {}
    virtual ~Ritmo() = default;

    /// Called before every line; true when the scan must stop.
    bool cediEFerma() {
        if (++conta_ < passo_) return false;
        conta_ = 0;
        return cedi();
    }
    /// Whether dictionary slot `slot` (1 to 6) is active right now.
    virtual bool attivo(int slot) = 0;

  protected:
    /// Lets the caller breathe; true when the user asked the scan to stop.
    virtual bool cedi() = 0;

  private:
    int passo_;
    int conta_ = 0;
};

} // namespace selvra
