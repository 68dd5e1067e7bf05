// The fill engine on a small grid and word list: the letters of every empty cell and the
// blocked slots agree with the slow reference fixed point, every fill it returns keeps the
// rules, and a grid it calls impossible has no fill a plain search finds.
//
// Input: rows, columns, sigle, seed, one byte per cell (black, empty or a letter), then the
// words, one a line (only lines of 2-6 capitals count; at most 40 words).
#include "DizionariProva.h"
#include "Riferimento.h"
#include "fill/Lessico.h"
#include "fill/Lettere.h"
#include "fill/Riempitore.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    if (n < 4) return 0;
    const int righe = 2 + dati[0] % 3, colonne = 2 + dati[1] % 4, sigle = dati[2] % 4;
    const std::uint64_t seme = dati[3];
    const std::size_t celle = static_cast<std::size_t>(righe * colonne);
    if (n < 4 + celle) return 0;
    Schema griglia;
    griglia.nuovo(righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            const std::uint8_t b = dati[4 + static_cast<std::size_t>(r * colonne + c)];
            const int tipo = b % 8;
            griglia.scrivi(r, c,
                           tipo < 2   ? Schema::nera
                           : tipo < 7 ? '?'
                                      : static_cast<char>('A' + (b / 8) % 26));
        }

    std::set<std::string> parole;
    std::string riga;
    for (std::size_t i = 4 + celle; i <= n && parole.size() < 40; ++i) {
        if (i == n || dati[i] == '\n') {
            bool lettere = riga.size() >= 2 && riga.size() <= 6;
            for (const char b : riga)
                lettere = lettere && b >= 'A' && b <= 'Z';
            if (lettere) parole.insert(riga);
            riga.clear();
        } else {
            riga += static_cast<char>(dati[i]);
        }
    }
    const Dizionari d = test::dizionari({std::vector<std::string>(parole.begin(), parole.end())});
    const Lessico lessico(
        d, [](int) { return true; }, sigle);

    const Lettere lettere(lessico, griglia);
    std::set<std::string> bloccati;
    for (const int s : lettere.bloccati())
        bloccati.insert(lettere.spazi()[static_cast<std::size_t>(s)].nome());
    if (!test::difettiLettere(griglia, parole, sigle, bloccati, [&](int r, int c) {
             return lettere.possibili(r, c);
         }).empty())
        std::abort();

    Riempitore::Opzioni opzioni;
    opzioni.tempo = std::chrono::milliseconds(200);
    opzioni.seme = seme;
    const auto risultato = Riempitore::riempi(lessico, griglia, opzioni);
    if (risultato.esito == Riempitore::Esito::Riempito &&
        !test::difetti(griglia, risultato.griglia, parole, sigle, 0, 0, righe - 1, colonne - 1).empty())
        std::abort();
    // A grid proved impossible has no fill that a search of every word finds.
    if (risultato.esito == Riempitore::Esito::Impossibile &&
        test::esisteRiempimento(griglia, parole, sigle) == true)
        std::abort();
    return 0;
}
