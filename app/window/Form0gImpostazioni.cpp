// The frame's part of the user's settings: what is kept between sessions and how it is read
// back. Every value is checked: a file edited by hand or by another version is never fatal.
#include "window/Form0g.h"

#include "window/commands/ComandiPubblicazione.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/commands/ComandiScala.h"
#include "window/platform/Servizi.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace selvra {

namespace {

const QString chiaveGeometria = QStringLiteral("finestra/geometria");
const QString chiaveStato = QStringLiteral("finestra/stato");
const QString chiaveCartella = QStringLiteral("file/cartella");
// The house style, one value per key of its file, as the file writes it.
QString chiaveStile(std::string_view chiave) {
    return QStringLiteral("stile/") +
           QString::fromLatin1(chiave.data(), static_cast<qsizetype>(chiave.size()));
}
QString chiaveInterruttore(const QAction* a) {
    return QStringLiteral("interruttori/") + a->objectName();
}
// A group of exclusive choices is one value, the name of the one chosen, kept under the
// name of its menu.
QString chiaveScelta(const QActionGroup* g) {
    return QStringLiteral("scelte/") + g->parent()->objectName();
}
bool esclusivo(const QAction* a) {
    return a->actionGroup() && a->actionGroup()->isExclusive() && a->actionGroup()->parent() &&
           !a->actionGroup()->parent()->objectName().isEmpty();
}

// A yes or no as the settings file writes it; nothing for anything else.
std::optional<bool> siNo(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString();
    if (t == QLatin1String("true")) return true;
    if (t == QLatin1String("false")) return false;
    return std::nullopt;
}

void raccogli(QMenu* menu, QList<QAction*>& dove) {
    for (QAction* a : menu->actions()) {
        if (a->menu())
            raccogli(a->menu(), dove);
        else if (a->isCheckable() && !a->objectName().isEmpty())
            dove.append(a);
    }
}

} // namespace

QList<QAction*> Form0g::interruttoriRicordati() const {
    QList<QAction*> tutti;
    for (QAction* voce : menuBar()->actions())
        if (voce->menu() &&
            (voce->text() == QLatin1String("Visualizza") || voce->text() == QLatin1String("Strumenti")))
            raccogli(voce->menu(), tutti);
    tutti.removeAll(Numerare);
    tutti.removeAll(pubblicazione_->dock()->toggleViewAction());
    return tutti;
}

void Form0g::ripristinaImpostazioni() {
    QSettings& s = c_.servizi.impostazioni();
    s.sync();
    if (s.status() != QSettings::NoError) return; // unreadable: the documented start

    if (const QVariant g = s.value(chiaveGeometria); g.typeId() == QMetaType::QByteArray)
        restoreGeometry(g.toByteArray());
    if (const QVariant t = s.value(chiaveStato); t.typeId() == QMetaType::QByteArray)
        restoreState(t.toByteArray());
    if (const QString cartella = s.value(chiaveCartella).toString();
        !cartella.isEmpty() && QDir(cartella).exists())
        c_.dirFile = cartella;
    scala_->ripristinaPassi();
    // A value this version does not know leaves its choice at the default.
    Stile stile;
    for (const std::string_view k : Stile::chiavi)
        if (const QVariant v = s.value(chiaveStile(k)); v.isValid())
            stile.imposta(k, v.toString().toStdString());
    riempimento_->impostaStile(stile);
    connect(riempimento_.get(), &ComandiRiempimento::stileCambiato, this, [this] {
        QSettings& impostazioni = c_.servizi.impostazioni();
        for (const std::string_view k : Stile::chiavi)
            impostazioni.setValue(chiaveStile(k), QString::fromStdString(riempimento_->stile().valore(k)));
    });

    // A switch is moved as the setter moves it, so that whatever it starts (the word-processor
    // link) starts; of a group of choices the one kept is chosen.
    QList<QActionGroup*> gruppi;
    for (QAction* a : interruttoriRicordati()) {
        if (esclusivo(a)) {
            if (!gruppi.contains(a->actionGroup())) gruppi << a->actionGroup();
            continue;
        }
        const auto acceso = siNo(s.value(chiaveInterruttore(a)));
        if (acceso && *acceso != a->isChecked()) a->trigger();
    }
    for (QActionGroup* g : gruppi) {
        QString scelta = s.value(chiaveScelta(g)).toString();
        if (!s.contains(chiaveScelta(g))) {
            // An older file kept each choice as a switch of its own, and every one ever chosen
            // stayed on: only a single one tells which it was.
            QStringList accese;
            for (QAction* a : g->actions())
                if (siNo(s.value(chiaveInterruttore(a))).value_or(false)) accese << a->objectName();
            if (accese.size() == 1) {
                scelta = accese.constFirst();
                s.setValue(chiaveScelta(g), scelta);
            }
        }
        for (QAction* a : g->actions()) {
            s.remove(chiaveInterruttore(a));
            if (a->objectName() == scelta && !a->isChecked()) a->trigger();
        }
    }
    for (QAction* a : interruttoriRicordati())
        connect(a, &QAction::triggered, this, [this, a] {
            QSettings& impostazioni = c_.servizi.impostazioni();
            if (esclusivo(a))
                impostazioni.setValue(chiaveScelta(a->actionGroup()), a->objectName());
            else
                impostazioni.setValue(chiaveInterruttore(a), a->isChecked());
        });
}

void Form0g::salvaImpostazioni() {
    QSettings& s = c_.servizi.impostazioni();
    s.setValue(chiaveGeometria, saveGeometry());
    s.setValue(chiaveStato, saveState());
    if (!c_.dirFile.isEmpty()) s.setValue(chiaveCartella, c_.dirFile);
    s.sync();
}

} // namespace selvra
