#include "window/widgets/DialogoPagine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace selvra {

namespace {

using Carta = ImpostazioniPagine::Carta;

QDoubleSpinBox* misura(QWidget* padre, const char* nome, double da, double a, double valore,
                       const QString& unita) {
    auto* s = new QDoubleSpinBox(padre);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(da, a);
    s->setDecimals(1);
    s->setSingleStep(0.5);
    s->setSuffix(unita);
    s->setValue(valore);
    return s;
}

} // namespace

DialogoPagine::DialogoPagine(const ImpostazioniPagine& p, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("DialogoPagine"));
    setWindowTitle(QStringLiteral("Pagine"));
    using I = ImpostazioniPagine;

    disposizione_ = new QComboBox(this);
    disposizione_->setObjectName(QStringLiteral("disposizione"));
    disposizione_->addItem(QStringLiteral("Classica: una definizione per riga, in due colonne"));
    disposizione_->addItem(QStringLiteral("Di seguito, come nei settimanali, accanto e sotto lo schema"));
    disposizione_->setCurrentIndex(p.disposizione == I::Disposizione::continua ? 1 : 0);

    carta_ = new QComboBox(this);
    carta_->setObjectName(QStringLiteral("carta"));
    carta_->addItem(QStringLiteral("A4"), static_cast<int>(Carta::A4));
    carta_->addItem(QStringLiteral("A5"), static_cast<int>(Carta::A5));
    carta_->addItem(QStringLiteral("Letter"), static_cast<int>(Carta::Letter));
    carta_->addItem(QStringLiteral("Su misura"), static_cast<int>(Carta::Misura));
    carta_->setCurrentIndex(carta_->findData(static_cast<int>(p.carta)));
    larghezza_ =
        misura(this, "larghezza", I::cartaMinima, I::cartaMassima, p.larghezzaCarta(), QStringLiteral(" mm"));
    altezza_ =
        misura(this, "altezza", I::cartaMinima, I::cartaMassima, p.altezzaCarta(), QStringLiteral(" mm"));
    auto aggiornaMisura = [this] {
        const auto c = static_cast<Carta>(carta_->currentData().toInt());
        larghezza_->setEnabled(c == Carta::Misura);
        altezza_->setEnabled(c == Carta::Misura);
        if (c == Carta::Misura) return;
        I scelta;
        scelta.carta = c;
        larghezza_->setValue(scelta.larghezzaCarta());
        altezza_->setValue(scelta.altezzaCarta());
    };
    connect(carta_, &QComboBox::currentIndexChanged, this, aggiornaMisura);
    aggiornaMisura();
    auto* foglio = new QHBoxLayout;
    foglio->addWidget(carta_);
    foglio->addWidget(larghezza_);
    foglio->addWidget(new QLabel(QStringLiteral("x"), this));
    foglio->addWidget(altezza_);

    margine_ = misura(this, "margine", I::margineMinimo, I::margineMassimo, p.margine, QStringLiteral(" mm"));
    // 0 is the cell the page allows: below the least cell the box shows "Automatica".
    lato_ = misura(this, "lato", I::latoMinimo - 0.5, I::latoMassimo,
                   p.lato > 0 ? p.lato : I::latoMinimo - 0.5, QStringLiteral(" mm"));
    lato_->setSpecialValueText(QStringLiteral("Automatica"));
    carattere_ = new QFontComboBox(this);
    carattere_->setObjectName(QStringLiteral("carattere"));
    carattere_->setCurrentFont(
        QFont(p.carattere.empty() ? QStringLiteral("Liberation Sans") : QString::fromStdString(p.carattere)));
    corpo_ = misura(this, "corpo", I::corpoMinimo, I::corpoMassimo, p.corpo, QStringLiteral(" pt"));
    grigio_ = new QCheckBox(QStringLiteral("Solo nero puro, per la tipografia (con Ghostscript)"), this);
    grigio_->setObjectName(QStringLiteral("grigio"));
    grigio_->setChecked(p.grigio);

    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("&Definizioni:"), disposizione_);
    // A row of several fields: its label names the first.
    auto* etichettaFoglio = new QLabel(QStringLiteral("&Foglio:"), this);
    etichettaFoglio->setBuddy(carta_);
    modulo->addRow(etichettaFoglio, foglio);
    modulo->addRow(QStringLiteral("&Margini:"), margine_);
    modulo->addRow(QStringLiteral("Ca&sella:"), lato_);
    modulo->addRow(QStringLiteral("&Carattere:"), carattere_);
    modulo->addRow(QStringLiteral("C&orpo:"), corpo_);
    modulo->addRow(QString(), grigio_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
        // Margins that leave too little of the paper are not taken.
        if (!impostazioni().valide().empty()) {
            margine_->setFocus();
            return;
        }
        accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* strati = new QVBoxLayout(this);
    strati->addLayout(modulo);
    strati->addWidget(pulsanti);
}

ImpostazioniPagine DialogoPagine::impostazioni() const {
    ImpostazioniPagine p;
    p.disposizione = disposizione_->currentIndex() == 1 ? ImpostazioniPagine::Disposizione::continua
                                                        : ImpostazioniPagine::Disposizione::classica;
    p.carta = static_cast<Carta>(carta_->currentData().toInt());
    if (p.carta == Carta::Misura) {
        p.larghezza = larghezza_->value();
        p.altezza = altezza_->value();
    }
    p.margine = margine_->value();
    p.lato = lato_->value() < ImpostazioniPagine::latoMinimo ? 0 : lato_->value();
    const QString famiglia = carattere_->currentFont().family();
    if (famiglia != QLatin1String("Liberation Sans")) p.carattere = famiglia.toStdString();
    p.corpo = corpo_->value();
    p.grigio = grigio_->isChecked();
    return p;
}

} // namespace selvra
