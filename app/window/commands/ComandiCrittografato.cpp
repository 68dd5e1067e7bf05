#include "window/commands/ComandiCrittografato.h"

#include "dictionaries/Dizionari.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "files/LetturaCruciverba.h"
#include "fill/Lessico.h"
#include "publish/IpuzCrittografato.h"
#include "publish/PagineCrittografato.h"
#include "sistema/FileUscita.h"
#include "window/Contesto.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/FinestraCrittografato.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <optional>

namespace selvra {

namespace {

const QString titolo = QStringLiteral("Crittografato");
const QString filtroIpuz = QStringLiteral("Cruciverba ipuz (*.ipuz)");

} // namespace

struct ComandiCrittografato::Prova {
    Dizionari dizionari;
    std::shared_ptr<const Punteggi> punteggi;
    std::array<bool, 7> attivi{};
    int sigle = 2;
    std::optional<FiltroStile> stile;
    Crittografato puzzle; // its numbers and letters; the givens are each proof's own
    std::unique_ptr<Lessico> lessico;
    std::unique_ptr<UnicitaCrittografato> solutore;

    // Only one proof runs at a time, and the next starts after it ended.
    const UnicitaCrittografato& unicita() {
        if (!solutore) {
            const auto a = attivi;
            lessico = std::make_unique<Lessico>(
                dizionari, [a](int s) { return s >= 1 && s <= 6 && a[static_cast<std::size_t>(s)]; }, sigle,
                Lessico::massimeLettere, punteggi.get(), 0, stile ? &*stile : nullptr);
            solutore = std::make_unique<UnicitaCrittografato>(*lessico, puzzle);
        }
        return *solutore;
    }
};

ComandiCrittografato::ComandiCrittografato(Contesto& contesto,
                                           std::function<std::shared_ptr<const FiltroStile>()> stile)
    : c_(contesto), stile_(std::move(stile)) {
    orologio_.setInterval(1000);
    connect(&orologio_, &QTimer::timeout, this, [this] {
        ++secondi_;
        aggiorna();
    });
}

ComandiCrittografato::~ComandiCrittografato() {
    fermaLavoro();
}

void ComandiCrittografato::costruisci(QMenu* strumenti) {
    // The puzzle kinds of their own windows, after the crossword's tools.
    strumenti->addSeparator();
    QAction* voce = strumenti->addAction(QStringLiteral("Crittografato..."));
    voce->setObjectName(QStringLiteral("Crittografato"));
    connect(voce, &QAction::triggered, this, &ComandiCrittografato::Crittografato_Click);
}

void ComandiCrittografato::Crittografato_Click() {
    std::string errore;
    const auto k = Crittografato::da(c_.documento.griglia(), Crittografato::Ordine::Apparizione, 0, &errore);
    if (!k) {
        c_.servizi.messaggio(QString::fromStdString(errore) +
                                 QStringLiteral(" Il crittografato si fa da uno schema riempito."),
                             titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    nome_.clear();
    mostra(*k);
    avvia(true);
}

void ComandiCrittografato::aperto() {
    const Cruciverba& c = c_.documento.cruciverba();
    if (!ipuz_crittografato::di(c)) return;
    std::string errore;
    const auto k = ipuz_crittografato::da(c, &errore);
    if (!k) {
        c_.servizi.messaggio(QString::fromStdString(errore), titolo, Servizi::Icona::Esclamazione,
                             Servizi::Pulsanti::Ok);
        return;
    }
    mostra(*k);
    avvia(false);
}

void ComandiCrittografato::mostra(const Crittografato& k) {
    fermaLavoro();
    k_ = k;
    storia_ = {k_.date};
    posto_ = 0;
    // The words as the fill takes them: the lists switched on, every score, its free runs.
    prova_ = std::make_shared<Prova>();
    prova_->dizionari = c_.dizionari;
    prova_->punteggi = c_.punteggi;
    prova_->puzzle = k_;
    if (const auto filtro = stile_ ? stile_() : nullptr) prova_->stile = filtro->perRipiego();
    for (int s = 1; s <= 6; ++s)
        prova_->attivi[static_cast<std::size_t>(s)] =
            !c_.dizionari.nomeDiz[static_cast<std::size_t>(s)].empty() &&
            c_.Stb1->abilitato(pannello::dizionario(s));
    for (const int v : {0, 2, 3})
        if (const auto* a =
                c_.finestra ? c_.finestra->findChild<QAction*>(QStringLiteral("sigle%1").arg(v)) : nullptr;
            a && a->isChecked())
            prova_->sigle = v;
    if (!finestra_) {
        finestra_ = std::make_unique<FinestraCrittografato>(c_.finestra);
        connect(finestra_->quadro(), &QuadroCrittografato::numeroScelto, this,
                &ComandiCrittografato::alterna);
        connect(finestra_->scegli(), &QPushButton::clicked, this, &ComandiCrittografato::scegli);
        connect(finestra_->ferma(), &QPushButton::clicked, this, &ComandiCrittografato::ferma);
        connect(finestra_->annulla(), &QPushButton::clicked, this, &ComandiCrittografato::annulla);
        connect(finestra_->ripeti(), &QPushButton::clicked, this, &ComandiCrittografato::ripeti);
        connect(finestra_->apri(), &QPushButton::clicked, this, &ComandiCrittografato::apri);
        connect(finestra_->salva(), &QPushButton::clicked, this, &ComandiCrittografato::salva);
        connect(finestra_->pdf(), &QPushButton::clicked, this, [this] { esporta(QStringLiteral("pdf")); });
        connect(finestra_->svg(), &QPushButton::clicked, this, [this] { esporta(QStringLiteral("svg")); });
        connect(finestra_->png(), &QPushButton::clicked, this, [this] { esporta(QStringLiteral("png")); });
    }
    finestra_->quadro()->mostra(k_);
    if (!finestra_->isVisible()) finestra_->adatta();
    finestra_->show();
    finestra_->raise();
}

void ComandiCrittografato::fermaLavoro() {
    fermo_ = true;
    if (lavoro_.joinable()) lavoro_.join();
    fermo_ = false;
    orologio_.stop();
    ++turno_; // an answer already on its way is for a question no longer asked
}

void ComandiCrittografato::avvia(bool scelta) {
    fermaLavoro();
    if (!prova_) return;
    esito_ = UnicitaCrittografato::Esito::NonProvata;
    altra_.clear();
    secondi_ = 0;
    const unsigned turno = turno_;
    const std::vector<int> date = k_.date;
    // The proof is given the time a setter waits for; "Ferma" ends it sooner.
    UnicitaCrittografato::Limiti limiti;
    limiti.fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    limiti.ferma = [this] { return fermo_.load(); };
    orologio_.start();
    aggiorna();
    lavoro_ = std::thread([this, turno, date, scelta, limiti, prova = prova_] {
        const UnicitaCrittografato& u = prova->unicita();
        UnicitaCrittografato::Scelta s = scelta ? u.scegli(limiti, date) : u.verifica(date, limiti);
        QMetaObject::invokeMethod(
            this, [this, turno, s = std::move(s)] { finito(turno, s); }, Qt::QueuedConnection);
    });
}

void ComandiCrittografato::finito(unsigned turno, UnicitaCrittografato::Scelta s) {
    if (turno != turno_) return;
    if (lavoro_.joinable()) lavoro_.join();
    orologio_.stop();
    esito_ = s.esito;
    altra_ = s.altra;
    if (s.esito == UnicitaCrittografato::Esito::Unica && s.date != k_.date) {
        k_.date = s.date;
        ricorda();
    }
    if (finestra_) finestra_->quadro()->mostra(k_);
    aggiorna();
}

void ComandiCrittografato::attendi() {
    if (lavoro_.joinable()) lavoro_.join();
    QCoreApplication::sendPostedEvents(this);
}

void ComandiCrittografato::ricorda() {
    storia_.resize(posto_ + 1);
    storia_.push_back(k_.date);
    posto_ = storia_.size() - 1;
}

void ComandiCrittografato::alterna(int numero) {
    k_.alterna(numero);
    ricorda();
    finestra_->quadro()->mostra(k_);
    avvia(false);
}

void ComandiCrittografato::scegli() {
    avvia(true);
}

void ComandiCrittografato::ferma() {
    if (!lavoro_.joinable()) return;
    fermaLavoro();
    esito_ = UnicitaCrittografato::Esito::NonProvata;
    aggiorna();
}

void ComandiCrittografato::annulla() {
    if (posto_ == 0) {
        c_.servizi.beep();
        return;
    }
    k_.date = storia_[--posto_];
    finestra_->quadro()->mostra(k_);
    avvia(false);
}

void ComandiCrittografato::ripeti() {
    if (posto_ + 1 >= storia_.size()) {
        c_.servizi.beep();
        return;
    }
    k_.date = storia_[++posto_];
    finestra_->quadro()->mostra(k_);
    avvia(false);
}

void ComandiCrittografato::aggiorna() {
    if (!finestra_) return;
    QString date;
    for (const int n : k_.date)
        date += (date.isEmpty() ? QString() : QStringLiteral(", ")) +
                QStringLiteral("%1 (%2)").arg(QChar(k_.carattere(n))).arg(n);
    if (date.isEmpty()) date = QStringLiteral("nessuna");
    QString t = QStringLiteral("Lettere date: %1. ").arg(date);
    if (lavoro_.joinable())
        t += QStringLiteral("Prova in corso: %1 s").arg(secondi_);
    else if (esito_ == UnicitaCrittografato::Esito::Unica)
        t += QStringLiteral("Soluzione unica, provata.");
    else if (esito_ == UnicitaCrittografato::Esito::Multipla) {
        t += QStringLiteral("Soluzione non unica");
        if (!altra_.empty()) {
            QString diverse;
            for (int n = 1; n <= k_.quanti(); ++n)
                if (altra_[static_cast<std::size_t>(n)] != k_.lettere[static_cast<std::size_t>(n)])
                    diverse +=
                        QStringLiteral(" %1=%2").arg(n).arg(QChar('A' + altra_[static_cast<std::size_t>(n)]));
            t += QStringLiteral(": un'altra soluzione ha%1").arg(diverse);
        }
        t += QLatin1Char('.');
    } else if (esito_ == UnicitaCrittografato::Esito::Nessuna)
        t += QStringLiteral("Nessuna soluzione: una parola dello schema non è nei dizionari attivi.");
    else
        t += QStringLiteral("Unicità non provata.");
    finestra_->esito()->setText(t);
    finestra_->ferma()->setEnabled(lavoro_.joinable());
    finestra_->annulla()->setEnabled(posto_ > 0);
    finestra_->ripeti()->setEnabled(posto_ + 1 < storia_.size());
}

void ComandiCrittografato::salva() {
    const QString percorso =
        c_.servizi.dialogoSalva(finestra_.get(), QStringLiteral("Salva il crittografato"), nome_, filtroIpuz);
    if (percorso.isEmpty()) return;
    const std::string perche = scriviFile(
        fileUscita(QFile::encodeName(percorso).toStdString()),
        ipuz_crittografato::scrivi(k_, c_.documento.cruciverba().titolo, c_.documento.cruciverba().autore));
    if (!perche.empty()) {
        c_.servizi.messaggio(QStringLiteral("Impossibile scrivere il file %1: %2.")
                                 .arg(percorso, QString::fromStdString(perche)),
                             titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    nome_ = percorso;
}

void ComandiCrittografato::apri() {
    const QString percorso = c_.servizi.dialogoApri(finestra_.get(), QStringLiteral("Apri un crittografato"),
                                                    c_.dirFile, filtroIpuz);
    if (percorso.isEmpty()) return;
    std::string errore;
    const auto c = leggiCruciverba(QFile::encodeName(percorso).toStdString(), &errore);
    const auto k = c ? ipuz_crittografato::da(*c, &errore) : std::nullopt;
    if (!k) {
        c_.servizi.messaggio(
            QStringLiteral("Impossibile aprire il file %1: %2").arg(percorso, QString::fromStdString(errore)),
            titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    mostra(*k);
    nome_ = percorso;
    avvia(false);
}

void ComandiCrittografato::esporta(const QString& formato) {
    if (esito_ != UnicitaCrittografato::Esito::Unica) {
        c_.servizi.messaggio(
            QStringLiteral("La soluzione non è provata unica: un crittografato si esporta solo "
                           "quando la prova dice che la soluzione è una sola."),
            titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    const QString filtro = formato == QLatin1String("pdf")   ? QStringLiteral("Pagine PDF (*.pdf)")
                           : formato == QLatin1String("svg") ? QStringLiteral("Immagine SVG (*.svg)")
                                                             : QStringLiteral("Immagine PNG (*.png)");
    const QString percorso = c_.servizi.dialogoSalva(
        finestra_.get(), QStringLiteral("Esporta il crittografato"), QString(), filtro);
    if (percorso.isEmpty()) return;
    QString errore;
    const QString t = QString::fromStdString(c_.documento.cruciverba().titolo);
    const bool fatto = formato == QLatin1String("pdf")
                           ? pagine_crittografato::scriviPdf(percorso, k_, t, true, &errore)
                       : formato == QLatin1String("svg")
                           ? pagine_crittografato::scriviSvg(percorso, k_, false, &errore, t)
                           : pagine_crittografato::scriviPng(percorso, k_, false, 300, &errore);
    if (!fatto) c_.servizi.messaggio(errore, titolo, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

} // namespace selvra
