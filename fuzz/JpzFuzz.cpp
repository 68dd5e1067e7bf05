// The .jpz reader on any bytes, plain XML or zipped: a crossword it accepts is saved (zipped)
// and read back with the same grid, clues, details and marks.
#include "publish/Jpz.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    std::string errore;
    const auto letto = jpz::leggi(byte, &errore);
    if (!letto) {
        if (errore.empty()) std::abort();
        return 0;
    }
    const Schema& g = letto->griglia;
    if (g.nRighe < 2 || g.nRighe > Schema::maxRighe || g.nColonne < 2 || g.nColonne > Schema::maxColonne)
        std::abort();
    const auto salvato = jpz::scrivi(*letto, &errore);
    if (!salvato) std::abort();
    const auto riletto = jpz::leggi(*salvato, &errore);
    if (!riletto) std::abort();
    if (riletto->griglia.schema != g.schema) std::abort();
    if (riletto->definizioni.tutte() != letto->definizioni.tutte()) std::abort();
    if (riletto->titolo != letto->titolo || riletto->autore != letto->autore) std::abort();
    if (riletto->copyright != letto->copyright || riletto->note != letto->note) std::abort();
    if (riletto->segni != letto->segni) std::abort();
    return 0;
}
