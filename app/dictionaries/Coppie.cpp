#include "dictionaries/Coppie.h"

#include "dictionaries/Punteggi.h"

#include <algorithm>
#include <string>

namespace selvra {

Coppie::Esito Coppie::aggiungi(std::string_view testo) {
    Esito esito;
    if (testo.substr(0, Punteggi::marcaUtf8.size()) == Punteggi::marcaUtf8)
        testo.remove_prefix(Punteggi::marcaUtf8.size());
    std::string prima;
    while (!testo.empty()) {
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        std::string_view riga = testo.substr(0, fine);
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        const std::size_t inizio = riga.find_first_not_of(" \t\r");
        if (inizio == std::string_view::npos || riga[inizio] == '#') continue;
        // The note, whatever it says, is the setter's: only the pair before it counts.
        std::string_view campo = riga.substr(inizio, riga.find('\t', inizio) - inizio);
        while (!campo.empty() && (campo.back() == '\r' || campo.back() == ' '))
            campo.remove_suffix(1);
        const std::string coppia = Punteggi::chiave(campo);
        if (coppia.size() != 2) {
            ++esito.scartate;
            continue;
        }
        if (!prima.empty() && coppia <= prima) ++esito.fuoriOrdine;
        prima = coppia;
        elencate_.set(static_cast<std::size_t>((coppia[0] - 'A') * 26 + (coppia[1] - 'A')));
    }
    return esito;
}

bool Coppie::contiene(std::string_view coppia) const {
    return coppia.size() == 2 && coppia[0] >= 'A' && coppia[0] <= 'Z' && coppia[1] >= 'A' &&
           coppia[1] <= 'Z' && contiene(coppia[0] - 'A', coppia[1] - 'A');
}

} // namespace selvra
