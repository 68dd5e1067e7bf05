#include "search/OrdinePunteggio.h"

#include "dictionaries/Punteggi.h"
#include "grid/Modo.h"
#include "search/RigaRisultato.h"

#include <algorithm>

namespace selvra {

int punteggioRiga(const std::string& riga, const Punteggi& punteggi) {
    const auto parola = parolaDaRiga(riga, modo::suggerisciRiga);
    if (!parola || parola->empty()) return -1;
    const std::size_t aperta = parola->find('('), chiusa = parola->find(')');
    if (aperta == std::string::npos || chiusa == std::string::npos || chiusa < aperta)
        return punteggi.punteggio(Punteggi::chiave(*parola));
    int meglio = -1;
    for (std::size_t i = aperta + 1; i < chiusa; ++i)
        meglio = std::max(meglio, punteggi.punteggio(Punteggi::chiave(parola->substr(0, aperta) + (*parola)[i])));
    return meglio;
}

void ordinaPerPunteggio(std::vector<std::string>& righe, const Punteggi& punteggi) {
    std::vector<std::pair<int, std::string>> conPunti;
    conPunti.reserve(righe.size());
    for (std::string& r : righe)
        conPunti.emplace_back(punteggioRiga(r, punteggi), std::move(r));
    std::stable_sort(conPunti.begin(), conPunti.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < righe.size(); ++i)
        righe[i] = std::move(conPunti[i].second);
}

} // namespace selvra
