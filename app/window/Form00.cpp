/*
 * Shows a splash picture, then hands over to the main window. Form_Load centres and shows it and
 * starts the timer, whose single shot runs the main window's load and closes the splash.
 */
#include "window/Form00.h"

#include "window/Form0g.h"
#include "window/platform/Immagini.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace selvra {

Form00::Form00(Form0g& principale, QWidget* padre)
    : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint), principale_(principale) {
    setObjectName(QStringLiteral("Form00"));
    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("Image1"));
    const QSize dimensione(480, 300);
    figura->setPixmap(immagini::disegna(QStringLiteral("splash"), dimensione));
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(figura);
    setFixedSize(dimensione);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(4000);
    // One shot only, so that the main window's load is not run again.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &Form00::Timer1_Timer);
}

void Form00::Form_Load() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect s = schermo->geometry();
        // The screen's own origin is added because it need not be 0; on a width of 1920 the offset
        // is (1920 - 480) / 2 = 720.
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    show();
    Timer1.start();
}

void Form00::Timer1_Timer() {
    // The load runs before the close, so the splash is still open meanwhile.
    principale_.Form_Load();
    close();
}

} // namespace selvra
