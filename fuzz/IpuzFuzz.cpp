// The ipuz reader on any bytes: a crossword it accepts is saved and read back with the same
// grid, clues and drafts, details, cell marks, pages settings, and what it keeps unused; a
// crittografato's numbers and givens read back the same.
#include "publish/Ipuz.h"
#include "publish/IpuzCrittografato.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    std::string errore;
    const auto letto = ipuz::leggi(testo, &errore);
    if (!letto) {
        if (errore.empty()) std::abort();
        return 0;
    }
    const Schema& g = letto->griglia;
    if (g.nRighe < 2 || g.nRighe > Schema::maxRighe || g.nColonne < 2 || g.nColonne > Schema::maxColonne)
        std::abort();
    const std::string salvato = ipuz::scrivi(*letto);
    std::string errore2;
    const auto riletto = ipuz::leggi(salvato, &errore2);
    if (!riletto) std::abort();
    const Schema& h = riletto->griglia;
    if (h.nRighe != g.nRighe || h.nColonne != g.nColonne) std::abort();
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (h.cella(r, c) != g.cella(r, c)) std::abort();
    if (riletto->definizioni.tutte() != letto->definizioni.tutte()) std::abort();
    for (const auto& [chiave, definizione] : letto->definizioni.tutte())
        if (riletto->definizioni.bozza(chiave) != letto->definizioni.bozza(chiave)) std::abort();
    if (riletto->titolo != letto->titolo || riletto->autore != letto->autore) std::abort();
    if (riletto->copyright != letto->copyright || riletto->note != letto->note) std::abort();
    if (riletto->conservato != letto->conservato) std::abort();
    if (riletto->segni != letto->segni) std::abort();
    if (riletto->pagine != letto->pagine) std::abort();
    // A crittografato's member: refused with a reason, or a puzzle that reads back the same.
    if (ipuz_crittografato::di(*letto)) {
        std::string perche;
        const auto k = ipuz_crittografato::da(*letto, &perche);
        if (!k && perche.empty()) std::abort();
        if (k) {
            const auto k2 = ipuz_crittografato::leggi(ipuz_crittografato::scrivi(*k));
            if (!k2 || !(*k2 == *k)) std::abort();
        }
    }
    return 0;
}
