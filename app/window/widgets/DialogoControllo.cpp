#include "window/widgets/DialogoControllo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvra {

namespace {

constexpr int ruoloIndice = Qt::UserRole;

} // namespace

DialogoControllo::DialogoControllo(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoControllo"));
    setWindowTitle(QStringLiteral("Controllo prima dell'Invio"));
    elenco_ = new QListWidget(this);
    elenco_->setObjectName(QStringLiteral("rilievi"));
    elenco_->setMinimumWidth(420);
    informazione_ = new QLabel(this);
    informazione_->setObjectName(QStringLiteral("informazione"));
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    pulsanti->button(QDialogButtonBox::Close)->setText(QStringLiteral("Chiudi"));
    ricontrolla_ = pulsanti->addButton(QStringLiteral("Controlla di &Nuovo"), QDialogButtonBox::ActionRole);
    ricontrolla_->setObjectName(QStringLiteral("ricontrolla"));
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ricontrolla_, &QPushButton::clicked, this, &DialogoControllo::ricontrollaRichiesto);
    connect(elenco_, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        if (const QVariant i = voce->data(ruoloIndice); i.isValid()) emit scelto(i.toInt());
    });
    auto* strati = new QVBoxLayout(this);
    strati->addWidget(new QLabel(QStringLiteral("Quello che la redazione rimanderebbe indietro "
                                                "(un clic porta alla parola):"),
                                 this));
    strati->addWidget(elenco_, 1);
    strati->addWidget(informazione_);
    strati->addWidget(pulsanti);
}

void DialogoControllo::mostra(const QStringList& righe, const QString& informazione) {
    elenco_->clear();
    for (int i = 0; i < righe.size(); ++i) {
        auto* voce = new QListWidgetItem(righe[i], elenco_);
        voce->setData(ruoloIndice, i);
    }
    if (righe.isEmpty()) {
        auto* voce = new QListWidgetItem(QStringLiteral("Nulla da segnalare."), elenco_);
        voce->setFlags(Qt::ItemIsEnabled);
    }
    informazione_->setText(informazione);
}

} // namespace selvra
