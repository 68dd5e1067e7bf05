#include "publish/Definizioni.h"

#include "fill/Spazio.h"

namespace selvra {

bool Definizioni::Voce::scritta() const {
    return !bozza && testo.find_first_not_of(" \t\r\n\v\f") != std::string::npos;
}

std::string Definizioni::testo(const Chiave& chiave) const {
    const auto trovata = testi_.find(chiave);
    return trovata == testi_.end() ? std::string() : trovata->second;
}

void Definizioni::imposta(const Chiave& chiave, std::string testo, bool bozza) {
    if (bozza && !testo.empty())
        bozze_.insert(chiave);
    else
        bozze_.erase(chiave);
    if (testo.empty())
        testi_.erase(chiave);
    else
        testi_[chiave] = std::move(testo);
}

std::vector<Definizioni::Voce> Definizioni::voci(const Schema& griglia) const {
    const std::vector<Spazio> spazi = Spazio::di(griglia);
    const int colonne = griglia.nColonne;
    std::vector<Voce> elenco;
    elenco.reserve(spazi.size());
    // Slots come by number with across and down mixed: across ones first, then down ones.
    for (const bool verticale : {false, true}) {
        for (const Spazio& s : spazi) {
            if (s.verticale != verticale) continue;
            Voce v;
            v.chiave = {s.caselle.front() / colonne, s.caselle.front() % colonne, verticale};
            v.numero = s.numero;
            v.lunghezza = s.lunghezza();
            for (const int k : s.caselle)
                v.risposta += griglia.cella(k / colonne, k % colonne);
            v.testo = testo(v.chiave);
            v.bozza = bozza(v.chiave);
            elenco.push_back(std::move(v));
        }
    }
    return elenco;
}

bool Definizioni::presenti(const Schema& griglia) const {
    if (testi_.empty()) return false;
    const int colonne = griglia.nColonne;
    for (const Spazio& s : Spazio::di(griglia)) {
        const int k = s.caselle.front();
        if (testi_.count({k / colonne, k % colonne, s.verticale}) > 0) return true;
    }
    return false;
}

} // namespace selvra
