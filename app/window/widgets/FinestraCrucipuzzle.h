#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace selvra {

/// The crucipuzzle's own window, beside the crossword's: the word list (one a line, editable),
/// the key, the title, the size, the seed and the time of the search, the grouping by length;
/// the buttons to compose and stop, to undo and redo, to open and save the ipuz, to export the
/// pages and pictures; the picture of the puzzle composed, and a line of state (the seconds of a
/// search, what was done). It shows what it is given and holds no puzzle of its own.
class FinestraCrucipuzzle : public QWidget {
    Q_OBJECT
  public:
    explicit FinestraCrucipuzzle(QWidget* padre = nullptr);

    QPlainTextEdit* elenco() const { return elenco_; }
    QLineEdit* chiave() const { return chiave_; }
    QLineEdit* titolo() const { return titolo_; }
    QSpinBox* righe() const { return righe_; }
    QSpinBox* colonne() const { return colonne_; }
    QSpinBox* seme() const { return seme_; }
    QSpinBox* tempo() const { return tempo_; }
    QCheckBox* perLunghezza() const { return perLunghezza_; }
    QCheckBox* soluzione() const { return soluzione_; }
    QPushButton* componi() const { return componi_; }
    QPushButton* ferma() const { return ferma_; }
    QPushButton* annulla() const { return annulla_; }
    QPushButton* ripeti() const { return ripeti_; }
    QPushButton* apri() const { return apri_; }
    QPushButton* salva() const { return salva_; }
    QPushButton* esportaPdf() const { return pdf_; }
    QPushButton* esportaSvg() const { return svg_; }
    QPushButton* esportaPng() const { return png_; }
    QLabel* immagine() const { return immagine_; }
    QLabel* stato() const { return stato_; }

  private:
    QPlainTextEdit* elenco_;
    QLineEdit* chiave_;
    QLineEdit* titolo_;
    QSpinBox *righe_, *colonne_, *seme_, *tempo_;
    QCheckBox *perLunghezza_, *soluzione_;
    QPushButton *componi_, *ferma_, *annulla_, *ripeti_, *apri_, *salva_, *pdf_, *svg_, *png_;
    QScrollArea* vista_;
    QLabel* immagine_;
    QLabel* stato_;
};

} // namespace selvra
