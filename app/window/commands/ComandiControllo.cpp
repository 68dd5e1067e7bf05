#include "window/commands/ComandiControllo.h"

#include "dictionaries/FiltroStile.h"
#include "dictionaries/Radici.h"
#include "window/Contesto.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/commands/ListePunteggi.h"
#include "window/widgets/DialogoControllo.h"

#include <QAction>
#include <QMenu>

namespace selvra {

ComandiControllo::ComandiControllo(Contesto& contesto, ComandiRiempimento& riempimento)
    : c_(contesto), riempimento_(riempimento) {}

ComandiControllo::~ComandiControllo() = default;

void ComandiControllo::costruisci(QMenu* file, QAction* esci) {
    QAction* primaDiEsci = file->actions().at(file->actions().indexOf(esci) - 1);
    auto* a = new QAction(QStringLiteral("Controllo prima dell'Invio..."), file);
    a->setObjectName(QStringLiteral("ControlloInvio"));
    connect(a, &QAction::triggered, this, &ComandiControllo::ControlloInvio_Click);
    file->insertAction(primaDiEsci, a);
}

void ComandiControllo::ControlloInvio_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (!dialogo_) {
        dialogo_ = new DialogoControllo(c_.finestra);
        connect(dialogo_, &DialogoControllo::scelto, this, &ComandiControllo::vai);
        connect(dialogo_, &DialogoControllo::ricontrollaRichiesto, this, &ComandiControllo::controlla);
    }
    controlla();
    dialogo_->show();
    dialogo_->raise();
}

void ComandiControllo::controlla() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    // The lemmas are read afresh: only the check needs them whole, and the setter may have
    // changed the folder's files since.
    Radici radici;
    if (!c_.dirDiz.isEmpty()) radici = Radici::leggi(c_.dirDiz.toStdString());
    FiltroStile stile;
    if (const auto filtro = riempimento_.liste().filtro()) stile = *filtro;
    stile.stile = riempimento_.stile();
    const controllo_invio::Riferimenti riferimenti{&radici, c_.punteggi.get(), riempimento_.qualita(),
                                                   &stile};
    const Cruciverba cruciverba = c_.documento.cruciverba();
    rilievi_ = controllo_invio::controlla(cruciverba, riferimenti);
    if (recenti_) controllo_invio::aggiungi(rilievi_, recenti_());
    QStringList righe;
    for (const auto& r : rilievi_)
        righe.append(QString::fromStdString(r.testo));
    dialogo_->mostra(righe, QString::fromStdString(controllo_invio::quotaNere(cruciverba.griglia)));
}

void ComandiControllo::vai(int indice) {
    if (indice < 0 || indice >= static_cast<int>(rilievi_.size())) return;
    const Schema& g = c_.documento.griglia();
    const auto& r = rilievi_[static_cast<std::size_t>(indice)];
    if (c_.occupato > 0 || r.chiave.riga >= g.nRighe || r.chiave.colonna >= g.nColonne) return;
    c_.rinfresca();
    c_.rigaCor = r.chiave.riga;
    c_.colCor = r.chiave.colonna;
    c_.cornicePerCella();
    if (!r.casella) {
        // The whole slot, as far as the grid still holds it.
        const int resto = r.chiave.verticale ? g.nRighe - r.chiave.riga : g.nColonne - r.chiave.colonna;
        (r.chiave.verticale ? c_.LAY : c_.LAX) = std::min(r.lunghezza, resto);
    }
    c_.evidenzia();
}

} // namespace selvra
