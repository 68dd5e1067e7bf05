#pragma once

#include "publish/ImpostazioniPagine.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;

namespace selvra {

/// "Pagine": how the pages are set (`ImpostazioniPagine`): the clues one per line or run in,
/// the paper (A4, A5, Letter or a size in mm), the margins, the empty grid's cell (automatic or
/// chosen), the clues' font and size, and black ink only for a print shop. It only edits its
/// fields; the caller reads them back once the setter confirms. Every field keeps to the range
/// the pages take.
class DialogoPagine : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoPagine(const ImpostazioniPagine& iniziali, QWidget* padre = nullptr);

    /// The settings as edited.
    ImpostazioniPagine impostazioni() const;

    QComboBox* disposizione() const { return disposizione_; }
    QComboBox* carta() const { return carta_; }
    QDoubleSpinBox* larghezza() const { return larghezza_; }
    QDoubleSpinBox* altezza() const { return altezza_; }
    QDoubleSpinBox* margine() const { return margine_; }
    QDoubleSpinBox* lato() const { return lato_; }
    QFontComboBox* carattere() const { return carattere_; }
    QDoubleSpinBox* corpo() const { return corpo_; }
    QCheckBox* grigio() const { return grigio_; }

  private:
    QComboBox* disposizione_;
    QComboBox* carta_;
    QDoubleSpinBox* larghezza_;
    QDoubleSpinBox* altezza_;
    QDoubleSpinBox* margine_;
    QDoubleSpinBox* lato_;
    QFontComboBox* carattere_;
    QDoubleSpinBox* corpo_;
    QCheckBox* grigio_;
};

} // namespace selvra
