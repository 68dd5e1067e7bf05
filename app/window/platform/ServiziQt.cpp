#include "window/platform/ServiziQt.h"

#include "grid/Numeri.h"
#include "sistema/FileImpostazioni.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace selvra {

namespace {

void impostaIcona(QMessageBox& box, Servizi::Icona icona) {
    using Icona = Servizi::Icona;
    switch (icona) {
    case Icona::Nessuna:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icona::Critica:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icona::Domanda:
        box.setIcon(QMessageBox::Question);
        break;
    case Icona::Esclamazione:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icona::Informazione:
        box.setIcon(QMessageBox::Information);
        break;
    }
}

} // namespace

int ServiziQt::scelta(const QString& testo, const QString& titolo, Icona icona, const QStringList& pulsanti) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(testo);
    box.setWindowTitle(titolo);
    impostaIcona(box, icona);
    QList<QAbstractButton*> bottoni;
    for (const QString& p : pulsanti)
        bottoni << box.addButton(p, QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole));
    if (!bottoni.isEmpty()) box.setDefaultButton(qobject_cast<QPushButton*>(bottoni.constFirst()));
    box.exec();
    return static_cast<int>(bottoni.indexOf(box.clickedButton()));
}

Servizi::Risposta ServiziQt::messaggio(const QString& testo, const QString& titolo, Icona icona,
                                       Pulsanti pulsanti) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(testo);
    box.setWindowTitle(titolo);
    impostaIcona(box, icona);
    switch (pulsanti) {
    case Pulsanti::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Pulsanti::OkAnnulla:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Risposta::Ok;
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    default:
        return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
}

void ServiziQt::beep() {
    QApplication::beep();
}

QString ServiziQt::dialogoApri(QWidget* padre, const QString& titolo, const QString& cartella,
                               const QString& filtro) {
    return QFileDialog::getOpenFileName(padre, titolo, cartella, filtro);
}

QString ServiziQt::dialogoSalva(QWidget* padre, const QString& titolo, const QString& proposta,
                                const QString& filtro) {
    // The save commands ask before replacing a file themselves (the extension may be added
    // after the dialog closes), so the dialog does not ask twice.
    return QFileDialog::getSaveFileName(padre, titolo, proposta, filtro, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool ServiziQt::dialogoStampa(QWidget* padre, QPrinter& stampante) {
    QPrintDialog dialogo(&stampante, padre);
    return dialogo.exec() == QDialog::Accepted;
}

bool ServiziQt::apriDocumento(const QString& destinazione) {
    const QUrl url =
        destinazione.contains(QLatin1String("://")) ? QUrl(destinazione) : QUrl::fromLocalFile(destinazione);
    return QDesktopServices::openUrl(url);
}

int ServiziQt::eseguiDialogo(QDialog& dialogo) {
    return dialogo.exec();
}

QSize ServiziQt::schermoTwips() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return {12000, 9000};
    const double f = twipsPerPixel();
    const QSize px = schermo->size();
    return {static_cast<int>(arrotonda(px.width() * f)), static_cast<int>(arrotonda(px.height() * f))};
}

double ServiziQt::twipsPerPixel() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo ? schermo->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSettings& ServiziQt::impostazioni() {
    if (impostazioni_) return *impostazioni_;
    // Where Qt keeps a user's INI settings, checked before Qt opens it: QSettings reads the file
    // as it is made, and a FIFO there would hold the start forever.
    const QString percorso = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Selvra/SelvraV7.ini");
    const FileImpostazioni esito =
        controllaImpostazioni(QFile::encodeName(percorso).toStdString(), massimoImpostazioni);
    // A file that must not be read and could not be set aside: settings in memory only.
    impostazioni_ = std::make_unique<QSettings>(esito.leggibile ? percorso : QString(), QSettings::IniFormat);
    if (!esito.messaggio.empty())
        messaggio(QString::fromStdString(esito.messaggio), QStringLiteral("Attenzione!"), Icona::Esclamazione,
                  Pulsanti::Ok);
    return *impostazioni_;
}

void ServiziQt::termina(int codice) {
    QApplication::closeAllWindows();
    QCoreApplication::exit(codice);
}

} // namespace selvra
