// The grid-file reader on any bytes: a grid it accepts is written and read back unchanged.
#include "files/FileSvr.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    const auto griglia = file_svr::leggi(testo);
    if (!griglia) return 0;
    if (griglia->nRighe < 2 || griglia->nRighe > Schema::maxRighe || griglia->nColonne < 2 ||
        griglia->nColonne > Schema::maxColonne)
        std::abort();
    const std::string scritto = file_svr::scrivi(*griglia);
    const auto riletta = file_svr::leggi(scritto);
    if (!riletta || riletta->nRighe != griglia->nRighe || riletta->nColonne != griglia->nColonne) std::abort();
    for (int r = 0; r < griglia->nRighe; ++r)
        for (int c = 0; c < griglia->nColonne; ++c)
            if (riletta->cella(r, c) != griglia->cella(r, c)) std::abort();
    return 0;
}
