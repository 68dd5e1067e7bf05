/*
 * Keeps the word scores and the style filter in step with their files in the dictionaries' folder,
 * and lets the setter exclude or prefer a word from a menu over the grid. One worker thread does
 * the reading and the writing of choices; the window numbers its requests and takes the answers
 * back in its own thread, in letti. A choice changes the scores in memory at once, is queued for
 * writing and is then followed by a read. A file watcher asks for a new read when the files'
 * signatures no longer match those last taken.
 */
#include "window/commands/ListePunteggi.h"
#include "window/commands/VociSegni.h"

#include "dictionaries/MotiviPunteggio.h"
#include "fill/Spazio.h"
#include "grid/Cursore.h"
#include "search/Presenza.h"
#include "window/Contesto.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace selvra {

/// One answer of the worker: the three files as it read them.
struct ListePunteggi::Lettura {
    std::uint64_t numero = 0; ///< the newest request it takes in
    std::string cartella;
    std::shared_ptr<const Punteggi> punteggi;
    // The files' signature as this read found it; cambiatiSuDisco compares it later with the disk.
    Punteggi::Firma firma{};
    std::shared_ptr<const FiltroStile> liste; ///< the classes and the pairs
    FiltroStile::Firma firmaStile{};
    std::vector<std::string> avvisi;
    std::vector<std::string> rifiuti; ///< why choices written since the last answer were not
};

/// What the window and its worker share, under `mutex`. The worker holds it too, so that it
/// may outlive the window.
struct ListePunteggi::Lavoro {
    // Each choice carries its own folder, so one still queued goes where it was made even if the
    // window has since moved to another folder.
    struct Scelta {
        std::string cartella, parola, nome, togliDa;
    };
    std::mutex mutex;
    std::condition_variable segnale;
    ListePunteggi* finestra = nullptr; ///< takes the answers; null once the window is gone
    std::deque<Scelta> scelte;         ///< to be written, in order, before any read
    std::string cartella;              ///< of the newest read asked
    std::uint64_t chiesta = 0;         ///< the newest request
    // Below `chiesta` while a read is owed. Requests made during a read merge: if 3, 4 and 5 come
    // while 2 is being read, one read follows, numbered 5.
    std::uint64_t letta = 0;           ///< the newest request a read has started after
    std::vector<std::string> rifiuti;
    // `scrive` and `legge` mark work done with the mutex released, so an empty queue alone does
    // not mean the worker is idle.
    bool scrive = false, legge = false, fine = false;
};

namespace {

const QString titoloScelta = QStringLiteral("Riempimento Automatico");

} // namespace

ListePunteggi::ListePunteggi(Contesto& contesto, std::function<void()> cambiati)
    : c_(contesto), cambiati_(std::move(cambiati)), lavoro_(std::make_shared<Lavoro>()) {
    rilettura_.setSingleShot(true);
    // Each notice from the watcher starts the timer afresh, so a burst of writes leads to one
    // check, half a second after the last.
    rilettura_.setInterval(500);
    connect(&osservatore_, &QFileSystemWatcher::directoryChanged, &rilettura_, qOverload<>(&QTimer::start));
    connect(&osservatore_, &QFileSystemWatcher::fileChanged, &rilettura_, qOverload<>(&QTimer::start));
    connect(&rilettura_, &QTimer::timeout, this, [this] {
        // Set up again before checking, because the watcher drops a file that was removed or
        // replaced, and new ones may have appeared.
        osserva();
        if (risposta_ < chieste_) return; // the answer on its way looks at the files itself
        if (cambiatiSuDisco()) leggi();
    });
    lavoro_->finestra = this;
    // Started last: the worker may use `finestra` as soon as it runs.
    lavoratore_ = std::thread(&ListePunteggi::lavora, lavoro_);
}

ListePunteggi::~ListePunteggi() {
    bool soloLettura = false;
    {
        const std::lock_guard blocco(lavoro_->mutex);
        // Cleared under the mutex the worker holds while posting, so no answer can be posted to a
        // window that is going; those already posted die with the object.
        lavoro_->finestra = nullptr;
        lavoro_->fine = true;
        soloLettura = lavoro_->legge && lavoro_->scelte.empty();
    }
    lavoro_->segnale.notify_all();
    // A choice is the setter's: it is written before the window goes. A read is nobody's now.
    if (soloLettura)
        lavoratore_.detach();
    else
        lavoratore_.join();
}

