// The style file and the classes and pairs files on any bytes: a style read back from what it
// writes is the same style, a refused text leaves the style as it was, every class is one of
// the five, and the one-pass lookup of the classes agrees with the plain one.
#include "dictionaries/Classi.h"
#include "dictionaries/Coppie.h"
#include "dictionaries/Stile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);

    Stile prima;
    prima.straniere = n % 2 == 1;
    Stile s = prima;
    if (Stile::leggi(testo, s).empty()) {
        Stile riletto;
        if (!Stile::leggi(s.testo(), riletto).empty() || !(riletto == s)) std::abort();
    } else if (!(s == prima)) {
        std::abort();
    }

    Coppie coppie;
    coppie.aggiungi(testo);
    if (coppie.quante() > 26 * 26) std::abort();

    Classi classi;
    classi.aggiungi(testo);
    constexpr std::uint8_t tutte =
        Stile::verbo | Stile::rara | Stile::straniera | Stile::volgare | Stile::arcaica;
    // The words the text could name: every run of capitals.
    std::map<std::size_t, std::vector<std::string>> perLunghezza;
    std::string parola;
    for (std::size_t i = 0; i <= testo.size(); ++i) {
        const char c = i < testo.size() ? testo[i] : ' ';
        if (c >= 'A' && c <= 'Z') {
            parola += c;
            continue;
        }
        if (!parola.empty() && parola.size() <= Classi::massimaLunghezza)
            perLunghezza[parola.size()].push_back(parola);
        parola.clear();
    }
    for (auto& [lunghezza, parole] : perLunghezza) {
        std::sort(parole.begin(), parole.end());
        parole.erase(std::unique(parole.begin(), parole.end()), parole.end());
        Classi::Scorrimento scorri(&classi, lunghezza);
        for (const std::string& w : parole) {
            const std::uint8_t bit = classi.di(w);
            if ((bit & ~tutte) != 0) std::abort();
            std::vector<std::uint8_t> lettere;
            for (const char c : w)
                lettere.push_back(static_cast<std::uint8_t>(c - 'A'));
            if (scorri.di(lettere.data()) != bit) std::abort();
        }
    }
    return 0;
}
