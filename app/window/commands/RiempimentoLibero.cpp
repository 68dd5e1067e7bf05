#include "window/commands/RiempimentoLibero.h"
#include "window/commands/SceltaFili.h"

#include "window/Contesto.h"
#include "window/commands/ImpostazioniRiempimento.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"

#include <QLocale>

namespace selvra {

RiempimentoLibero::RiempimentoLibero(Contesto& contesto, const ImpostazioniRiempimento& impostazioni)
    : c_(contesto), impostazioni_(impostazioni) {}

std::optional<SchemaLibero::Opzioni> RiempimentoLibero::chiedi() {
    DialogoSchemaLibero dialogo(scelte_, c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted) return std::nullopt;
    const auto s = dialogo.scelte();
    scelte_ = s;
    SchemaLibero::Opzioni opzioni;
    opzioni.nere = s.nere / 100.0;
    opzioni.affiancate = s.affiancate;
    opzioni.simmetria = s.simmetria;
    opzioni.tempo = std::chrono::seconds(s.secondi);
    return opzioni;
}

void RiempimentoLibero::prepara(SchemaLibero::Opzioni& opzioni, std::uint64_t seme,
                                std::function<bool()> ferma, QObject* destinatario,
                                std::function<bool()> inCorso, bool stesseRadici) const {
    opzioni.seme = seme;
    opzioni.fili = impostazioni_.fili->fili();
    opzioni.ferma = std::move(ferma);
    opzioni.qualita = impostazioni_.qualita;
    opzioni.ripiego = impostazioni_.ripiego();
    opzioni.stesseRadici = stesseRadici;
    // The share reached so far, from the engine's own thread to the status bar.
    opzioni.progresso = [this, destinatario, inCorso = std::move(inCorso)](double quota) {
        QMetaObject::invokeMethod(
            destinatario,
            [this, inCorso, quota] {
                if (!inCorso()) return;
                c_.Stb1->setTesto(pannello::messaggio,
                                  QStringLiteral(" Schema libero: finora %1 % di caselle nere (click qui a "
                                                 "sinistra per fermare) ")
                                      .arg(QLocale(QLocale::Italian).toString(quota * 100, 'f', 1)));
            },
            Qt::QueuedConnection);
    };
}

Riempitore::Risultato RiempimentoLibero::componi(const Lessico& lessico, const Schema& partenza,
                                                 const SchemaLibero::Opzioni& opzioni, std::string& quota) {
    Riempitore::Risultato risultato;
    auto composto = SchemaLibero::componi(lessico, partenza, opzioni);
    risultato.esito = composto.esito;
    risultato.griglia = std::move(composto.griglia);
    risultato.ripiego = composto.ripiego;
    if (composto.esito == Riempitore::Esito::Riempito)
        quota = QLocale(QLocale::Italian).toString(composto.quota * 100, 'f', 1).toStdString() +
                " % di caselle nere (" + std::to_string(composto.nere) + "); ";
    return risultato;
}

QString RiempimentoLibero::testoImpossibile() const {
    return QStringLiteral("Nessuno schema con al massimo il %1 % di caselle nere tiene le lettere "
                          "e le caselle nere scritte.\r\nLo schema non è cambiato.")
        .arg(scelte_.nere);
}

} // namespace selvra
