#include "window/widgets/Form0a.h"

#include "grid/Numeri.h"
#include "grid/Schema.h"
#include "window/platform/Servizi.h"
#include "window/platform/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace selvra {

int Form0a::larghezzaDidascalia(const QString& didascalia) {
    // Title bars draw in a bold face of the desktop's font, often larger than ours; the icon
    // and three buttons take about six bar heights.
    QFont titolo = QApplication::font();
    titolo.setBold(true);
    titolo.setPointSizeF(std::max(titolo.pointSizeF(), 10.0));
    const QFontMetrics m(titolo);
    return m.horizontalAdvance(didascalia) + 6 * (m.height() + 8);
}

Form0a::Form0a(Servizi& servizi, QWidget* padre) : QDialog(padre), servizi_(servizi) {
    setObjectName(QStringLiteral("Form0a"));
    setWindowTitle(QStringLiteral("     DIMENSIONAMENTO"));
    setModal(true);
    // The designed positions were measured for an 8-point interface font.
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);

    Label1 = new QLabel(QStringLiteral(" N.ro RIGHE (max.25)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    twips::imposta(Label1, 150, 345, 2175, 255);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::imposta(Text1, 2550, 255, 555, 375);
    Label2 = new QLabel(QStringLiteral(" N.ro COLONNE (max.35)"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    twips::imposta(Label2, 150, 1050, 2175, 255);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    twips::imposta(Text2, 2550, 945, 555, 390);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::imposta(Command1, 165, 2085, 1335, 495);
    Command2 = new QPushButton(QStringLiteral("Annullo"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    twips::imposta(Command2, 1905, 2085, 1335, 495);
    // Enter is the fields' own key; only a focused button answers it.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);

    // Wide enough for the window manager to show the whole caption beside its buttons.
    setFixedSize(std::max(twips::aPixel(3420), larghezzaDidascalia(windowTitle())), twips::aPixel(2800));

    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form0a::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form0a::Command2_Click);
}

bool Form0a::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (oggetto == Text1) Text1_Click();
        if (oggetto == Text2) Text2_Click();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    // Only character keys reach the filter; editing keys and shortcuts such as paste
    // go to the field untouched.
    int KeyAscii = 0;
    if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)
        KeyAscii = 13;
    else if (tasto->key() == Qt::Key_Backspace)
        KeyAscii = 8;
    else if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    else if (!tasto->text().isEmpty() && tasto->text().at(0).unicode() >= 32 &&
             tasto->text().at(0).unicode() != 127) // X11 gives Delete the text U+007F
        KeyAscii = tasto->text().at(0).unicode();
    else
        return false;
    if (oggetto == Text1) Text1_KeyPress(KeyAscii);
    if (oggetto == Text2) Text2_KeyPress(KeyAscii);
    return KeyAscii == 0; // a discarded key never reaches the field
}

void Form0a::controllaCifra(int& KeyAscii) {
    if (KeyAscii == 8) return;
    if (KeyAscii < '0' || KeyAscii > '9') {
        KeyAscii = 0;
        servizi_.beep();
    }
}

void Form0a::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        Text2->setFocus();
        Text1_Click();
    }
    controllaCifra(KeyAscii);
}

void Form0a::Text2_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        Command1->setFocus();
        Text2_Click();
    }
    controllaCifra(KeyAscii);
}

void Form0a::Text1_Click() {
    if (Text1->text().isEmpty()) Text1->setFocus();
}

void Form0a::Text2_Click() {
    if (Text2->text().isEmpty()) Text2->setFocus();
}

void Form0a::Command1_Click() {
    const double r = valoreIniziale(Text1->text().toStdString());
    const double c = valoreIniziale(Text2->text().toStdString());
    if (r < 2 || c < 2 || r > Schema::maxRighe || c > Schema::maxColonne) {
        erroreLimiti();
        return;
    }
    righe_ = static_cast<int>(arrotonda(r));
    colonne_ = static_cast<int>(arrotonda(c));
    accept();
}

void Form0a::Command2_Click() {
    reject();
}

void Form0a::erroreLimiti() {
    servizi_.messaggio(QStringLiteral("al di fuori dei limiti\r\nRiprova ..."), QStringLiteral("E R R O R E"),
                       Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
    servizi_.beep();
}

} // namespace selvra
