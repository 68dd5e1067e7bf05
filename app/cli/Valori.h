#pragma once

// The values of the options, checked: a refused value gives its Italian message on stderr
// and the exit code 2 at once, before anything is read or written.
#include "dictionaries/CaricatoreDizionari.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace selvra::cli {

/// Prints `testo` (one line) on stderr and exits with 2.
[[noreturn]] void rifiuta(const std::string& testo);

/// Digits only: no sign and no blank, so that " -1" is not read as a huge number. `troppo`
/// tells a number past 64 bits from no number.
std::optional<std::uint64_t> cifre(const std::string& testo, bool& troppo);

/// A count from 0 to `massimo`, for `opzione` ("--max"); `perche` tells where the bound comes
/// from.
int numero(const std::string& testo, const char* opzione, int massimo = std::numeric_limits<int>::max(),
           const char* perche = nullptr);

/// A decimal number as digits with at most one point among them ("30", "0.5"): no sign, blank,
/// exponent, hexadecimal form, "inf" or "nan", as the other options take digits only.
std::optional<double> cifreDecimali(const std::string& testo);

/// A number of seconds above 0.
double decimale(const std::string& testo, const char* opzione);

/// A seed: any number of 64 bits.
std::uint64_t seme(const std::string& testo);

/// Counts separated by commas ("1,1,5,9").
std::vector<int> numeri(const std::string& elenco, const char* opzione);

/// No list line is longer than the largest list the loader takes, so neither is a word, and
/// a longer word length or free head cannot change what a search finds; it could only make
/// the search pad its lines with that many blanks.
constexpr int rigaPiuLunga = static_cast<int>(CaricatoreDizionari::massimoTesto);
constexpr const char* perRigaPiuLunga = "la riga più lunga che un dizionario può avere";

/// ASCII letters raised, other bytes as they are.
std::string maiuscole(std::string s);

} // namespace selvra::cli
