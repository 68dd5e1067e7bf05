// selvra parole: the words the fill engine takes from the active lists.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Valori.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <utility>

namespace selvra::cli {

namespace {

int esegui(const Argomenti& a) {
    const Qualita qualita = leggiQualita(a);
    RitmoShell ritmo;
    leggiSolo(a, ritmo);
    // -1: every length (a plain int: GCC's optimizer warns on an optional here).
    const int lunghezza = a.valore("lunghezza") ? numero(*a.valore("lunghezza"), "--lunghezza") : -1;
    // Only words are listed: no free runs.
    const Lessico lessico = lessicoDi(a, ritmo, 0, qualita);

    if (!a.presente("punteggi")) {
        // Hundreds of thousands of lines, in the order `Lessico::elenco` gives them, written in
        // large blocks.
        std::string uscita;
        // Sorted by the first twelve letters packed five bits each, then by the rest where those
        // are equal: a plain sort of numbers, not of strings.
        std::vector<std::pair<std::uint64_t, int>> ordine;
        for (int l = Lessico::minimaLunghezza; l <= Lessico::massimaLunghezza; ++l) {
            if (lunghezza >= 0 && l != lunghezza) continue;
            const Lessico::Gruppo& g = lessico.parole(l);
            const auto n = static_cast<std::size_t>(l);
            const auto parola = [&](int i) { return g.testo.subspan(static_cast<std::size_t>(i) * n, n); };
            ordine.clear();
            for (int i = 0; i < g.quante; ++i) {
                std::uint64_t chiave = 0;
                for (std::size_t p = 0; p < 12; ++p)
                    chiave = chiave << 5 | (p < n ? parola(i)[p] : 0u);
                ordine.emplace_back(chiave, i);
            }
            std::sort(ordine.begin(), ordine.end());
            for (auto da = ordine.begin(); n > 12 && da != ordine.end();) {
                const auto fine =
                    std::find_if(da, ordine.end(), [&](const auto& x) { return x.first != da->first; });
                std::sort(da, fine, [&](const auto& x, const auto& y) {
                    return std::memcmp(parola(x.second).data(), parola(y.second).data(), n) < 0;
                });
                da = fine;
            }
            for (const auto& [chiave, i] : ordine) {
                const std::size_t da = uscita.size();
                uscita.resize(da + n + 1);
                char* riga = uscita.data() + da;
                for (const std::uint8_t c : parola(i))
                    *riga++ = static_cast<char>('A' + c);
                *riga = '\n';
                if (uscita.size() >= (1u << 16)) {
                    std::cout.write(uscita.data(), static_cast<std::streamsize>(uscita.size()));
                    uscita.clear();
                }
            }
        }
        std::cout.write(uscita.data(), static_cast<std::streamsize>(uscita.size()));
        return 0;
    }
    std::vector<std::pair<int, std::string>> tutte;
    for (int l = Lessico::minimaLunghezza; l <= Lessico::massimaLunghezza; ++l) {
        if (lunghezza >= 0 && l != lunghezza) continue;
        const Lessico::Gruppo& g = lessico.parole(l);
        for (int i = 0; i < g.quante; ++i)
            tutte.emplace_back(g.punteggio[static_cast<std::size_t>(i)], g.parola(i));
    }
    std::stable_sort(tutte.begin(), tutte.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    for (const auto& [p, w] : tutte)
        std::cout << w << ' ' << p << '\n';
    return 0;
}

} // namespace

extern const Comando parole{
    .nome = "parole",
    .argomenti = "",
    .quanti = 0,
    .aiuto = "le parole che usano lettere e riempi, una per riga",
    .opzioni =
        {
            {"lunghezza", "N", "solo quelle di N lettere"},
            {"punteggi", nullptr, "ogni parola col suo punteggio (1-100), dalla migliore"},
        },
    .comuni = {"cartella", "solo", "qualita", "stile"},
    .uscita = "0 fatto, 2 opzioni rifiutate, 3 dizionari non caricati.",
    .esegui = esegui,
};

} // namespace selvra::cli
