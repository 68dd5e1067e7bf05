// The wordsearch ipuz reader on any bytes: a crucipuzzle it accepts has its size in bounds,
// is checked without harm, and is saved and read back with the same grid, words and places,
// key and title.
#include "publish/IpuzCrucipuzzle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::vector<std::string> parole(const selvra::Crucipuzzle& c) {
    std::vector<std::string> t;
    for (const auto& p : c.parole)
        t.push_back(p.testo + ":" + std::to_string(p.posto.riga) + "," + std::to_string(p.posto.colonna) +
                    "," + std::to_string(p.posto.dRiga) + "," + std::to_string(p.posto.dColonna) + "," +
                    std::to_string(p.posto.lunghezza));
    std::sort(t.begin(), t.end());
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    std::string errore;
    const auto letto = ipuz_crucipuzzle::leggi(testo, &errore);
    if (!letto) {
        if (errore.empty()) std::abort();
        return 0;
    }
    if (letto->nRighe < Crucipuzzle::minimoLato || letto->nRighe > Crucipuzzle::maxRighe ||
        letto->nColonne < Crucipuzzle::minimoLato || letto->nColonne > Crucipuzzle::maxColonne)
        std::abort();
    if (!ipuz_crucipuzzle::eCrucipuzzle(testo)) std::abort();
    (void)letto->problemi();
    (void)letto->chiaveLetta();
    const auto riletto = ipuz_crucipuzzle::leggi(ipuz_crucipuzzle::scrivi(*letto), &errore);
    if (!riletto) std::abort();
    if (riletto->righe != letto->righe || riletto->nRighe != letto->nRighe ||
        riletto->nColonne != letto->nColonne)
        std::abort();
    if (parole(*riletto) != parole(*letto)) std::abort();
    if (riletto->chiave != letto->chiave || riletto->titolo != letto->titolo) std::abort();
    return 0;
}
