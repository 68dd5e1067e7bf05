#include "window/commands/StrumentoCella.h"

#include "grid/Modo.h"
#include "grid/Schema.h"
#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"

namespace selvra {

void StrumentoCella::click(char carr) {
    Contesto& c = m_.contesto();
    if (c.modo == modo::annerire) {
        const bool nera = carr == Schema::nera;
        c.Stb1->setTesto(pannello::esito,
                         nera ? QStringLiteral(" sbiancata ") : QStringLiteral(" annerita "));
        c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        m_.aggior(nera ? Schema::vuota : Schema::nera);
        c.rinfresca();
        c.cornicePerCella();
        c.evidenzia();
        return;
    }
    if (carr != Schema::vuota) m_.aggior(Schema::vuota);
    c.rinfresca();
    c.cornicePerCella();
    c.evidenzia();
    if (carr == Schema::vuota) {
        c.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
        c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" è già vuota! "));
        c.servizi.beep();
    } else {
        c.Stb1->setTesto(pannello::esito, QStringLiteral(" ripulita "));
        c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    }
}

} // namespace selvra
