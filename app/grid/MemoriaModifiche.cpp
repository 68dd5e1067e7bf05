#include "grid/MemoriaModifiche.h"

#include "grid/Schema.h"

namespace selvra {

void MemoriaModifiche::azzera() {
    memMod.fill(0);
    posMod = 0;
    fineMod = 0;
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
    if (riga < 0 || colonna < 0 || riga >= griglia.nRighe || colonna >= griglia.nColonne) return false;
    const char copia = griglia.cella(riga, colonna);
    griglia.scrivi(riga, colonna, static_cast<char>(memMod[i + 2]));
    memMod[i + 2] = static_cast<std::int16_t>(static_cast<unsigned char>(copia));
    return true;
}

} // namespace selvra
