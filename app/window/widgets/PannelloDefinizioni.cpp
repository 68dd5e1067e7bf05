#include "window/widgets/PannelloDefinizioni.h"

#include "grid/Schema.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace selvra {

namespace {

constexpr int colonnaNumero = 0;
constexpr int colonnaRisposta = 1;
constexpr int colonnaTesto = 2;
constexpr int ruoloChiave = Qt::UserRole;
constexpr int ruoloLunghezza = Qt::UserRole + 1;
constexpr int ruoloBozza = Qt::UserRole + 2;
// An earlier clue of the drafts list: its text, without the crossword it comes from.
constexpr int ruoloTestoBozza = Qt::UserRole + 3;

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
    // A clue wraps over the lines it needs; the rows follow their texts' height.
    t->setWordWrap(true);
    t->setTextElideMode(Qt::ElideNone);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(colonnaNumero, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(colonnaRisposta, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(colonnaTesto, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    return t;
}

// A list under its heading.
QWidget* colonna(QWidget* padre, const QString& titolo, QTableWidget* t) {
    auto* w = new QWidget(padre);
    auto* strati = new QVBoxLayout(w);
    strati->setContentsMargins(0, 0, 0, 0);
    strati->addWidget(new QLabel(titolo, w));
    strati->addWidget(t);
    return w;
}

} // namespace

PannelloDefinizioni::PannelloDefinizioni(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PannelloDefinizioni"));
    auto* divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setObjectName(QStringLiteral("divisoreDefinizioni"));
    divisore->setChildrenCollapsible(false);
    orizzontali_ = tabella(this, QStringLiteral("orizzontali"));
    verticali_ = tabella(this, QStringLiteral("verticali"));
    divisore->addWidget(colonna(divisore, QStringLiteral("ORIZZONTALI"), orizzontali_));
    divisore->addWidget(colonna(divisore, QStringLiteral("VERTICALI"), verticali_));

    bozze_ = new QComboBox(this);
    bozze_->setObjectName(QStringLiteral("bozze"));
    bozze_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bozze_->setMinimumContentsLength(24);
    bozze_->setToolTip(QStringLiteral("Le bozze di definizione della riga scelta, dal tesauro"));
    bozzeDefinizioni_ = new QPushButton(QStringLiteral("Bozze di Definizioni"), this);
    bozzeDefinizioni_->setObjectName(QStringLiteral("BozzeDefinizioni"));
    bozzeDefinizioni_->setToolTip(
        QStringLiteral("Dà a ogni definizione vuota la sua prima bozza dal tesauro, da rivedere"));
    accettaBozza_ = new QPushButton(QStringLiteral("Accetta Bozza"), this);
    accettaBozza_->setObjectName(QStringLiteral("AccettaBozza"));
    accettaBozza_->setToolTip(QStringLiteral("Fa della bozza della riga scelta una definizione, così com'è"));
    accettaTutte_ = new QPushButton(QStringLiteral("Accetta Tutte le Bozze"), this);
    accettaTutte_->setObjectName(QStringLiteral("AccettaTutteLeBozze"));
    accettaTutte_->setToolTip(
        QStringLiteral("Fa di tutte le bozze non riviste delle definizioni, così come sono"));
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(new QLabel(QStringLiteral("Bozze:"), this));
    sotto->addWidget(bozze_, 1);
    sotto->addWidget(accettaBozza_);
    sotto->addWidget(bozzeDefinizioni_);
    sotto->addWidget(accettaTutte_);

    auto* strati = new QVBoxLayout(this);
    strati->addWidget(divisore, 1);
    strati->addLayout(sotto);
    mostraBozze({});

    for (QTableWidget* t : {orizzontali_, verticali_}) {
        connect(t, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* voce) {
            if (inAggiornamento_ || voce->column() != colonnaTesto) return;
            emit cambiata(chiaveDaVariante(voce->data(ruoloChiave)), voce->text());
        });
        connect(t, &QTableWidget::currentCellChanged, this, [this, t](int riga) {
            if (inAggiornamento_ || riga < 0) return;
            const QTableWidgetItem* numero = t->item(riga, colonnaNumero);
            if (!numero) return;
            scelta_ = chiaveDaVariante(numero->data(ruoloChiave));
            abilitaAccetta();
            emit scelta(*scelta_, numero->data(ruoloLunghezza).toInt());
        });
    }
    connect(bozze_, &QComboBox::activated, this, [this](int i) {
        if (!scelta_ || !(bozze_->itemData(i).toBool())) return;
        const QVariant testo = bozze_->itemData(i, ruoloTestoBozza);
        emit bozzaScelta(*scelta_, testo.isValid() ? testo.toString() : bozze_->itemText(i));
    });
    connect(bozzeDefinizioni_, &QPushButton::clicked, this, &PannelloDefinizioni::bozzeRichieste);
    connect(accettaBozza_, &QPushButton::clicked, this, [this] {
        if (scelta_) emit bozzaAccettata(*scelta_);
    });
    connect(accettaTutte_, &QPushButton::clicked, this, &PannelloDefinizioni::tutteAccettate);
    abilitaAccetta();
}

void PannelloDefinizioni::abilitaAccetta() {
    bool bozza = false;
    if (scelta_)
        for (QTableWidget* t : {orizzontali_, verticali_})
            for (int i = 0; i < t->rowCount(); ++i)
                if (const QTableWidgetItem* v = t->item(i, colonnaTesto);
                    v && chiaveDaVariante(v->data(ruoloChiave)) == *scelta_)
                    bozza = v->data(ruoloBozza).toBool();
    accettaBozza_->setEnabled(bozza);
}

QString PannelloDefinizioni::risposta(const Definizioni::Voce& v) {
    QString t;
    t.reserve(static_cast<qsizetype>(v.risposta.size()) + 5);
    for (const char c : v.risposta)
        t += c == Schema::vuota || static_cast<unsigned char>(c) < 0x20 ? QChar(u'.') : QChar::fromLatin1(c);
    return t + QStringLiteral(" (%1)").arg(v.lunghezza);
}

void PannelloDefinizioni::mostraBozze(const QStringList& bozze,
                                      const std::vector<std::pair<QString, QString>>& precedenti) {
    bozze_->clear();
    for (const auto& [testo, dove] : precedenti) {
        bozze_->addItem(testo + QStringLiteral("  (") + dove + QLatin1Char(')'), true);
        bozze_->setItemData(bozze_->count() - 1, testo, ruoloTestoBozza);
    }
    if (bozze.isEmpty() && precedenti.empty()) {
        bozze_->addItem(scelta_ ? QStringLiteral("(nessuna bozza per questa riga)")
                                : QStringLiteral("(scegliere una riga)"),
                        false);
        bozze_->setEnabled(false);
        return;
    }
    for (const QString& b : bozze)
        bozze_->addItem(b, true);
    bozze_->setEnabled(true);
}

void PannelloDefinizioni::mostra(const std::vector<Definizioni::Voce>& voci) {
    std::vector<const Definizioni::Voce*> o, v;
    for (const auto& voce : voci)
        (voce.chiave.verticale ? v : o).push_back(&voce);
    inAggiornamento_ = true;
    riempi(orizzontali_, o);
    riempi(verticali_, v);
    inAggiornamento_ = false;
    abilitaAccetta();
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
            return voce;
        };
        imposta(colonnaNumero, QString::number(v.numero), false);
        imposta(colonnaRisposta, risposta(v), false);
        QTableWidgetItem* testo = imposta(colonnaTesto, QString::fromUtf8(v.testo.c_str()), true);
        QFont f = testo->font();
        if (f.italic() != v.bozza) {
            f.setItalic(v.bozza);
            testo->setFont(f);
        }
        testo->setData(Qt::ForegroundRole, v.bozza ? QVariant(QBrush(Qt::darkGray)) : QVariant());
        testo->setData(ruoloBozza, v.bozza);
        testo->setIcon(v.bozza ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)
                               : QIcon());
        testo->setToolTip(v.bozza
                              ? QStringLiteral("Bozza dal tesauro: da rivedere. Non è una definizione finché "
                                               "non la si accetta (Accetta Bozza) o la si modifica")
                              : QString());
    }
}

} // namespace selvra
