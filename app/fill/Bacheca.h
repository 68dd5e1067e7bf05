#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace selvra {

/// What the searches of one fill share while each runs on its thread over its own network of
/// the same grid, words and least scores (see `Riempitore`):
///
/// - the slots that run out, counted over every search: each search's choice of the next slot
///   weighs them, so a slot one search found hard is tried early by all (only a guide: any
///   count is sound);
/// - the refusals a search proved with nothing chosen (a slot cannot take those letters in its
///   open cells, a cell cannot take a letter): they hold for every fill of that network,
///   whichever search found them, so every search may take them. A refusal made under a choice
///   holds only on that search's path and is never put here.
///
/// Thread-safe. Its memory grows with the refusals proved, not with the searches.
class Bacheca {
  public:
    struct Rifiuto {
        int dove = -1; ///< the slot (by word) or the cell (by letter)
        int cosa = -1; ///< the word (its letters in the open cells) or the letter 0-25
        bool lettera = false;
        const void* autore = nullptr; ///< the search that proved it, which has it already
    };

    /// `spazi`: how many slots the grid has (`Spazio::di`).
    explicit Bacheca(std::size_t spazi);

    /// A slot ran out of candidates in some search.
    void esaurito(int s) { pesi_[static_cast<std::size_t>(s)].fetch_add(1, std::memory_order_relaxed); }
    /// How many times it did in all the searches.
    int peso(int s) const { return pesi_[static_cast<std::size_t>(s)].load(std::memory_order_relaxed); }

    /// A refusal proved with nothing chosen, from the network's first state.
    void rifiuta(const Rifiuto& r);
    /// The refusals after the first `letti`, `letti` moved past them.
    std::vector<Rifiuto> nuovi(std::size_t& letti) const;
    std::size_t quanti() const;

  private:
    std::unique_ptr<std::atomic<int>[]> pesi_;
    mutable std::mutex mutex_;
    std::vector<Rifiuto> rifiuti_;
};

} // namespace selvra
