#include "window/widgets/DialogoProprieta.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvra {

namespace {

QLineEdit* campo(QWidget* padre, const char* nome, const QString& testo) {
    auto* e = new QLineEdit(testo, padre);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMinimumWidth(360);
    return e;
}

} // namespace

DialogoProprieta::DialogoProprieta(const Dettagli& d, const QString& nomeFile, QWidget* padre)
    : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoProprieta"));
    setWindowTitle(QStringLiteral("Proprietà del Cruciverba"));
    titolo_ = campo(this, "titolo", d.titolo);
    if (!nomeFile.isEmpty()) titolo_->setPlaceholderText(nomeFile);
    autore_ = campo(this, "autore", d.autore);
    copyright_ = campo(this, "copyright", d.copyright);
    copyright_->setPlaceholderText(QStringLiteral("es. © 2026 Nome Cognome"));
    note_ = new QPlainTextEdit(d.note, this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setTabChangesFocus(true);
    note_->setMinimumHeight(90);

    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("&Titolo:"), titolo_);
    modulo->addRow(QStringLiteral("&Autore:"), autore_);
    modulo->addRow(QStringLiteral("&Copyright:"), copyright_);
    modulo->addRow(QStringLiteral("&Note:"), note_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* strati = new QVBoxLayout(this);
    strati->addLayout(modulo);
    strati->addWidget(pulsanti);
}

DialogoProprieta::Dettagli DialogoProprieta::dettagli() const {
    QString note = note_->toPlainText();
    while (!note.isEmpty() && note.back().isSpace())
        note.chop(1);
    return {titolo_->text().trimmed(), autore_->text().trimmed(), copyright_->text().trimmed(), note};
}

} // namespace selvra
