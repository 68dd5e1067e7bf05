#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace selvra {

/// "Proprietà del Cruciverba": the details printed on the pages and kept in an ipuz file
/// (title, author, copyright line, notes). It only edits its fields; the caller reads them
/// back once the setter confirms.
class DialogoProprieta : public QDialog {
    Q_OBJECT
  public:
    struct Dettagli {
        QString titolo, autore, copyright, note;
    };

    /// `nomeFile`: the title the pages use when none is set, shown as a hint.
    DialogoProprieta(const Dettagli& dettagli, const QString& nomeFile, QWidget* padre = nullptr);

    /// The fields as edited, each without leading and trailing blanks (the notes keep their lines).
    Dettagli dettagli() const;

    QLineEdit* titolo() const { return titolo_; }
    QLineEdit* autore() const { return autore_; }
    QLineEdit* copyright() const { return copyright_; }
    QPlainTextEdit* note() const { return note_; }

  private:
    QLineEdit* titolo_;
    QLineEdit* autore_;
    QLineEdit* copyright_;
    QPlainTextEdit* note_;
};

} // namespace selvra
