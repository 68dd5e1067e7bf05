#pragma once

#include "grid/Schema.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace selvra::schema_libero {

/// What the free grid's searches share, each on its thread: the best grid found so far (the
/// others go on from it), the least score the words are kept to, the stop, and per cell how
/// often taking its black cell out failed in any search (a guide to the order of the tries:
/// a fill that fails in its time proves nothing, so no refusal is shared as a fact).
class Lavagna {
  public:
    explicit Lavagna(int celle)
        : fallite_(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(celle))) {
        for (int c = 0; c < celle; ++c)
            fallite_[static_cast<std::size_t>(c)].store(0, std::memory_order_relaxed);
    }

    struct Migliore {
        Schema griglia;
        int nere = 0;
        double media = 0;
        int qualita = 0; // the least score its words were kept to
        long versione = 0;
    };

    // Words kept to a higher least score first, then fewer black cells, then better words.
    bool offri(const Schema& g, int nere, double m, int minimo) {
        const std::lock_guard<std::mutex> chiave(mutex_);
        const bool meglio =
            migliore_.versione == 0 || minimo > migliore_.qualita ||
            (minimo == migliore_.qualita &&
             (nere < migliore_.nere || (nere == migliore_.nere && m > migliore_.media + 1e-9)));
        if (!meglio) return false;
        migliore_ = {g, nere, m, minimo, migliore_.versione + 1};
        return true;
    }
    Migliore migliore() const {
        const std::lock_guard<std::mutex> chiave(mutex_);
        return migliore_;
    }
    long versione() const {
        const std::lock_guard<std::mutex> chiave(mutex_);
        return migliore_.versione;
    }

    void fallita(int c) { fallite_[static_cast<std::size_t>(c)].fetch_add(1, std::memory_order_relaxed); }
    int fallite(int c) const { return fallite_[static_cast<std::size_t>(c)].load(std::memory_order_relaxed); }

    std::atomic<bool> basta{false};
    std::atomic<int> qualita{0};

  private:
    std::unique_ptr<std::atomic<int>[]> fallite_;
    mutable std::mutex mutex_;
    Migliore migliore_;
};

} // namespace selvra::schema_libero
