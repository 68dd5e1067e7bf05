#include "window/commands/StrumentoIncrocio.h"

#include "grid/Schema.h"
#include "search/Estrazione.h"
#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRicerca.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"

#include <QListWidget>

namespace selvra {

namespace {
QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

void StrumentoIncrocio::click(char carr) {
    Contesto& c = m_.contesto();
    ComandiRicerca& ricerca = m_.ricerca();
    c.Stb1->setTesto(
        pannello::modo,
        ricerca.soloVocali() == 1
            ? QStringLiteral(" SUGGERIMENTI INCROCIO (solo le vocali, premere Alt per test completo) ")
            : QStringLiteral(" SUGGERIMENTI INCROCIO (test completo, premere Ctrl per sole vocali) "));
    if (carr != Schema::vuota) {
        c.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
        c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" Richiesta errata! "));
        c.servizi.beep();
        return;
    }
    c.cornicePerCella();
    c.rinfresca();
    c.evidenzia();
    ricerca.richiesta().richiesta.clear();
    c.Lists->setToolTip(QString());
    const PatternIncrocio incrocio = estraiIncrocio(c.documento.griglia(), c.rigaCor, c.colCor);
    c.colIni = incrocio.colIni;
    c.colFin = incrocio.colFin;
    c.rigaIni = incrocio.rigaIni;
    c.rigaFin = incrocio.rigaFin;
    ricerca.impostaIncrocio(latin1(incrocio.riga), latin1(incrocio.colonna));
    if (!incrocio.valido) {
        c.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
        c.Stb1->setTesto(pannello::messaggio, QStringLiteral(" errore CASELLA "));
        c.servizi.beep();
        return;
    }
    ricerca.suggerisciIncrocio();
}

} // namespace selvra
