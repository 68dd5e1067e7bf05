// The checks of the option values: numbers, seconds, seeds, lists of numbers.
#include "cli/Valori.h"

#include "cli/Terminale.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace selvra::cli {

void rifiuta(const std::string& testo) {
    std::cerr << leggibile(testo) << '\n';
    std::exit(2);
}

std::optional<std::uint64_t> cifre(const std::string& testo, bool& troppo) {
    troppo = false;
    if (testo.empty() || testo.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t n = 0;
    const auto errore = std::from_chars(testo.data(), testo.data() + testo.size(), n).ec;
    troppo = errore == std::errc::result_out_of_range;
    if (errore != std::errc()) return std::nullopt;
    return n;
}

int numero(const std::string& testo, const char* opzione, int massimo, const char* perche) {
    bool troppo = false;
    const auto n = cifre(testo, troppo);
    if (n && *n <= static_cast<std::uint64_t>(massimo)) return static_cast<int>(*n);
    if (n || troppo)
        rifiuta("selvra: " + std::string(opzione) + " vuole un numero da 0 a " + std::to_string(massimo) +
                (perche ? std::string(", ") + perche : ""));
    rifiuta("selvra: " + std::string(opzione) + " vuole un numero, non '" + testo + "'");
}

std::optional<double> cifreDecimali(const std::string& testo) {
    const std::size_t punto = testo.find('.');
    if (testo.find_first_not_of("0123456789.") != std::string::npos ||
        testo.find_first_of("0123456789") == std::string::npos ||
        (punto != std::string::npos && testo.find('.', punto + 1) != std::string::npos))
        return std::nullopt;
    double x = 0;
    const char* fine = testo.data() + testo.size();
    const auto [dove, errore] = std::from_chars(testo.data(), fine, x, std::chars_format::fixed);
    if (errore != std::errc() || dove != fine || !std::isfinite(x)) return std::nullopt;
    return x;
}

double decimale(const std::string& testo, const char* opzione) {
    if (const auto x = cifreDecimali(testo); x && *x > 0) return *x;
    rifiuta("selvra: " + std::string(opzione) + " vuole un numero di secondi, non '" + testo + "'");
}

std::uint64_t seme(const std::string& testo) {
    bool troppo = false;
    const auto n = cifre(testo, troppo);
    if (!n) rifiuta("selvra: --seme vuole un numero, non '" + testo + "'");
    return *n;
}

std::vector<int> numeri(const std::string& elenco, const char* opzione) {
    std::vector<int> v;
    for (std::size_t p = 0; p <= elenco.size();) {
        const std::size_t virgola = std::min(elenco.find(',', p), elenco.size());
        v.push_back(numero(elenco.substr(p, virgola - p), opzione));
        p = virgola + 1;
    }
    return v;
}

std::string maiuscole(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace selvra::cli
