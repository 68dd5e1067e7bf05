#pragma once

#include "fill/PianoLibero.h"
#include "grid/Schema.h"

#include <random>
#include <vector>

namespace selvra::schema_libero {

// Where the free grid's black cells go: placed where they cut the longest runs, taken out
// where they join the shortest, and the areas emptied around them for a new fill.

/// What taking the black cell `c` out costs: the squared lengths of the runs it joins.
double unione(const Piano& p, const Schema& g, int c);

/// Adds black cells until `g` holds `quante` (it holds `nere`), each where it cuts the longest
/// runs most, with some chance in the choice; only in the cells of `dove` when given. Returns
/// how many it holds.
int aggiungiNere(const Piano& p, Schema& g, int nere, int quante, std::mt19937_64& caso,
                 const std::vector<bool>* dove = nullptr);

/// Empties the search's own cells on the runs through `celle`, then, `giri` times, on the runs
/// across the cells emptied. Returns the cells emptied.
std::vector<bool> svuota(const Piano& p, Schema& g, const std::vector<int>& celle, int giri);

} // namespace selvra::schema_libero
