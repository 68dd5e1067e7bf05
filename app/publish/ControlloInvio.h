#pragma once

#include "publish/Definizioni.h"
#include "publish/Ipuz.h"

#include <string>
#include <vector>

namespace selvra {

class Punteggi;
class Radici;
struct FiltroStile;

/// The check before a crossword is sent: what an editor would send back, as one list.
namespace controllo_invio {

/// The kinds of finding, in the order the list gives them.
enum class Tipo {
    Mancante,         ///< a slot without a clue
    Bozza,            ///< a draft not accepted
    Incompleta,       ///< an answer with empty cells
    ContieneRisposta, ///< the clue holds the answer, or a word that starts as the answer does
    StessaRadice,     ///< two entries of one lemma (or one entry twice)
    Ripetuta,         ///< one clue for two slots
    GiaUsata,         ///< an entry or a clue the magazine printed lately (the setter's archive)
    Punteggio,        ///< an entry scoring under the minimum
    FuoriStile,       ///< an entry the house style refuses
    NereVicine,       ///< two black cells side by side, when the style forbids them
    NonIncrociata,    ///< a white cell in no slot, across or down
};

/// One finding: a slot (its first cell and direction, its length) or a cell (`casella`, its
/// row and column in `chiave`, length 1), and its Italian line, "12 Orizzontale: ...".
struct Rilievo {
    Tipo tipo = Tipo::Mancante;
    Definizioni::Chiave chiave;
    int lunghezza = 1;
    bool casella = false;
    std::string testo;
};

/// What the entries are checked against; a check whose part is missing is left out (no
/// lemmas: only one entry twice counts; no scores: no score check; no style: the defaults,
/// with no classes and no pairs, so only the black cells' rule).
struct Riferimenti {
    const Radici* radici = nullptr;
    const Punteggi* punteggi = nullptr;
    int minimo = 0; ///< the least score an entry may have
    const FiltroStile* stile = nullptr;
};

/// The first letters of an answer a clue's words are compared with.
inline constexpr std::size_t lettereRadice = 5;

/// Every finding of `c`, by kind, then across slots by number, then down ones, then cells by
/// row and column. A clue's words are compared folded (letters raised, accents off, split at
/// anything but a letter: "dell'amo" holds AMO): a word is found when it starts with the
/// answer's first `lettereRadice` letters (all of them when shorter), or holds an answer of
/// four letters or more. Only whole answers (every cell a letter A-Z) are compared, scored
/// and styled. Clues compare as the same when equal but for case and runs of blanks.
std::vector<Rilievo> controlla(const Cruciverba& c, const Riferimenti& r = {});

/// Puts `altri` (findings of another source, the archive's) among `rilievi`, each at the place
/// its kind has in the list, after those of its kind already there.
void aggiungi(std::vector<Rilievo>& rilievi, std::vector<Rilievo> altri);

/// The share of black cells, an information line: "Caselle nere: 14 su 81 (17%)".
std::string quotaNere(const Schema& griglia);

} // namespace controllo_invio
} // namespace selvra
