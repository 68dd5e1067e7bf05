#pragma once

#include <QTimer>
#include <QWidget>

namespace selvra {

class Form0g;

/// The splash window: one borderless picture in the middle of the screen. After 4000 ms
/// it runs the main window's load (which shows it) and closes.
class Form00 : public QWidget {
    Q_OBJECT
  public:
    explicit Form00(Form0g& principale, QWidget* padre = nullptr);

    void Form_Load();
    void Timer1_Timer();

    QTimer Timer1;

  private:
    Form0g& principale_;
};

} // namespace selvra
