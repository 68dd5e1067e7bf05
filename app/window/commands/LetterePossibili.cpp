#include "window/commands/LetterePossibili.h"

#include "dictionaries/Punteggi.h"
#include "dictionaries/TestiDizionari.h"
#include "fill/Lettere.h"
#include "fill/MotivoBlocco.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ImpostazioniRiempimento.h"
#include "window/commands/ListePunteggi.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include <bit>

namespace selvra {

LetterePossibili::LetterePossibili(Contesto& contesto, ComandiModifica& modifica, ListePunteggi& liste,
                                   const ImpostazioniRiempimento& impostazioni)
    : c_(contesto), modifica_(modifica), liste_(liste), impostazioni_(impostazioni) {
    inSfondo_ = std::make_unique<LettereInSfondo>([this](std::shared_ptr<const LettereInSfondo::Vista> v) {
        QMetaObject::invokeMethod(
            this, [this, v = std::move(v)]() mutable { arrivate(std::move(v)); }, Qt::QueuedConnection);
    });
}

LetterePossibili::~LetterePossibili() {
    inSfondo_.reset();
}

void LetterePossibili::costruisci(QMenu* visualizza) {
    visualizza->addSeparator();
    MostraLettere = voceMenu(visualizza, "MostraLettere", QStringLiteral("Mostra Lettere Possibili"));
    MostraLettere->setCheckable(true);
    MostraLettere->setChecked(true);
    connect(MostraLettere, &QAction::triggered, this, &LetterePossibili::MostraLettere_Click);
}

void LetterePossibili::parole() {
    std::array<bool, 7> attivi{};
    for (int k = 1; k <= 6; ++k)
        attivi[static_cast<std::size_t>(k)] = !c_.dizionari.nomeDiz[static_cast<std::size_t>(k)].empty() &&
                                              c_.Stb1->abilitato(pannello::dizionario(k));
    if (!c_.punteggi && !liste_.chiesti()) liste_.leggi(); // built again once they are read
    // With the usual minimum a fill may fall back on every word: so may the letters.
    inSfondo_->parole(c_.dizionari, attivi, impostazioni_.sigle, impostazioni_.massimeLettere, c_.punteggi,
                      impostazioni_.ripiego() ? 0 : impostazioni_.qualita, liste_.filtro(),
                      QFile::encodeName(c_.dirDiz).toStdString(), liste_.comeLetti());
    avvisoRidotto_ = true;
    grigliaChiesta_ = Schema{}; // the same grid needs its letters again
    aggiorna();
}

void LetterePossibili::aggiorna() {
    const Schema& griglia = c_.documento.griglia();
    if (!MostraLettere->isChecked() || griglia.nRighe == 0) return;
    if (griglia.nRighe == grigliaChiesta_.nRighe && griglia.nColonne == grigliaChiesta_.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaChiesta_.schema.begin()))
        return;
    grigliaChiesta_ = c_.documento.griglia();
    inSfondo_->chiedi(++richiesta_, c_.documento.griglia());
}

void LetterePossibili::attendi() {
    inSfondo_->attendi();
    QCoreApplication::sendPostedEvents(this);
}

namespace {

// No letter and no black cell yet: a grid as "Nuovo..." leaves it.
bool intatta(const Schema& g) {
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (const char b = g.cella(r, c); b != Schema::vuota && b != ' ') return false;
    return true;
}

} // namespace

