#include "window/widgets/PannelloDefinizioni.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace selvra {

namespace {

constexpr int colonnaNumero = 0;
constexpr int colonnaRisposta = 1;
constexpr int colonnaTesto = 2;
constexpr int ruoloChiave = Qt::UserRole;
constexpr int ruoloLunghezza = Qt::UserRole + 1;

QVariant chiaveInVariante(const Definizioni::Chiave& k) {
    return QVariantList{k.riga, k.colonna, k.verticale};
}

Definizioni::Chiave chiaveDaVariante(const QVariant& v) {
    const QVariantList l = v.toList();
    return l.size() == 3 ? Definizioni::Chiave{l[0].toInt(), l[1].toInt(), l[2].toBool()}
                         : Definizioni::Chiave{};
}

QTableWidget* tabella(QWidget* padre, const QString& nome) {
    auto* t = new QTableWidget(0, 3, padre);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(
        {QStringLiteral("N."), QStringLiteral("Risposta"), QStringLiteral("Definizione")});
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(colonnaNumero, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(colonnaRisposta, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(colonnaTesto, QHeaderView::Stretch);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    return t;
}

} // namespace

PannelloDefinizioni::PannelloDefinizioni(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PannelloDefinizioni"));
    auto* strati = new QVBoxLayout(this);
    strati->addWidget(new QLabel(QStringLiteral("ORIZZONTALI"), this));
    orizzontali_ = tabella(this, QStringLiteral("orizzontali"));
    strati->addWidget(orizzontali_);
    strati->addWidget(new QLabel(QStringLiteral("VERTICALI"), this));
    verticali_ = tabella(this, QStringLiteral("verticali"));
    strati->addWidget(verticali_);

    for (QTableWidget* t : {orizzontali_, verticali_}) {
        connect(t, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* voce) {
            if (inAggiornamento_ || voce->column() != colonnaTesto) return;
            emit cambiata(chiaveDaVariante(voce->data(ruoloChiave)), voce->text());
        });
        connect(t, &QTableWidget::currentCellChanged, this, [this, t](int riga) {
            if (inAggiornamento_ || riga < 0) return;
            const QTableWidgetItem* numero = t->item(riga, colonnaNumero);
            if (numero)
                emit scelta(chiaveDaVariante(numero->data(ruoloChiave)),
                            numero->data(ruoloLunghezza).toInt());
        });
    }
}

void PannelloDefinizioni::mostra(const std::vector<Definizioni::Voce>& voci) {
    std::vector<const Definizioni::Voce*> o, v;
    for (const auto& voce : voci)
        (voce.chiave.verticale ? v : o).push_back(&voce);
    inAggiornamento_ = true;
    riempi(orizzontali_, o);
    riempi(verticali_, v);
    inAggiornamento_ = false;
}

void PannelloDefinizioni::riempi(QTableWidget* t, const std::vector<const Definizioni::Voce*>& voci) {
    t->setRowCount(static_cast<int>(voci.size()));
    for (int i = 0; i < static_cast<int>(voci.size()); ++i) {
        const Definizioni::Voce& v = *voci[static_cast<std::size_t>(i)];
        auto imposta = [&](int colonna, const QString& testo, bool modificabile) {
            QTableWidgetItem* voce = t->item(i, colonna);
            if (!voce) {
                voce = new QTableWidgetItem;
                t->setItem(i, colonna, voce);
            }
            // Only what changed is set again, so an open editor is left alone.
            if (voce->text() != testo) voce->setText(testo);
            voce->setData(ruoloChiave, chiaveInVariante(v.chiave));
            voce->setData(ruoloLunghezza, v.lunghezza);
            voce->setFlags(modificabile ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                        : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        };
        imposta(colonnaNumero, QString::number(v.numero), false);
        imposta(colonnaRisposta,
                QString::fromLatin1(v.risposta.data(), static_cast<qsizetype>(v.risposta.size())), false);
        imposta(colonnaTesto, QString::fromUtf8(v.testo.c_str()), true);
    }
}

} // namespace selvra
