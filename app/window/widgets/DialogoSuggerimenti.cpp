#include "window/widgets/DialogoSuggerimenti.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvra {

DialogoSuggerimenti::DialogoSuggerimenti(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoSuggerimenti"));
    setWindowTitle(QStringLiteral("Suggerisci Caselle Nere"));
    auto* colonna = new QVBoxLayout(this);
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("stato"));
    stato_->setWordWrap(true);
    // Room for the longest state, so that the dialog does not jump when it ends.
    stato_->setMinimumHeight(stato_->fontMetrics().lineSpacing() * 3);
    elenco_ = new QListWidget(this);
    elenco_->setObjectName(QStringLiteral("suggerimenti"));
    elenco_->setMinimumWidth(360);
    auto* nota =
        new QLabel(QStringLiteral("Un clic su un suggerimento aggiunge allo schema le sue caselle nere "
                                  "(un solo passo da annullare); le parole restano da riempire."),
                   this);
    nota->setWordWrap(true);
    auto* pulsanti = new QDialogButtonBox(this);
    ferma_ = pulsanti->addButton(QStringLiteral("Ferma"), QDialogButtonBox::ActionRole);
    ferma_->setObjectName(QStringLiteral("ferma"));
    pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole);
    colonna->addWidget(stato_);
    colonna->addWidget(elenco_);
    colonna->addWidget(nota);
    colonna->addWidget(pulsanti);
    connect(ferma_, &QPushButton::clicked, this, &DialogoSuggerimenti::fermato);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(elenco_, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        if (finito_) emit scelto(elenco_->row(voce));
    });
}

void DialogoSuggerimenti::impostaStato(const QString& testo) {
    stato_->setText(testo);
}

void DialogoSuggerimenti::impostaSuggerimenti(const QStringList& voci) {
    elenco_->clear();
    elenco_->addItems(voci);
}

void DialogoSuggerimenti::aggiungi(const QString& voce) {
    elenco_->addItem(voce);
}

void DialogoSuggerimenti::finito() {
    finito_ = true;
    ferma_->setEnabled(false);
}

} // namespace selvra
