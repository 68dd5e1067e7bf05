#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace selvra {

/// "Controllo prima dell'Invio": the findings of the check before sending, a line each, and
/// the share of black cells under them. It stays open beside the window (not modal): a click
/// on a line reports it, so that the window moves to its slot or cell; "Controlla di Nuovo"
/// asks for the check again after the setter's changes. It shows what it is given.
class DialogoControllo : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoControllo(QWidget* padre = nullptr);

    /// Shows the findings' lines (none: a line that says so) and the information line.
    void mostra(const QStringList& righe, const QString& informazione);

    QListWidget* elenco() const { return elenco_; }
    QLabel* informazione() const { return informazione_; }
    QPushButton* ricontrolla() const { return ricontrolla_; }

  signals:
    /// The line of finding `indice` was clicked.
    void scelto(int indice);
    /// "Controlla di Nuovo" was pressed.
    void ricontrollaRichiesto();

  private:
    QListWidget* elenco_;
    QLabel* informazione_;
    QPushButton* ricontrolla_;
};

} // namespace selvra
