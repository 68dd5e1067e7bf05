#pragma once

#include "fill/Lessico.h"
#include "fill/Spazio.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace selvra {

class Schema;

/// The grid as a network of constraints: each slot with its candidate words (a bitset over
/// its group of the `Lessico`), each white cell with the letters it may still take (bit 0 = A).
/// A word stays a candidate while it agrees with the written letters and every letter of it is
/// possible in its cell; a letter stays possible while every slot through the cell has a
/// candidate with it there. `propaga` shrinks both to that fixed point; the result does not
/// depend on the order of the work, so it is the one exact answer.
///
/// No repeats: a word written whole in one slot is no candidate of any other slot of its group
/// (free runs may repeat). With `radici`, nor is any word that shares a lemma with it (see
/// `Lessico`), in a slot of any length, save in a slot the setter wrote whole: two written
/// words of one lemma are the setter's choice, and neither rules the other out, though both
/// rule out a third. `occupa` applies the same rule to a word a search places. A written cell
/// keeps its letter; one whose byte is no letter has none, so the slots through it have no
/// candidate.
///
/// Changes can be taken back level by level (`sali` / `scendi`), which is what a search needs.
/// With `finoAlPrimo`, work stops at the first slot that runs out (a search only needs to know
/// that, and the letters shown leave that slot out and start again); otherwise the emptiness
/// spreads to the fixed point.
/// The `Lessico` must outlive the network.
class Rete {
  public:
    static constexpr std::uint32_t tutte = (1u << Lessico::lettere) - 1;

    /// `attivi`, when given, says which slots take part (by index into `spazi()`); the others
    /// constrain nothing and never run out, though their written words still count as used.
    Rete(const Lessico& lessico, const Schema& griglia, bool finoAlPrimo,
         const std::vector<bool>& attivi = {}, bool radici = false);

    const std::vector<Spazio>& spazi() const { return spazi_; }
    int righe() const { return righe_; }
    int colonne() const { return colonne_; }
    bool bianca(int cella) const { return bianca_[static_cast<std::size_t>(cella)]; }
    bool scritta(int cella) const { return scritta_[static_cast<std::size_t>(cella)]; }
    std::uint32_t maschera(int cella) const { return maschere_[static_cast<std::size_t>(cella)]; }
    /// The slots through a cell (-1 for none) and the cell's position in each.
    const std::array<int, 2>& attraverso(int cella) const {
        return attraverso_[static_cast<std::size_t>(cella)];
    }
    int posizione(int cella, int verso) const {
        return posizioni_[static_cast<std::size_t>(cella)][static_cast<std::size_t>(verso)];
    }

    const Lessico::Gruppo& gruppo(int s) const { return *stato_[static_cast<std::size_t>(s)].gruppo; }
    int conta(int s) const { return stato_[static_cast<std::size_t>(s)].conta; }
    bool attivo(int s) const { return stato_[static_cast<std::size_t>(s)].attivo; }
    /// The candidate bitset of a slot; every block not in `vivi` is zero.
    const std::uint64_t* candidati(int s) const {
        return cand_.data() + stato_[static_cast<std::size_t>(s)].da;
    }
    /// The blocks of a slot's bitset that may hold candidates, in increasing order (a few may
    /// have emptied since): deep in a search most blocks are empty, and only these are read.
    std::span<const int> vivi(int s) const {
        const StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
        return {vivi_.data() + st.vivi, static_cast<std::size_t>(st.nVivi)};
    }
    /// Whether words of one lemma rule each other out (see above).
    bool radici() const { return radici_; }
    const Lessico& lessico() const { return lessico_; }
    /// The slots that take the words of that length (no free runs).
    const std::vector<int>& perLunghezza(int lunghezza) const {
        return perLunghezza_[static_cast<std::size_t>(lunghezza)];
    }
    /// Whether a slot holds a word: every cell written by the setter.
    bool intera(int s) const { return intera_[static_cast<std::size_t>(s)]; }
    /// The last slot that ran out of candidates, -1 when none did.
    int esaurito() const { return esaurito_; }

