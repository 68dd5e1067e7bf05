#pragma once

#include <cstdint>
#include <string>

namespace selvra {

/// The settings file before it is read. Only a regular file (or a link to one) of at most
/// `massimo` bytes, or no file at all, is read: anything else at `percorso` (a FIFO, which
/// would hold the start forever; a device; a folder; a file far larger than any the program
/// writes) is set aside, renamed to `percorso` + ".messo-da-parte" (with a number when that
/// name is taken), so the program starts as a user without settings does and nothing is lost.
struct FileImpostazioni {
    bool leggibile = true; ///< false: it is still there and must not be read (it could not be set aside)
    std::string messaggio; ///< what happened, in Italian, for the setter; empty when nothing did
};

/// The settings the window keeps are a few kilobytes; a megabyte is far more than it ever writes.
inline constexpr std::uintmax_t massimoImpostazioni = 1024 * 1024;

FileImpostazioni controllaImpostazioni(const std::string& percorso, std::uintmax_t massimo);

} // namespace selvra
