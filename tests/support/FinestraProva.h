#pragma once

#include "window/widgets/Form0a.h"

#include <QLineEdit>
#include <QString>

#include <functional>

namespace selvra::test {

/// A script for the size dialog of "Nuovo...": fills both fields, as if pasted, and
/// presses OK.
inline std::function<int(QDialog&)> dimensiona(const QString& righe, const QString& colonne) {
    return [righe, colonne](QDialog& d) {
        auto& dialogo = static_cast<Form0a&>(d);
        dialogo.Text1->setText(righe);
        dialogo.Text2->setText(colonne);
        dialogo.Command1_Click();
        return dialogo.result();
    };
}

inline std::function<int(QDialog&)> dimensiona(int righe, int colonne) {
    return dimensiona(QString::number(righe), QString::number(colonne));
}

/// The caption as the window manager shows it: the "[*]" placeholder becomes the mark of
/// unsaved changes, or nothing.
inline QString didascalia(const QWidget& finestra) {
    QString t = finestra.windowTitle();
    return t.replace(QStringLiteral("[*]"), finestra.isWindowModified() ? QStringLiteral("*") : QString());
}

} // namespace selvra::test
