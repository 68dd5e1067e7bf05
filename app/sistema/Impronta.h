#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace selvra {

/// A fast 64-bit checksum of bytes (four lanes of multiply and rotate, as xxHash64 goes): it
/// tells a changed file from the one it was, at several gigabytes a second. Not for security.
std::uint64_t impronta(const void* dati, std::size_t n, std::uint64_t seme = 0);

/// The checksum of the whole regular file at `percorso`, read in blocks, with its size in
/// `dimensione`. False when it cannot be opened or read, or is no regular file.
bool improntaFile(const std::string& percorso, std::uint64_t& valore, std::uint64_t& dimensione);

} // namespace selvra
