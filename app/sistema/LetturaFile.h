#pragma once

#include <cstdint>
#include <string>

namespace selvra {

/// Reads the whole of the regular file at `percorso` into `testo`, if it is at most `massimo`
/// bytes. Returns an empty string when read, else the reason in Italian ("troppo grande", "è
/// una cartella, non un file", the system's reason); `manca` tells that there is no such file.
std::string leggiFile(const std::string& percorso, std::uintmax_t massimo, std::string& testo, bool& manca);

} // namespace selvra