// Runs in the worker thread. Each round does one job, in a fixed order of precedence: a queued
// choice, then the end, then a read. So the end still lets queued choices be written, and a read
// starts only once the queue is empty. The mutex is released during disk work, so the window can
// go on asking.
void ListePunteggi::lavora(std::shared_ptr<Lavoro> l) {
    std::unique_lock blocco(l->mutex);
    for (;;) {
        // Reached after every job with the mutex held; the notice wakes attendi, which checks
        // these flags.
        l->scrive = l->legge = false;
        l->segnale.notify_all();
        l->segnale.wait(blocco, [&] { return l->fine || !l->scelte.empty() || l->chiesta > l->letta; });
        if (!l->scelte.empty()) {
            const Lavoro::Scelta s = std::move(l->scelte.front());
            l->scelte.pop_front();
            l->scrive = true;
            blocco.unlock();
            std::string motivo = Punteggi::scegli(s.cartella, s.nome, s.parola, s.togliDa);
            blocco.lock();
            if (!motivo.empty()) l->rifiuti.push_back(std::move(motivo));
            continue;
        }
        if (l->fine) return;
        Lettura r;
        // The number is taken before the files are opened: a request that comes during the read
        // stays above `letta` and gets a read of its own.
        r.numero = l->letta = l->chiesta;
        r.cartella = l->cartella;
        l->legge = true;
        blocco.unlock();
        r.punteggi = std::make_shared<const Punteggi>(Punteggi::leggi(r.cartella, &r.avvisi, &r.firma));
        r.liste =
            std::make_shared<const FiltroStile>(FiltroStile::leggi(r.cartella, &r.avvisi, &r.firmaStile));
        blocco.lock();
        // Refusals wait for the next read's answer to carry them; scegli asks for a read after
        // each choice.
        r.rifiuti = std::exchange(l->rifiuti, {});
        if (ListePunteggi* f = l->finestra)
            QMetaObject::invokeMethod(
                f, [f, r = std::move(r)]() mutable { f->letti(r); }, Qt::QueuedConnection);
    }
}

std::string ListePunteggi::cartella() const {
    return QFile::encodeName(c_.dirDiz).toStdString();
}

QStringList ListePunteggi::file() const {
    QStringList percorsi;
    for (const std::string_view nome : {Punteggi::filePunteggi, Punteggi::filePreferite,
                                        Punteggi::fileEscluse, Classi::nomeFile, Coppie::nomeFile})
        percorsi << QDir(c_.dirDiz).filePath(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    return percorsi;
}

bool ListePunteggi::cambiatiSuDisco() const {
    return Punteggi::firma(cartella()) != firmaLetta_ || FiltroStile::firma(cartella()) != firmaStileLetta_;
}

// The filter's note, once for each folder in a row. An empty note does not count as given, so a
// later change of style can still bring one.
std::string ListePunteggi::notaNuova() {
    if (!filtro_ || notaData_ == cartella()) return {};
    std::string nota = filtro_->nota();
    if (!nota.empty()) notaData_ = cartella();
    return nota;
}

void ListePunteggi::impostaStile(const Stile& stile) {
    stile_ = stile;
    if (!filtro_) return;
    // Changed in a copy, so whoever still holds the old filter sees it unchanged. Without a filter
    // yet, `stile_` waits for letti to apply it.
    auto nuovo = std::make_shared<FiltroStile>(*filtro_);
    nuovo->stile = stile;
    filtro_ = std::move(nuovo);
    if (const std::string nota = notaNuova(); !nota.empty())
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" %1 ").arg(QString::fromStdString(nota)));
}

void ListePunteggi::osserva() {
    // The folder tells of files coming and going; each file, of being written in place.
    if (!osservatore_.files().isEmpty()) osservatore_.removePaths(osservatore_.files());
    // The whole watch is rebuilt, so a former folder is no longer followed.
    if (!osservatore_.directories().isEmpty()) osservatore_.removePaths(osservatore_.directories());
    osservatore_.addPath(c_.dirDiz);
    for (const QString& f : file())
        if (QFileInfo::exists(f)) osservatore_.addPath(f);
}

