#pragma once

#include "fill/Lessico.h"
#include "grid/Schema.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace selvra {

class Rete;

/// Fills the empty cells of a grid, or of a rectangle of it, with the active words: every slot
/// through the rectangle becomes a word of the lists (or a free run, see `Lessico`), no word
/// twice, no two words of one lemma (unless `stesseRadici`; see `Rete`), the words already
/// written counting, every letter already written stays. Cells outside
/// the rectangle stay as they are, and are never left dead: each slot that hangs on the
/// rectangle through empty cells keeps a candidate. Slots that do not (parts of the grid the
/// rectangle cannot reach) are not looked at, whatever their state. A cell in no slot takes any
/// letter.
///
/// How it searches: slot candidates are bitsets kept consistent after every choice (`Rete`);
/// the next slot is the one with the fewest candidates for the failures seen around it; a word
/// is picked at random among the best three of a sample, the best being the one that leaves the
/// crossing slots the most candidates; restarts come after a growing number of failures; parts
/// of the grid that share no empty cell are filled apart, smallest first. The fallback below
/// chooses a cell's letter instead of a slot's word (refusing a letter rules out far more than
/// refusing one word of thousands): the open cell whose letter the estimates of `Credenze` are
/// surest of, and its likeliest letter. The searches after the first take, every other restart,
/// the surest cell in a slot with a cell set already (their fill grows as one piece) and its
/// likeliest letter, and in the restarts between the surest cell anywhere with a letter drawn
/// by the estimates.
///
/// Preference: the better-scored words are sampled first (those of 50 and over, then the rest), and
/// inside a band the words of the main dictionary (slot 1), then the other lists in order; a
/// word's score also weighs in the choice among the sample. So a slot gets a weaker word only
/// where the better ones leave its crossings too little room.
///
/// Once a fill is found, the time left for it (`miglioramento`) goes to better words: the
/// weakest word is taken out with the words across it and filled again with a better one, the
/// others no worse; the grid stays valid at every step. A stop or the time's end keeps the best.
///
/// The same grid, words and seed give the same fill, unless the time runs out (the improvement
/// stops with its time too) or, with more than one search (`fili`), the fill takes longer
/// than `attesa`.
class Riempitore {
  public:
    /// Rows and columns counted from 0, both corners included.
    struct Zona {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    };

    struct Opzioni {
        std::optional<Zona> zona; ///< the whole grid when absent; clipped to the grid
        std::chrono::milliseconds tempo{30000};
        std::uint64_t seme = 0;
        std::function<bool()> ferma; ///< asked every few milliseconds; true stops the work
        /// Time to better the words of a fill once found: negative for as long as the fill
        /// took (a quarter of a second to two seconds), 0 for none. Never past `tempo`.
        std::chrono::milliseconds miglioramento{-1};
        /// The least score of the words the fill writes (see `Lessico`); the words already
        /// written count whatever their score.
        int qualita = 0;
        /// When no fill keeps to `qualita` (proved, or a tenth of the time gone), the rest of
        /// the time goes to a fill with every word of the index, letter by letter (see above);
        /// `Risultato::ripiego` says so.
        bool ripiego = false;
        /// With `ripiego`: when no fill keeps to the house style either (proved, or 15 % of
        /// the time gone), the rest goes to the index of the same words with the style's verb
        /// forms and pairs let in (`FiltroStile::perRipiego`), asked for once, by the first
        /// search that needs it. `Risultato::fuoriStile` names the words of the fill it
        /// brought. Without it (or when it gives none) the fallback keeps to the style.
        std::function<std::shared_ptr<const Lessico>()> fuoriStile;
        /// Searches side by side on as many threads (at least 1), a portfolio: each with a seed
        /// of its own and its own ways of choosing (restarts, the draw of a word, word by word or
        /// letter by letter), sharing what holds for all (see `Bacheca`); the first answer is
        /// kept. The others start after `attesa` without one, so a grid filled sooner is filled
        /// as by one search. `ferma` is asked on the calling thread only; with more than one
        /// search that thread only watches it and the clock, and a stop ends every search at once.
        int fili = 1;
        std::chrono::milliseconds attesa{1000};
        /// Letter by letter, the first search too searches as the others do.
        bool vicina = false;
        /// Words that share a lemma (see `Lessico`) may stand in one grid.
        bool stesseRadici = false;
    };

    enum class Esito {
        Riempito,     ///< `griglia` is the filled grid
        Impossibile,  ///< proved: no fill exists; `esauriti` names the slots that ran out
        TempoScaduto, ///< the time ran out or a stop was asked; `griglia` is the input
    };

    /// A slot where the searches failed, and how often.
    struct SpazioCaldo {
        std::string nome; ///< "12 Orizzontale"
        int fallimenti = 0;
    };
    /// A cell of the slots that failed, weighed by the failures of the slots through it.
    struct CellaCalda {
        int riga = 0, colonna = 0; ///< from 0
        int peso = 0;
    };

    struct Risultato {
        Esito esito = Esito::TempoScaduto;
        Schema griglia;
        std::vector<std::string> esauriti; ///< "12 Orizzontale", "3 Verticale"
        /// Per slot of `esauriti`, why, from its letters ('?' for an empty cell): "nessuna
        /// parola per C?S?Q" (no word of the index fits them), "... con punteggio di almeno 20"
        /// (only words under the least score do), "... che si accordi con gli incroci" (words
        /// fit, but none with what the crossings leave).
        std::vector<std::string> perche;
        /// Per slot of the grid (in the order of `Spazio::di`), how many times it ran out of
        /// candidates in the searches, every thread's added up; with nothing searched (proved
        /// at once), 1 for each slot of `esauriti`. Empty for a grid filled.
        std::vector<int> fallimenti;
        /// From `fallimenti`: the slots that failed most, most first (at most 5), and every
        /// cell of a slot that failed, heaviest first (see `PuntiCritici`). Empty for a grid
        /// filled.
        std::vector<SpazioCaldo> caldi;
        std::vector<CellaCalda> celleCalde;
        bool ripiego = false; ///< filled with words under `qualita`
        /// The words of the fill the house style refuses (see `Opzioni::fuoriStile`).
        std::vector<std::string> fuoriStile;
    };

    /// The `Lessico` is only read; the grid is never changed.
    static Risultato riempi(const Lessico& lessico, const Schema& griglia, const Opzioni& opzioni);
};

} // namespace selvra
