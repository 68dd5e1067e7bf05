#pragma once

#include "archivio/RicercaArchivio.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace selvra {

/// "Archivio": finds crosswords, words and clues of the setter's archive (by word, pattern
/// with '?', piece of a clue, magazine and days) and shows the archive's statistics. It asks
/// `cerca` for what a filter finds and shows it; it holds no archive of its own.
class DialogoArchivio : public QDialog {
    Q_OBJECT
  public:
    /// What the filter finds, or why nothing (an Italian reason).
    using Cerca = std::function<std::vector<Ritrovamento>(const FiltroArchivio&, QString& errore)>;

    DialogoArchivio(Cerca cerca, const QStringList& statistiche, QWidget* padre = nullptr);

    /// The fields as a filter: words raised to upper case, blanks at the ends dropped.
    FiltroArchivio filtro() const;
    /// Runs the search and fills the table (or shows why not).
    void cercaOra();

    QLineEdit* parola() const { return parola_; }
    QLineEdit* schema() const { return schema_; }
    QLineEdit* testo() const { return testo_; }
    QLineEdit* rivista() const { return rivista_; }
    QLineEdit* dal() const { return dal_; }
    QLineEdit* al() const { return al_; }
    QTableWidget* risultati() const { return risultati_; }
    QPlainTextEdit* statistiche() const { return statistiche_; }

  private:
    Cerca cerca_;
    QLineEdit *parola_, *schema_, *testo_, *rivista_, *dal_, *al_;
    QTableWidget* risultati_;
    QPlainTextEdit* statistiche_;
};

} // namespace selvra
