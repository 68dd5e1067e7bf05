#include "Grafia.h"

#include <cmath>

namespace selvra::vocabolario {

namespace {

constexpr std::size_t lettere = 27; // A-Z and the mark of a start or an end

std::size_t codice(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') + 1 : 0;
}

// Calls `terna(a, b, c)` for each letter triple of "^^PAROLA$".
template <typename F> void perTerna(std::string_view parola, F&& terna) {
    std::size_t a = 0, b = 0;
    for (std::size_t i = 0; i <= parola.size(); ++i) {
        const std::size_t c = i < parola.size() ? codice(parola[i]) : 0;
        terna(a, b, c);
        a = b;
        b = c;
    }
}

} // namespace

void Grafia::Modello::impara(std::string_view parola) {
    perTerna(parola, [&](std::size_t a, std::size_t b, std::size_t c) {
        ++terne[(a * lettere + b) * lettere + c];
        ++coppie[a * lettere + b];
    });
}

double Grafia::Modello::probabilita(std::string_view parola) const {
    double p = 0;
    perTerna(parola, [&](std::size_t a, std::size_t b, std::size_t c) {
        p += std::log((terne[(a * lettere + b) * lettere + c] + 1.0) /
                      (coppie[a * lettere + b] + double(lettere)));
    });
    return p;
}

Grafia::Grafia(const std::vector<std::string>& italiane, const std::vector<std::string>& straniere) {
    for (Modello* m : {&italiano_, &straniero_}) {
        m->terne.assign(lettere * lettere * lettere, 0);
        m->coppie.assign(lettere * lettere, 0);
    }
    for (const auto& p : italiane)
        italiano_.impara(p);
    for (const auto& p : straniere)
        straniero_.impara(p);
}

bool Grafia::italiana(std::string_view parola) const {
    return italiano_.probabilita(parola) > straniero_.probabilita(parola);
}

} // namespace selvra::vocabolario
