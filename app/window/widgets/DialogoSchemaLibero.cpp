#include "window/widgets/DialogoSchemaLibero.h"

#include "fill/SchemaLibero.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace selvra {

DialogoSchemaLibero::DialogoSchemaLibero(const Scelte& s, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoSchemaLibero"));
    setWindowTitle(QStringLiteral("Schema Libero"));
    nere_ = new QSpinBox(this);
    nere_->setObjectName(QStringLiteral("nere"));
    nere_->setRange(5, 40);
    nere_->setSuffix(QStringLiteral(" %"));
    nere_->setValue(s.nere);
    affiancate_ = new QCheckBox(QStringLiteral("Caselle nere anche affiancate"), this);
    affiancate_->setObjectName(QStringLiteral("affiancate"));
    affiancate_->setChecked(s.affiancate);
    simmetria_ = new QCheckBox(QStringLiteral("Caselle nere simmetriche"), this);
    simmetria_->setObjectName(QStringLiteral("simmetria"));
    simmetria_->setChecked(s.simmetria);
    secondi_ = new QSpinBox(this);
    secondi_->setObjectName(QStringLiteral("secondi"));
    secondi_->setRange(5, 600);
    secondi_->setSuffix(QStringLiteral(" secondi"));
    secondi_->setValue(s.secondi);

    auto* spiegazione = new QLabel(
        QStringLiteral("Il programma sceglie dove mettere le caselle nere e riempie lo schema,\n"
                       "tenendo le lettere e le caselle nere già scritte; cerca per tutto il\n"
                       "tempo lo schema con meno caselle nere, poi con parole migliori.\n"
                       "Toglie caselle nere solo finché le parole restano accettabili\n"
                       "(punteggio %1 o più), se in un terzo del tempo trova così uno schema.")
            .arg(SchemaLibero::Opzioni{}.preferita),
        this);
    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Caselle nere al &massimo:"), nere_);
    modulo->addRow(QString(), affiancate_);
    modulo->addRow(QString(), simmetria_);
    modulo->addRow(QStringLiteral("&Tempo:"), secondi_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Componi"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* strati = new QVBoxLayout(this);
    strati->addWidget(spiegazione);
    strati->addLayout(modulo);
    strati->addWidget(pulsanti);
}

DialogoSchemaLibero::Scelte DialogoSchemaLibero::scelte() const {
    return {nere_->value(), affiancate_->isChecked(), simmetria_->isChecked(), secondi_->value()};
}

} // namespace selvra
