#pragma once

#include "fill/Rete.h"
#include "grid/Schema.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace selvra {

/// The letters every empty cell of a grid can still take, with the active words: the fixed
/// point described in `Rete`, with the emptiness of a blocked slot spread to its cells. A cell
/// with no letter left is dead; a slot with no candidate left is blocked (also when its written
/// letters make no word); a cell with one letter is forced. A cell in no slot may take any letter.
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
    /// The slots with no candidate, as indices into `spazi()`.
    std::vector<int> bloccati() const;
    const std::vector<Spazio>& spazi() const { return rete_->spazi(); }

    /// Writes a byte into a cell (a letter; '?' or a blank empties it; 16 or '@' blackens it)
    /// and brings the letters up to date. A letter written into an empty cell only narrows the
    /// fixed point, so the work starts from the current one; any other change starts afresh.
    void cambia(int r, int c, char carattere);

    /// Bytes held by the network (the `Lessico` apart).
    std::size_t memoria() const { return rete_->memoria(); }

    /// The letters of a mask in alphabetical order, "-" for none.
    static std::string testo(std::uint32_t maschera);

  private:
    const Lessico& lessico_;
    Schema griglia_;
    std::unique_ptr<Rete> rete_;
};

} // namespace selvra