void LetterePossibili::arrivate(std::shared_ptr<const LettereInSfondo::Vista> vista) {
    if (vista->richiesta != richiesta_) return; // a newer change made it stale
    vista_ = std::move(vista);
    avvisaParoleRidotte(vista_->ridotto);
    avvisaRadici();
    if (!MostraLettere->isChecked()) return;
    const LettereInSfondo::Vista& v = *vista_;
    QString testo;
    if (!v.bloccati.empty() && intatta(v.griglia)) {
        // Rows longer than any word block every cell of a grid no one has touched yet: the
        // setter is told which lengths have no word, and the red waits for a first change.
        c_.Peri->togliLettere();
        if (const std::string t = testoSenzaParole(v.senzaParole); !t.empty())
            testo = QStringLiteral(" %1 ").arg(QString::fromStdString(t));
    } else {
        // Each cell of a blocked word, written or empty, names the words that block it.
        std::vector<QStringList> bloccate(v.possibili.size());
        for (std::size_t s = 0; s < v.bloccati.size() && s < v.celleBloccati.size(); ++s)
            for (const int k : v.celleBloccati[s])
                if (k >= 0 && static_cast<std::size_t>(k) < bloccate.size())
                    bloccate[static_cast<std::size_t>(k)] << QString::fromStdString(v.bloccati[s]);
        c_.Peri->mostraLettere(v.griglia.nRighe, v.griglia.nColonne, v.possibili, v.vuote,
                               std::move(bloccate));
        if (!v.bloccati.empty()) {
            testo = QStringLiteral(" %1 bloccata").arg(QString::fromStdString(v.bloccati.front()));
            // The first blocked slot the least score accounts for says so.
            for (std::size_t s = 0; s < v.bloccati.size() && s < v.motivi.size(); ++s)
                if (!v.motivi[s].empty()) {
                    testo += s == 0 ? QStringLiteral(": %1").arg(QString::fromStdString(v.motivi[s]))
                                    : QStringLiteral("; %1: %2")
                                          .arg(QString::fromStdString(v.bloccati[s]),
                                               QString::fromStdString(v.motivi[s]));
                    break;
                }
            testo += QLatin1Char(' ');
        }
    }
    if (!testo.isEmpty())
        c_.Stb1->setTesto(pannello::messaggio, testo);
    else if (!testo_.isEmpty() && c_.Stb1->testo(pannello::messaggio) == testo_)
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" ")); // the block is gone, so is its word
    testo_ = testo;
}

void LetterePossibili::avvisaParoleRidotte(bool ridotto) {
    if (!ridotto || !avvisoRidotto_) return;
    avvisoRidotto_ = false;
    c_.servizi.messaggio(QString::fromUtf8(testi::paroleRidotte), QString::fromUtf8(testi::titoloAvviso),
                         Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

void LetterePossibili::avvisaRadici() {
    const auto avvisi = inSfondo_->avvisi();
    if (avvisi.empty()) return;
    QStringList righe;
    for (const auto& a : avvisi)
        righe << QString::fromStdString(a);
    c_.servizi.messaggio(righe.join(QStringLiteral("\r\n")), QString::fromUtf8(testi::titoloAvviso),
                         Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

void LetterePossibili::MostraLettere_Click() {
    if (MostraLettere->isChecked()) {
        grigliaChiesta_ = Schema{};
        aggiorna();
    } else {
        c_.Peri->togliLettere();
    }
}

std::shared_ptr<const Lessico> LetterePossibili::lessicoPronto() {
    // Without any scores yet a fill would take words the lists keep out.
    if (!c_.punteggi) liste_.attendi();
    inSfondo_->attendi(); // words just switched are being indexed: a moment at most
    return inSfondo_->lessico();
}

std::function<std::shared_ptr<const Lessico>()> LetterePossibili::fuoriStile() const {
    return inSfondo_->fuoriStile();
}

// Writing many cells as one change.
void LetterePossibili::AccettaObbligate_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const auto lessico = lessicoPronto();
    if (!lessico) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" dizionari non pronti "));
        c_.servizi.beep();
        return;
    }
    // Worked out here and now: the letters shown may be a moment behind the grid.
    const Lettere lettere(*lessico, c_.documento.griglia());
    Schema nuova = c_.documento.griglia();
    int scritte = 0;
    for (int r = 0; r < c_.documento.griglia().nRighe; ++r)
        for (int c = 0; c < c_.documento.griglia().nColonne; ++c)
            if (const std::uint32_t m = lettere.possibili(r, c); std::popcount(m) == 1) {
                nuova.scrivi(r, c, static_cast<char>('A' + std::countr_zero(m)));
                ++scritte;
            }
    if (scritte == 0) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessuna lettera obbligata "));
        c_.servizi.beep();
        return;
    }
    modifica_.scriviBlocco(nuova);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" %1 lettere obbligate scritte ").arg(scritte));
}

} // namespace selvra
