#include "window/commands/ComandiFile.h"

#include "files/FileSvr.h"
#include "files/FormatoCruciverba.h"
#include "files/LetturaCruciverba.h"
#include "publish/Ipuz.h"
#include "sistema/FileUscita.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/commands/ComandiWord.h"
#include "window/commands/Sostituzione.h"
#include "window/platform/Servizi.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace selvra {

namespace {

// The documented message; which file and why on a line of its own.
void erroreFile(Servizi& servizi, const QString& perche = QString()) {
    servizi.messaggio(QStringLiteral("Errori in Open/Save File. Chiudere e riprovare.") +
                          (perche.isEmpty() ? QString() : QStringLiteral("\r\n") + perche),
                      QStringLiteral("SelvraV7"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
}

bool estensioneSvr(const QString& nome) {
    return nome.right(4).toLower() == QLatin1String(".svr");
}

FormatoCruciverba formato(const QString& nome) {
    return formatoDi(QFile::encodeName(nome).toStdString());
}

// A crossword file of its own extension: a name with another is saved as .svr.
bool estensioneCruciverba(const QString& nome) {
    return estensioneSvr(nome) || formato(nome) != FormatoCruciverba::svr;
}

// A name left by a cancelled dialog (empty, or only an extension) names no file.
bool nomeVero(const QString& nome) {
    const QString file = QFileInfo(nome.trimmed()).fileName().toLower();
    return !file.isEmpty() && file != QLatin1String(".svr") && file != QLatin1String(".ipuz") &&
           file != QLatin1String(".puz") && file != QLatin1String(".jpz");
}

} // namespace

ComandiFile::ComandiFile(Contesto& contesto, ComandiPubblicazione& pubblicazione, ComandiWord& word,
                         std::function<void()> nuovoSchema, std::function<void()> inizio)
    : c_(contesto), pubblicazione_(pubblicazione), word_(word), nuovoSchema_(std::move(nuovoSchema)),
      inizio_(std::move(inizio)), recenti_(contesto.servizi, [this](const QString& p) { apri(p); }) {}

void ComandiFile::costruisci(QMenu* file) {
    menuApri = voceMenu(file, "menuApri", QStringLiteral("Apri File..."));
    Salva = voceMenu(file, "Salva", QStringLiteral("Salva"));
    recenti_.costruisci(file, Salva);
    Salva->setEnabled(false);
    Salvacome = voceMenu(file, "Salvacome", QStringLiteral("Salva come..."));
    Salvacome->setEnabled(false);
    file->addSeparator();
    menuEsci = voceMenu(file, "menuEsci", QStringLiteral("Esci"));
    menuApri->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Salva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Salvacome->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menuEsci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(menuApri, &QAction::triggered, this, &ComandiFile::menuApri_Click);
    connect(Salva, &QAction::triggered, this, &ComandiFile::Salva_Click);
    connect(Salvacome, &QAction::triggered, this, &ComandiFile::Salvacome_Click);
    connect(menuEsci, &QAction::triggered, this, &ComandiFile::menuEsci_Click);
}

void ComandiFile::abilitaSalva() {
    Salva->setEnabled(true);
    Salvacome->setEnabled(true);
}

QString ComandiFile::nomeFile() const {
    return QString::fromStdString(c_.documento.nomeFile());
}

void ComandiFile::impostaNomeFile(const QString& nome) {
    c_.documento.impostaNomeFile(nome.toStdString());
}

QString ComandiFile::apriFile(const QString& filtro) {
    return c_.servizi.dialogoApri(c_.finestra, QStringLiteral("Seleziona il file da aprire"), c_.dirFile,
                                  filtro);
}

QString ComandiFile::salvaFile(const QString& filtro) {
    return c_.servizi.dialogoSalva(c_.finestra, QStringLiteral("Seleziona il file in cui salvare"),
                                   nomeProposto, filtro);
}

void ComandiFile::rilasciaPulsanti() {
    for (int i = 0; i <= 12; ++i)
        if (QAction* a = c_.pulsante(QStringLiteral("a%1").arg(i))) a->setChecked(false);
}

bool ComandiFile::lasciaDocumento(std::optional<Documento::StatoSalvato>& rinuncia) {
    rinuncia.reset();
    if (!c_.documento.modificato()) return true;
    const Documento::StatoSalvato prima = c_.documento.statoSalvato();
    if (chiediSalva() == Servizi::Risposta::No) rinuncia = prima;
    return !c_.documento.modificato();
}

void ComandiFile::menuApri_Click() {
    if (c_.occupato > 0) return;
    std::optional<Documento::StatoSalvato> rinuncia;
    if (!lasciaDocumento(rinuncia)) return;
    rilasciaPulsanti();
    if (c_.dirFile.isEmpty()) c_.dirFile = QDir::currentPath();

    const QString scelto =
        apriFile(QStringLiteral("Cruciverba (*.svr *.ipuz *.puz *.jpz);;File Selvra(*.svr *.SVR);;"
                                "Cruciverba ipuz (*.ipuz *.IPUZ);;"
                                "Cruciverba Across Lite (*.puz *.PUZ);;"
                                "Cruciverba Crossword Compiler (*.jpz *.JPZ);;Tutti i file (*)"));
    if (scelto.trimmed().isEmpty()) {
        impostaNomeFile(QString());
        // The grid stays on screen: so do its unsaved changes.
        if (rinuncia) c_.documento.ripristinaStatoSalvato(*rinuncia);
        return;
    }
    c_.dirFile = QFileInfo(scelto).absolutePath();
    if (!leggi(scelto) && rinuncia) c_.documento.ripristinaStatoSalvato(*rinuncia);
}

void ComandiFile::apri(const QString& percorso) {
    if (c_.occupato > 0) return;
    std::optional<Documento::StatoSalvato> rinuncia;
    if (!lasciaDocumento(rinuncia)) return;
    if (!leggi(percorso) && rinuncia) c_.documento.ripristinaStatoSalvato(*rinuncia);
}

bool ComandiFile::leggi(const QString& scelto) {
    if (altri_ && altri_(scelto)) return false;
    // The whole file is read and checked before anything changes.
    std::string perche;
    std::vector<std::string> avvisi;
    std::optional<Cruciverba> letto =
        leggiCruciverba(QFile::encodeName(scelto).toStdString(), &perche, &avvisi);
    if (!letto) {
        erroreFile(c_.servizi, scelto + QStringLiteral(": ") + QString::fromStdString(perche));
        return false;
    }
    rilasciaPulsanti();
    impostaNomeFile(scelto);
    nuovoSchema_();
    c_.documento.apri(std::move(*letto), scelto.toStdString());
    pubblicazione_.nuovaGriglia();
    inizio_();
    if (c_.documento.definizioni().presenti(c_.documento.griglia())) pubblicazione_.dock()->show();
    c_.impostaDidascalia(scelto);
    Salva->setEnabled(true);
    Salvacome->setEnabled(true);
    c_.Lists->clear();
    c_.Lists->setToolTip(QString());
    c_.texta->setText(QString());
    c_.textb->setText(QString());
    c_.modo = modo::anagrammi;
    c_.chiaveModo = QStringLiteral("a9");
    c_.ImageA->setPixmap(c_.ImageV);
    c_.cursorePeri = QCursor(c_.ImageV, 1, 1);
    c_.Peri->setCursor(c_.cursorePeri);
    recenti_.aggiungi(scelto);
    // What the file held that the crossword cannot keep is said once it is open.
    if (!avvisi.empty()) {
        QString detto = scelto + QStringLiteral(":");
        for (const std::string& a : avvisi)
            detto += QStringLiteral("\r\n") + QString::fromStdString(a);
        c_.servizi.messaggio(detto, QStringLiteral("Apri File"), Servizi::Icona::Informazione,
                             Servizi::Pulsanti::Ok);
    }
    emit aperto();
    return true;
}

namespace {

// What a .svr file would drop of the crossword, as the question before saving names it.
QString domandaIpuz(const Documento& d) {
    const bool definizioni = d.definizioni().presenti(d.griglia());
    const bool dettagli =
        !d.titolo().empty() || !d.autore().empty() || !d.copyright().empty() || !d.note().empty();
    const bool segni = !d.segni().vuoti();
    if (!dettagli && definizioni && d.conservato().empty() && !segni)
        return QStringLiteral("Il formato .svr non conserva le definizioni.\r\n"
                              "Salvare invece in formato ipuz, con le definizioni?");
    QStringList perse;
    if (definizioni) perse << QStringLiteral("le definizioni");
    if (dettagli) perse << QStringLiteral("il titolo, l'autore, il copyright e le note");
    if (segni) perse << QStringLiteral("i cerchi e le ombre delle caselle");
    if (!d.conservato().empty()) perse << QStringLiteral("gli altri dati del file ipuz");
    QString elenco = perse.join(QStringLiteral(", "));
    if (perse.size() > 1) elenco.replace(elenco.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" né "));
    return QStringLiteral("Il formato .svr non conserva %1.\r\nSalvare invece in formato ipuz, con tutto?")
        .arg(elenco);
}

} // namespace

void ComandiFile::Salva_Click() {
    if (c_.occupato > 0) return;
    // A grid with no file of its own is never written over another grid's file.
    if (!c_.documento.fileProprio() || !nomeVero(nomeFile())) {
        Salvacome_Click();
        return;
    }
    FormatoCruciverba come = formato(nomeFile());
    if (come == FormatoCruciverba::svr && c_.documento.oltreLoSchema()) {
        // The grid file has no place for clues or details: nothing is dropped without a word.
        const auto risposta = c_.servizi.messaggio(domandaIpuz(c_.documento), QStringLiteral("ATTENZIONE !"),
                                                   Servizi::Icona::Domanda, Servizi::Pulsanti::SiNoAnnulla);
        if (risposta == Servizi::Risposta::Annulla) return;
        if (risposta == Servizi::Risposta::Si) {
            QString nome = nomeFile();
            if (estensioneSvr(nome)) nome.chop(4);
            nome += QStringLiteral(".ipuz");
            if (!confermaSostituzione(c_.servizi, nome)) return;
            impostaNomeFile(nome);
            c_.impostaDidascalia(nome);
            come = FormatoCruciverba::ipuz;
        }
    }
    // A format that cannot hold the crossword (a .puz of a grid not filled) writes nothing.
    std::string impossibile;
    const std::optional<std::string> byte = scriviCruciverba(c_.documento.cruciverba(), come, &impossibile);
    if (!byte) {
        erroreFile(c_.servizi, nomeFile() + QStringLiteral(": ") + QString::fromStdString(impossibile));
        return;
    }
    // Written beside the target and renamed over it only when every byte is on disk: any
    // failure leaves the old file whole. A link is written through, and the file keeps its
    // permissions, as the command line's outputs do.
    const std::string perche = scriviFile(fileUscita(QFile::encodeName(nomeFile()).toStdString()), *byte);
    if (!perche.empty()) {
        erroreFile(c_.servizi, nomeFile() + QStringLiteral(": ") + QString::fromStdString(perche));
        return;
    }
    // From now on the grid has a file of its own, and "Salva" writes it. What a grid file
    // leaves out (the clues, the details) is still to be saved.
    Salva->setEnabled(true);
    Salvacome->setEnabled(true);
    c_.documento.segnaSalvato(come != FormatoCruciverba::svr || !c_.documento.oltreLoSchema());
    recenti_.aggiungi(nomeFile());
}

void ComandiFile::Salvacome_Click() {
    if (c_.occupato > 0) return;
    if (!estensioneCruciverba(nomeFile())) impostaNomeFile(nomeFile() + QStringLiteral(".svr"));
    nomeProposto = nomeFile();
    const QString nomeIniziale = nomeProposto;
    QString scelto;
    for (;;) {
        scelto = salvaFile(
            QStringLiteral("File Selvra *.svr (*.svr);;Cruciverba ipuz (*.ipuz);;"
                           "Cruciverba Across Lite (*.puz);;Cruciverba Crossword Compiler (*.jpz)"));
        if (const auto nul = scelto.indexOf(QChar(u'\0')); nul >= 0) scelto.truncate(nul);
        if (!nomeVero(scelto)) {
            impostaNomeFile(nomeIniziale);
            return;
        }
        if (!estensioneCruciverba(scelto)) scelto += QStringLiteral(".svr");
        // Another file already there is replaced only when the setter says so; the grid's own
        // file is simply saved again. A "No" asks for another name.
        const bool proprio = c_.documento.fileProprio() && QFileInfo(scelto) == QFileInfo(nomeIniziale);
        if (proprio || confermaSostituzione(c_.servizi, scelto)) break;
        nomeProposto = scelto;
    }
    impostaNomeFile(scelto);
    c_.dirFile = QFileInfo(scelto).absolutePath();
    c_.documento.impostaFileProprio(true);
    Salva_Click();
    c_.impostaDidascalia(nomeFile());
}

Servizi::Risposta ComandiFile::chiediSalva() {
    const auto risposta = c_.servizi.messaggio(
        QStringLiteral("Il file ") + nomeFile() +
            QStringLiteral(" è stato modificato ma non è stato salvato.\r\nSalvare ora?"),
        QStringLiteral("ATTENZIONE !"), Servizi::Icona::Critica, Servizi::Pulsanti::SiNoAnnulla);
    if (risposta == Servizi::Risposta::Si)
        Salvacome_Click();
    else if (risposta == Servizi::Risposta::No)
        c_.documento.segnaModificato(false);
    return risposta;
}

void ComandiFile::menuEsci_Click() {
    if (c_.occupato > 0) return;
    if (c_.documento.modificato()) chiediSalva();
    if (!c_.documento.modificato()) esciFine();
}

bool ComandiFile::Form_Unload() {
    if (c_.occupato > 0) return true;
    if (c_.documento.modificato()) {
        chiediSalva();
        if (c_.documento.modificato()) return true;
    }
    return false;
}

void ComandiFile::esciFine() {
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    if (word_.attivo()) word_.chiudiword();
    word_.spegniInterruttore(); // the window's closing must not stop the link twice
    // Files are opened and closed within each command: none is open here.
    c_.servizi.termina(0);
}

} // namespace selvra
