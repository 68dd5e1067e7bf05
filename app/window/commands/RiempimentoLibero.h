#pragma once

#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"
#include "window/widgets/DialogoSchemaLibero.h"

#include <functional>
#include <optional>
#include <string>

namespace selvra {

struct Contesto;
struct ImpostazioniRiempimento;

/// The free grid in the window, "Schema Libero...": its dialog and the options as the setter
/// left them, the composition (run by `RiempimentoAutomatico` on its thread, as a fill) and
/// what the status bar and the messages say of it.
class RiempimentoLibero {
  public:
    RiempimentoLibero(Contesto& contesto, const ImpostazioniRiempimento& impostazioni);

    /// Asks the options in the dialog; none when the setter cancels.
    std::optional<SchemaLibero::Opzioni> chiedi();
    /// Sets what the options take from the fill's settings and the run: the seed, the stop,
    /// the least score, and the share reached so far on panel 3 (`QObject` `destinatario`
    /// gets it on the window's thread while `inCorso` holds).
    void prepara(SchemaLibero::Opzioni& opzioni, std::uint64_t seme, std::function<bool()> ferma,
                 QObject* destinatario, std::function<bool()> inCorso, bool stesseRadici) const;
    /// On the engine's thread: composes the grid; `quota` gets "16,2 % di caselle nere (43); "
    /// for a grid composed.
    static Riempitore::Risultato componi(const Lessico& lessico, const Schema& partenza,
                                         const SchemaLibero::Opzioni& opzioni, std::string& quota);
    /// The message of a free grid proved impossible.
    QString testoImpossibile() const;
    /// The seconds the last free grid had.
    int secondi() const { return scelte_.secondi; }

  private:
    Contesto& c_;
    const ImpostazioniRiempimento& impostazioni_;
    DialogoSchemaLibero::Scelte scelte_; ///< the options of the free grid, as the setter left them
};

} // namespace selvra
