#pragma once

#include "fill/Crittografato.h"
#include "publish/Ipuz.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The crittografato as an ipuz file: a crossword (kind crossword#1) whose "puzzle" labels each
/// white cell with its number, a given cell as {"cell": number, "value": letter}, whose
/// "solution" holds the letters and whose clue lists are empty, so that any reader shows the
/// numbered grid; the program's own member "org.selvra:crittografato" holds {"numbers": rows of
/// numbers, 0 for a black cell; "given": the given numbers}, which this reader takes back.
namespace ipuz_crittografato {

/// The name of the program's own member.
inline constexpr const char* campo = "org.selvra:crittografato";

/// The file's text; `titolo` and `autore` as the crossword's (empty: none).
std::string scrivi(const Crittografato& k, const std::string& titolo = {}, const std::string& autore = {});

/// Whether a crossword read from an ipuz file (`ipuz::leggi`) is a crittografato's.
bool di(const Cruciverba& c);

/// The crittografato of a crossword read from an ipuz file: its numbers and givens from the
/// program's member, its letters from the solution. Nothing, with `errore` in Italian, when the
/// member is missing or does not fit the grid (a number on a black cell, two letters for one
/// number, a number the grid lacks: see `Crittografato::valido`).
std::optional<Crittografato> da(const Cruciverba& c, std::string* errore = nullptr);

/// `ipuz::leggi` and then `da`.
std::optional<Crittografato> leggi(std::string_view testo, std::string* errore = nullptr,
                                   Cruciverba* c = nullptr);

} // namespace ipuz_crittografato
} // namespace selvra
