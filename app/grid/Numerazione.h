#pragma once

#include <vector>

namespace selvra {

class Schema;

/// Clue numbers in reading order: a cell gets the next number when it is not black and
/// starts an across or a down word of at least two cells. Black means byte 16 or '@'.
/// Returns one entry per cell, row by row (index r * nColonne + c), 0 for no number.
std::vector<int> numeriDefinizioni(const Schema& griglia);

} // namespace selvra
