#pragma once

#include <chrono>

namespace selvra {

/// Lets the event loop run from inside a long scan, at most once every ~10 ms, so the
/// window stays live and a stop request is seen within milliseconds while the scan
/// itself pays almost nothing per call (the clock is read once every 64 calls).
class CediEventi {
  public:
    /// Processes pending events if the interval has passed since the last time.
    void operator()() {
        if (!sempre_ && (++chiamate_ & 63u) != 0) return; // the common case, inline
        forse();
    }

    /// Tests make every call yield, so a scripted click lands on a known line.
    static void ogniChiamata(bool attivo) { sempre_ = attivo; }

  private:
    void forse();

    static inline bool sempre_ = false;
    std::chrono::steady_clock::time_point ultimo_{};
    unsigned chiamate_ = 0;
};

} // namespace selvra
