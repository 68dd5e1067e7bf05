#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace selvra {

/// "Schema Libero": the options of a fill that places the black cells itself. It only edits
/// its fields; the caller reads them back once the setter confirms.
class DialogoSchemaLibero : public QDialog {
    Q_OBJECT
  public:
    struct Scelte {
        int nere = 16;            ///< the largest share of black cells, percent
        bool affiancate = false;  ///< black cells side by side allowed
        bool simmetria = false;   ///< black cells symmetric under a half turn
        int secondi = 30;         ///< the time limit
    };

    explicit DialogoSchemaLibero(const Scelte& scelte, QWidget* padre = nullptr);
    Scelte scelte() const;

    QSpinBox* nere() const { return nere_; }
    QCheckBox* affiancate() const { return affiancate_; }
    QCheckBox* simmetria() const { return simmetria_; }
    QSpinBox* secondi() const { return secondi_; }

  private:
    QSpinBox* nere_;
    QCheckBox* affiancate_;
    QCheckBox* simmetria_;
    QSpinBox* secondi_;
};

} // namespace selvra
