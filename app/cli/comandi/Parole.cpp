// selvra parole: the words the fill engine takes from the active lists.
#include "cli/Argomenti.h"
#include "cli/CaricaDizionari.h"
#include "cli/Comando.h"
#include "cli/Valori.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <numeric>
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
        // Hundreds of thousands of lines: sorted as indices and written in large blocks, as
        // `Lessico::elenco` gives them.
        std::string uscita;
        std::vector<int> ordine;
        for (int l = Lessico::minimaLunghezza; l <= Lessico::massimaLunghezza; ++l) {
            if (lunghezza >= 0 && l != lunghezza) continue;
            const Lessico::Gruppo& g = lessico.parole(l);
            const auto n = static_cast<std::size_t>(l);
            ordine.resize(static_cast<std::size_t>(g.quante));
            std::iota(ordine.begin(), ordine.end(), 0);
            const auto parola = [&](int i) { return g.testo.subspan(static_cast<std::size_t>(i) * n, n); };
            std::sort(ordine.begin(), ordine.end(),
                      [&](int x, int y) { return std::memcmp(parola(x).data(), parola(y).data(), n) < 0; });
            for (const int i : ordine) {
                for (const std::uint8_t c : parola(i))
                    uscita += static_cast<char>('A' + c);
                uscita += '\n';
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
