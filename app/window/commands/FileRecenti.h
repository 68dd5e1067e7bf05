#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

namespace selvra {

class Servizi;

/// File → "File Recenti": the last crosswords opened or saved, newest first, at most
/// `massimo`, kept in the settings as soon as the list changes. A file that is gone when the
/// setter picks it is taken off the list, with a message; every other one goes to `apri`.
class FileRecenti : public QObject {
    Q_OBJECT
  public:
    static constexpr int massimo = 8;

    FileRecenti(Servizi& servizi, std::function<void(const QString&)> apri);

    /// Adds the submenu to `file`, before `prima`, and fills it from the settings.
    void costruisci(QMenu* file, QAction* prima);
    /// `percorso` was opened or saved: it goes first.
    void aggiungi(const QString& percorso);
    QStringList elenco() const { return elenco_; }
    QMenu* menu() const { return menu_; }

  private:
    void scegli(const QString& percorso);
    void salva();
    void riempi();

    Servizi& servizi_;
    std::function<void(const QString&)> apri_;
    QMenu* menu_ = nullptr;
    QStringList elenco_;
};

} // namespace selvra
