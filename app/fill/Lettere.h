#pragma once

#include "fill/Rete.h"
#include "grid/Schema.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace selvra {

/// The letters every empty cell of a grid can still take, with the active words: the fixed
/// point described in `Rete`, worked out without the blocked slots, so that one bad word does
/// not empty the whole grid. A cell with one letter is forced; a cell in no slot may take any
/// letter.
///
/// Blocked slots are found as the fill finds them: first every slot that its written letters
/// leave with no word (counting the words written whole elsewhere as taken); then, while the
/// fixed point without them still runs a slot out (crossing slots whose words cannot agree),
/// the slot that runs out first in the network's own order, as the fill's message names it,
/// and the work starts again. A blocked slot is left out as though it were free: it constrains
/// nothing, while each crossing slot still constrains the cells it shares with it. The empty
/// cells of a blocked slot are dead (no letter); no other cell is.
///
/// The `Lessico` must outlive this object.
class Lettere {
  public:
    Lettere(const Lessico& lessico, const Schema& griglia);

    const Schema& griglia() const { return griglia_; }
    /// Whether the cell is white and holds no letter.
    bool vuota(int r, int c) const;
    /// The letters of an empty cell (bit 0 = A); 0 for a dead one and for every other cell.
    std::uint32_t possibili(int r, int c) const;
    /// The blocked slots, as indices into `spazi()`, in clue order.
    std::vector<int> bloccati() const;
    /// Whether a cell, written or empty, lies in a blocked slot.
    bool bloccata(int r, int c) const;
    const std::vector<Spazio>& spazi() const { return rete_->spazi(); }

    /// Writes a byte into a cell (a letter; '?' or a blank empties it; 16 or '@' blackens it)
    /// and brings the letters up to date, as a fresh start would. A letter written into an
    /// empty cell only narrows the fixed point, so the work starts from the current one unless
    /// a slot runs out or some slot was blocked by its crossings; anything else starts afresh.
    void cambia(int r, int c, char carattere);

    /// Bytes held by the network (the `Lessico` apart).
    std::size_t memoria() const { return rete_->memoria(); }

    /// The letters of a mask in alphabetical order, "-" for none.
    static std::string testo(std::uint32_t maschera);

  private:
    /// Finds the blocked slots and the fixed point without them, from the grid alone.
    void calcola();

    const Lessico& lessico_;
    Schema griglia_;
    std::unique_ptr<Rete> rete_;
    std::vector<bool> bloccati_; ///< per slot, left out of `rete_`
    /// Every blocked slot is so by its written letters alone: a letter written later keeps
    /// them blocked, so narrowing the current network gives what a fresh start gives.
    bool soloScritte_ = true;
};

} // namespace selvra
