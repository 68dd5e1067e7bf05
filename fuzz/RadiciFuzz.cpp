// The lemmas file on any bytes: every id is within the lemmas read, each word's lemmas come
// sorted and once, sharing is symmetric, and the text read in two pieces split at a line end
// says what it says read whole (unless the second piece starts with a byte-order mark).
#include "dictionaries/Radici.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    const bool lemmi = n % 2 == 1;
    Radici intero;
    intero.aggiungi(testo, lemmi);

    std::size_t taglio = testo.find('\n', testo.size() / 2);
    taglio = taglio == std::string_view::npos ? testo.size() : taglio + 1;
    // A byte-order mark is no part of a text's first line only: a piece that starts with one
    // reads it otherwise.
    const bool marca = testo.substr(taglio).starts_with("\xEF\xBB\xBF");
    Radici pezzi;
    pezzi.aggiungi(testo.substr(0, taglio), lemmi);
    pezzi.aggiungi(testo.substr(taglio), lemmi);
    if (!marca && (pezzi.quante() != intero.quante() || pezzi.lemmi() != intero.lemmi())) std::abort();

    // The words the text could name: every run of capitals.
    std::vector<std::string> parole;
    std::string parola;
    for (std::size_t i = 0; i <= testo.size(); ++i) {
        const char c = i < testo.size() ? testo[i] : ' ';
        if (c >= 'A' && c <= 'Z') {
            parola += c;
            continue;
        }
        if (!parola.empty()) parole.push_back(parola);
        parola.clear();
    }
    std::sort(parole.begin(), parole.end());
    parole.erase(std::unique(parole.begin(), parole.end()), parole.end());
    if (parole.size() > 64) parole.resize(64);
    for (const std::string& a : parole) {
        const auto ids = intero.di(a);
        if (!std::is_sorted(ids.begin(), ids.end()) ||
            std::adjacent_find(ids.begin(), ids.end()) != ids.end())
            std::abort();
        for (const std::uint32_t id : ids)
            if (id >= intero.lemmi()) std::abort();
        if (!marca && ids != pezzi.di(a)) std::abort();
        for (const std::string& b : parole)
            if (intero.condividono(a, b) != intero.condividono(b, a)) std::abort();
    }
    return 0;
}
