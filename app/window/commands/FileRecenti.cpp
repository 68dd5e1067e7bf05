/*
 * Keeps one list of paths in step in three places: memory, the settings and a submenu. Adding a
 * path, or picking one whose file is gone, changes the list, then saves it and rebuilds the
 * submenu. Picking a file that exists only hands its path on and leaves the order alone; a new
 * order comes from aggiungi.
 */
#include "window/commands/FileRecenti.h"

#include "window/platform/Servizi.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace selvra {

namespace {
const QString chiave = QStringLiteral("file/recenti");
} // namespace

FileRecenti::FileRecenti(Servizi& servizi, std::function<void(const QString&)> apri)
    : servizi_(servizi), apri_(std::move(apri)) {}

void FileRecenti::costruisci(QMenu* file, QAction* prima) {
    menu_ = new QMenu(QStringLiteral("File Recenti"), file);
    menu_->setObjectName(QStringLiteral("FileRecenti"));
    file->insertMenu(prima, menu_);
    // A hand-edited or foreign value: only absolute paths, each once, at most `massimo`.
    for (const QString& p : servizi_.impostazioni().value(chiave).toStringList())
        if (QDir::isAbsolutePath(p) && !elenco_.contains(p) && elenco_.size() < massimo) elenco_ << p;
    riempi();
}

void FileRecenti::aggiungi(const QString& percorso) {
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    // Taken out first, so a path already listed moves rather than appearing twice: adding c to a,
    // b, c gives c, a, b.
    elenco_.removeAll(assoluto);
    elenco_.prepend(assoluto);
    while (elenco_.size() > massimo)
        elenco_.removeLast();
    salva();
    riempi();
}

void FileRecenti::scegli(const QString& percorso) {
    if (!QFileInfo::exists(percorso)) {
        elenco_.removeAll(percorso);
        salva();
        riempi();
        servizi_.messaggio(QStringLiteral("Il file ") + percorso +
                               QStringLiteral(" non esiste più: tolto dai File Recenti."),
                           QStringLiteral("Attenzione!"), Servizi::Icona::Esclamazione,
                           Servizi::Pulsanti::Ok);
        return;
    }
    apri_(percorso);
}

void FileRecenti::salva() {
    servizi_.impostazioni().setValue(chiave, elenco_);
}

void FileRecenti::riempi() {
    // Null until costruisci has run; the list itself can already change before that.
    if (!menu_) return;
    // The entry picked may be the one still running: old entries go once it has returned.
    for (QAction* a : menu_->actions()) {
        menu_->removeAction(a);
        a->deleteLater();
    }
    for (int i = 0; i < elenco_.size(); ++i) {
        const QString percorso = elenco_[i];
        QString mostrato = QDir::toNativeSeparators(percorso);
        mostrato.replace(QLatin1Char('&'), QStringLiteral("&&")); // a name's own & is no shortcut
        // The path is put in last, so a %1 or %2 inside a file name is not taken for a place to
        // fill. With `massimo` at 8 the shortcut stays one digit.
        QAction* a = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(mostrato));
        a->setObjectName(QStringLiteral("recente%1").arg(i + 1));
        a->setToolTip(percorso);
        a->setStatusTip(percorso);
        connect(a, &QAction::triggered, this, [this, percorso] { scegli(percorso); });
    }
    menu_->setEnabled(!elenco_.isEmpty());
}

} // namespace selvra
