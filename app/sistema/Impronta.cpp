/*
 * Folds a run of bytes into 64 bits, and does the same for a whole file through its mapping. Input
 * of 32 bytes or more first runs through four separate accumulators; the rest goes in by eights,
 * by four and by single bytes, and a last mixing spreads every bit. Words are read in the
 * machine's own byte order, so values compare only between machines that share it.
 */
#include "sistema/Impronta.h"

#include "sistema/FileMappato.h"

#include <cstring>

namespace selvra {

namespace {

constexpr std::uint64_t p1 = 0x9E3779B185EBCA87ull, p2 = 0xC2B2AE3D27D4EB4Full, p3 = 0x165667B19E3779F9ull,
                        p4 = 0x85EBCA77C2B2AE63ull, p5 = 0x27D4EB2F165667C5ull;

// `r` must lie between 1 and 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t ruota(std::uint64_t x, int r) {
    return x << r | x >> (64 - r);
}
// Copied with memcpy because `p` may be unaligned.
std::uint64_t leggi64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
std::uint64_t leggi32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint64_t giro(std::uint64_t acc, std::uint64_t v) {
    return ruota(acc + v * p2, 31) * p1;
}
std::uint64_t unisci(std::uint64_t acc, std::uint64_t v) {
    return (acc ^ giro(0, v)) * p1 + p4;
}

} // namespace

std::uint64_t impronta(const void* dati, std::size_t n, std::uint64_t seme) {
    const auto* p = static_cast<const unsigned char*>(dati);
    const unsigned char* const fine = p + n;
    std::uint64_t h;
    if (n >= 32) {
        std::uint64_t a = seme + p1 + p2, b = seme + p2, c = seme, d = seme - p1;
        for (; fine - p >= 32; p += 32) {
            a = giro(a, leggi64(p));
            b = giro(b, leggi64(p + 8));
            c = giro(c, leggi64(p + 16));
            d = giro(d, leggi64(p + 24));
        }
        h = ruota(a, 1) + ruota(b, 7) + ruota(c, 12) + ruota(d, 18);
        h = unisci(unisci(unisci(unisci(h, a), b), c), d);
    } else {
        h = seme + p5;
    }
    // With 45 bytes, one block of 32 is done by now and 13 remain: one word of 8, one of 4 and a
    // single byte.
    h += static_cast<std::uint64_t>(n);
    for (; fine - p >= 8; p += 8)
        h = ruota(h ^ giro(0, leggi64(p)), 27) * p1 + p4;
    if (fine - p >= 4) {
        h = ruota(h ^ leggi32(p) * p1, 23) * p2 + p3;
        p += 4;
    }
    for (; p < fine; ++p)
        h = ruota(h ^ *p * p5, 11) * p1;
    h ^= h >> 33;
    h *= p2;
    h ^= h >> 29;
    h *= p3;
    return h ^ (h >> 32);
}

bool improntaFile(const std::string& percorso, std::uint64_t& valore, std::uint64_t& dimensione) {
    // Mapped, not read into a buffer: the bytes are only looked at once.
    const FileMappato file(percorso);
    if (!file.aperto()) return false;
    valore = impronta(file.byte().data(), file.byte().size());
    dimensione = file.byte().size();
    return true;
}

} // namespace selvra
