#pragma once

#include "archivio/Ripetizioni.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace selvra {

class Archivio;
struct Contesto;

/// The setter's archive in the window: "Archivia Cruciverba..." in the file menu, the search
/// and statistics window "Archivio..." in the tools menu, the earlier clues of a word for the
/// clue panel, and the editor's warnings on the status bar after a crossword is opened or
/// archived.
///
/// The archive is optional: it is opened at the first need and only when its file is there
/// (archiving creates it). A missing archive gives nothing; a refused one (damaged, newer) says
/// why once, on the status bar for what the setter did not ask of it and in a message for what
/// they did, and the window goes on without it.
class ComandiArchivio : public QObject {
    Q_OBJECT
  public:
    explicit ComandiArchivio(Contesto& contesto);
    ~ComandiArchivio() override;

    /// Adds "Archivia Cruciverba..." to `file` before `prima`, and "Archivio..." to `strumenti`.
    void costruisci(QMenu* file, QAction* prima, QMenu* strumenti);
    /// Another archive file than the user's (tests, --archivio).
    void impostaPercorso(const QString& percorso);

    void Archivia_Click();
    void Archivio_Click();

    /// The setter's earlier clues of `parola` (A-Z), newest first: the clue, and where it was
    /// used ("Titolo, AAAA-MM-GG"). None without an archive.
    std::vector<std::pair<QString, QString>> precedenti(const std::string& parola);
    /// The entries and clues of the open crossword the same magazine printed within `mesi`
    /// months, for the magazine and date it is archived with (the last magazine used and
    /// today when it is not archived). None without an archive or a grid.
    std::vector<Ripetizione> ripetizioni(int mesi = 6);
    /// Shows `ripetizioni` on the status bar (the list in the panel's tip); nothing without an
    /// archive. Called after a crossword is opened.
    void mostraRipetizioni();

  private:
    /// The archive, opened now if needed; none when its file is missing (and not `crea`) or it
    /// was refused, which `chiesto` says in a message, else on the status bar, once.
    Archivio* archivio(bool crea, bool chiesto);
    void avvisa(const std::vector<Ripetizione>& ripetute, const QString& prima);

    Contesto& c_;
    std::string percorso_;
    std::unique_ptr<Archivio> archivio_;
    bool rifiutato_ = false;
    QAction* archivia_ = nullptr;
};

} // namespace selvra
