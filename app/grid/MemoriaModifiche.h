#pragma once

#include <array>
#include <cstdint>

namespace selvra {

class Schema;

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

    /// Notes a change of cell (`riga`, `colonna`), which held `vecchio`, at `posMod`; it
    /// starts a group when `inizioMod` says so. The caller has made room (`posMod` < 300).
    void registra(int riga, int colonna, char vecchio);

    /// Swaps the record at slot `s` with its cell: the cell gets the byte recorded, the
    /// record the byte the cell held. False, and nothing changed, when the record does not
    /// name a cell of the grid.
    bool scambia(int s, Schema& griglia, int& riga, int& colonna);
};

} // namespace selvra
