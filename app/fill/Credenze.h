#pragma once

#include "fill/Lessico.h"

#include <array>
#include <cstddef>
#include <vector>

namespace selvra {

class Rete;

/// How likely each letter is in each open cell of a network, by belief propagation: each slot
/// tells each of its cells how its candidates, weighed by what the slot's other cells are told
/// by their crossing slots, spread over the letters there. On a grid with few solutions the
/// counts of one slot mislead where the whole network does not: a letter most words of both
/// slots allow may be one that no word two crossings away can live with.
///
/// The estimates are only a guide: repeats are not seen, and on grids with cycles (every grid)
/// the messages are approximate. The network must outlive this object; its slots and cells
/// may change between updates (the messages then start from where they were).
class Credenze {
  public:
    explicit Credenze(const Rete& rete);

    /// `giri` rounds of messages from every active slot, each half the old message and half
    /// the new. A slot of more than a few thousand candidates is read in part, a block of its
    /// list in every few.
    void aggiorna(int giri);
    /// The estimated share of each letter in a cell (zero outside its letters).
    std::array<double, Lessico::lettere> stima(int cella) const;

  private:
    using Messaggio = std::array<float, Lessico::lettere>;
    // What the cell's slot in direction `verso` (0 across, 1 down) tells it, within its letters.
    Messaggio entrante(int cella, int verso) const;

    const Rete& rete_;
    std::vector<std::size_t> inizio_; // per slot, where its positions' messages start
    std::vector<Messaggio> messaggi_;
    std::vector<Messaggio> nuovi_;
    // One slot's work, per open cell: what it is told from across, and two sets of sums.
    using Righe = std::array<std::array<double, Lessico::lettere>, Lessico::massimaLunghezza>;
    Righe dentro_;
    std::array<Righe, 2> somme_;
};

} // namespace selvra
