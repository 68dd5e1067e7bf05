#pragma once

#include "grid/Schema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace selvra {

/// The cruciverba crittografato: a filled grid with every letter replaced by a number (one
/// letter, one number), and a few numbers whose letter is shown to the solver (the givens).
struct Crittografato {
    /// How the letters get their numbers: by first appearance in reading order (row by row,
    /// left to right), or shuffled by a seed.
    enum class Ordine { Apparizione, Caso };

    int righe = 0, colonne = 0;
    /// Per cell (r * colonne + c): 0 for a black cell, else its number, 1 to `quanti()`.
    std::vector<int> numeri;
    /// Per number (index 0 unused): its letter, 0 = A ... 25 = Z.
    std::vector<int> lettere{0};
    /// The given numbers, in increasing order.
    std::vector<int> date;

    int quanti() const { return static_cast<int>(lettere.size()) - 1; }
    int numero(int r, int c) const { return numeri[static_cast<std::size_t>(r * colonne + c)]; }
    bool data(int numero) const;
    /// Gives a number's letter, or takes it back; any other number is left alone.
    void alterna(int numero);
    /// The solution: the grid with its letters (A-Z) and black cells.
    Schema soluzione() const;
    /// The letter of a number as a character, 'A' to 'Z'.
    char carattere(int numero) const {
        return static_cast<char>('A' + lettere[static_cast<std::size_t>(numero)]);
    }
    /// How many cells hold the number.
    int celle(int numero) const;

    /// Numbers a filled grid. Nothing, with `errore` set to an Italian message, when a cell is
    /// empty or holds a byte that is no letter (accented vowels fold to A E I O U, lower case
    /// is raised). The same grid, order and seed give the same numbers.
    static std::optional<Crittografato> da(const Schema& griglia, Ordine ordine, std::uint64_t seme,
                                           std::string* errore);
    /// Checks a puzzle read from a file: sizes within the grid's limits, every white cell a
    /// number in 1 to 26, each number a letter of its own, numbered cells for every number,
    /// givens among the numbers. False, with `errore` in Italian, when it is not so.
    bool valido(std::string* errore) const;

    bool operator==(const Crittografato&) const = default;
};

} // namespace selvra
