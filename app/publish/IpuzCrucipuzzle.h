#pragma once

#include "fill/Crucipuzzle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// A crucipuzzle as an ipuz file of kind wordsearch: "dimensions", "puzzle" (the letters, row by
/// row), "solution" (each word and its "cells", [column, row] counted from 1), "dictionary" false
/// (the words are the setter's list, not a dictionary's), "title" when set, and the key, which
/// the format has nowhere for, as the program's own member "org.selvra:chiave" (the text as the
/// setter wrote it). A puzzle not composed yet has no "puzzle" and its "solution" lists the
/// words alone.
namespace ipuz_crucipuzzle {

inline constexpr const char* tipo = "http://ipuz.org/wordsearch#1";
inline constexpr const char* campoChiave = "org.selvra:chiave";
/// The largest file read, as for the crosswords.
inline constexpr std::size_t dimensioneMassima = 4 * 1024 * 1024;

std::string scrivi(const Crucipuzzle& c);

/// Whether the text is an ipuz file whose kind is a word search (what `leggi` reads, and the
/// crossword reader refuses).
bool eCrucipuzzle(std::string_view testo);

/// Reads a word search ipuz as this program and others write it: a byte-order mark and the
/// "ipuz(...)" wrapper skipped; cells as letters or as objects with "value"; letters in either
/// case and accented ones folded (`Crucipuzzle::piega`); "solution" as a word, a list of words or
/// words with their "cells" (counted from 1, or from 0 when some coordinate is 0). A word given
/// without its cells goes to its first reading in the grid that no other word's place holds. A
/// file without "org.selvra:chiave" gets the letters left over as its key. Nothing, with
/// `errore` set to an Italian message, when the text is not JSON, not a word search, over the
/// size limit or nested deeper than 32 levels, of a size outside `Crucipuzzle`'s limits, when a
/// row or a cell is missing or holds what is not one letter, a word is listed twice, or a word
/// is not where its cells say or not in the grid at all.
std::optional<Crucipuzzle> leggi(std::string_view testo, std::string* errore = nullptr);

} // namespace ipuz_crucipuzzle
} // namespace selvra
