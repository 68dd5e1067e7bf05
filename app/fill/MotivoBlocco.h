#pragma once

#include <string>
#include <vector>

namespace selvra {

class Lessico;
class Schema;
struct Spazio;

/// Why a slot of `griglia` has no word, when the least score is the cause: no word of the
/// index fits the letters written in it, but some word left out for scoring under the
/// minimum does. "nessuna parola con punteggio di almeno 60", and for a slot written whole
/// the score of its word: "nessuna parola con punteggio di almeno 60 (RIGA ha 40)". Empty
/// when the minimum is not the cause (no word at all fits, words fit but the crossings
/// disagree, the slot takes free runs, the index has no minimum).
std::string motivoBlocco(const Lessico& lessico, const Schema& griglia, const Spazio& spazio);

/// The lengths of the slots of `griglia` for which the index has no word at all, in order,
/// each once.
std::vector<int> lunghezzeSenzaParole(const Lessico& lessico, const Schema& griglia);

/// "Nessuna parola di 21 lettere", "Nessuna parola di 15 o 21 lettere", "... di 15, 17 o 21
/// lettere"; empty for no length.
std::string testoSenzaParole(const std::vector<int>& lunghezze);

} // namespace selvra
