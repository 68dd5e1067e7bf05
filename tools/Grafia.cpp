#include "Grafia.h"

#include <cmath>

namespace selvra::vocabolario {

namespace {

constexpr std::size_t ordine = 4;
constexpr double liscio = 0.1, simboli = 28; // A-Z, the start and the end

std::string bordata(std::string_view parola) {
    return std::string(ordine - 1, '^') + std::string(parola) + '$';
}

} // namespace

void Grafia::Modello::conta(std::string_view parola) {
    const std::string s = bordata(parola);
    for (std::size_t i = ordine - 1; i < s.size(); ++i) {
        ++grammi[s.substr(i + 1 - ordine, ordine)];
        ++contesti[s.substr(i + 1 - ordine, ordine - 1)];
    }
}

double Grafia::Modello::logProbabilita(std::string_view parola) const {
    const std::string s = bordata(parola);
    double t = 0;
    for (std::size_t i = ordine - 1; i < s.size(); ++i) {
        const auto g = grammi.find(s.substr(i + 1 - ordine, ordine));
        const auto c = contesti.find(s.substr(i + 1 - ordine, ordine - 1));
        const double ng = g == grammi.end() ? 0 : g->second, nc = c == contesti.end() ? 0 : c->second;
        t += std::log((ng + liscio) / (nc + liscio * simboli));
    }
    return t;
}

void Grafia::impara(const std::unordered_set<std::string>& italiane,
                    const std::unordered_set<std::string>& straniere) {
    italiano_ = {};
    straniero_ = {};
    for (const auto& p : italiane)
        italiano_.conta(p);
    for (const auto& p : straniere)
        if (!italiane.count(p)) straniero_.conta(p);
}

double Grafia::italianita(std::string_view parola) const {
    if (italiano_.grammi.empty() || straniero_.grammi.empty()) return 0;
    return italiano_.logProbabilita(parola) - straniero_.logProbabilita(parola);
}

} // namespace selvra::vocabolario
