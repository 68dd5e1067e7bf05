#include "dictionaries/CartellaUtente.h"
#include "window/Form00.h"
#include "window/Form0g.h"
#include "window/platform/ServiziQt.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* aiuto =
    "uso: SelvraV7 [OPZIONI] [FILE.svr|FILE.ipuz|FILE.puz|FILE.jpz]\n"
    "\n"
    "Selvra, banco di lavoro per comporre cruciverba italiani. Senza FILE apre la finestra\n"
    "vuota; con FILE lo apre appena caricati i dizionari.\n"
    "\n"
    "Opzioni:\n"
    "  --dizionari-utente  usa la cartella dei dizionari dell'utente\n"
    "                      (~/.local/share/selvra/dizionari), preparata al primo avvio\n"
    "                      con gli elenchi installati; senza, la cartella corrente\n"
    "  --version           la versione del programma\n"
    "  -h, --help          questo aiuto\n";

// The answers that need no window: asked before one is made, so they work with no display.
bool rispostaSenzaFinestra(int argc, char* argv[], int& codice) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("SelvraV7 %s\n", SELVRA_VERSIONE);
            codice = 0;
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(aiuto, stdout);
            codice = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Past the file size limit a write fails and the window says why; the signal would end
    // the program and take the unsaved grid with it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (int codice = 0; rispostaSenzaFinestra(argc, argv, codice)) return codice;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvra"));
    QApplication::setApplicationVersion(QStringLiteral(SELVRA_VERSIONE));
    // The program speaks Italian: so do the standard dialogs and buttons.
    QTranslator traduzioneQt;
    if (traduzioneQt.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);

    // Qt has taken its own options (-platform, -style, ...) out of the arguments by now.
    QCommandLineParser opzioni;
    const QCommandLineOption utente(QStringLiteral("dizionari-utente"));
    opzioni.addOption(utente);
    opzioni.addPositionalArgument(QStringLiteral("FILE"), QString());
    if (!opzioni.parse(QApplication::arguments()) || opzioni.positionalArguments().size() > 1) {
        const QStringList sconosciute = opzioni.unknownOptionNames();
        std::fprintf(
            stderr, "SelvraV7: %s (vedi SelvraV7 --help)\n",
            sconosciute.isEmpty()
                ? "un solo file da aprire"
                : qPrintable(QStringLiteral("opzione sconosciuta ") +
                             (sconosciute.first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) +
                             sconosciute.first()));
        return 2;
    }
    // Named from the folder the program was started in, before it moves to the dictionaries'.
    const QString daAprire = opzioni.positionalArguments().isEmpty()
                                 ? QString()
                                 : QFileInfo(opzioni.positionalArguments().constFirst()).absoluteFilePath();

    selvra::ServiziQt servizi;
    // From the desktop menu the program runs in the setter's own dictionary folder, prepared
    // on first start with the lists it ships.
    if (opzioni.isSet(utente)) {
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
    if (!daAprire.isEmpty()) principale.apriAllAvvio(daAprire);
    selvra::Form00 presentazione(principale);
    presentazione.Form_Load();
    return QApplication::exec();
}
