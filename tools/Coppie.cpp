#include "Coppie.h"

namespace selvra::vocabolario {

std::optional<std::string> erroreCoppie(std::string_view testo) {
    if (testo.empty()) return std::string("il file è vuoto");
    if (testo.back() != '\n') return std::string("l'ultima riga non finisce con un a capo");
    std::string prima;
    int numero = 0;
    bool commenti = true, coppie = false;
    for (std::size_t inizio = 0; inizio < testo.size();) {
        const std::size_t fine = testo.find('\n', inizio);
        const std::string_view riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        const std::string dove = "riga " + std::to_string(++numero) + ": ";
        if (commenti && !riga.empty() && riga[0] == '#') continue;
        commenti = false;
        if (riga.find('\r') != std::string_view::npos) return dove + "ritorno a capo (CR) nella riga";
        const std::string_view coppia = riga.substr(0, riga.find('\t'));
        const auto lettera = [](char c) { return c >= 'A' && c <= 'Z'; };
        if (coppia.size() != 2 || !lettera(coppia[0]) || !lettera(coppia[1]))
            return dove + "«" + std::string(coppia) + "» non è una coppia di due lettere A-Z";
        if (riga.size() == 3) return dove + "nota vuota dopo la tabulazione";
        if (std::string(coppia) <= prima)
            return dove + (std::string(coppia) == prima ? "coppia ripetuta: " : "fuori ordine: ") +
                   std::string(coppia);
        prima = coppia;
        coppie = true;
    }
    if (!coppie) return std::string("nessuna coppia");
    return std::nullopt;
}

} // namespace selvra::vocabolario
