#include "window/widgets/FinestraCrucipuzzle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace selvra {

namespace {

QSpinBox* numero(QWidget* padre, int minimo, int massimo, int valore, const char* nome) {
    auto* s = new QSpinBox(padre);
    s->setRange(minimo, massimo);
    s->setValue(valore);
    s->setObjectName(QString::fromLatin1(nome));
    return s;
}

QPushButton* pulsante(QWidget* padre, const QString& testo, const char* nome) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

FinestraCrucipuzzle::FinestraCrucipuzzle(QWidget* padre) : QWidget(padre, Qt::Window) {
    setWindowTitle(QStringLiteral("Crucipuzzle"));
    setObjectName(QStringLiteral("FinestraCrucipuzzle"));
    elenco_ = new QPlainTextEdit(this);
    elenco_->setObjectName(QStringLiteral("elenco"));
    elenco_->setPlaceholderText(QStringLiteral("Le parole da nascondere, una per riga"));
    chiave_ = new QLineEdit(this);
    chiave_->setObjectName(QStringLiteral("chiave"));
    titolo_ = new QLineEdit(this);
    titolo_->setObjectName(QStringLiteral("titolo"));
    righe_ = numero(this, 2, 25, 15, "righe");
    colonne_ = numero(this, 2, 35, 15, "colonne");
    seme_ = numero(this, 0, 999999, 0, "seme");
    tempo_ = numero(this, 1, 3600, 30, "tempo");
    perLunghezza_ = new QCheckBox(QStringLiteral("Parole per lunghezza"), this);
    soluzione_ = new QCheckBox(QStringLiteral("Mostra la soluzione"), this);
    soluzione_->setChecked(true);

    componi_ = pulsante(this, QStringLiteral("Componi"), "componi");
    ferma_ = pulsante(this, QStringLiteral("Ferma"), "ferma");
    ferma_->setEnabled(false);
    annulla_ = pulsante(this, QStringLiteral("Annulla"), "annulla");
    ripeti_ = pulsante(this, QStringLiteral("Ripeti"), "ripeti");
    apri_ = pulsante(this, QStringLiteral("Apri..."), "apri");
    salva_ = pulsante(this, QStringLiteral("Salva..."), "salva");
    pdf_ = pulsante(this, QStringLiteral("Esporta PDF..."), "pdf");
    svg_ = pulsante(this, QStringLiteral("Esporta SVG..."), "svg");
    png_ = pulsante(this, QStringLiteral("Esporta PNG..."), "png");

    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Chiave:"), chiave_);
    modulo->addRow(QStringLiteral("Titolo:"), titolo_);
    auto* misure = new QHBoxLayout;
    misure->addWidget(righe_);
    misure->addWidget(new QLabel(QStringLiteral("x"), this));
    misure->addWidget(colonne_);
    misure->addStretch();
    modulo->addRow(QStringLiteral("Righe x colonne:"), misure);
    modulo->addRow(QStringLiteral("Seme:"), seme_);
    modulo->addRow(QStringLiteral("Tempo (s):"), tempo_);
    modulo->addRow(perLunghezza_);
    modulo->addRow(soluzione_);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(QStringLiteral("Parole:"), this));
    sinistra->addWidget(elenco_, 1);
    sinistra->addLayout(modulo);
    auto* comandi = new QHBoxLayout;
    for (QPushButton* b : {componi_, ferma_, annulla_, ripeti_})
        comandi->addWidget(b);
    sinistra->addLayout(comandi);
    auto* file = new QHBoxLayout;
    for (QPushButton* b : {apri_, salva_, pdf_, svg_, png_})
        file->addWidget(b);
    sinistra->addLayout(file);

    immagine_ = new QLabel(this);
    immagine_->setObjectName(QStringLiteral("immagine"));
    immagine_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    immagine_->setWordWrap(true); // the text shown before a grid is composed
    vista_ = new QScrollArea(this);
    vista_->setWidget(immagine_);
    vista_->setWidgetResizable(true);
    vista_->setMinimumWidth(420);
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("stato"));
    stato_->setWordWrap(true);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 0);
    corpo->addWidget(vista_, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo, 1);
    tutto->addWidget(stato_);
    resize(1000, 700);
}

} // namespace selvra
