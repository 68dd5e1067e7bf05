// The frame's part of the user's settings: what is kept between sessions and how it is read
// back. Every value is checked: a file edited by hand or by another version is never fatal.
#include "window/Form0g.h"

#include "window/commands/ComandiPubblicazione.h"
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
QString chiaveInterruttore(const QAction* a) {
    return QStringLiteral("interruttori/") + a->objectName();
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
        if (a->menu()) raccogli(a->menu(), dove);
        else if (a->isCheckable() && !a->objectName().isEmpty()) dove.append(a);
    }
}

} // namespace

QList<QAction*> Form0g::interruttoriRicordati() const {
    QList<QAction*> tutti;
    for (QAction* voce : menuBar()->actions())
        if (voce->menu() && (voce->text() == QLatin1String("Visualizza") || voce->text() == QLatin1String("Strumenti")))
            raccogli(voce->menu(), tutti);
    tutti.removeAll(Numerare);
    tutti.removeAll(pubblicazione_->dock()->toggleViewAction());
    return tutti;
}

void Form0g::ripristinaImpostazioni() {
    QSettings& s = c_.servizi.impostazioni();
    s.sync();
    if (s.status() != QSettings::NoError) return; // unreadable: the documented start

    if (const QVariant g = s.value(chiaveGeometria); g.typeId() == QMetaType::QByteArray) restoreGeometry(g.toByteArray());
    if (const QVariant t = s.value(chiaveStato); t.typeId() == QMetaType::QByteArray) restoreState(t.toByteArray());
    if (const QString cartella = s.value(chiaveCartella).toString(); !cartella.isEmpty() && QDir(cartella).exists())
        c_.dirFile = cartella;
    scala_->ripristinaPassi();

    // A switch is moved as the setter moves it, so that whatever it starts (the word-processor
    // link) starts; one of a group of choices is chosen, never taken off.
    for (QAction* a : interruttoriRicordati()) {
        const auto acceso = siNo(s.value(chiaveInterruttore(a)));
        if (!acceso || *acceso == a->isChecked()) continue;
        if (!*acceso && a->actionGroup() && a->actionGroup()->isExclusive()) continue;
        a->trigger();
    }
    for (QAction* a : interruttoriRicordati())
        connect(a, &QAction::triggered, this, [this, a] {
            c_.servizi.impostazioni().setValue(chiaveInterruttore(a), a->isChecked());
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
