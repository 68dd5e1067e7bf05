#include "window/widgets/DialogoArchivio.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace selvra {

namespace {

QLineEdit* campo(QWidget* padre, const char* nome, const QString& segnaposto) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nome));
    e->setPlaceholderText(segnaposto);
    return e;
}

} // namespace

DialogoArchivio::DialogoArchivio(Cerca cerca, const QStringList& statistiche, QWidget* padre)
    : QDialog(padre), cerca_(std::move(cerca)) {
    setObjectName(QStringLiteral("DialogoArchivio"));
    setWindowTitle(QStringLiteral("Archivio"));
    resize(760, 480);
    auto* schede = new QTabWidget(this);

    auto* ricerca = new QWidget(schede);
    parola_ = campo(ricerca, "parola", QStringLiteral("CASA"));
    schema_ = campo(ricerca, "schema", QStringLiteral("C?S?"));
    testo_ = campo(ricerca, "testo", QStringLiteral("parte di una definizione"));
    rivista_ = campo(ricerca, "rivista", QString());
    dal_ = campo(ricerca, "dal", QStringLiteral("AAAA-MM-GG"));
    al_ = campo(ricerca, "al", QStringLiteral("AAAA-MM-GG"));
    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Parola:"), parola_);
    campi->addRow(QStringLiteral("Schema:"), schema_);
    campi->addRow(QStringLiteral("Definizione:"), testo_);
    campi->addRow(QStringLiteral("Rivista:"), rivista_);
    auto* date = new QHBoxLayout;
    date->addWidget(dal_);
    date->addWidget(new QLabel(QStringLiteral("al"), ricerca));
    date->addWidget(al_);
    campi->addRow(QStringLiteral("Dal:"), date);
    auto* vai = new QPushButton(QStringLiteral("Cerca"), ricerca);
    vai->setObjectName(QStringLiteral("Cerca"));
    vai->setDefault(true);
    risultati_ = new QTableWidget(0, 6, ricerca);
    risultati_->setObjectName(QStringLiteral("risultati"));
    risultati_->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Rivista"),
                                           QStringLiteral("Titolo"), QStringLiteral("Casella"),
                                           QStringLiteral("Parola"), QStringLiteral("Definizione")});
    risultati_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    risultati_->horizontalHeader()->setStretchLastSection(true);
    risultati_->verticalHeader()->hide();
    auto* strati = new QVBoxLayout(ricerca);
    strati->addLayout(campi);
    strati->addWidget(vai, 0, Qt::AlignRight);
    strati->addWidget(risultati_, 1);
    schede->addTab(ricerca, QStringLiteral("Ricerca"));

    statistiche_ = new QPlainTextEdit(schede);
    statistiche_->setObjectName(QStringLiteral("statistiche"));
    statistiche_->setReadOnly(true);
    statistiche_->setPlainText(statistiche.join(QLatin1Char('\n')));
    schede->addTab(statistiche_, QStringLiteral("Statistiche"));

    auto* chiudi = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(chiudi, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(vai, &QPushButton::clicked, this, &DialogoArchivio::cercaOra);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(schede, 1);
    tutto->addWidget(chiudi);
    parola_->setFocus();
}

FiltroArchivio DialogoArchivio::filtro() const {
    const auto testo = [](const QLineEdit* e) { return e->text().trimmed().toStdString(); };
    FiltroArchivio f;
    f.parola = parola_->text().trimmed().toUpper().toStdString();
    f.schema = schema_->text().trimmed().toUpper().toStdString();
    f.testo = testo(testo_);
    f.rivista = testo(rivista_);
    f.dal = testo(dal_);
    f.al = testo(al_);
    return f;
}

void DialogoArchivio::cercaOra() {
    QString errore;
    const std::vector<Ritrovamento> trovati = cerca_(filtro(), errore);
    risultati_->setRowCount(0);
    if (!errore.isEmpty()) {
        risultati_->setRowCount(1);
        risultati_->setItem(0, 5, new QTableWidgetItem(errore));
        return;
    }
    risultati_->setRowCount(static_cast<int>(trovati.size()));
    for (int i = 0; i < static_cast<int>(trovati.size()); ++i) {
        const Ritrovamento& r = trovati[static_cast<std::size_t>(i)];
        const QStringList celle{
            QString::fromStdString(r.scheda.data),
            QString::fromStdString(r.scheda.rivista),
            QString::fromStdString(r.scheda.titolo.empty() ? r.scheda.file : r.scheda.titolo),
            r.parola.empty() ? QString()
                             : QStringLiteral("%1 %2").arg(r.numero).arg(
                                   r.verticale ? QStringLiteral("Verticale") : QStringLiteral("Orizzontale")),
            QString::fromStdString(r.parola),
            QString::fromStdString(r.definizione),
        };
        for (int k = 0; k < celle.size(); ++k)
            risultati_->setItem(i, k, new QTableWidgetItem(celle[k]));
    }
}

} // namespace selvra
