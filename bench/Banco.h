#pragma once

// What the benchmark programs share: the shipped dictionaries, loaded quietly.

#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"

#include <cstdlib>
#include <string>

namespace selvra::banco {

/// Loads the lists of `cartella` with no message; false when they do not load.
inline bool carica(const std::string& cartella, Dizionari& d) {
    struct Muto : CaricatoreDizionari::Ascolto {
        void fuoriSequenza(const std::string&) override {}
        void avviso(const std::string&) override {}
    } muto;
    LibreriaSelvdll libreria;
    return CaricatoreDizionari::carica(cartella, d, libreria, muto) == CaricatoreDizionari::Esito::Caricati;
}

#ifdef SELVRA_DIZIONARI_BENCH
/// The dictionaries the build ships, loaded once; those of the folder $SELVRA_DIZIONARI
/// when it is set (bench/cartella-ostile.sh measures hostile folders so).
inline const Dizionari& dizionariSpediti() {
    static const Dizionari d = [] {
        Dizionari dd;
        const char* altrove = std::getenv("SELVRA_DIZIONARI");
        carica(altrove && *altrove ? altrove : SELVRA_DIZIONARI_BENCH, dd);
        return dd;
    }();
    return d;
}
#endif

} // namespace selvra::banco
