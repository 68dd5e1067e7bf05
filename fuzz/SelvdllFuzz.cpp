// MYFUNC on any packed file: only the documented results, the plain file exactly as the
// format decodes, and nothing left in the private folder when it fails.
#include "CartellaPrivata.h"
#include "Cartelle.h"
#include "TabellaCoppie.h"

#include <cstdint>

extern "C" int MYFUNC(int selettore);

namespace {

// The format read the plain way: every code forwards, then the last byte dropped.
std::string decodifica(std::string_view codici) {
    std::string testo;
    for (const unsigned char c : codici) {
        if (c <= 96) {
            testo += static_cast<char>(c);
        } else if (c == selvra::codiceFineRiga) {
            testo += "\r\n";
        } else {
            testo += selvra::tabellaCoppie[c - selvra::primoCodiceCoppia];
        }
    }
    if (!testo.empty()) testo.pop_back();
    return testo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using selvra::fuzz::Cartelle;
    Cartelle& cartelle = selvra::fuzz::cartelle();
    if (n == 0) return 0;
    // The first byte picks the slot, whether the packed file is there at all, and a filler
    // that takes the file to a limit of the format: exactly 400000 codes, one more, or a text
    // of 660000 bytes give or take a few.
    const int selettore = dati[0] & 1 ? 2 : 1;
    const bool presente = (dati[0] & 2) == 0;
    std::string codici(reinterpret_cast<const char*>(dati + 1), n - 1);
    const int riempimento = (dati[0] >> 2) & 3;
    if (riempimento == 1 || riempimento == 2) {
        const std::size_t voluti = riempimento == 1 ? 400000 : 400001;
        if (codici.size() < voluti) codici.append(voluti - codici.size(), 'A');
    } else if (riempimento == 3) {
        std::size_t testo = 0;
        for (const unsigned char c : codici)
            testo += c <= 96 ? 1 : 2;
        const std::size_t voluto = 660000 + (dati[0] >> 4) - 8;
        if (testo < voluto) {
            if ((voluto - testo) % 2 == 1) codici += 'A';
            codici.append((voluto - testo) / 2, static_cast<char>(selvra::primoCodiceCoppia));
        }
    }
    const char* ingresso = selettore == 2 ? "encic.diz" : "base.diz";
    const char* uscita = selettore == 2 ? "encic" : "base";
    Cartelle::svuota(cartelle.dizionari);
    if (presente) Cartelle::scrivi(cartelle.dizionari / ingresso, codici);

    const int esito = MYFUNC(selettore);
    bool fuoriFormato = false;
    std::size_t lunghezza = 0;
    for (const unsigned char c : codici) {
        fuoriFormato = fuoriFormato || (c >= 250 && c <= 254);
        lunghezza += c <= 96 ? 1 : 2;
    }
    int atteso = 0;
    if (!presente) {
        atteso = 1;
    } else if (codici.size() > 400000) {
        atteso = 2;
    } else if (fuoriFormato) {
        atteso = 4;
    } else if (lunghezza > 660000) {
        atteso = 3;
    }
    if (esito != atteso) std::abort();
    if (esito != 0) {
        if (Cartelle::svuota(cartelle.privata) != 0) std::abort();
        return 0;
    }
    if (Cartelle::leggi(cartelle.privata / selvra::cartella_privata::nome(uscita)) != decodifica(codici))
        std::abort();
    if (Cartelle::svuota(cartelle.privata) != 1) std::abort();
    return 0;
}
