#include "window/widgets/DialogoStile.h"

#include "window/platform/Servizi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvra {

namespace {

const QString titolo = QStringLiteral("Stile della Rivista");
const QString filtro = QStringLiteral("File di stile (*.txt);;Tutti i file (*)");

} // namespace

DialogoStile::DialogoStile(const Stile& stile, Servizi& servizi, QWidget* padre)
    : QDialog(padre), servizi_(servizi) {
    setObjectName(QStringLiteral("DialogoStile"));
    setWindowTitle(titolo);
    verbi_ = new QComboBox(this);
    verbi_->setObjectName(QStringLiteral("verbi"));
    // In the order of Stile::Verbi.
    verbi_->addItem(QStringLiteral("Tutte le forme"));
    verbi_->addItem(QStringLiteral("Senza persone e tempi rari"));
    verbi_->addItem(QStringLiteral("Nessuna forma coniugata"));
    straniere_ = new QCheckBox(QStringLiteral("Parole straniere non entrate nell'italiano"), this);
    straniere_->setObjectName(QStringLiteral("straniere"));
    volgari_ = new QCheckBox(QStringLiteral("Parole volgari od offensive"), this);
    volgari_->setObjectName(QStringLiteral("volgari"));
    arcaiche_ = new QCheckBox(QStringLiteral("Forme arcaiche o tronche (AMOR, ESSER)"), this);
    arcaiche_->setObjectName(QStringLiteral("arcaiche"));
    coppie_ = new QCheckBox(QStringLiteral("Solo le coppie di coppie.txt (sigle, simboli, note)"), this);
    coppie_->setObjectName(QStringLiteral("coppie"));
    nereVicine_ = new QCheckBox(
        QStringLiteral("Caselle nere vicine (il controllo prima dell'invio le segnala se no)"), this);
    nereVicine_->setObjectName(QStringLiteral("nereVicine"));
    mostra(stile);

    auto* spiegazione =
        new QLabel(QStringLiteral("Le parole che i riempimenti e le lettere possibili usano.\n"
                                  "Le classi delle parole vengono da classi.txt della\n"
                                  "cartella dei dizionari."),
                   this);
    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("&Verbi:"), verbi_);
    modulo->addRow(QStringLiteral("Ammesse:"), straniere_);
    modulo->addRow(QString(), volgari_);
    modulo->addRow(QString(), arcaiche_);
    modulo->addRow(QStringLiteral("Due lettere:"), coppie_);
    modulo->addRow(QStringLiteral("Schema:"), nereVicine_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    importa_ = pulsanti->addButton(QStringLiteral("&Importa..."), QDialogButtonBox::ActionRole);
    importa_->setObjectName(QStringLiteral("importa"));
    esporta_ = pulsanti->addButton(QStringLiteral("&Esporta..."), QDialogButtonBox::ActionRole);
    esporta_->setObjectName(QStringLiteral("esporta"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(importa_, &QPushButton::clicked, this, &DialogoStile::Importa_Click);
    connect(esporta_, &QPushButton::clicked, this, &DialogoStile::Esporta_Click);
    auto* strati = new QVBoxLayout(this);
    strati->addWidget(spiegazione);
    strati->addLayout(modulo);
    strati->addWidget(pulsanti);
}

void DialogoStile::mostra(const Stile& s) {
    verbi_->setCurrentIndex(static_cast<int>(s.verbi));
    straniere_->setChecked(s.straniere);
    volgari_->setChecked(s.volgari);
    arcaiche_->setChecked(s.arcaiche);
    coppie_->setChecked(s.soloElenco);
    nereVicine_->setChecked(s.nereVicine);
}

Stile DialogoStile::stile() const {
    Stile s;
    s.verbi = static_cast<Stile::Verbi>(verbi_->currentIndex());
    s.straniere = straniere_->isChecked();
    s.volgari = volgari_->isChecked();
    s.arcaiche = arcaiche_->isChecked();
    s.soloElenco = coppie_->isChecked();
    s.nereVicine = nereVicine_->isChecked();
    return s;
}

void DialogoStile::Importa_Click() {
    const QString percorso =
        servizi_.dialogoApri(this, QStringLiteral("Seleziona lo stile da importare"), QString(), filtro);
    if (percorso.isEmpty()) return;
    // What the file leaves out takes its default, as on the command line.
    Stile s;
    if (const std::string no = Stile::leggiFile(QFile::encodeName(percorso).toStdString(), s); !no.empty()) {
        servizi_.messaggio(QStringLiteral("Lo stile non è stato importato da ") + percorso +
                               QStringLiteral(":\r\n") + QString::fromStdString(no),
                           titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    mostra(s);
}

void DialogoStile::Esporta_Click() {
    const QString percorso =
        servizi_.dialogoSalva(this, QStringLiteral("Seleziona il file in cui esportare lo stile"),
                              QStringLiteral("stile.txt"), filtro);
    if (percorso.isEmpty()) return;
    const QFileInfo file(percorso);
    if ((file.exists() || file.isSymLink()) &&
        servizi_.messaggio(QStringLiteral("Il file ") + percorso +
                               QStringLiteral(" esiste già.\r\nSostituirlo con questo stile?"),
                           QStringLiteral("ATTENZIONE !"), Servizi::Icona::Domanda,
                           Servizi::Pulsanti::SiNo) != Servizi::Risposta::Si)
        return;
    if (const std::string no = stile().scriviFile(QFile::encodeName(percorso).toStdString()); !no.empty())
        servizi_.messaggio(QStringLiteral("Lo stile non è stato esportato in ") + percorso +
                               QStringLiteral(":\r\n") + QString::fromStdString(no),
                           titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

} // namespace selvra
