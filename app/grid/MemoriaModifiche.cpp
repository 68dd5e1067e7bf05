#include "grid/MemoriaModifiche.h"

#include "grid/Schema.h"

namespace selvra {

void MemoriaModifiche::azzera() {
    memMod.fill(0);
    for (auto& b : blocchi)
        b.clear();
    posMod = 0;
    fineMod = 0;
}

void MemoriaModifiche::registraBlocco(std::vector<Cella> celle) {
    if (posMod < 0 || posMod + 2 >= slot || celle.empty()) return;
    const auto s = static_cast<std::size_t>(posMod);
    memMod[s] = static_cast<std::int16_t>(inizioGruppo + rigaBlocco);
    memMod[s + 1] = 0;
    memMod[s + 2] = 0;
    blocchi[s / 3] = std::move(celle);
    inizioMod = inizioGruppo;
    posMod += 3;
    fineMod = posMod;
}

void MemoriaModifiche::registra(int riga, int colonna, char vecchio) {
    if (posMod < 0 || posMod + 2 >= slot) return;
    const auto s = static_cast<std::size_t>(posMod);
    memMod[s] = static_cast<std::int16_t>(inizioMod + riga);
    memMod[s + 1] = static_cast<std::int16_t>(colonna);
    memMod[s + 2] = static_cast<std::int16_t>(static_cast<unsigned char>(vecchio));
    inizioMod = 0;
    posMod += 3;
    fineMod = posMod;
}

bool MemoriaModifiche::scambia(int s, Schema& griglia, int& riga, int& colonna) {
    if (s < 0 || s + 2 >= slot) return false;
    const auto i = static_cast<std::size_t>(s);
    const int gruppo = memMod[i] / inizioGruppo;
    riga = memMod[i] - inizioGruppo * gruppo;
    colonna = memMod[i + 1];
    if (riga == rigaBlocco) {
        auto& blocco = blocchi[i / 3];
        if (blocco.empty()) return false;
        for (const Cella& c : blocco)
            if (c.riga < 0 || c.colonna < 0 || c.riga >= griglia.nRighe || c.colonna >= griglia.nColonne)
                return false;
        for (Cella& c : blocco) {
            const char prima = griglia.cella(c.riga, c.colonna);
            griglia.scrivi(c.riga, c.colonna, c.byte);
            c.byte = prima;
        }
        riga = blocco.front().riga;
        colonna = blocco.front().colonna;
        return true;
    }
    if (riga < 0 || colonna < 0 || riga >= griglia.nRighe || colonna >= griglia.nColonne) return false;
    const char copia = griglia.cella(riga, colonna);
    griglia.scrivi(riga, colonna, static_cast<char>(memMod[i + 2]));
    memMod[i + 2] = static_cast<std::int16_t>(static_cast<unsigned char>(copia));
    return true;
}

} // namespace selvra
