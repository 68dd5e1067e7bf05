#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace selvra {

class Schema;

/// The change memory behind undo and redo: records of three slots (row, plus 1000 for
/// the first cell of a group; column; the byte the cell held before), at most 100 records.
/// Slots below `posMod` are done changes, slots from `posMod` to `fineMod` undone ones
/// that can be redone. Fixed size: recording a cell never allocates.
///
/// A change of many cells at once (an automatic fill, the forced letters) is one record of
/// its own, a group by itself, whatever its size: its row slot holds `rigaBlocco` and its
/// cells are kept beside the slots, in `blocchi` at the record's index.
class MemoriaModifiche {
  public:
    static constexpr int slot = 301;
    static constexpr int piena = 300;
    static constexpr int inizioGruppo = 1000;
    static constexpr int rigaBlocco = 999;

    struct Cella {
        int riga = 0;
        int colonna = 0;
        char byte = 0; ///< what the cell held before (swapped at each undo and redo)
    };

    std::array<std::int16_t, slot> memMod{};
    std::array<std::vector<Cella>, slot / 3> blocchi{};
    int posMod = 0;
    int fineMod = 0;
    int inizioMod = 0;

    /// Wipes every slot and both positions.
    void azzera();

    /// Notes a change of cell (`riga`, `colonna`), which held `vecchio`, at `posMod`; it
    /// starts a group when `inizioMod` says so. The caller has made room (`posMod` < 300).
    void registra(int riga, int colonna, char vecchio);

    /// Notes a change of many cells as one group at `posMod`; the next change starts a new
    /// group. The caller has made room (`posMod` < 300) and gives at least one cell.
    void registraBlocco(std::vector<Cella> celle);

    /// Swaps the record at slot `s` with its cell (or every cell of its block): the cell gets
    /// the byte recorded, the record the byte the cell held. `riga`, `colonna` give the
    /// (first) cell. False, and nothing changed, when the record names a cell outside the grid.
    bool scambia(int s, Schema& griglia, int& riga, int& colonna);
};

} // namespace selvra
