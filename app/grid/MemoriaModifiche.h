#pragma once

#include <array>
#include <cstdint>

namespace selvra {

/// The change memory behind undo and redo: records of three slots (row, plus 1000 for
/// the first cell of a group; column; the byte the cell held before), at most 100 records.
/// Slots below `posMod` are done changes, slots from `posMod` to `fineMod` undone ones
/// that can be redone. Fixed size: recording never allocates.
class MemoriaModifiche {
public:
    static constexpr int slot = 301;
    static constexpr int piena = 300;
    static constexpr int inizioGruppo = 1000;

    std::array<std::int16_t, slot> memMod{};
    int posMod = 0;
    int fineMod = 0;
    int inizioMod = 0;

    /// Wipes every slot and both positions.
    void azzera();
};

} // namespace selvra
