#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace selvra {

class Servizi;

/// The size dialog of "Nuovo...": rows and columns of the new grid. Keys other than
/// digits and backspace are refused with a beep; Enter moves on to the next field.
/// Pasted text bypasses the key filter and is read by its leading number.
/// It accepts only sizes within 2..25 rows and 2..35 columns; `righe()` and `colonne()`
/// then give them, already rounded.
class Form0a : public QDialog {
    Q_OBJECT
  public:
    explicit Form0a(Servizi& servizi, QWidget* padre = nullptr);

    /// The width (pixels) a dialog needs for a window manager to show `didascalia` whole.
    static int larghezzaDidascalia(const QString& didascalia);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

    int righe() const { return righe_; }
    int colonne() const { return colonne_; }

    /// The key filter: lets backspace and digits through, sets any other code to 0 and beeps.
    void controllaCifra(int& KeyAscii);
    void Text1_KeyPress(int& KeyAscii);
    void Text2_KeyPress(int& KeyAscii);
    void Text1_Click();
    void Text2_Click();
    void Command1_Click();
    void Command2_Click();
    void erroreLimiti();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Servizi& servizi_;
    int righe_ = 0;
    int colonne_ = 0;
};

} // namespace selvra
