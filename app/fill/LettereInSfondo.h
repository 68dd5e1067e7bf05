#pragma once

#include "dictionaries/Dizionari.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Radici.h"
#include "fill/Lessico.h"
#include "grid/Schema.h"
#include "sistema/LetturaFile.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace selvra {

/// The letters of every empty cell, worked out on a thread of its own so that the window never
/// waits for them. Requests carry a number that only grows; when several wait, only the newest
/// is worked out, and each answer carries the number of the request it answers, so the caller
/// can throw away one that a newer change has made stale.
///
/// The word index is built on the same thread from a copy of the dictionaries, whenever they or
/// their switches change, and kept for the automatic fill, with the lemmas of the dictionary
/// folder (`Radici`, read again when its files change). The letters themselves ignore the
/// lemmas: two words of one lemma may both stay possible.
class LettereInSfondo {
  public:
    /// One answer: the letters of a grid as it was when asked.
    struct Vista {
        std::uint64_t richiesta = 0;
        Schema griglia;
        std::vector<std::uint32_t> possibili; ///< per cell r * nColonne + c; 0 when not empty or dead
        std::vector<bool> vuote;              ///< per cell: white and without a letter
        std::vector<std::string> bloccati;    ///< "12 Orizzontale", in clue order
        bool morte = false;                   ///< some empty cell can take no letter
        bool ridotto = false;                 ///< the index left words out (Lessico::ridotto)
        /// The cells of each of `bloccati`, as r * nColonne + c.
        std::vector<std::vector<int>> celleBloccati;
        /// For each of `bloccati`, why the least score blocks it (see `motivoBlocco`), or empty.
        std::vector<std::string> motivi;
        /// The lengths of the grid's slots that the index has no word for, when some slot is
        /// blocked (see `lunghezzeSenzaParole`).
        std::vector<int> senzaParole;
    };

    /// Called on the worker thread with every answer; it must hand the answer over, not use
    /// the window.
    using Consegna = std::function<void(std::shared_ptr<const Vista>)>;

    explicit LettereInSfondo(Consegna consegna);
    /// Stops the thread, dropping what is still waiting.
    ~LettereInSfondo();
    LettereInSfondo(const LettereInSfondo&) = delete;
    LettereInSfondo& operator=(const LettereInSfondo&) = delete;

    /// New words: slots 1-6 switched on as `attivi[k]` says, and the short-slot setting;
    /// with `punteggi`, the words' scores and the least score taken; with `stile`, the house
    /// style the words follow (see `Lessico`); with `cartella`, the lemmas of that dictionary
    /// folder. The index, of at most `massimo` letters, is rebuilt before the next answer.
    void parole(const Dizionari& d, const std::array<bool, 7>& attivi, int sigle,
                std::size_t massimo = Lessico::massimeLettere,
                std::shared_ptr<const Punteggi> punteggi = nullptr, int qualita = 0,
                std::shared_ptr<const FiltroStile> stile = nullptr, std::string cartella = {});
    /// What reading the lemmas had to say (Italian, naming the file) since last asked, once.
    std::vector<std::string> avvisi();
    /// Asks for the letters of `griglia`; answered once the index is built.
    void chiedi(std::uint64_t richiesta, const Schema& griglia);
    /// The newest word index, or none before the first is built.
    std::shared_ptr<const Lessico> lessico() const;
    /// What builds the newest index's words for the fill's fallback outside the house style
    /// (`Riempitore::Opzioni::fuoriStile`), on the thread that calls it; empty before the
    /// first index, or without a style.
    std::function<std::shared_ptr<const Lessico>()> fuoriStile() const;
    /// Waits until nothing is waiting or being worked out (for tests and benchmarks).
    void attendi();

  private:
    void lavora();

    Consegna consegna_;
    mutable std::mutex mutex_;
    std::condition_variable segnale_;
    bool fine_ = false;
    bool occupato_ = false;
    // What waits.
    std::optional<Dizionari> dizionari_;
    std::array<bool, 7> attivi_{};
    int sigle_ = 2;
    std::size_t massimo_ = Lessico::massimeLettere;
    std::shared_ptr<const Punteggi> punteggi_;
    int qualita_ = 0;
    std::shared_ptr<const FiltroStile> stile_;
    std::string cartella_;
    std::vector<std::string> avvisi_;
    std::optional<std::pair<std::uint64_t, Schema>> griglia_;
    // What the thread keeps.
    std::shared_ptr<const Lessico> lessico_;
    struct Fonte; // what the newest index was built from
    std::shared_ptr<const Fonte> fonte_;
    std::shared_ptr<const Radici> radici_ = std::make_shared<const Radici>();
    std::string cartellaRadici_;
    std::array<FirmaFile, 2> firmaRadici_{};
    std::thread thread_;
};

} // namespace selvra
