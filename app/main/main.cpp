/*
 * Sets up Qt and its Italian texts, then hands the services to the main window and that window to
 * the opening form before the event loop runs.
 */
#include "main/Form00.h"
#include "main/Form0g.h"
#include "main/ServiziQt.h"

#include <QApplication>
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

    // Locals are destroyed in reverse order, so the services outlive the window that keeps a
    // reference to them.
    selvra::ServiziQt servizi;
    selvra::Form0g principale(servizi);
    selvra::Form00 presentazione(principale);
    presentazione.Form_Load();
    return QApplication::exec();
}
