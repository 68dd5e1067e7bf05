#pragma once

#include "publish/Ipuz.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The Across Lite crossword file (.puz), binary: a header of 52 bytes (checksums, the magic
/// "ACROSS&DOWN", version "1.3", width, height, number of clues), the solution and the
/// player's grid (one byte per cell, row by row: '.' black, '-' a cell still to fill), then
/// NUL-ended texts in Latin-1 (see latino1): title, author, copyright, one clue per slot in
/// number order with the across one before the down one of the same number, notes; then the
/// extra sections (four letters, a length, a checksum, the data, a NUL).
namespace puz {

/// The largest .puz file read; a 25 x 35 grid with long clues and notes is far smaller.
inline constexpr std::size_t dimensioneMassima = 1024 * 1024;

/// The format's checksum of `dati`, going on from `somma`.
std::uint16_t somma(std::string_view dati, std::uint16_t somma = 0);

/// The file's bytes: the grid's letters as the solution (grid bytes as they are), a player's
/// grid still to fill, the clues (an empty text for a slot without one, or with a draft not
/// accepted), title, author,
/// copyright and notes, the circled cells as a GEXT section (0x80), and the sections a .puz
/// file read held that the program does not use (kept in `c.conservato`) while the grid keeps
/// the size they were read with; every checksum set. A shaded cell has no mark in the format.
/// Nothing, with `errore` set to an Italian message, when the grid has empty cells (how many
/// is said: the format wants a letter in every white cell), a white cell holds a byte the
/// format gives another meaning ('.', ':', '-', a blank or a control byte), or a text holds a
/// character Latin-1 cannot hold (named, with where it is).
std::optional<std::string> scrivi(const Cruciverba& c, std::string* errore = nullptr);

/// Reads a .puz file as Across Lite and other tools write it: the header may follow a few
/// bytes of preamble; the solution gives the grid ('.' and ':' black, '-' an empty cell, any
/// other byte from 0x21 but '?' and '@' the grid byte as it is); the clues go to the slots in
/// the format's order; the texts are read as Latin-1; GEXT's 0x80 marks circled cells; the
/// player's grid, the other GEXT marks and the checksums are not read (tools that write some
/// of them wrong are common). Every other extra section (a timer, another program's) is kept
/// in `conservato`. Nothing, with `errore` set to an Italian message, when the file is not
/// .puz, is over the size limit, cut short, of a size outside 2-25 rows x 2-35 columns, has a
/// scrambled (locked) solution, cells of several letters (GRBS/RTBL sections), a solution
/// byte no grid cell holds, or not one clue per slot.
std::optional<Cruciverba> leggi(std::string_view byte, std::string* errore = nullptr);

} // namespace puz
} // namespace selvra
