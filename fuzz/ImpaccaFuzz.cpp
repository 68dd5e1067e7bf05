// The packer then the unpacker on any word list within the format's limits: the list comes
// back unchanged, every line ending in CR LF; a list with a byte above 96 is refused.
#include "CartellaPrivata.h"
#include "Cartelle.h"
#include "Impacca.h"

#include <cstdint>

extern "C" int MYFUNC(int selettore);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using selvra::fuzz::Cartelle;
    Cartelle& cartelle = selvra::fuzz::cartelle();
    const std::string_view lista(reinterpret_cast<const char*>(dati), n);

    std::string atteso;
    bool impacchettabile = true;
    for (std::size_t inizio = 0; inizio < lista.size();) {
        std::size_t fine = lista.find('\n', inizio);
        const std::size_t dopo = fine == std::string_view::npos ? lista.size() : fine + 1;
        if (fine == std::string_view::npos) fine = lista.size();
        std::string_view riga = lista.substr(inizio, fine - inizio);
        // A CR before the line end, or closing a last line without one, ends the line.
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        for (const unsigned char b : riga)
            impacchettabile = impacchettabile && b <= 96;
        atteso += riga;
        atteso += "\r\n";
        inizio = dopo;
    }

    const selvra::Impaccato p = selvra::impacca(lista);
    if (!impacchettabile) {
        if (p.errore.empty() || !p.codici.empty()) std::abort();
        return 0;
    }
    if (atteso.size() + 1 > selvra::massimoDecodificato) return 0; // beyond the format
    if (!p.errore.empty() || p.codici.size() > selvra::massimoCompresso) std::abort();
    if (p.decodificati != atteso.size() + 1) std::abort();

    Cartelle::scrivi(cartelle.dizionari / "base.diz", p.codici);
    if (MYFUNC(1) != 0) std::abort();
    if (Cartelle::leggi(cartelle.privata / selvra::cartella_privata::nome("base")) != atteso) std::abort();
    Cartelle::svuota(cartelle.privata);
    return 0;
}
