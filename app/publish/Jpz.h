#pragma once

#include "publish/Ipuz.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The Crossword Compiler crossword file (.jpz): XML under <crossword-compiler-applet> or
/// <crossword-compiler>, a <rectangular-puzzle> with its <metadata> (title, creator,
/// copyright, description) and a <crossword>: the <grid> of <cell>s (x and y from 1, type
/// "block" for a black cell, the letter in "solution", the clue number in "number", a circle
/// as background-shape="circle"), the <word>s (cells as x and y ranges, "1-5"), and two
/// <clues> lists of <clue word="id" number="n">. Plain, or zipped: an archive of one XML file.
namespace jpz {

/// The largest file read, zipped or plain, and the largest XML a zipped one may unpack to.
inline constexpr std::size_t dimensioneMassima = 4 * 1024 * 1024;

/// The file's bytes, zipped as Crossword Compiler saves it (one "cruciverba.xml" inside):
/// every cell with its letter when it has one (an empty cell has none), the numbers, the
/// circled cells, the shaded ones as a grey background, a word per slot, the clues under
/// "Orizzontali" and "Verticali" (a draft not accepted as an empty clue), the details in the metadata (the notes as the
/// description). Nothing, with `errore` set, when the archive cannot be made.
std::optional<std::string> scrivi(const Cruciverba& c, std::string* errore = nullptr);

/// The XML alone, as `scrivi` zips it.
std::string scriviXml(const Cruciverba& c);

/// Reads a .jpz file, plain or zipped, its <rectangular-puzzle> under either root or alone as
/// the document's root. The grid from the cells (a cell not listed, of type
/// "block" or "void" is black; a white cell without a solution is empty; a solution of one
/// Latin-1 character is that grid byte, '?' and '@' aside), the circles and shades (a background
/// colour other than white), the clues
/// from the words they name (a clue whose word is not a slot of the grid is dropped), the
/// details from the metadata (clue and detail texts without their markup). Nothing, with
/// `errore` set to an Italian message, when the file is over the size limit, is not XML, not
/// a Crossword Compiler crossword, a barred grid, of a size outside 2-25 rows x 2-35 columns, has a cell of
/// several letters (a rebus) or one no grid cell holds, or is a zip archive of more than one
/// file or one that unpacks past the limit.
std::optional<Cruciverba> leggi(std::string_view byte, std::string* errore = nullptr);

} // namespace jpz
} // namespace selvra
