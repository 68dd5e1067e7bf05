#pragma once

namespace selvra {

/// The modes of the toolbar: what a click or a key on the grid does (0 to 6) and which tool
/// of the TEST field ran last (9 to 11). The numbers are the modes' own: the button keys
/// "a0" ... "a11" carry them.
namespace modo {
inline constexpr int annerire = 0;           ///< blacken or whiten a cell
inline constexpr int suggerisciRiga = 1;     ///< the words that fit a row
inline constexpr int suggerisciColonna = 2;  ///< the words that fit a column
inline constexpr int scriviRiga = 3;         ///< typing across
inline constexpr int scriviColonna = 4;      ///< typing down
inline constexpr int ripulisci = 5;          ///< empty a cell
inline constexpr int suggerisciIncrocio = 6; ///< the letters that fit a crossing
inline constexpr int anagrammi = 9;          ///< anagrams of TEST
inline constexpr int sinonimi = 10;          ///< synonyms and antonyms of TEST
inline constexpr int ortografia = 11;        ///< spelling of TEST
} // namespace modo

} // namespace selvra
