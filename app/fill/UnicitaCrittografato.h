#pragma once

#include "fill/Crittografato.h"
#include "fill/Lessico.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace selvra {

/// Whether a crittografato has one solution only, and which letters to give so that it has.
///
/// A solution gives every number a letter, different numbers different letters, the given
/// numbers their own, so that every slot of the grid (`Spazio`) reads a word the fill accepts
/// (`Lessico::perSpazio`: with "sigle" the short slots take free runs, which may repeat) and
/// no word stands twice. The puzzle's own letters are one solution when its words are all in
/// the lists (`fuori` says which are not).
///
/// The search is exhaustive: a slot's candidates are the words of its number pattern (repeated
/// numbers equal letters, distinct numbers distinct letters); each number keeps the letters
/// every cell of it still allows in each of its slots, so a letter ruled out in one place is
/// ruled out wherever the number stands; a number down to one letter takes it from all the
/// others; a slot down to one word takes it from the other slots. Then it branches on the slot
/// with the fewest candidates. A count that finishes is a proof; one stopped by the time or by
/// `ferma` proves nothing (`Esito::NonProvata`), whatever it found before.
/// The `Lessico` and the puzzle must outlive this object.
class UnicitaCrittografato {
  public:
    enum class Esito {
        Unica,      ///< proved: exactly one solution
        Multipla,   ///< two solutions at least (found, so proved)
        Nessuna,    ///< proved: no solution at all
        NonProvata, ///< the time ran out or a stop was asked before the count was done
    };

    struct Limiti {
        std::chrono::steady_clock::time_point fine = std::chrono::steady_clock::time_point::max();
        std::function<bool()> ferma; ///< asked every few milliseconds; true stops the search
    };

    struct Conto {
        Esito esito = Esito::NonProvata;
        /// The solutions found, up to the limit asked for, each a letter (0-25) per number
        /// (index 0 unused).
        std::vector<std::vector<int>> soluzioni;
        long nodi = 0;
    };

    struct Scelta {
        Esito esito = Esito::NonProvata; ///< Unica when `date` make it unique, proved
        std::vector<int> date;           ///< the given numbers, increasing
        /// With Multipla or NonProvata: a solution other than the puzzle's, when one was found.
        std::vector<int> altra;
        long nodi = 0;
    };

    UnicitaCrittografato(const Lessico& lessico, const Crittografato& puzzle);

    /// The words of the puzzle's slots that the lists do not accept, or that stand twice
    /// ("12 Orizzontale: PAROLA"). While there are any, the puzzle's letters are no solution.
    const std::vector<std::string>& fuori() const { return fuori_; }

    /// The solutions with the numbers of `date` fixed to the puzzle's letters, counted up to
    /// `limite` (2 to prove uniqueness).
    Conto conta(const std::vector<int>& date, int limite, const Limiti& limiti) const;
    /// Whether `date` make the puzzle unique, with a second solution when not.
    Scelta verifica(const std::vector<int>& date, const Limiti& limiti) const;
    /// Chooses few givens that make the puzzle unique: the number whose letter rules out most
    /// of a handful of other solutions, again until none is left, then each given dropped when
    /// the rest still make it unique. Starts from `iniziali` (kept, but dropped too when not
    /// needed). Without time to finish, `esito` is NonProvata and `date` what was reached.
    Scelta scegli(const Limiti& limiti, const std::vector<int>& iniziali = {}) const;

  private:
    struct Fessura {
        const Lessico::Gruppo* gruppo = nullptr;
        std::vector<int> numeri; // per position
        std::vector<int> base;   // the words of the pattern
        std::vector<int> stessi; // other slots of the same non-free group
    };
    friend class RicercaCrittografato;

    const Crittografato& puzzle_;
    std::vector<Fessura> fessure_;
    std::vector<std::vector<int>> spaziDi_; // per number, the slots through it
    std::vector<std::string> fuori_;
};

} // namespace selvra
