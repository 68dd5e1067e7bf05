#pragma once

#include "archivio/Archivio.h"
#include "publish/ControlloInvio.h"

#include <string>
#include <vector>

namespace selvra {

/// An entry or a clue of a crossword that the same magazine already printed lately.
struct Ripetizione {
    bool definizione = false; ///< a clue; else a long entry
    std::string testo;        ///< the entry (A-Z) or the clue
    int numero = 0;           ///< the slot of the crossword checked
    bool verticale = false;
    std::string titolo, data; ///< the archived crossword that used it, the newest
    std::int64_t id = 0;
};

/// What an editor would strike in `c` before printing it in `rivista` on `data` (AAAA-MM-GG):
/// each entry of `Archivio::lunghezzaLunghe` letters or more and each clue (compared in any
/// ASCII case, blanks at the ends aside) that a crossword archived for the same magazine (any
/// magazine when `rivista` is empty) dated within `mesi` months before or after `data` used
/// already, with that crossword (the newest). The crossword archived from `file` is not
/// counted against itself. In the order of the slots; empty, with the reason in `errore`, when
/// the archive fails.
std::vector<Ripetizione> ripetizioniRecenti(Archivio& a, const Cruciverba& c, const std::string& file,
                                            const std::string& rivista, const std::string& data, int mesi = 6,
                                            std::string* errore = nullptr);

/// One line for the setter: "PAROLALUNGA (12 Orizzontale): già in «Titolo» del 2026-10-03".
std::string descrizione(const Ripetizione& r);

/// The repetitions as findings of the check before sending (`controllo_invio::Tipo::GiaUsata`),
/// on their slots of `c`: "12 Orizzontale: PAROLALUNGA già in «Titolo» del 2026-10-03".
std::vector<controllo_invio::Rilievo> rilievi(const std::vector<Ripetizione>& ripetute, const Cruciverba& c);

} // namespace selvra
