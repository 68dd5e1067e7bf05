#pragma once

#include "fill/LavagnaLibera.h"
#include "fill/RicercaLibera.h"

#include <cstdint>
#include <random>

namespace selvra::schema_libero {

// The words of the best grid bettered, its black cells kept: one of the weakest words and the
// words across it are emptied and filled again with words over its score (the fill's own
// bettering too); the grid is kept when the average score rises. A word that could not be
// bettered is not tried again in that round; once every word has been tried, a new round
// gives each try twice the time, so the whole time goes to the words. It returns before
// the end only when no word of the grid's own is under the best score.
void miglioraParole(const Ambito& a, Lavagna& s, std::mt19937_64& caso, std::uint64_t& semi);

} // namespace selvra::schema_libero
