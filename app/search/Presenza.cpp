// Whether the active dictionaries hold a word: every line of each active list read as the
// fill engine reads it.
#include "search/Presenza.h"

#include "dictionaries/Dizionari.h"

namespace selvra {

namespace {

// The line (no comment, blanks around it already dropped) gives `parola`: a final mark must
// stand for the word's last letter.
bool scrive(std::string_view riga, std::string_view parola) {
    const std::string_view vocali = vocaliDiMarca(riga.back());
    if (!vocali.empty()) {
        if (parola.empty() || vocali.find(parola.back()) == std::string_view::npos) return false;
        riga.remove_suffix(1);
        parola.remove_suffix(1);
    }
    std::size_t i = 0;
    for (const char c : riga) {
        if (c == ' ' || c == '\'') continue;
        const auto x = codiceLettera(static_cast<unsigned char>(c));
        if (!x || i == parola.size() || parola[i] != 'A' + *x) return false;
        ++i;
    }
    return i == parola.size();
}

} // namespace

std::vector<int> dizionariCon(const Dizionari& d, const std::function<bool(int)>& attivo,
                              std::string_view parola) {
    std::vector<int> slot;
    for (int k = 1; k <= 6; ++k) {
        if (!attivo(k)) continue;
        const std::string_view testo = d.testo(k);
        const char* const fine = testo.data() + testo.size();
        for (const char* inizio = testo.data(); inizio < fine;) {
            const char* const e = fineRiga(inizio, fine);
            const std::string_view riga =
                senzaSpazi(std::string_view(inizio, static_cast<std::size_t>(e - inizio)));
            inizio = e + 2;
            if (riga.empty() || riga.front() == '\'' || riga.front() == '#') continue;
            if (scrive(riga, parola)) {
                slot.push_back(k);
                break;
            }
        }
    }
    return slot;
}

} // namespace selvra
