#include "dictionaries/MotiviPunteggio.h"

#include "dictionaries/Punteggi.h"
#include "dictionaries/RigaOrdinata.h"

#include <optional>

namespace selvra {

namespace {

bool soloLettere(std::string_view s) {
    return !s.empty() && s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}

std::string percorso(const std::string& cartella, std::string_view nome) {
    std::string p = cartella;
    if (!p.empty() && p.back() != '/') p += '/';
    return p.append(nome);
}

// "5.9" as "5,9": digits, one point, digits; nothing for anything else.
std::optional<std::string> zipf(std::string_view v) {
    const std::size_t punto = v.find('.');
    const std::string_view intera = v.substr(0, punto);
    const std::string_view decimali =
        punto == std::string_view::npos ? std::string_view() : v.substr(punto + 1);
    auto cifre = [](std::string_view s) {
        return !s.empty() && s.size() <= 3 && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!cifre(intera) || (punto != std::string_view::npos && !cifre(decimali))) return std::nullopt;
    std::string t(intera);
    if (!decimali.empty()) t += ',' + std::string(decimali);
    return t;
}

// "A", "A e B", "A, B e C".
std::string elenco(const std::vector<std::string>& voci, std::string_view ultima) {
    std::string t;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i > 0) t += i + 1 == voci.size() ? std::string(ultima) : std::string(", ");
        t += voci[i];
    }
    return t;
}

std::string forma(std::string_view parola, const std::string& cartella) {
    if (const auto l = rigaOrdinata(percorso(cartella, motivi::fileLemmi), parola)) {
        const std::string_view r = *l;
        const std::string_view lemma = r.substr(0, std::min(r.find('\t'), r.size()));
        std::string_view nota = lemma.size() < r.size() ? r.substr(lemma.size() + 1) : std::string_view();
        nota = nota.substr(0, std::min(nota.find('\t'), nota.size()));
        const bool notaBuona = nota.find_first_of("\r\n") == std::string_view::npos && nota.size() <= 60;
        if (soloLettere(lemma))
            return (notaBuona && !nota.empty() ? std::string(nota) : "forma") + " di " + std::string(lemma);
    }
    if (const auto r = rigaOrdinata(percorso(cartella, motivi::fileRadici), parola)) {
        std::vector<std::string> lemmi;
        std::string_view resto = *r;
        while (!resto.empty()) {
            const std::size_t b = std::min(resto.find(' '), resto.size());
            const std::string_view lemma = resto.substr(0, b);
            if (!lemma.empty()) {
                if (!soloLettere(lemma)) return {};
                lemmi.emplace_back(lemma);
            }
            resto.remove_prefix(std::min(b + 1, resto.size()));
        }
        if (!lemmi.empty()) return "forma di " + elenco(lemmi, " o ");
    }
    return {};
}

} // namespace

std::string motiviPunteggio(std::string_view parola, int punteggio, const std::string& cartella,
                            const std::vector<std::string>& liste) {
    std::vector<std::string> parti;
    if (soloLettere(parola)) {
        if (const auto f = rigaOrdinata(percorso(cartella, motivi::fileFrequenze), parola))
            if (const auto z = zipf(std::string_view(*f).substr(0, std::min(f->find('\t'), f->size()))))
                parti.push_back("frequenza " + *z + " (wordfreq)");
    }
    if (!liste.empty()) parti.push_back("in " + elenco(liste, " e "));
    if (soloLettere(parola))
        if (std::string f = forma(parola, cartella); !f.empty()) parti.push_back(std::move(f));
    std::string t = "Punteggio " + std::to_string(punteggio);
    if (punteggio == Punteggi::escluso) t += " (esclusa)";
    for (std::size_t i = 0; i < parti.size(); ++i)
        t += (i == 0 ? ": " : "; ") + parti[i];
    return t;
}

} // namespace selvra
