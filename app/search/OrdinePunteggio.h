#pragma once

#include <string>
#include <vector>

namespace selvra {

class Punteggi;

/// The score of a word search's result line: of its word ("CASA -1": CASA), or the best of
/// its words ("BELL(AE) -1": BELLA, BELLE); -1 for a line that gives no word.
int punteggioRiga(const std::string& riga, const Punteggi& punteggi);

/// The lines of a word search, best score first; lines of equal score keep their order.
void ordinaPerPunteggio(std::vector<std::string>& righe, const Punteggi& punteggi);

} // namespace selvra
