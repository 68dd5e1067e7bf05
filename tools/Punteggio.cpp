#include "Punteggio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace selvra::vocabolario {

namespace {

int logaritmico(std::uint32_t n, double base, double passo, int massimo) {
    if (n == 0) return 0;
    return std::min(massimo, static_cast<int>(std::lround(base + passo * std::log2(static_cast<double>(n)))));
}

// Points for a Zipf value, linear between these knots, 85 past the last.
int frequenza(double z) {
    constexpr std::array<std::pair<double, double>, 6> nodi = {
        {{2.0, 0}, {2.6, 50}, {3.0, 58}, {4.0, 68}, {5.0, 76}, {6.0, 84}}};
    if (z <= nodi.front().first) return 0;
    for (std::size_t k = 1; k < nodi.size(); ++k)
        if (z < nodi[k].first) {
            const auto [z0, p0] = nodi[k - 1];
            const auto [z1, p1] = nodi[k];
            return static_cast<int>(std::lround(p0 + (p1 - p0) * (z - z0) / (z1 - z0)));
        }
    return 85;
}

} // namespace

bool straniera(const Indizi& i, std::string_view parola) {
    if (i.tesauro || i.breve || (i.nome && i.elenco) || (!i.nome && i.zipf >= 4 && parola.size() >= 4))
        return false;
    // Both Italian lexicons hold it, in Italian letters: AD, ANANAS (not UNIX).
    if (i.elenco && i.voce && parola.find_first_of("JKWXY") == std::string_view::npos) return false;
    if (!parola.empty() && std::string_view("AEIOULNR").find(parola.back()) == std::string_view::npos)
        return true;
    if (!i.straniere) return false;
    const bool flessa = i.forma && i.modo != Modo::Voce;
    if (!flessa) return i.italianita < -2 && !(i.elenco && i.voce) && !i.flette;
    return !i.elenco && !i.voce && parola.size() <= 3 && i.italianita < 2;
}

int punteggio(const Indizi& i, std::string_view parola) {
    int p = 0;
    if (i.elenco) p += i.nome ? 14 : 8;
    if (i.voce) p += i.nome ? 4 : 8;
    if (i.elenco && i.voce) {
        p += 22;
    } else if (i.elenco && i.forma) {
        p += 10;
    } else if (i.forma && !i.voce) {
        p += i.modo == Modo::VerboRaro ? 4 : 8;
    }
    if (i.forma && i.tesauroLemma) p += 3;
    if (i.tesauro) p += 12;
    if (i.volgare || straniera(i, parola)) return std::clamp(p, 1, 15);
    p += frequenza(i.zipf);
    if (i.zipf >= 2.3) p += 6;
    p += logaritmico(i.corpus, 2, 2, 10);
    if (i.breve) p = std::max(p, 60);
    return std::clamp(p, 1, 100);
}

} // namespace selvra::vocabolario
