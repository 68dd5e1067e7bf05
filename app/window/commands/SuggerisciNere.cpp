#include "window/commands/SuggerisciNere.h"
#include "window/commands/SceltaFili.h"

#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ImpostazioniRiempimento.h"
#include "window/commands/LetterePossibili.h"
#include "window/commands/ListePunteggi.h"
#include "window/commands/RiempimentoAutomatico.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/DialogoSuggerimenti.h"
#include "window/widgets/QuadroSchema.h"

#include <QCoreApplication>
#include <QListWidget>

#include <chrono>

namespace selvra {

namespace {

QString voce(const SuggerimentoNere::Suggerimento& s) {
    return QString::fromStdString(SuggerimentoNere::testo(s));
}

} // namespace

SuggerisciNere::SuggerisciNere(Contesto& contesto, ComandiModifica& modifica, LetterePossibili& lettere,
                               const ListePunteggi& liste, RiempimentoAutomatico& riempimento,
                               const ImpostazioniRiempimento& impostazioni)
    : c_(contesto), modifica_(modifica), lettere_(lettere), liste_(liste), riempimento_(riempimento),
      impostazioni_(impostazioni) {}

SuggerisciNere::~SuggerisciNere() {
    ferma_ = true;
    if (thread_.joinable()) thread_.join();
}

void SuggerisciNere::costruisci() {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        ++secondi_;
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Suggerimenti: %1 s ").arg(secondi_));
        if (dialogo_)
            dialogo_->impostaStato(QStringLiteral("Ricerca in corso: %1 s di %2 (Ferma per fermare)")
                                       .arg(secondi_)
                                       .arg(impostazioni_.tempo));
    });
    connect(c_.Stb1, &BarraStato::PanelClick, this, [this](int cliccato) {
        if (cliccato == pannello::esito && thread_.joinable()) ferma_ = true;
    });
}

void SuggerisciNere::SuggerisciNere_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0 || thread_.joinable()) return;
    const auto lessico = lettere_.lessicoPronto();
    if (!lessico) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" dizionari non pronti "));
        c_.servizi.beep();
        return;
    }
    griglia_ = c_.documento.griglia();
    suggerimenti_.clear();
    if (dialogo_) dialogo_->deleteLater();
    dialogo_ = new DialogoSuggerimenti(c_.finestra);
    dialogo_->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the dialog stops the search too: no one would see its end.
    connect(dialogo_, &DialogoSuggerimenti::fermato, this, [this] { ferma_ = true; });
    connect(dialogo_, &QDialog::finished, this, [this] { ferma_ = true; });
    connect(dialogo_, &DialogoSuggerimenti::scelto, this, &SuggerisciNere::applica);
    dialogo_->impostaStato(
        QStringLiteral("Ricerca in corso: 0 s di %1 (Ferma per fermare)").arg(impostazioni_.tempo));
    dialogo_->show();

    c_.occupato = 2;
    ferma_ = false;
    secondi_ = 0;
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Suggerimenti: 0 s "));
    c_.Stb1->setTesto(pannello::messaggio,
                      QStringLiteral(" ... caselle nere da aggiungere (click qui a sinistra per fermare) "));
    c_.Stb1->setRilievo(pannello::esito, BarraStato::Rilievo::Sporgente);
    timer_.start();

    SuggerimentoNere::Opzioni opzioni;
    opzioni.tempo = std::chrono::seconds(impostazioni_.tempo);
    opzioni.caldi = riempimento_.caldi(griglia_);
    opzioni.seme = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    opzioni.ferma = [this] { return ferma_.load(); };
    opzioni.fili = impostazioni_.fili->fili();
    opzioni.qualita = impostazioni_.qualita;
    opzioni.ripiego = impostazioni_.ripiego();
    opzioni.stesseRadici = impostazioni_.stesseRadici && impostazioni_.stesseRadici->isChecked();
    opzioni.affiancate = liste_.stile().nereVicine;
    // Each one as it comes, from the searching threads to the list.
    opzioni.trovato = [this](const SuggerimentoNere::Suggerimento& s) {
        QMetaObject::invokeMethod(
            this,
            [this, t = voce(s)] {
                if (dialogo_ && thread_.joinable()) dialogo_->aggiungi(t);
            },
            Qt::QueuedConnection);
    };
    thread_ = std::thread([this, lessico, opzioni, griglia = griglia_] {
        auto r = SuggerimentoNere::cerca(*lessico, griglia, opzioni);
        QMetaObject::invokeMethod(
            this, [this, r = std::move(r)]() mutable { finito(std::move(r)); }, Qt::QueuedConnection);
    });
}

