#include "dictionaries/CartellaUtente.h"
#include "window/Form00.h"
#include "window/Form0g.h"
#include "window/platform/ServiziQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvra"));
    QApplication::setApplicationVersion(QStringLiteral("7.0"));
    // The program speaks Italian: so do the standard dialogs and buttons.
    QTranslator traduzioneQt;
    if (traduzioneQt.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);

    selvra::ServiziQt servizi;
    // From the desktop menu the program runs in the setter's own dictionary folder, prepared
    // on first start with the lists it ships.
    if (QApplication::arguments().contains(QStringLiteral("--dizionari-utente"))) {
        const QDir programma(QApplication::applicationDirPath());
        const QString spediti =
            QDir::cleanPath(programma.filePath(QStringLiteral("../share/selvra/dizionari")));
        std::string errore;
        const auto cartella =
            selvra::cartella_utente::prepara(QFile::encodeName(spediti).toStdString(), &errore);
        if (!cartella || !QDir::setCurrent(QFile::decodeName(cartella->c_str()))) {
            servizi.messaggio(QString::fromStdString(errore), QStringLiteral("Errore ..."),
                              selvra::Servizi::Icona::Critica, selvra::Servizi::Pulsanti::Ok);
            return 1;
        }
    }
    selvra::Form0g principale(servizi);
    selvra::Form00 presentazione(principale);
    presentazione.Form_Load();
    return QApplication::exec();
}
