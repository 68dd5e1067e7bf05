#include "grid/Numeri.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>

namespace selvra {

long arrotonda(double valore) {
    // nearbyint honours the current rounding mode, which is to-nearest-even unless
    // someone changed it; make sure of it without touching the global state.
    const int modo = std::fegetround();
    if (modo == FE_TONEAREST) return std::lrint(valore);
    std::fesetround(FE_TONEAREST);
    const long r = std::lrint(valore);
    std::fesetround(modo);
    return r;
}

double valoreIniziale(std::string_view testo) {
    std::string numero;
    bool cifre = false, punto = false, esponente = false;
    std::size_t i = 0;
    auto salta = [&] {
        while (i < testo.size() &&
               (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' || testo[i] == '\r'))
            ++i;
    };
    salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        if (testo[i] == '-') numero += '-'; // from_chars takes no plus sign
        ++i;
    }
    for (; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c >= '0' && c <= '9') {
            numero += c;
            cifre = true;
        } else if (c == '.' && !punto && !esponente) {
            numero += c;
            punto = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && cifre && !esponente) {
            // An exponent counts only when digits follow it.
            std::size_t j = i + 1;
            std::string coda = "e";
            if (j < testo.size() && (testo[j] == '+' || testo[j] == '-')) coda += testo[j++];
            if (j < testo.size() && testo[j] >= '0' && testo[j] <= '9') {
                numero += coda;
                esponente = true;
                i = j - 1;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    if (!cifre) return 0.0;
    // from_chars ignores the locale, which Qt sets from the environment.
    double v = 0.0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    (void)fine;
    return errore == std::errc() && std::isfinite(v) ? v : 0.0;
}

} // namespace selvra
