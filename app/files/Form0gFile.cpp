// The main window's file commands: open, save, save as, the save prompt and the exit.
#include "files/FileSvr.h"
#include "grid/QuadroSchema.h"
#include "main/Form0g.h"
#include "main/Servizi.h"
#include "publish/Ipuz.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>

namespace selvra {

namespace {

const QString titolo = QStringLiteral("  SELVRA   ");

// The documented message; an ipuz file that is no crossword adds why on a line of its own.
void erroreFile(Servizi& servizi, const QString& perche = QString()) {
    servizi.messaggio(QStringLiteral("Errori in Open/Save File. Chiudere e riprovare.") +
                          (perche.isEmpty() ? QString() : QStringLiteral("\r\n") + perche),
                      QStringLiteral("SelvraV7"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
}

bool estensioneSvr(const QString& nome) {
    return nome.right(4).toLower() == QLatin1String(".svr");
}

bool estensioneIpuz(const QString& nome) {
    return nome.right(5).toLower() == QLatin1String(".ipuz");
}

// A name left by a cancelled dialog (empty, or only an extension) names no file.
bool nomeVero(const QString& nome) {
    const QString file = QFileInfo(nome.trimmed()).fileName().toLower();
    return !file.isEmpty() && file != QLatin1String(".svr") && file != QLatin1String(".ipuz");
}

} // namespace

QString Form0g::apriFile(const QString& filtro) {
    return servizi_.dialogoApri(this, QStringLiteral("Seleziona il file da aprire"), dirFile, filtro);
}

QString Form0g::salvaFile(const QString& filtro) {
    return servizi_.dialogoSalva(this, QStringLiteral("Seleziona il file in cui salvare"), nomeProposto,
                                 filtro);
}

void Form0g::menuApri_Click() {
    if (occupato > 0) return;
    if (modificato == 1) {
        chiediSalva();
        if (modificato == 1) return;
    }
    for (int i = 0; i <= 12; ++i)
        if (QAction* a = pulsante(QStringLiteral("a%1").arg(i))) a->setChecked(false);
    if (dirFile.isEmpty()) dirFile = QDir::currentPath();

    const QString scelto =
        apriFile(QStringLiteral("File Selvra(*.svr *.SVR);;Cruciverba ipuz (*.ipuz *.IPUZ)"));
    if (scelto.trimmed().isEmpty()) {
        nomeFile.clear();
        return;
    }
    dirFile = QFileInfo(scelto).absolutePath();

    // The whole file is read and checked before anything changes.
    QString perche;
    std::optional<Cruciverba> letto = leggiCruciverba(scelto, &perche);
    if (!letto) {
        erroreFile(servizi_, perche);
        return;
    }
    nomeFile = scelto;
    NuovoSchema();
    griglia = std::move(letto->griglia);
    definizioni = std::move(letto->definizioni);
    titoloCruciverba = QString::fromStdString(letto->titolo);
    autoreCruciverba = QString::fromStdString(letto->autore);
    grigliaDefinizioni_ = Schema{};
    Inizio();
    if (definizioni.presenti(griglia)) dockDefinizioni->show();
    modificato = 0;
    fileProprio = true;
    setWindowTitle(titolo + nomeFile);
    Salva->setEnabled(true);
    Salvacome->setEnabled(true);
    Lists->clear();
    Lists->setToolTip(QString());
    texta->setText(QString());
    textb->setText(QString());
    modo = 9;
    chiaveModo = QStringLiteral("a9");
    ImageA->setPixmap(ImageV);
    cursorePeri = QCursor(ImageV, 1, 1);
    Peri->setCursor(cursorePeri);
}

std::optional<Cruciverba> Form0g::leggiCruciverba(const QString& percorso, QString* errore) {
    const std::string nome = QFile::encodeName(percorso).toStdString();
    if (estensioneIpuz(percorso)) {
        const auto contenuto = file_svr::leggiFile(nome, ipuz::dimensioneMassima);
        std::string perche;
        auto c = contenuto ? ipuz::leggi(*contenuto, &perche) : std::nullopt;
        if (!c && errore) *errore = QString::fromStdString(perche);
        return c;
    }
    const auto contenuto = file_svr::leggiFile(nome);
    auto letta = contenuto ? file_svr::leggi(*contenuto) : std::nullopt;
    if (!letta) return std::nullopt;
    Cruciverba c;
    c.griglia = std::move(*letta);
    return c;
}

void Form0g::Salva_Click() {
    if (occupato > 0) return;
    // A grid with no file of its own is never written over another grid's file.
    if (!fileProprio || !nomeVero(nomeFile)) {
        Salvacome_Click();
        return;
    }
    bool comeIpuz = estensioneIpuz(nomeFile);
    if (!comeIpuz && definizioni.presenti(griglia)) {
        // The grid file has no place for clues: nothing is dropped without a word.
        const auto risposta = servizi_.messaggio(
            QStringLiteral("Il formato .svr non conserva le definizioni.\r\n"
                           "Salvare invece in formato ipuz, con le definizioni?"),
            QStringLiteral("ATTENZIONE !"), Servizi::Icona::Domanda, Servizi::Pulsanti::SiNoAnnulla);
        if (risposta == Servizi::Risposta::Annulla) return;
        if (risposta == Servizi::Risposta::Si) {
            if (estensioneSvr(nomeFile)) nomeFile.chop(4);
            nomeFile += QStringLiteral(".ipuz");
            setWindowTitle(titolo + nomeFile);
            comeIpuz = true;
        }
    }
    // Written beside the target and renamed over it only when every byte is on disk: any
    // failure leaves the old file whole. Unbuffered, so a full disk fails the write itself.
    QSaveFile file(nomeFile);
    const std::string testo = comeIpuz ? ipuz::scrivi(cruciverba()) : file_svr::scrivi(griglia);
    const bool scritto =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(testo.data(), static_cast<qint64>(testo.size())) == static_cast<qint64>(testo.size()) &&
        file.flush() && file.error() == QFileDevice::NoError && file.commit();
    if (!scritto) {
        file.cancelWriting();
        erroreFile(servizi_);
        return;
    }
    Salvacome->setEnabled(true);
    modificato = 0;
}

void Form0g::Salvacome_Click() {
    if (occupato > 0) return;
    if (!estensioneSvr(nomeFile) && !estensioneIpuz(nomeFile)) nomeFile += QStringLiteral(".svr");
    nomeProposto = nomeFile;
    QString scelto = salvaFile(QStringLiteral("File Selvra *.svr (*.svr);;Cruciverba ipuz (*.ipuz)"));
    if (const auto nul = scelto.indexOf(QChar(u'\0')); nul >= 0) scelto.truncate(nul);
    if (!nomeVero(scelto)) {
        nomeFile = nomeProposto;
        return;
    }
    if (!estensioneSvr(scelto) && !estensioneIpuz(scelto)) scelto += QStringLiteral(".svr");
    nomeFile = scelto;
    fileProprio = true;
    Salva_Click();
    setWindowTitle(titolo + nomeFile);
}

void Form0g::chiediSalva() {
    const auto risposta = servizi_.messaggio(
        QStringLiteral("Il file ") + nomeFile +
            QStringLiteral(" è stato modificato ma non è stato salvato.\r\nSalvare ora?"),
        QStringLiteral("ATTENZIONE !"), Servizi::Icona::Critica, Servizi::Pulsanti::SiNoAnnulla);
    if (risposta == Servizi::Risposta::Si)
        Salvacome_Click();
    else if (risposta == Servizi::Risposta::No)
        modificato = 0;
}

void Form0g::menuEsci_Click() {
    if (occupato > 0) return;
    if (modificato == 1) chiediSalva();
    if (modificato == 0) esciFine();
}

bool Form0g::Form_Unload() {
    if (occupato > 0) return true;
    if (modificato == 1) {
        chiediSalva();
        if (modificato == 1) return true;
    }
    return false;
}

void Form0g::esciFine() {
    Peri->setCursor(Qt::WaitCursor);
    Lists->setCursor(Qt::WaitCursor);
    if (FunWord->isChecked()) chiudiword();
    FunWord->setChecked(false); // the window's closing must not stop the link twice
    // Files are opened and closed within each command: none is open here.
    servizi_.termina(0);
}

} // namespace selvra
