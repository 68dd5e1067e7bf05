#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;

namespace selvra {

/// "Archivia Cruciverba": the magazine a finished crossword is for and the day it comes out,
/// before it enters the archive. It only edits its fields; the caller reads them back.
class DialogoArchivia : public QDialog {
    Q_OBJECT
  public:
    /// `riviste`: the magazines of the archive, to pick from (any other may be typed);
    /// `rivista` and `data` (AAAA-MM-GG) the ones proposed.
    DialogoArchivia(const QStringList& riviste, const QString& rivista, const QString& data,
                    QWidget* padre = nullptr);

    /// The magazine without leading and trailing blanks.
    QString rivista() const;
    /// AAAA-MM-GG.
    QString data() const;

    QComboBox* campoRivista() const { return rivista_; }
    QDateEdit* campoData() const { return data_; }

  private:
    QComboBox* rivista_;
    QDateEdit* data_;
};

} // namespace selvra
