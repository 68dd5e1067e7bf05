#include "window/widgets/DialogoArchivia.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace selvra {

namespace {
const QString formato = QStringLiteral("yyyy-MM-dd");
}

DialogoArchivia::DialogoArchivia(const QStringList& riviste, const QString& rivista, const QString& data,
                                 QWidget* padre)
    : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoArchivia"));
    setWindowTitle(QStringLiteral("Archivia Cruciverba"));
    rivista_ = new QComboBox(this);
    rivista_->setObjectName(QStringLiteral("rivista"));
    rivista_->setEditable(true);
    rivista_->addItems(riviste);
    rivista_->setCurrentText(rivista);
    data_ = new QDateEdit(this);
    data_->setObjectName(QStringLiteral("data"));
    data_->setDisplayFormat(formato);
    data_->setCalendarPopup(true);
    data_->setDate(QDate::fromString(data, formato));
    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Rivista:"), rivista_);
    campi->addRow(QStringLiteral("Data di uscita:"), data_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* strati = new QVBoxLayout(this);
    strati->addLayout(campi);
    strati->addWidget(pulsanti);
}

QString DialogoArchivia::rivista() const {
    return rivista_->currentText().trimmed();
}

QString DialogoArchivia::data() const {
    return data_->date().toString(formato);
}

} // namespace selvra
