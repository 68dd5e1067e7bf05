#pragma once

#include "grid/Schema.h"
#include "grid/Segni.h"
#include "publish/Definizioni.h"
#include "publish/ImpostazioniPagine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// A crossword as an ipuz file holds it: the grid (its letters as the grid bytes hold them),
/// the clues, and its details when set (UTF-8): title, author, copyright line and notes.
struct Cruciverba {
    Schema griglia;
    Definizioni definizioni;
    std::string titolo;
    std::string autore;
    std::string copyright{};
    std::string note{};
    /// What an ipuz file held that the program does not use (unknown fields, publisher, intro,
    /// difficulty, origin, enumerations, cell styles, extensions...), kept as `ipuz::leggi`
    /// found it for `ipuz::scrivi` to write back; empty for a crossword of another origin.
    std::string conservato{};
    /// Circled and shaded cells.
    Segni segni{};
    /// How its pages are set, when the file or the setter says so.
    std::optional<ImpostazioniPagine> pagine{};
};

/// The published ipuz crossword format (JSON, version 2, kind crossword#1).
namespace ipuz {

/// The largest ipuz file read; a crossword of 25 x 35 with long clues is far smaller.
inline constexpr std::size_t dimensioneMassima = 4 * 1024 * 1024;

/// The file's text: "version", "kind", "dimensions", "puzzle" (clue numbers, 0 for a white
/// cell without one, "#" for a black cell), "solution" (the letter of each cell, "#" for a
/// black cell, null for an empty one), "clues" under the plain labels "Across" and "Down"
/// (every slot of the grid, as [number, text], in number order), and "title", "author",
/// "copyright" and "notes" when not empty. A grid with cells other than upper-case letters (a
/// digit, a sign, a blank, a lower-case or Latin-1 letter) writes each such byte as its
/// Latin-1 character and marks the file with "org.selvra:cells": "latin1", so that `leggi`
/// gives the same bytes back; a grid with a '#' cell writes its black cells as "\u25A0"
/// (named in "block"). A draft the setter has not accepted is no clue: its slot's clue is
/// empty under "clues", and its text is in the program's own member "org.selvra:drafts", as
/// [number, text] under "Across" and "Down". The pages' settings, when set, are in
/// "org.selvra:pages" (`impostazioni_pagine::json`). A clue's text is written as HTML: its tags
/// of the ipuz subset as they are, '&', '<' and '>' of its text escaped (`testo_ricco::perIpuz`).
/// What `c.conservato` keeps of a file read is written back over the grid as it is now: the
/// file's other members after the program's own (a "checksum" only while the letters are the
/// ones it was read with), the style and the other members of a cell that is still white (a
/// given "value" too) and of its solution cell, a clue's other members or further array elements
/// (its "enumeration" only while its slot keeps its length; its "cells" redrawn when it does
/// not, counted from 0 or 1 as the file did), the clues no slot took (a second
/// one for a slot, a number such as "1-4", one given by its "cells") after the slots' own in
/// their list, clue lists of other directions and second lists of one, the file's "kind", and
/// null for a cell the file left out (null) while it is black.
/// A white cell with marks in `c.segni` gets a "style" that shows them ("shapebg": "circle", a
/// grey "color"), its kept style as it was while the marks are the ones it showed, and with
/// only the members of the marks changed when they are not (`stile_casella::scrivibile`).
std::string scrivi(const Cruciverba& c);

/// Reads an ipuz file as other tools write it: clues as [number, text] or as objects with
/// "number" and "clue"; labels "Across"/"Down" with or without a name after the colon;
/// "title", "author", "copyright", "notes"; a clue's entities as their characters, an '&'
/// that starts none as it is (`testo_ricco::daIpuz`); the pages' settings of "org.selvra:pages";
/// numbers as numbers or strings; cells as values or as objects with "cell" / "value". The
/// grid comes from "puzzle" (black cells: "#" or null) and "solution" (letters A-Z in either
/// case, accented vowels folded to A E I O U; empty, null, 0 or a blank for an empty cell).
/// Every member the program does not use (publisher, intro, difficulty, origin, enumerations,
/// styles, extensions, any other) is kept in `conservato`, with the cells' styles and other
/// members, the clue objects' other members and the clues no slot took, the clue lists of other
/// directions (and a second list of one), a "kind" of its own; "version" is not kept.
/// A white cell's style, or the entry of "styles" it names, gives its marks in `segni`
/// (`stile_casella::segno`: a circle for "shapebg": "circle", a shade for a "color").
/// In a file marked "org.selvra:cells": "latin1" a cell of one character from U+0020 to U+00FF
/// (but '?' and '@') is that grid byte as it is. Clues are matched to the grid's slots by
/// number and direction; a clue whose slot is not in the grid is dropped (see the overload
/// with `avvisi`). A byte-order mark is skipped, the "ipuz(...)" wrapper too, either alone or
/// after the mark. The drafts of
/// "org.selvra:drafts" come back as drafts, to slots no clue was written for; a bare number
/// there (files of earlier versions) makes the clue under "clues" a draft. Nothing, with
/// `errore` set to an Italian message, when the text is not JSON (a NUL byte included), nested
/// deeper than 32 levels, not a crossword, of a size outside 2-25 rows x 2-35 columns, over the
/// size limit, or when a row is missing or a cell holds what a grid cell cannot (a rebus of
/// several letters), or when its cells have bars ("barred" in a cell's style or in the style it
/// names: a barred grid's words are not the runs its black cells make). Linear in the size of the text.
std::optional<Cruciverba> leggi(std::string_view testo, std::string* errore = nullptr);
/// The same, adding to `avvisi` (Italian, one line each) what was read but cannot be kept: a
/// clue whose number is on no slot of the grid, named with its direction, number and text.
std::optional<Cruciverba> leggi(std::string_view testo, std::string* errore,
                                std::vector<std::string>* avvisi);

} // namespace ipuz
} // namespace selvra
