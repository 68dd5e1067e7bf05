/*
 * Tests a search pattern, finds its first wildcard, shortens it or gives it a free end. Each
 * modifier changes several strings of one Richiesta together and does not look at the opposite end
 * itself, so the matching check has to come first.
 */
#include "search/Richiesta.h"

namespace selvra {

const char* testoRifiuto(Rifiuto r) {
    switch (r) {
    case Rifiuto::RichiestaErrata:
        return " Richiesta errata! ";
    case Rifiuto::NonPossibile:
        return " non possibile ";
    case Rifiuto::GiaAttivata:
        return " Già attivata! ";
    case Rifiuto::Nessuno:
        break;
    }
    return " ";
}

bool richiestaAccettabile(const std::string& q) {
    const bool jolly = q.find_first_of("?*") != std::string::npos;
    const bool soloVuote = q.find_first_not_of('?') == std::string::npos;
    return jolly && !soloVuote && q.size() >= 2;
}

// A '?' wins even over an earlier '*': "*A?" gives 3, not 1.
int posizioneJolly(const std::string& q) {
    auto p = q.find('?');
    if (p == std::string::npos) p = q.find('*');
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

Rifiuto controlloAccorciaInizio(const Richiesta& r) {
    return r.liberaCoda.empty() ? Rifiuto::Nessuno : Rifiuto::RichiestaErrata;
}

Rifiuto accorciaInizio(Richiesta& r) {
    if (r.richiesta.size() < 3) return Rifiuto::NonPossibile;
    r.testom = r.richiesta.substr(1);
    r.richMax = r.testom;
    // Tested before the erase drops that character: "*AB?" becomes "AB?" and the head is no longer
    // free.
    if (r.richiesta.front() == '*') r.liberaTesta.clear();
    r.richiesta.erase(0, 1);
    return Rifiuto::Nessuno;
}

Rifiuto controlloAccorciaFine(const Richiesta& r) {
    return r.liberaTesta.empty() ? Rifiuto::Nessuno : Rifiuto::NonPossibile;
}

Rifiuto accorciaFine(Richiesta& r, bool& fineDaLunghezza) {
    if (r.richiesta.size() < 3) return Rifiuto::NonPossibile;
    r.testom = r.richiesta.substr(0, r.richiesta.size() - 1);
    r.richMax = r.testom;
    if (r.richiesta.back() == '*') r.liberaCoda.clear();
    r.richiesta.pop_back();
    fineDaLunghezza = r.richiesta.back() != '?';
    return Rifiuto::Nessuno;
}

Rifiuto controlloLiberaTesta(const Richiesta& r) {
    return r.liberaCoda.empty() ? Rifiuto::Nessuno : Rifiuto::RichiestaErrata;
}

Rifiuto liberaTesta(Richiesta& r) {
    const std::string& q = r.richiesta;
    if (!q.empty() && q.front() == '*') return Rifiuto::GiaAttivata;
    if (q.empty() || q[0] != '?' || q.size() < 3 || q[1] != '?') return Rifiuto::RichiestaErrata;
    std::size_t k = q.size(); // 1-based position of the first known cell among 1..length-1
    for (std::size_t i = 0; i + 1 < q.size(); ++i)
        if (q[i] != '?') {
            k = i + 1;
            break;
        }
    std::string nuova(1, '*');
    nuova.append(q, k - 1, std::string::npos);
    // q refers to r.richiesta, so the head is cut out before the new pattern replaces it.
    r.liberaTesta = q.substr(0, k - 1);
    r.richiesta = std::move(nuova);
    return Rifiuto::Nessuno;
}

Rifiuto controlloLiberaCoda(const Richiesta& r) {
    return r.liberaTesta.empty() ? Rifiuto::Nessuno : Rifiuto::NonPossibile;
}

Rifiuto liberaCoda(Richiesta& r) {
    const std::string& q = r.richiesta;
    if (!q.empty() && q.back() == '*') return Rifiuto::GiaAttivata;
    if (q.empty() || q.back() != '?' || q.size() < 3 || q[q.size() - 2] != '?')
        return Rifiuto::RichiestaErrata;
    std::size_t k = 1; // 1-based position of the last known cell among length..2
    for (std::size_t i = q.size(); i >= 2; --i)
        if (q[i - 1] != '?') {
            k = i;
            break;
        }
    std::string nuova(q, 0, k);
    nuova.push_back('*');
    r.liberaCoda = q.substr(k);
    r.richiesta = std::move(nuova);
    return Rifiuto::Nessuno;
}

} // namespace selvra
