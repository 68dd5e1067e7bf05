// Opening a crossword: the format follows the file's extension, never its content.
#include "files/LetturaCruciverba.h"

#include "files/FileSvr.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace selvra {

namespace {

bool estensioneIpuz(const std::string& percorso) {
    constexpr std::string_view ipuz = ".ipuz";
    if (percorso.size() < ipuz.size()) return false;
    return std::equal(
        ipuz.begin(), ipuz.end(), percorso.end() - static_cast<std::ptrdiff_t>(ipuz.size()),
        [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b); });
}

} // namespace

std::optional<Cruciverba> leggiCruciverba(const std::string& percorso, std::string* errore) {
    if (errore) errore->clear();
    if (estensioneIpuz(percorso)) {
        const auto contenuto = file_svr::leggiFile(percorso, ipuz::dimensioneMassima);
        if (!contenuto) return std::nullopt;
        return ipuz::leggi(*contenuto, errore);
    }
    const auto contenuto = file_svr::leggiFile(percorso);
    auto letta = contenuto ? file_svr::leggi(*contenuto) : std::nullopt;
    if (!letta) return std::nullopt;
    Cruciverba c;
    c.griglia = std::move(*letta);
    return c;
}

} // namespace selvra
