/*
 * Scans the main dictionary line by line and reports the words built from exactly the letters of
 * the given word. A line of the right length becomes one candidate per possible last letter, and
 * each candidate is tested by crossing letters off in scratch copies. Matches leave through
 * `aggiungi` as they are found, so they arrive in dictionary order.
 */
#include "search/Anagrammi.h"

#include "dictionaries/Dizionari.h"

namespace selvra {

int anagrammi(const Dizionari& d, std::string_view w, const std::function<void()>& cedi,
              const std::function<void(std::string)>& aggiungi) {
    const std::string_view testo = d.testo(1);
    const std::int32_t lunDiz = d.lunDiz[1];
    const char* const base = testo.data();
    const char* const fine = base + testo.size();
    int trovati = 0;
    std::int32_t pos = 1;
    std::string variante, copia;
    do {
        cedi();
        // `pos` counts from 1 and may lie past the text; the clamp then yields an empty line,
        // which is skipped.
        const char* inizio = base + std::min<std::ptrdiff_t>(pos - 1, fine - base);
        const char* const e = fineRiga(inizio, fine);
        const std::string_view riga(inizio, static_cast<std::size_t>(e - inizio));
        if (!riga.empty() && riga.size() == w.size() && riga.front() != '\'') {
            const std::string_view marca = vocaliDiMarca(riga.back());
            const std::string_view finali = marca.empty() ? riga.substr(riga.size() - 1) : marca;
            for (const char finale : finali) {
                variante.assign(riga.substr(0, riga.size() - 1));
                variante += finale;
                std::string prova = variante;
                copia.assign(w);
                bool buono = true;
                for (char& x : copia) {
                    cedi();
                    if (x == ' ') continue;
                    const auto dove = prova.find(x);
                    if (dove == std::string::npos) {
                        buono = false;
                        break;
                    }
                    // Crossing the letter off makes repeats count: for ANNA, a line with a single
                    // N fails at the second one.
                    prova[dove] = ' ';
                    x = ' ';
                }
                if (buono && variante != w) {
                    aggiungi(variante);
                    ++trovati;
                }
            }
        }
        // Two bytes of line end, plus one for counting from 1: after a first line of 4 letters
        // `pos` is 7.
        pos = static_cast<std::int32_t>(e - base) + 3;
    } while (pos <= lunDiz); // the last line counts too, however short
    return trovati;
}

} // namespace selvra
