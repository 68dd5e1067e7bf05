#include "window/commands/ComandiArchivio.h"

#include "archivio/Archivio.h"
#include "archivio/StatisticheArchivio.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/DialogoArchivia.h"
#include "window/widgets/DialogoArchivio.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <sys/stat.h>

namespace selvra {

namespace {

const QString titoloMessaggi = QStringLiteral("SelvraV7");
const QString chiaveRivista = QStringLiteral("Archivio/rivista");

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

bool esiste(const std::string& percorso) {
    struct stat info {};
    return !percorso.empty() && ::stat(percorso.c_str(), &info) == 0;
}

} // namespace

ComandiArchivio::ComandiArchivio(Contesto& contesto)
    : c_(contesto), percorso_(Archivio::percorsoPredefinito()) {}

ComandiArchivio::~ComandiArchivio() = default;

void ComandiArchivio::costruisci(QMenu* file, QAction* prima, QMenu* strumenti) {
    archivia_ = new QAction(QStringLiteral("Archivia Cruciverba..."), file);
    archivia_->setObjectName(QStringLiteral("ArchiviaCruciverba"));
    archivia_->setToolTip(
        QStringLiteral("Mette il cruciverba finito nell'archivio, con la rivista e la data"));
    // With the other entries of a finished crossword, before the separator above "Esci".
    const QList<QAction*> voci = file->actions();
    const qsizetype i = voci.indexOf(prima);
    file->insertAction(i > 0 && voci[i - 1]->isSeparator() ? voci[i - 1] : prima, archivia_);
    connect(archivia_, &QAction::triggered, this, &ComandiArchivio::Archivia_Click);
    strumenti->addSeparator();
    QAction* cerca = voceMenu(strumenti, "Archivio", QStringLiteral("Archivio..."));
    connect(cerca, &QAction::triggered, this, &ComandiArchivio::Archivio_Click);
}

void ComandiArchivio::impostaPercorso(const QString& percorso) {
    percorso_ = QFile::encodeName(percorso).toStdString();
    archivio_.reset();
    rifiutato_ = false;
}

Archivio* ComandiArchivio::archivio(bool crea, bool chiesto) {
    if (archivio_) return archivio_.get();
    if (rifiutato_ && !chiesto) return nullptr;
    if (!crea && !esiste(percorso_)) return nullptr;
    std::string errore;
    archivio_ = Archivio::apri(percorso_, crea, &errore);
    if (!archivio_) {
        const QString perche = q(errore) + QStringLiteral("; il programma funziona anche senza.");
        if (chiesto)
            c_.servizi.messaggio(perche, titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        else if (!rifiutato_)
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Archivio non usato "));
        c_.Stb1->setSuggerimento(pannello::esito, perche);
        rifiutato_ = true;
    }
    return archivio_.get();
}

void ComandiArchivio::Archivia_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const std::string file = c_.documento.nomeFile();
    if (file.empty()) {
        c_.servizi.messaggio(
            QStringLiteral("Salvare il cruciverba prima di archiviarlo: l'archivio lo ritrova dal suo file."),
            titoloMessaggi, Servizi::Icona::Informazione, Servizi::Pulsanti::Ok);
        return;
    }
    Archivio* a = archivio(true, true);
    if (!a) return;
    QStringList riviste;
    for (const std::string& r : a->riviste())
        riviste << q(r);
    QString rivista = c_.servizi.impostazioni().value(chiaveRivista).toString();
    QString data = q(Archivio::oggi());
    if (const auto prima = a->scheda(file)) {
        rivista = q(prima->rivista);
        data = q(prima->data);
    }
    DialogoArchivia dialogo(riviste, rivista, data, c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted) return;
    SchedaArchivio s;
    s.file = file;
    s.rivista = dialogo.rivista().toStdString();
    s.data = dialogo.data().toStdString();
    const Cruciverba c = c_.documento.cruciverba();
    std::string errore;
    const std::int64_t id = a->aggiungi(c, s, &errore);
    if (id == 0) {
        c_.servizi.messaggio(QStringLiteral("Cruciverba non archiviato: ") + q(errore), titoloMessaggi,
                             Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.servizi.impostazioni().setValue(chiaveRivista, dialogo.rivista());
    avvisa(ripetizioniRecenti(*a, c, file, s.rivista, s.data, 6), QStringLiteral(" Archiviato (%1)").arg(id));
}

void ComandiArchivio::Archivio_Click() {
    if (!esiste(percorso_)) {
        c_.servizi.messaggio(
            QStringLiteral("L'archivio è ancora vuoto: si crea archiviando un cruciverba finito "
                           "(File, Archivia Cruciverba...)."),
            titoloMessaggi, Servizi::Icona::Informazione, Servizi::Pulsanti::Ok);
        return;
    }
    Archivio* a = archivio(false, true);
    if (!a) return;
    QStringList righe;
    std::string errore;
    if (const auto s = StatisticheArchivio::di(*a, 20, &errore))
        for (const std::string& r : s->righe())
            righe << q(r);
    else
        righe << q(errore);
    DialogoArchivio dialogo(
        [a](const FiltroArchivio& f, QString& perche) {
            std::string e;
            auto trovati = cercaArchivio(*a, f, &e);
            perche = q(e);
            return trovati;
        },
        righe, c_.finestra);
    c_.servizi.eseguiDialogo(dialogo);
}

std::vector<std::pair<QString, QString>> ComandiArchivio::precedenti(const std::string& parola) {
    std::vector<std::pair<QString, QString>> fuori;
    if (Archivio* a = archivio(false, false))
        for (const Precedente& p : a->precedenti(parola))
            fuori.emplace_back(q(p.testo),
                               q(p.titolo.empty() ? p.rivista : p.titolo) + QStringLiteral(", ") + q(p.data));
    return fuori;
}

std::vector<Ripetizione> ComandiArchivio::ripetizioni(int mesi) {
    if (c_.documento.griglia().nRighe == 0) return {};
    Archivio* a = archivio(false, false);
    if (!a) return {};
    const std::string file = c_.documento.nomeFile();
    std::string rivista = c_.servizi.impostazioni().value(chiaveRivista).toString().toStdString();
    std::string data = Archivio::oggi();
    if (const auto s = a->scheda(file)) {
        rivista = s->rivista;
        data = s->data;
    }
    return ripetizioniRecenti(*a, c_.documento.cruciverba(), file, rivista, data, mesi);
}

void ComandiArchivio::mostraRipetizioni() {
    if (!archivio(false, false)) return;
    avvisa(ripetizioni(), QString());
}

void ComandiArchivio::avvisa(const std::vector<Ripetizione>& ripetute, const QString& prima) {
    QStringList righe;
    for (const Ripetizione& r : ripetute)
        righe << q(descrizione(r));
    const QString testo = ripetute.empty()
                              ? QStringLiteral(" Nessuna ripetizione recente nella rivista ")
                              : QStringLiteral(" Già usate di recente: %1 ").arg(ripetute.size());
    c_.Stb1->setTesto(pannello::esito, prima.isEmpty() ? testo : prima + QStringLiteral(";") + testo);
    c_.Stb1->setSuggerimento(pannello::esito, righe.join(QLatin1Char('\n')));
}

} // namespace selvra
