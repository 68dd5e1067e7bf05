#pragma once

#include <string_view>

namespace selvra {

/// Rounds to the nearest whole number, halves to the even number (2.5 -> 2, 3.5 -> 4),
/// the rounding every layout and size computation of the program uses.
long arrotonda(double valore);

/// The numeric value of the number a text starts with, 0 when it starts with none.
/// Blanks and tabs are skipped anywhere before and inside the number; the decimal
/// separator is the point, so "2.6" reads 2.6 and "2,6" reads 2. An optional sign and
/// an exponent ("1E2") are read too. Never fails: anything unreadable gives 0.
double valoreIniziale(std::string_view testo);

} // namespace selvra
