#include "window/commands/ComandiPubblicazione.h"

#include "publish/PagineCruciverba.h"
#include "window/Contesto.h"
#include "window/commands/Sostituzione.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/PannelloDefinizioni.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>

namespace selvra {

ComandiPubblicazione::ComandiPubblicazione(Contesto& contesto) : c_(contesto) {}

void ComandiPubblicazione::costruisci(QMainWindow* finestra, QMenu* file, QAction* esci, QMenu* visualizza) {
    // Before the separator that precedes "Esci".
    QAction* primaDiEsci = file->actions().at(file->actions().indexOf(esci) - 1);
    auto* EsportaPdf = new QAction(QStringLiteral("Esporta PDF..."), file);
    EsportaPdf->setObjectName(QStringLiteral("EsportaPdf"));
    auto* Stampa = new QAction(QStringLiteral("Stampa..."), file);
    Stampa->setObjectName(QStringLiteral("Stampa"));
    file->insertSeparator(primaDiEsci);
    file->insertAction(primaDiEsci, EsportaPdf);
    file->insertAction(primaDiEsci, Stampa);
    connect(EsportaPdf, &QAction::triggered, this, &ComandiPubblicazione::EsportaPdf_Click);
    connect(Stampa, &QAction::triggered, this, &ComandiPubblicazione::Stampa_Click);

    pannelloDefinizioni = new PannelloDefinizioni;
    dockDefinizioni = new QDockWidget(QStringLiteral("Definizioni"), finestra);
    dockDefinizioni->setObjectName(QStringLiteral("Definizioni"));
    dockDefinizioni->setWidget(pannelloDefinizioni);
    finestra->addDockWidget(Qt::RightDockWidgetArea, dockDefinizioni);
    // Hidden at start: the grid's documented place is measured from the whole screen.
    dockDefinizioni->hide();
    QAction* mostra = dockDefinizioni->toggleViewAction();
    mostra->setObjectName(QStringLiteral("MostraDefinizioni"));
    visualizza->addAction(mostra);

    connect(pannelloDefinizioni, &PannelloDefinizioni::cambiata, this,
            [this](Definizioni::Chiave chiave, const QString& testo) {
                Definizioni& definizioni = c_.documento.definizioni();
                if (definizioni.testo(chiave) == testo.toStdString()) return;
                definizioni.imposta(chiave, testo.toStdString());
                c_.documento.segnaModificato(true); // the save prompt covers clues too
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::scelta, this,
            [this](Definizioni::Chiave chiave, int lunghezza) {
                if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
                c_.rinfresca();
                c_.cx = chiave.colonna;
                c_.cy = chiave.riga;
                c_.LAX = chiave.verticale ? 1 : lunghezza;
                c_.LAY = chiave.verticale ? lunghezza : 1;
                c_.evidenzia();
            });
}

void ComandiPubblicazione::aggiornaDefinizioni() {
    const Schema& griglia = c_.documento.griglia();
    if (griglia.nRighe == grigliaDefinizioni_.nRighe && griglia.nColonne == grigliaDefinizioni_.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaDefinizioni_.schema.begin()))
        return;
    grigliaDefinizioni_ = griglia;
    pannelloDefinizioni->mostra(c_.documento.definizioni().voci(griglia));
}

void ComandiPubblicazione::EsportaPdf_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    QString proposta = QString::fromStdString(c_.documento.nomeFile());
    if (const auto punto = proposta.lastIndexOf(QLatin1Char('.'));
        punto > proposta.lastIndexOf(QLatin1Char('/')))
        proposta.truncate(punto);
    QString scelto = c_.servizi.dialogoSalva(
        c_.finestra, QStringLiteral("Esporta il cruciverba in PDF"),
        proposta.isEmpty() ? QString() : proposta + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    if (!scelto.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) scelto += QStringLiteral(".pdf");
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    QString errore;
    if (!pagine_cruciverba::scriviPdf(scelto, c_.documento.cruciverba(), &errore)) {
        c_.servizi.messaggio(errore, QStringLiteral("SelvraV7"), Servizi::Icona::Esclamazione,
                             Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" PDF esportato "));
}

void ComandiPubblicazione::Stampa_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    stampante.setDocName(QString::fromStdString(c_.documento.cruciverba().titolo));
    if (!c_.servizi.dialogoStampa(c_.finestra, stampante)) return;
    if (!pagine_cruciverba::disegna(stampante, c_.documento.cruciverba())) {
        c_.servizi.messaggio(QStringLiteral("Impossibile stampare."), QStringLiteral("SelvraV7"),
                             Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" stampato "));
}

} // namespace selvra
