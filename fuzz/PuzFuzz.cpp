// The .puz reader on any bytes: a crossword it accepts is saved and read back with the same
// grid, clues, details, circles and kept sections; only a grid with empty cells may be
// refused by the writer, and then with a reason.
#include "publish/Puz.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    std::string errore;
    const auto letto = puz::leggi(byte, &errore);
    if (!letto) {
        if (errore.empty()) std::abort();
        return 0;
    }
    const Schema& g = letto->griglia;
    if (g.nRighe < 2 || g.nRighe > Schema::maxRighe || g.nColonne < 2 || g.nColonne > Schema::maxColonne)
        std::abort();
    bool vuote = false;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            vuote = vuote || g.cella(r, c) == Schema::vuota;
    const auto salvato = puz::scrivi(*letto, &errore);
    if (!salvato) {
        if (!vuote || errore.empty()) std::abort();
        return 0;
    }
    const auto riletto = puz::leggi(*salvato, &errore);
    if (!riletto) std::abort();
    if (riletto->griglia.schema != g.schema) std::abort();
    if (riletto->definizioni.tutte() != letto->definizioni.tutte()) std::abort();
    if (riletto->titolo != letto->titolo || riletto->autore != letto->autore) std::abort();
    if (riletto->copyright != letto->copyright || riletto->note != letto->note) std::abort();
    if (riletto->segni != letto->segni || riletto->conservato != letto->conservato) std::abort();
    return 0;
}
