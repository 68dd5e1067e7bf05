#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace selvra {

/// "Suggerisci Caselle Nere": the state of the search (its seconds, or how it ended), the
/// suggestions as they come, best first once it ends, and "Ferma". It only shows: a click on a
/// suggestion says which (`scelto`), "Ferma" says so (`fermato`); the caller does the rest.
class DialogoSuggerimenti : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoSuggerimenti(QWidget* padre = nullptr);

    void impostaStato(const QString& testo);
    /// The suggestions in order, replacing those shown.
    void impostaSuggerimenti(const QStringList& voci);
    void aggiungi(const QString& voce);
    /// The search is over: "Ferma" goes grey, the list may be clicked.
    void finito();

    QLabel* stato() const { return stato_; }
    QListWidget* elenco() const { return elenco_; }
    QPushButton* ferma() const { return ferma_; }

  signals:
    void fermato();
    /// The setter clicked the suggestion in row `riga`.
    void scelto(int riga);

  private:
    QLabel* stato_;
    QListWidget* elenco_;
    QPushButton* ferma_;
    bool finito_ = false;
};

} // namespace selvra
