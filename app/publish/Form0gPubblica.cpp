// Finishing a crossword in the main window: the clue panel, the PDF export and printing.
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Servizi.h"
#include "publish/PagineCruciverba.h"
#include "publish/PannelloDefinizioni.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

namespace selvra {

void Form0g::costruisciPubblicazione(QMenu* file, QMenu* visualizza) {
    // Before the separator that precedes "Esci".
    QAction* primaDiEsci = file->actions().at(file->actions().indexOf(menuEsci) - 1);
    EsportaPdf = new QAction(QStringLiteral("Esporta PDF..."), file);
    EsportaPdf->setObjectName(QStringLiteral("EsportaPdf"));
    Stampa = new QAction(QStringLiteral("Stampa..."), file);
    Stampa->setObjectName(QStringLiteral("Stampa"));
    file->insertSeparator(primaDiEsci);
    file->insertAction(primaDiEsci, EsportaPdf);
    file->insertAction(primaDiEsci, Stampa);
    connect(EsportaPdf, &QAction::triggered, this, &Form0g::EsportaPdf_Click);
    connect(Stampa, &QAction::triggered, this, &Form0g::Stampa_Click);

    pannelloDefinizioni = new PannelloDefinizioni;
    dockDefinizioni = new QDockWidget(QStringLiteral("Definizioni"), this);
    dockDefinizioni->setObjectName(QStringLiteral("Definizioni"));
    dockDefinizioni->setWidget(pannelloDefinizioni);
    addDockWidget(Qt::RightDockWidgetArea, dockDefinizioni);
    // Hidden at start: the grid's documented place is measured from the whole screen.
    dockDefinizioni->hide();
    QAction* mostra = dockDefinizioni->toggleViewAction();
    mostra->setObjectName(QStringLiteral("MostraDefinizioni"));
    visualizza->addAction(mostra);

    connect(pannelloDefinizioni, &PannelloDefinizioni::cambiata, this,
            [this](Definizioni::Chiave chiave, const QString& testo) {
                if (definizioni.testo(chiave) == testo.toStdString()) return;
                definizioni.imposta(chiave, testo.toStdString());
                modificato = 1; // the save prompt covers clues too
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::scelta, this,
            [this](Definizioni::Chiave chiave, int lunghezza) {
                if (occupato > 0 || griglia.nRighe == 0) return;
                rinfresca();
                cx = chiave.colonna;
                cy = chiave.riga;
                LAX = chiave.verticale ? 1 : lunghezza;
                LAY = chiave.verticale ? lunghezza : 1;
                evidenzia();
            });
}

void Form0g::aggiornaDefinizioni() {
    if (griglia.nRighe == grigliaDefinizioni_.nRighe && griglia.nColonne == grigliaDefinizioni_.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaDefinizioni_.schema.begin()))
        return;
    grigliaDefinizioni_ = griglia;
    pannelloDefinizioni->mostra(definizioni.voci(griglia));
}

Cruciverba Form0g::cruciverba() const {
    Cruciverba c;
    c.griglia = griglia;
    c.definizioni = definizioni;
    c.titolo = titoloCruciverba.toStdString();
    c.autore = autoreCruciverba.toStdString();
    if (c.titolo.empty() && !nomeFile.isEmpty())
        c.titolo = QFileInfo(nomeFile).completeBaseName().toStdString();
    return c;
}

void Form0g::EsportaPdf_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    QString proposta = nomeFile;
    if (const auto punto = proposta.lastIndexOf(QLatin1Char('.'));
        punto > proposta.lastIndexOf(QLatin1Char('/')))
        proposta.truncate(punto);
    QString scelto = servizi_.dialogoSalva(this, QStringLiteral("Esporta il cruciverba in PDF"),
                                           proposta.isEmpty() ? QString() : proposta + QStringLiteral(".pdf"),
                                           QStringLiteral("PDF (*.pdf)"));
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    if (!scelto.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) scelto += QStringLiteral(".pdf");
    QString errore;
    if (!pagine_cruciverba::scriviPdf(scelto, cruciverba(), &errore)) {
        servizi_.messaggio(errore, QStringLiteral("SelvraV7"), Servizi::Icona::Esclamazione,
                           Servizi::Pulsanti::Ok);
        return;
    }
    Stb1->setTesto(2, QStringLiteral(" PDF esportato "));
}

void Form0g::Stampa_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    stampante.setDocName(QString::fromStdString(cruciverba().titolo));
    if (!servizi_.dialogoStampa(this, stampante)) return;
    if (!pagine_cruciverba::disegna(stampante, cruciverba())) {
        servizi_.messaggio(QStringLiteral("Impossibile stampare."), QStringLiteral("SelvraV7"),
                           Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    Stb1->setTesto(2, QStringLiteral(" stampato "));
}

} // namespace selvra