    /// Runs the propagation to the fixed point. False when a slot ran out (`esaurito`).
    bool propaga();
    /// Keeps in a cell only the letters of `m`. False when a slot ran out (then the
    /// state is only good to be taken back).
    bool restringi(int cella, std::uint32_t m);
    /// Takes the words of `parole` (a bitset over the slot's group) out of the slot.
    bool togli(int s, const std::uint64_t* parole);
    /// Takes one word out of the slot.
    bool escludi(int s, int parola);
    /// Word `parola` is placed in slot `s`: out of every other slot it goes, and with the lemma
    /// rule so do the words sharing a lemma with it (see above). `tolte`, when given, is set
    /// when some candidate went. False when a slot ran out.
    bool occupa(int s, int parola, bool* tolte = nullptr);
    /// With the lemma rule, slot `s` left with at most `poche` candidates: the lemmas they all
    /// share are taken, whichever it holds in the end, and their words go out of every other
    /// slot (as `occupa`). False when a slot ran out.
    static constexpr int poche = 8;
    bool occupaComuni(int s, bool* tolte = nullptr);
    /// Writes into an empty cell at level 0: `lettera` 0-25, or -1 for a byte that is no
    /// letter. Only narrows, so the fixed point that follows is reached from the current one.
    void scrivi(int cella, int lettera);

    /// Opens a level of changes; `scendi` takes back everything done since.
    void sali();
    void scendi();
    int livello() const { return static_cast<int>(livelli_.size()); }

    /// Bytes held (candidates and what is kept to take changes back).
    std::size_t memoria() const;

  private:
    struct StatoSpazio {
        const Lessico::Gruppo* gruppo = nullptr;
        std::size_t da = 0;      // offset in cand_
        std::size_t vivi = 0;    // offset in vivi_
        std::size_t residui = 0; // offset in residui_
        int conta = 0, nVivi = 0;
        int salvato = 0; // the level of its last copy
        bool attivo = true;
    };
    // A slot as it was: its live blocks and their bits (every other block was empty then and
    // is still, since a level only takes candidates away). With `blocco` >= 0, only that block
    // and the count: one word taken out (`escludi`), which the lemmas do to many slots at a
    // time, and a whole copy of each would cost more than the search.
    struct Copia {
        int spazio, salvato, conta, nVivi;
        std::size_t da;
        int blocco = -1;
    };
    struct Segno {
        std::size_t copie, bit, celle;
    };

    void salva(int s);
    void riconta(int s);
    bool cambiato(int s, int prima);
    bool filtra(int s, int pos, std::uint32_t tolte, std::uint32_t restano);
    bool rivedi(int s);
    bool metti(int cella, std::uint32_t m, int daSpazio);
    void accoda(int s);
    void escludiScritta(int s);

    const Lessico& lessico_;
    int righe_ = 0, colonne_ = 0;
    bool finoAlPrimo_;
    bool radici_;
    // Per length, the slots that take the words of that length (no free runs).
    std::vector<std::vector<int>> perLunghezza_;
    // Per slot: every cell written by the setter.
    std::vector<bool> intera_;
    std::vector<Spazio> spazi_;
    std::vector<bool> bianca_, scritta_;
    std::vector<std::uint32_t> maschere_;
    std::vector<std::array<int, 2>> attraverso_, posizioni_;
    std::vector<StatoSpazio> stato_;
    std::vector<std::uint64_t> cand_;
    std::vector<int> vivi_;
    // Per slot, position and letter, the block where a candidate with that letter there was
    // last seen: most letters keep their support, and it is looked for there first. Only a
    // hint, so it is not taken back with the levels.
    std::vector<int> residui_;
    int esaurito_ = -1;

    std::vector<int> coda_;
    std::size_t testa_ = 0;
    std::vector<bool> inCoda_;

    std::vector<Copia> copie_;
    std::vector<std::uint64_t> bitCopie_;
    std::vector<int> viviCopie_;
    std::vector<std::pair<int, std::uint32_t>> celleCambiate_;
    std::vector<Segno> livelli_;
};

} // namespace selvra
