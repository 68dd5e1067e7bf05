#include "search/OrdinePunteggio.h"

#include "dictionaries/Punteggi.h"
#include "grid/Modo.h"
#include "search/RigaRisultato.h"

#include <algorithm>

namespace selvra {

namespace {

// A line comes before another in the ranking: a better score, or the same and seen first.
template <class V> bool prima(const V& a, const V& b) {
    return a.riga.punteggio != b.riga.punteggio ? a.riga.punteggio > b.riga.punteggio : a.arrivo < b.arrivo;
}

} // namespace

int punteggioRiga(const std::string& riga, const Punteggi& punteggi) {
    const auto parola = parolaDaRiga(riga, modo::suggerisciRiga);
    if (!parola || parola->empty()) return -1;
    const std::size_t aperta = parola->find('('), chiusa = parola->find(')');
    if (aperta == std::string::npos || chiusa == std::string::npos || chiusa < aperta)
        return punteggi.punteggio(Punteggi::chiave(*parola));
    int meglio = -1;
    for (std::size_t i = aperta + 1; i < chiusa; ++i)
        meglio =
            std::max(meglio, punteggi.punteggio(Punteggi::chiave(parola->substr(0, aperta) + (*parola)[i])));
    return meglio;
}

OrdinePunteggio::OrdinePunteggio(const Punteggi& punteggi, std::size_t quante)
    : punteggi_(punteggi), quante_(quante) {}

void OrdinePunteggio::aggiungi(std::string riga) {
    Voce v{{std::string(), punteggioRiga(riga, punteggi_)}, viste_++};
    if (quante_ == 0) return;
    // With the heap ordered by `prima`, its top is the line that ranks last.
    const auto peggiore = [](const Voce& a, const Voce& b) { return prima(a, b); };
    if (tenute_.size() == quante_) {
        if (!prima(v, tenute_.front())) return;
        std::pop_heap(tenute_.begin(), tenute_.end(), peggiore);
        tenute_.pop_back();
    }
    v.riga.testo = std::move(riga);
    tenute_.push_back(std::move(v));
    std::push_heap(tenute_.begin(), tenute_.end(), peggiore);
}

std::vector<OrdinePunteggio::Riga> OrdinePunteggio::righe() const {
    std::vector<Voce> ordinate = tenute_;
    std::sort(ordinate.begin(), ordinate.end(), [](const Voce& a, const Voce& b) { return prima(a, b); });
    std::vector<Riga> r;
    r.reserve(ordinate.size());
    for (Voce& v : ordinate)
        r.push_back(std::move(v.riga));
    return r;
}

} // namespace selvra
