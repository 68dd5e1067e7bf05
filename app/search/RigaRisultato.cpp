// What a click on a line of the result list writes into the grid.
#include "search/RigaRisultato.h"

#include "grid/Modo.h"

namespace selvra {

std::optional<std::string> parolaDaRiga(const std::string& riga, int modo) {
    std::string acce = riga;
    if (modo == modo::suggerisciIncrocio) acce = acce.substr(0, 1);
    if (modo == modo::anagrammi && acce == " nessun Anagramma ") return std::nullopt;
    if (modo == modo::sinonimi) {
        // The headers "=  sinonimi  =" and ">  contrari  <" give no word.
        if (acce == " nessun Sin./Cont." || acce.ends_with('=') || acce.ends_with('<')) return std::nullopt;
        if (!acce.empty()) acce.erase(0, 1);
    }
    if (modo == modo::ortografia && acce == " OK Ortografia ") return std::nullopt;
    const auto trattino = acce.find('-');
    if (trattino != std::string::npos) acce.resize(trattino == 0 ? 0 : trattino - 1);
    return acce;
}

std::string Alternative::scegli(const std::string& voce) {
    const auto aperta = voce.find('(');
    const auto chiusa = voce.find(')');
    if (aperta == std::string::npos || chiusa == std::string::npos) {
        voceAlt.clear();
        posAlt = 0;
        return voce;
    }
    if (voce != voceAlt) {
        voceAlt = voce;
        testaAlt = voce.substr(0, aperta);
        // A ')' before the '(' leaves the choices running to the end of the line.
        sceltaAlt = chiusa > aperta ? voce.substr(aperta + 1, chiusa - aperta - 1) : voce.substr(aperta + 1);
        posAlt = 0;
    }
    posAlt += 1;
    if (posAlt > sceltaAlt.size()) posAlt = 1;
    return sceltaAlt.empty() ? testaAlt : testaAlt + sceltaAlt[posAlt - 1];
}

void Alternative::azzera() {
    voceAlt.clear();
    testaAlt.clear();
    sceltaAlt.clear();
    posAlt = 0;
}

} // namespace selvra
