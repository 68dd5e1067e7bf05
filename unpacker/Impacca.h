#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace selvra {

/// Limits of the packed format: the packed file, and the text it unpacks to.
inline constexpr std::size_t massimoCompresso = 400000;
inline constexpr std::size_t massimoDecodificato = 660000;

/// A packed dictionary, or why the list cannot be packed.
struct Impaccato {
    std::string codici;           ///< the packed file; empty when `errore` is set
    std::string errore;           ///< what is wrong (Italian), naming the line; empty when packed
    std::size_t righe = 0;        ///< lines packed
    std::size_t decodificati = 0; ///< length of the unpacked text before its last byte is dropped
};

/// Packs a plain word list (lines ending in LF or CR LF; a final line without one counts).
/// Each line is written with the fewest codes (a letter pair wherever that shortens it)
/// and ends with the line-end code; one filler literal closes the file, so the unpacked
/// text ends exactly with CR LF. Bytes above 96 (lower case, accents) cannot be packed.
Impaccato impacca(std::string_view lista);

/// Packed size and unpacked size (with CR LF) of one line, as `impacca` would write it.
std::size_t codiciRiga(std::string_view riga);

} // namespace selvra
