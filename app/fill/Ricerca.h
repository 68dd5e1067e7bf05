#pragma once

#include "fill/ContaBit.h"
#include "fill/Lessico.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace selvra {

class Bacheca;
class Credenze;
class Rete;

/// How a search goes, so that searches side by side on one grid go different ways. The
/// defaults are the first search's.
struct ModoRicerca {
    /// Failures before the first restart, and how the limit grows at each.
    double primoLimite = 64, crescita = 1.1;
    /// The word is drawn among this many best of the sample, the best the likeliest (three:
    /// weighted 4:2:1; one: always the best).
    int migliori = 3;
};

/// One search of `Riempitore` over a network: backtracking from the network's current state,
/// by word (a slot's word, or not that word) or, without the preference for better words,
/// letter by letter (a cell's letter, or not that letter), with restarts. What it chooses stays
/// in the network as its levels; the caller reads the letters from there. The network and
/// `ferma` must outlive it; only one thread uses it.
class Ricerca {
  public:
    using Orologio = std::chrono::steady_clock;

    enum class Fine {
        Trovata,     ///< every cell of the slots searched has one letter, kept in the network
        Impossibile, ///< proved: no fill of those slots from the state the search started from
        Scaduta,     ///< time, stop or `tetto`; nothing chosen stays in the network (only what
                     ///< was proved impossible with nothing chosen: weights and refusals survive)
    };

    using Modo = ModoRicerca;

    /// `daRiempire`: per cell, whether the search writes it. `tetto`: failures in all after
    /// which the search gives up as if the time ran out (negative: none). `preferenza`: word by
    /// word, the better scores first; without it, letter by letter. `vicina`: letter by letter,
    /// the ways of the searches after the first (see `scegliLettera`). `bacheca`, when given, is
    /// shared with the other searches of the same network (same grid, words and least scores):
    /// the slots that ran out weigh in the choice of the next slot, and the refusals this search
    /// proves with nothing chosen go there, those of the others come in at each restart (only
    /// when the search starts from the network's first state, level 0).
    Ricerca(Rete& rete, std::vector<bool> daRiempire, std::uint64_t seme, Orologio::time_point scadenza,
            const std::function<bool()>& ferma, long tetto = -1, bool preferenza = true, bool vicina = false,
            const Modo& modo = {}, Bacheca* bacheca = nullptr);
    ~Ricerca();

    /// Fills the open cells of the slots `decisioni` (their indices in the network).
    Fine cerca(const std::vector<int>& decisioni);
    /// Back to the state before any part was searched.
    void azzera();

    /// How many times the slot ran out of candidates so far.
    int peso(int s) const { return peso_[static_cast<std::size_t>(s)]; }
    std::mt19937_64& caso() { return caso_; }

  private:
    struct Incrocio {
        int pos, spazio;
    };
    struct MisuraPos {
        int pos;
        std::array<int, Lessico::lettere> n;
    };

    // The failures of a slot: of every search sharing the board, else of this one.
    int pesoDi(int s) const;
    bool riempire(int cella) const { return daRiempire_[static_cast<std::size_t>(cella)]; }
    bool perLettere() const { return !preferenza_; }
    bool scaduto() { return Orologio::now() >= scadenza_ || (ferma_ && ferma_()); }
    bool unici();
    std::pair<int, int> scegliLettera(const std::vector<int>& decisioni);
    int scegliSpazio(const std::vector<int>& decisioni);
    SELVRA_CONTA_BIT void conteggi(int t, int pos, std::uint32_t m,
                                   std::array<int, Lessico::lettere>& n) const;
    int scegliParola(int s);
    double perdita(int s, int w);
    int unoDeiMigliori();
    bool prendiRifiuti();
    bool assegna(int s, int w);
    bool rifiuta(int s, int w);

    Rete& rete_;
    std::vector<bool> daRiempire_;
    std::mt19937_64 caso_;
    Orologio::time_point scadenza_;
    const std::function<bool()>& ferma_;
    long tetto_, totale_ = 0;
    bool preferenza_;     // the scores weigh in the choice of a word; else the lists' order only
    bool vicina_;         // letter by letter: every other restart, the next cell next to those settled
    bool estrai_ = false; // letter by letter: letters drawn by their estimates, not the likeliest
    Modo modo_;
    Bacheca* bacheca_;
    std::size_t letti_ = 0; // refusals of the board taken in so far
    std::vector<int> peso_;
    std::vector<bool> assegnato_, intero_;
    std::vector<std::vector<Incrocio>> incroci_;
    std::vector<int> tutte_, ordinati_;
    std::vector<std::pair<double, int>> valori_;
    std::vector<MisuraPos> misure_;
    std::vector<std::uint64_t> via_;
    std::vector<bool> toccato_;
    std::unique_ptr<Credenze> credenze_; // the letter search's estimates, kept from choice to choice
};

} // namespace selvra
