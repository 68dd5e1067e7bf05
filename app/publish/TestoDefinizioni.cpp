#include "publish/TestoDefinizioni.h"

#include "publish/TestoRicco.h"

namespace selvra::testo_definizioni {

namespace {

// The blanks of a clue (tabs and line breaks too) as single spaces, none at its ends.
std::string semplificato(const std::string& t) {
    std::string s;
    bool spazio = false;
    for (const char c : testo_ricco::semplice(t)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            spazio = true;
            continue;
        }
        if (spazio && !s.empty()) s += ' ';
        spazio = false;
        s += c;
    }
    return s;
}

} // namespace

std::string scrivi(const Cruciverba& c, bool continua) {
    const auto voci = c.definizioni.voci(c.griglia);
    std::string t;
    for (const bool verticale : {false, true}) {
        if (verticale) t += '\n';
        t += verticale ? "VERTICALI" : "ORIZZONTALI";
        t += continua ? ":" : "\n";
        bool prima = true;
        for (const auto& v : voci) {
            if (v.chiave.verticale != verticale) continue;
            std::string testo = v.bozza ? std::string() : semplificato(v.testo); // a draft is no clue
            if (testo.empty()) testo = "...";
            if (continua) t += prima ? " " : " - ";
            t += std::to_string(v.numero) + ". " + testo;
            if (!continua) t += '\n';
            prima = false;
        }
        if (continua) t += '\n';
    }
    return t;
}

} // namespace selvra::testo_definizioni
