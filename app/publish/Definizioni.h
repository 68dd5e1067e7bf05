#pragma once

#include "grid/Schema.h"

#include <compare>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace selvra {

/// The clues of a crossword: one text (UTF-8) per slot, a slot being a run of two or more
/// non-black cells across or down, the runs the clue numbering counts.
///
/// A clue is kept by its slot's first cell and direction, not by its number, so it stays with
/// its slot when black cells elsewhere move and the numbers change; the clue of a slot that
/// disappears is kept, and comes back when the slot does (an undo, a cell whitened again).
class Definizioni {
  public:
    struct Chiave {
        int riga = 0;
        int colonna = 0;
        bool verticale = false;
        auto operator<=>(const Chiave&) const = default;
    };

    /// One slot of a grid with its clue, as a list of clues shows it.
    struct Voce {
        Chiave chiave;
        int numero = 0;    ///< the clue number of its first cell
        int lunghezza = 0; ///< cells
        std::string
            risposta;       ///< the cells as the grid holds them, '?' for an empty one (bytes as in the grid)
        std::string testo;  ///< the clue, UTF-8; empty when none was written
        bool bozza = false; ///< the clue is a draft the setter has not edited yet
        /// A clue the setter wrote or accepted: not blank and no draft. Only these are counted,
        /// printed and exported as clues; a draft goes only where a draft is asked for.
        bool scritta() const;
    };

    /// The clue of a slot; empty when none.
    std::string testo(const Chiave& chiave) const;
    /// Sets (or, with an empty text, removes) the clue of a slot; `bozza` marks it as a draft
    /// the setter has not written or chosen (a later setting without it clears the mark).
    void imposta(const Chiave& chiave, std::string testo, bool bozza = false);
    /// Whether the clue of a slot is a draft.
    bool bozza(const Chiave& chiave) const { return bozze_.count(chiave) > 0; }
    /// Makes the draft of a slot the setter's clue, its text as it is; false when it held none.
    bool accetta(const Chiave& chiave) { return bozze_.erase(chiave) > 0; }

    /// The slots of `griglia` with their clues: across ones by number, then down ones by number.
    std::vector<Voce> voci(const Schema& griglia) const;
    /// Whether some slot of `griglia` has a clue (the clues a file of this grid would carry).
    bool presenti(const Schema& griglia) const;

    /// Every clue kept, of present and vanished slots.
    const std::map<Chiave, std::string>& tutte() const { return testi_; }
    void azzera() {
        testi_.clear();
        bozze_.clear();
    }

  private:
    std::map<Chiave, std::string> testi_;
    std::set<Chiave> bozze_;
};

} // namespace selvra