void SuggerisciNere::finito(SuggerimentoNere::Risultato risultato) {
    if (thread_.joinable()) thread_.join();
    timer_.stop();
    c_.occupato = 0;
    c_.Peri->setCursor(c_.cursorePeri);
    suggerimenti_ = std::move(risultato.suggerimenti);
    QStringList voci;
    for (const auto& s : suggerimenti_)
        voci << voce(s);
    QString stato;
    if (risultato.riempibile)
        stato = QStringLiteral("Lo schema si riempie così com'è: nessuna casella nera da aggiungere.");
    else if (suggerimenti_.empty())
        stato = QStringLiteral("Nessuna casella nera che renda lo schema riempibile (candidati provati: %1).")
                    .arg(risultato.provate);
    else
        stato = QStringLiteral(
                    "%1 suggerimenti su %2 candidati provati, ciascuno verificato riempiendo lo schema; "
                    "il migliore per primo.")
                    .arg(suggerimenti_.size())
                    .arg(risultato.provate);
    c_.Stb1->setTesto(pannello::esito, suggerimenti_.empty()
                                           ? QStringLiteral(" nessun suggerimento ")
                                           : QStringLiteral(" %1 suggerimenti ").arg(suggerimenti_.size()));
    c_.Stb1->setTesto(pannello::messaggio, suggerimenti_.empty()
                                               ? QStringLiteral(" ")
                                               : QStringLiteral(" il migliore: %1 ").arg(voci.front()));
    if (dialogo_) {
        dialogo_->impostaSuggerimenti(voci);
        dialogo_->impostaStato(stato);
        dialogo_->finito();
    }
}

void SuggerisciNere::applica(int riga) {
    if (c_.occupato > 0 || riga < 0 || riga >= static_cast<int>(suggerimenti_.size())) return;
    const Schema& ora = c_.documento.griglia();
    if (ora.nRighe != griglia_.nRighe || ora.nColonne != griglia_.nColonne ||
        !std::equal(ora.schema.begin(), ora.schema.begin() + ora.nRighe, griglia_.schema.begin())) {
        c_.Stb1->setTesto(pannello::messaggio,
                          QStringLiteral(" lo schema è cambiato: chiedere altri suggerimenti "));
        c_.servizi.beep();
        return;
    }
    const auto& s = suggerimenti_[static_cast<std::size_t>(riga)];
    Schema nuova = ora;
    for (const auto& [r, c] : s.nere)
        nuova.scrivi(r, c, Schema::nera);
    modifica_.scriviBlocco(nuova);
    griglia_ = Schema{}; // one suggestion at a time: the others were for the grid before
    c_.Stb1->setTesto(
        pannello::messaggio,
        QStringLiteral(" caselle nere aggiunte: %1 ").arg(voce(s).section(QLatin1Char(':'), 0, 0)));
    if (dialogo_) dialogo_->close();
}

DialogoSuggerimenti* SuggerisciNere::dialogo() const {
    return dialogo_;
}

void SuggerisciNere::attendi() {
    if (thread_.joinable()) thread_.join();
    QCoreApplication::sendPostedEvents(this);
}

} // namespace selvra
