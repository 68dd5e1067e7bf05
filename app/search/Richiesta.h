#pragma once

#include <string>

namespace selvra {

/// The search request of a row or column: the pattern ('?' an empty cell, a capital a known
/// letter, '*' at one end a free end), its longest form (only its length counts: no word
/// is longer), the free cells at the head and at the tail (only their lengths count), and
/// the request as the grid click built it or the last shortening left it (`testom`).
struct Richiesta {
    std::string richiesta;
    std::string richMax;
    std::string liberaTesta;
    std::string liberaCoda;
    std::string testom;
    std::string richSalva; ///< `testom` kept while the automatic free-tail retry runs
    int autoLibera = 0;    ///< 1 while that retry runs
};

/// Why a length modifier refuses, as panel 3 says it.
enum class Rifiuto { Nessuno, RichiestaErrata, NonPossibile, GiaAttivata };

/// The panel-3 text of a refusal (" Richiesta errata! ", " non possibile ", " Già attivata! "), UTF-8.
const char* testoRifiuto(Rifiuto r);

/// A pattern the search accepts: at least 2 characters, at least one '?' or '*', not all '?'.
bool richiestaAccettabile(const std::string& richiesta);

/// Position (1-based) of the first '?', else of the first '*', else 0.
int posizioneJolly(const std::string& richiesta);

/// The length modifiers. Each first tests the other free end (`controllo...`, done even
/// while a search runs), then, when the window is idle, changes the request (`...`).
/// A refusal leaves the request as it was.
Rifiuto controlloAccorciaInizio(const Richiesta& r); ///< tail free: " Richiesta errata! "
Rifiuto accorciaInizio(Richiesta& r);
Rifiuto controlloAccorciaFine(const Richiesta& r); ///< head free: " non possibile "
/// Drops the last cell; `fineDaLunghezza` tells when the span end (and `testom`) must
/// follow the request length, because the new last cell is not empty.
Rifiuto accorciaFine(Richiesta& r, bool& fineDaLunghezza);
Rifiuto controlloLiberaTesta(const Richiesta& r); ///< tail free: " Richiesta errata! "
Rifiuto liberaTesta(Richiesta& r);
Rifiuto controlloLiberaCoda(const Richiesta& r); ///< head free: " non possibile "
Rifiuto liberaCoda(Richiesta& r);

} // namespace selvra