void ListePunteggi::chiedi(std::uint64_t numero) {
    {
        const std::lock_guard blocco(lavoro_->mutex);
        // Folder and number change under one lock, so the worker cannot pair a new number with an
        // old folder.
        lavoro_->cartella = cartella();
        lavoro_->chiesta = numero;
    }
    lavoro_->segnale.notify_all();
}

std::optional<LettereInSfondo::Letti> ListePunteggi::comeLetti() const {
    // After a choice the scores in use are a copy changed in memory, which the signatures do not
    // describe; then there is nothing to return.
    if (!c_.punteggi || c_.punteggi != puntiLetti_.lock()) return std::nullopt;
    return LettereInSfondo::Letti{firmaLetta_, firmaStileLetta_};
}

void ListePunteggi::leggi() {
    if (c_.dirDiz.isEmpty()) return;
    osserva();
    chiedi(++chieste_);
}

// Blocks until the worker is idle, then delivers its answers here and now. They are posted before
// the worker clears its flags, so they are already in the queue. A further read that letti itself
// starts is not waited for.
void ListePunteggi::attendi() {
    {
        std::unique_lock blocco(lavoro_->mutex);
        const Lavoro& l = *lavoro_;
        lavoro_->segnale.wait(
            blocco, [&] { return !l.scrive && !l.legge && l.scelte.empty() && l.chiesta <= l.letta; });
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ListePunteggi::letti(Lettura& lettura) {
    // While this is below `chieste_` an answer is still due. If choice 7 is made while read 6
    // runs, answer 6 counts here but its scores are dropped.
    risposta_ = std::max(risposta_, lettura.numero);
    // Older than a choice made since, it lacks it: the choice's own read is on its way.
    if (lettura.numero >= ultimaScelta_ && lettura.cartella == cartella()) {
        c_.punteggi = std::move(lettura.punteggi);
        // Remembers which scores came straight from disk, for comeLetti to recognise.
        puntiLetti_ = c_.punteggi;
        firmaLetta_ = lettura.firma;
        auto filtro = std::make_shared<FiltroStile>(*lettura.liste);
        filtro->stile = stile_;
        filtro_ = std::move(filtro);
        firmaStileLetta_ = lettura.firmaStile;
        if (std::string nota = notaNuova(); !nota.empty()) lettura.avvisi.push_back(std::move(nota));
        if (!lettura.avvisi.empty()) {
            QStringList righe;
            for (const auto& a : lettura.avvisi)
                righe << QString::fromStdString(a);
            c_.Stb1->setTesto(pannello::messaggio,
                              QStringLiteral(" %1 ").arg(righe.join(QStringLiteral("; "))));
        }
        // Called once scores, filter and signatures are all replaced, so the listener finds them
        // matching.
        cambiati_();
        osserva();
        // What changed while it was read is read again.
        if (risposta_ == chieste_ && cambiatiSuDisco()) leggi();
    }
    // Shown even when the answer's scores were dropped: a refusal concerns the choice, not the
    // read.
    for (const std::string& motivo : lettura.rifiuti) {
        // Takes back the success text scegli put up before the file was written.
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.servizi.messaggio(QStringLiteral("La scelta non è stata salvata:\r\n") +
                                 QString::fromStdString(motivo),
                             titoloScelta, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
    }
}

void ListePunteggi::Peri_MouseDown(int Button, int, double X, double Y) {
    const Schema& g = c_.documento.griglia();
    if (Button != tastoMouse::destro || c_.occupato > 0 || g.nRighe == 0) return;
    // The right button keeps its mode switch where it has one.
    for (const char* k : {"a1", "a2", "a3", "a4"})
        if (c_.pulsante(QString::fromLatin1(k))->isChecked()) return;
    // Cells are numbered by rows: with 10 columns, row 2 and column 3 give 23, and 23 / 10 and 23
    // % 10 give them back.
    const int cella = cellaSotto(Y, g.nRighe) * g.nColonne + cellaSotto(X, g.nColonne);
    // popup returns at once, so a menu has to outlive this call; it is deleted when the next one
    // is about to be built.
    delete menuParola_;
    menuParola_ = nullptr;
    auto* menu = new QMenu(c_.Peri);
    menu->setObjectName(QStringLiteral("menuParola"));
    for (const Spazio& sp : Spazio::di(g)) {
        if (std::find(sp.caselle.begin(), sp.caselle.end(), cella) == sp.caselle.end()) continue;
        std::string parola;
        for (const int k : sp.caselle) {
            const char b = g.cella(k / g.nColonne, k % g.nColonne);
            if (b < 'A' || b > 'Z') break;
            parola += b;
        }
        // The letters stop at the first cell outside A to Z, so a slot of 4 cells with its last
        // one empty gives 3 letters and is passed over.
        if (parola.size() != sp.caselle.size()) continue; // not filled
        const int punti = c_.punteggi ? c_.punteggi->punteggio(parola) : Punteggi::predefinito;
        QAction* titolo =
            menu->addAction(QStringLiteral("%1: %2 (punteggio %3)")
                                .arg(QString::fromStdString(sp.nome()), QString::fromStdString(parola))
                                .arg(punti));
        titolo->setEnabled(false);
        // Why it scores so, from the folder's sorted files and every list loaded, switched on
        // or not: the score does not depend on the switches.
        std::vector<std::string> liste;
        const auto caricato = [this](int k) {
            return !c_.dizionari.nomeDiz[static_cast<std::size_t>(k)].empty();
        };
        for (const int k : dizionariCon(c_.dizionari, caricato, parola))
            liste.push_back(c_.dizionari.nomeDiz[static_cast<std::size_t>(k)]);
        QAction* motivi =
            menu->addAction(QString::fromStdString(motiviPunteggio(parola, punti, cartella(), liste)));
        motivi->setObjectName(QStringLiteral("motivi%1").arg(QString::fromStdString(parola)));
        motivi->setEnabled(false);
        QAction* via = menu->addAction(QStringLiteral("Escludi questa parola"));
        via->setObjectName(QStringLiteral("escludi%1").arg(QString::fromStdString(parola)));
        // The word is captured by value, since the loop's own string is gone when the entry is
        // clicked.
        connect(via, &QAction::triggered, this, [this, parola] { escludi(parola); });
        QAction* su = menu->addAction(QStringLiteral("Preferisci questa parola"));
        su->setObjectName(QStringLiteral("preferisci%1").arg(QString::fromStdString(parola)));
        connect(su, &QAction::triggered, this, [this, parola] { preferisci(parola); });
    }
    aggiungiVociSegni(menu, c_, cella / g.nColonne, cella % g.nColonne);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menuParola_ = menu;
    menu->popup(QCursor::pos());
}

void ListePunteggi::escludi(const std::string& parola) {
    scegli(parola, Punteggi::fileEscluse, Punteggi::filePreferite, Punteggi::escluso,
           QStringLiteral(" %1 esclusa dai riempimenti ").arg(QString::fromStdString(parola)));
}

void ListePunteggi::preferisci(const std::string& parola) {
    scegli(parola, Punteggi::filePreferite, Punteggi::fileEscluse, Punteggi::massimo,
           QStringLiteral(" %1 preferita nei riempimenti ").arg(QString::fromStdString(parola)));
}

// Sets the score `n` in memory, then has the worker write the word to the list `nome`, with
// `togliDa` as the opposite list. `fatto` is shown at once, before the writing.
void ListePunteggi::scegli(const std::string& parola, std::string_view nome, std::string_view togliDa, int n,
                           const QString& fatto) {
    if (!c_.punteggi && chiesti()) attendi(); // the first scores: the choice goes on top of them
    // In memory at once; the lists on disk, and what they say then, follow from the worker.
    auto nuovi = std::make_shared<Punteggi>(c_.punteggi ? *c_.punteggi : Punteggi());
    nuovi->imposta(parola, n);
    c_.punteggi = std::move(nuovi);
    cambiati_();
    c_.Stb1->setTesto(pannello::messaggio, fatto);
    // From here letti drops the scores of reads numbered lower, which would undo the choice.
    ultimaScelta_ = ++chieste_;
    {
        const std::lock_guard blocco(lavoro_->mutex);
        lavoro_->scelte.push_back({cartella(), parola, std::string(nome), std::string(togliDa)});
    }
    // Asked after the choice is queued: the other way round, a read with this number could start
    // before the write and bring back the old score.
    chiedi(ultimaScelta_);
}

} // namespace selvra
