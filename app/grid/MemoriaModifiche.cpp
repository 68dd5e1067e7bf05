#include "grid/MemoriaModifiche.h"

namespace selvra {

void MemoriaModifiche::azzera() {
    memMod.fill(0);
    posMod = 0;
    fineMod = 0;
}

} // namespace selvra
