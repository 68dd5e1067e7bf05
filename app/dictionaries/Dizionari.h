#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// The dictionary store: up to seven word lists, each held whole as one byte string with
/// a per-letter index. Filled once by the loader, then only read.
///
/// Slots are numbered 1 to 7 (slot 0 is never used). Slot 1 is always "base.diz".
/// `iniLet[k][L]` is the 1-based position in `testoDiz[k]` where the lines starting with
/// the byte 64 + L begin (L = 1 for "A" ... 26 for "Z", 0 for "@"); 0 means none.
/// Lines are separated by CR LF (`acapo`); positions in the texts are 1-based, as the
/// searches count them.
struct Dizionari {
    static constexpr int slotMassimi = 7;
    static constexpr int gruppiLettera = 27;

    std::array<std::string, slotMassimi + 1> nomeDiz{};
    std::array<std::int32_t, slotMassimi + 1> lunDiz{};
    std::array<std::string, slotMassimi + 1> testoDiz{};
    std::array<std::array<std::int32_t, gruppiLettera>, slotMassimi + 1> iniLet{};

    /// The text of slot `k` as far as its length says, never past the bytes held.
    std::string_view testo(int k) const {
        const auto s = static_cast<std::size_t>(k);
        return std::string_view(testoDiz[s]).substr(0, static_cast<std::size_t>(std::max(lunDiz[s], 0)));
    }

    /// Where a scan of slot `k` for a pattern starting with `primo` begins (1-based): the
    /// index of its letter group, or the top for '?', '*', a byte with no group, or a group
    /// with no lines.
    std::int32_t inizio(int k, char primo) const {
        const auto c = static_cast<unsigned char>(primo);
        const std::int32_t pos = c >= '@' && c <= 'Z' ? iniLet[static_cast<std::size_t>(k)][c - 64u] : 0;
        return pos > 0 ? pos : 1;
    }

    /// Number of filled slots, counting from 1 up to the first empty one.
    int numero() const {
        int n = 0;
        while (n < slotMassimi && !nomeDiz[static_cast<std::size_t>(n + 1)].empty())
            ++n;
        return n;
    }
};

/// Where the line starting at `da` ends: its CR LF, a CR that is the last byte of the text
/// (an unpacked list ends so), or `fine`. Any other CR without LF is part of the line.
/// memchr is the fastest way over a long text.
inline const char* fineRiga(const char* da, const char* fine) {
    for (const char* c = da;
         (c = static_cast<const char*>(std::memchr(c, '\r', static_cast<std::size_t>(fine - c)))); ++c)
        if (c + 1 == fine || c[1] == '\n') return c;
    return fine;
}

/// The line of `testo` starting at 1-based position `pos`: it ends at the next CR LF at or
/// after `pos`, at a final lone CR, or one past the end of the text. Returns that end position `e` (1-based);
/// the next line starts at `e` + 2.
inline std::int32_t fineRiga(std::string_view testo, std::int32_t pos) {
    if (pos < 1) pos = 1;
    const char* inizio = testo.data();
    const char* fine = inizio + testo.size();
    const char* da = inizio + std::min<std::size_t>(static_cast<std::size_t>(pos - 1), testo.size());
    return static_cast<std::int32_t>(fineRiga(da, fine) - inizio) + 1;
}

/// The letter (0 = A ... 25 = Z) a byte of a list stands for: A-Z, a-z, and the accented Latin-1
/// vowels folded to plain ones. Nothing for any other byte.
inline std::optional<int> codiceLettera(unsigned char b) {
    if (b >= 'A' && b <= 'Z') return b - 'A';
    if (b >= 'a' && b <= 'z') return b - 'a';
    if (b >= 0xE0) b = static_cast<unsigned char>(b - 0x20); // Latin-1 lower case sits 32 above
    if (b >= 0xC0 && b <= 0xC5) return 'A' - 'A';
    if (b >= 0xC8 && b <= 0xCB) return 'E' - 'A';
    if (b >= 0xCC && b <= 0xCF) return 'I' - 'A';
    if (b >= 0xD2 && b <= 0xD6) return 'O' - 'A';
    if (b >= 0xD9 && b <= 0xDC) return 'U' - 'A';
    return std::nullopt;
}

/// Text with leading and trailing blanks removed (blanks only, as the lists use them).
inline std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

/// The final vowel-set marks of the main dictionary and the vowels each stands for,
/// in the order in which they are tested.
inline constexpr std::array<std::pair<char, std::string_view>, 11> marcheVocali{{{'!', "AE"},
                                                                                 {'#', "AI"},
                                                                                 {'$', "EI"},
                                                                                 {'%', "AEI"},
                                                                                 {'&', "AO"},
                                                                                 {'(', "EO"},
                                                                                 {')', "AEO"},
                                                                                 {'=', "IO"},
                                                                                 {'+', "AIO"},
                                                                                 {'-', "EIO"},
                                                                                 {'@', "AEIO"}}};

/// The vowels a mark stands for, or empty when `c` is no mark.
inline std::string_view vocaliDiMarca(char c) {
    for (const auto& [marca, vocali] : marcheVocali)
        if (marca == c) return vocali;
    return {};
}

} // namespace selvra
