#pragma once

// What the ipuz reader and writer share: the format's names and the program's own members, and
// the few helpers both sides need. Internal to them.

#include "grid/Schema.h"

#include <nlohmann/json.hpp>

#include <string>

namespace selvra::ipuz::formato {

using nlohmann::json;

inline constexpr const char* versione = "http://ipuz.org/v2";
inline constexpr const char* tipo = "http://ipuz.org/crossword#1";
// The plain direction names: the ones every reader looks for.
inline constexpr const char* etichettaOrizzontali = "Across";
inline constexpr const char* etichettaVerticali = "Down";
// Marks a file whose "solution" holds the grid's bytes as they are, as Latin-1 characters:
// its cells are read back byte for byte, without the folding other tools' files get.
inline constexpr const char* campoCelle = "org.selvra:cells";
inline constexpr const char* celleLatino1 = "latin1";
// The drafts the setter has not accepted yet, by direction, as [number, text]: the program's
// own member, so that no other tool takes a draft for a clue. Files of earlier versions list
// only numbers here, of clues under "clues" that are drafts.
inline constexpr const char* campoBozze = "org.selvra:drafts";
// How the pages are set (paper, layout, fonts...).
inline constexpr const char* campoPagine = "org.selvra:pages";
// The block marker when a cell holds '#': a character no grid byte is written as.
inline constexpr const char* neraAlternativa = "\u25A0";
// A crossword's JSON is a few levels deep; deeper text is refused while it is read.
inline constexpr int annidamentoMassimo = 32;

// The grid's cells as one string of hex digits: what a kept checksum was computed for.
inline std::string impronta(const Schema& g) {
    static constexpr char cifre[] = "0123456789abcdef";
    std::string t;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            const char x = Schema::eNera(g.cella(r, c)) ? Schema::nera : g.cella(r, c);
            const auto b = static_cast<unsigned char>(x);
            t += cifre[b >> 4];
            t += cifre[b & 15];
        }
    return std::to_string(g.nRighe) + "x" + std::to_string(g.nColonne) + ":" + t;
}

// A member of `oggetto`, or none (also when it is no object).
inline const json* campo(const json& oggetto, const char* nome) {
    if (!oggetto.is_object()) return nullptr;
    const auto trovato = oggetto.find(nome);
    return trovato == oggetto.end() ? nullptr : &*trovato;
}

// The members of the file's object this program writes itself; any other is kept as it is.
inline bool membroProprio(const std::string& nome) {
    for (const char* p : {"version", "kind", "dimensions", "puzzle", "solution", "clues", "title", "author",
                          "copyright", "notes", "block", "empty", campoCelle, campoBozze, campoPagine})
        if (nome == p) return true;
    return false;
}

// The text without the blanks and tabs at its ends.
inline std::string senzaBlank(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t");
    if (inizio == std::string::npos) return {};
    return s.substr(inizio, s.find_last_not_of(" \t") - inizio + 1);
}

// "Across", "Across:Orizzontali", "Down:...": 0 across, 1 down, -1 another direction.
inline int direzione(const std::string& etichetta) {
    std::string d = senzaBlank(etichetta.substr(0, etichetta.find(':')));
    for (char& x : d)
        x = static_cast<char>(x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x);
    if (d == "across" || d == "orizzontali") return 0;
    if (d == "down" || d == "verticali") return 1;
    return -1;
}

} // namespace selvra::ipuz::formato
