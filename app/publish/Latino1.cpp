#include "publish/Latino1.h"

#include <array>
#include <cstdint>

namespace selvra::latino1 {

namespace {

// The characters of the bytes 0x80-0x9F; 0 where the page leaves the byte to Latin-1.
constexpr std::array<char32_t, 32> pagina1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t carattere(unsigned char b) {
    if (b >= 0x80 && b < 0xA0 && pagina1252[b - 0x80] != 0) return pagina1252[b - 0x80];
    return b;
}

void aggiungi(std::string& t, char32_t cp) {
    if (cp < 0x80) {
        t += static_cast<char>(cp);
    } else if (cp < 0x800) {
        t += static_cast<char>(0xC0 | (cp >> 6));
        t += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        t += static_cast<char>(0xE0 | (cp >> 12));
        t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        t += static_cast<char>(0xF0 | (cp >> 18));
        t += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte of a character; -1 when there is none.
int byteDi(char32_t cp) {
    if (cp >= 0x80 && cp < 0xA0) return pagina1252[cp - 0x80] == 0 ? static_cast<int>(cp) : -1;
    if (cp < 0x100) return static_cast<int>(cp);
    for (std::size_t i = 0; i < pagina1252.size(); ++i)
        if (pagina1252[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// The next code point of UTF-8 text and its length; 0 bytes when the text is not UTF-8 there.
std::pair<char32_t, std::size_t> prossimo(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    const std::size_t n = b >= 0xC2 && b < 0xE0   ? 2
                          : b >= 0xE0 && b < 0xF0 ? 3
                          : b >= 0xF0 && b < 0xF5 ? 4
                                                  : 0;
    if (n == 0 || i + n > s.size()) return {0, 0};
    char32_t cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    const char32_t minimo = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return {0, 0};
    return {cp, n};
}

} // namespace

std::string utf8(std::string_view byte) {
    std::string t;
    t.reserve(byte.size());
    for (const char b : byte)
        aggiungi(t, carattere(static_cast<unsigned char>(b)));
    return t;
}

std::optional<std::string> byte(std::string_view testo, std::string_view formato, std::string* errore) {
    std::string t;
    t.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        const auto [cp, n] = prossimo(testo, i);
        if (n == 0) {
            if (errore) *errore = "il testo non è UTF-8 valido";
            return std::nullopt;
        }
        const int b = byteDi(cp);
        if (b < 0 || cp == 0) {
            if (errore)
                *errore = cp == 0
                              ? "il carattere nullo non si può scrivere in un file " + std::string(formato)
                              : "\"" + std::string(testo.substr(i, n)) +
                                    "\" non si può scrivere in un file " + std::string(formato);
            return std::nullopt;
        }
        t += static_cast<char>(b);
        i += n;
    }
    return t;
}

} // namespace selvra::latino1
