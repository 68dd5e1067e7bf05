// Text made safe for a terminal, and the list lines printed so.
#include "cli/Terminale.h"

#include <iostream>

namespace selvra {

namespace {

// A byte a terminal would act on instead of showing, as "\x1b".
void escape(std::string& r, unsigned char b) {
    constexpr const char* cifre = "0123456789abcdef";
    r += "\\x";
    r += cifre[b >> 4];
    r += cifre[b & 0xF];
}

// A character a terminal would act on instead of showing: C0 and C1 controls, and the
// bidirectional controls, which would reorder what follows them on the line (the Arabic letter
// mark, the marks left-to-right and right-to-left, the embeddings and overrides, the isolates).
bool controllo(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

// Lines are Latin-1, as in the lists; the terminal speaks UTF-8. Control bytes (C1 ones
// too) are shown escaped, so a list cannot move the cursor or change the terminal.
std::string utf8(std::string_view latin1) {
    std::string r;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (controllo(b)) {
            escape(r, b);
        } else if (b < 0x80) {
            r += c;
        } else {
            r += static_cast<char>(0xC0 | (b >> 6));
            r += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return r;
}

// Text meant to be UTF-8 (file names, messages holding them, arguments): its characters as
// they are, but control characters, bidirectional controls and bytes that are no UTF-8 escaped.
std::string leggibile(std::string_view testo) {
    std::string r;
    for (std::size_t i = 0; i < testo.size();) {
        const auto b = static_cast<unsigned char>(testo[i]);
        std::size_t n = b < 0x80                 ? 1
                        : b >= 0xC2 && b <= 0xDF ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
        char32_t punto = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = i + k < testo.size() ? static_cast<unsigned char>(testo[i + k]) : 0;
            // The second byte also rules out overlong forms, surrogates and code points past U+10FFFF.
            const unsigned char da = k > 1 ? 0x80 : b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
            const unsigned char a = k > 1 ? 0xBF : b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
            if (c < da || c > a) n = 0;
            punto = punto << 6 | (c & 0x3F);
        }
        if (n == 0 || controllo(punto)) {
            escape(r, b);
            ++i;
        } else {
            r.append(testo.substr(i, n));
            i += n;
        }
    }
    return r;
}

void stampa(const std::string& riga) {
    std::cout << utf8(riga) << '\n';
}

} // namespace selvra
