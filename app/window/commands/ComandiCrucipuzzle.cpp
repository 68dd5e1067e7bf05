/*
 * Drives the word-search window: its fields, its undo history, and the searches, exports and file
 * work behind its buttons. Edits reach registra, which compares the fields with the step at
 * posizione_, drops a composed grid that no longer fits them and appends a step; applica goes the
 * other way and writes a step back into the fields. Searches and exports go through avvia, which
 * runs them on lavoro_ and queues their closing function back to the window's thread. A joinable
 * lavoro_ is what counts as busy, and mostra must have created the window and the first step
 * before the rest can work.
 */
#include "window/commands/ComandiCrucipuzzle.h"

#include "publish/IpuzCrucipuzzle.h"
#include "publish/PagineCrucipuzzle.h"
#include "sistema/FileUscita.h"
#include "sistema/LetturaFile.h"
#include "window/Contesto.h"
#include "window/commands/Sostituzione.h"
#include "window/platform/Servizi.h"
#include "window/widgets/FinestraCrucipuzzle.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace selvra {

namespace {

const QString titoloMessaggi = QStringLiteral("Crucipuzzle");
// The picture in the window, in dots per inch.
constexpr int dpiVista = 80;

std::string utf8(const QString& s) {
    return s.toStdString();
}

std::vector<std::string> parole(const QString& elenco) {
    return Crucipuzzle::righeElenco(utf8(elenco));
}

// The composed grid still answers the words, the key and the size asked.
bool vale(const Crucipuzzle& c, const QString& elenco, const QString& chiave, int righe, int colonne) {
    // Sizes must match exactly, while the key is folded on both sides, so an edit that piega evens
    // out does not cost the user the grid.
    if (!c.composto() || c.nRighe != righe || c.nColonne != colonne) return false;
    if (Crucipuzzle::piega(utf8(chiave), nullptr, true) != Crucipuzzle::piega(c.chiave, nullptr, true))
        return false;
    // Both lists are sorted because the order of the words does not matter: GATTO, CANE asked and
    // CANE, GATTO composed both become CANE, GATTO and match. Repetitions do count, since the
    // vectors must have equal length. The composed words are compared as they stand; just the
    // asked ones are folded here.
    std::vector<std::string> chieste, composte;
    for (const std::string& w : parole(elenco))
        chieste.push_back(Crucipuzzle::piega(w));
    for (const auto& p : c.parole)
        composte.push_back(p.testo);
    std::sort(chieste.begin(), chieste.end());
    std::sort(composte.begin(), composte.end());
    return chieste == composte;
}

// Turns a bare reason into a sentence for a message box: "parola troppo lunga" becomes "Parola
// troppo lunga." An empty reason would come back as a lone full stop, so the caller tests for that
// first.
QString frase(const std::string& t) {
    QString s = QString::fromStdString(t);
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s + QLatin1Char('.');
}

} // namespace

// Decides whether a step is worth adding to the history. Composed grids are compared by their rows
// and by where each word lies; the words' text, the key and the title are already covered by the
// fields.
bool ComandiCrucipuzzle::Stato::operator==(const Stato& altro) const {
    if (elenco != altro.elenco || chiave != altro.chiave || titolo != altro.titolo || righe != altro.righe ||
        colonne != altro.colonne || composto.righe != altro.composto.righe)
        return false;
    // The loop stops at the shorter list to stay inside both; the size test after it tells apart
    // lists that agree so far, such as 3 words against 5.
    for (std::size_t i = 0; i < composto.parole.size() && i < altro.composto.parole.size(); ++i)
        if (!(composto.parole[i].posto == altro.composto.parole[i].posto)) return false;
    return composto.parole.size() == altro.composto.parole.size();
}

ComandiCrucipuzzle::ComandiCrucipuzzle(Contesto& contesto) : c_(contesto) {
    // Each keystroke restarts this timer, so typing with pauses under 700 ms ends up as one undo
    // step.
    attesaModifica_.setSingleShot(true);
    attesaModifica_.setInterval(700);
    connect(&attesaModifica_, &QTimer::timeout, this, &ComandiCrucipuzzle::registra);
    secondi_.setInterval(1000);
    connect(&secondi_, &QTimer::timeout, this, [this] {
        if (finestra_)
            finestra_->stato()->setText(QStringLiteral(" %1: %2 s ").arg(nomeLavoro_).arg(++contati_));
    });
}

ComandiCrucipuzzle::~ComandiCrucipuzzle() {
    // The search ends before what it answers to goes.
    fermaRichiesta_ = true;
    // Destroying a joinable std::thread ends the program, so the join is required. An export is
    // not given the stop flag and is waited for until it finishes. A closing function still queued
    // is dropped by Qt together with this object.
    if (lavoro_.joinable()) lavoro_.join();
}

void ComandiCrucipuzzle::costruisci(QMenu* strumenti) {
    auto* a = new QAction(QStringLiteral("Crucipuzzle..."), strumenti);
    a->setObjectName(QStringLiteral("Crucipuzzle"));
    connect(a, &QAction::triggered, this, &ComandiCrucipuzzle::mostra);
    strumenti->addAction(a);
}

// The window is built and wired on the first call and reused afterwards, so its fields and history
// survive being closed and shown again.
void ComandiCrucipuzzle::mostra() {
    if (!finestra_) {
        finestra_ = new FinestraCrucipuzzle(c_.finestra);
        FinestraCrucipuzzle* f = finestra_;
        connect(f->componi(), &QPushButton::clicked, this, &ComandiCrucipuzzle::componi);
        connect(f->ferma(), &QPushButton::clicked, this, &ComandiCrucipuzzle::ferma);
        connect(f->annulla(), &QPushButton::clicked, this, &ComandiCrucipuzzle::annulla);
        connect(f->ripeti(), &QPushButton::clicked, this, &ComandiCrucipuzzle::ripeti);
        connect(f->apri(), &QPushButton::clicked, this, &ComandiCrucipuzzle::apri);
        connect(f->salva(), &QPushButton::clicked, this, &ComandiCrucipuzzle::salva);
        connect(f->esportaPdf(), &QPushButton::clicked, this, [this] { esporta(Formato::pdf); });
        connect(f->esportaSvg(), &QPushButton::clicked, this, [this] { esporta(Formato::svg); });
        connect(f->esportaPng(), &QPushButton::clicked, this, [this] { esporta(Formato::png); });
        // Typing is one step once it pauses; a size is one at once.
        auto scritto = [this] {
            // The list's textChanged also fires when applica sets the text; without this test an
            // undo would start the timer as if the user had typed.
            if (applicando_) return;
            attesaModifica_.start();
            aggiornaPulsanti();
        };
        connect(f->elenco(), &QPlainTextEdit::textChanged, this, scritto);
        connect(f->chiave(), &QLineEdit::textEdited, this, scritto);
        connect(f->titolo(), &QLineEdit::textEdited, this, scritto);
        for (QSpinBox* s : {f->righe(), f->colonne()})
            connect(s, &QSpinBox::valueChanged, this, [this] {
                if (!applicando_) registra();
            });
        // The two check boxes just redraw the picture: they are not part of Stato, so changing
        // them is not an undoable step.
        connect(f->soluzione(), &QCheckBox::toggled, this, &ComandiCrucipuzzle::mostraImmagine);
        connect(f->perLunghezza(), &QCheckBox::toggled, this, &ComandiCrucipuzzle::mostraImmagine);
        // The history starts with the untouched window, so storia_ is never empty and posizione_
        // always points at a step from here on.
        storia_ = {attuale()};
        posizione_ = 0;
        mostraImmagine();
        aggiornaPulsanti();
    }
    finestra_->show();
    finestra_->raise();
    finestra_->activateWindow();
}

// Needs the window to exist. The composed grid is copied into the step, which is how undo can
// bring it back without a new search.
ComandiCrucipuzzle::Stato ComandiCrucipuzzle::attuale() const {
    Stato s;
    s.elenco = finestra_->elenco()->toPlainText();
    s.chiave = finestra_->chiave()->text();
    s.titolo = finestra_->titolo()->text();
    s.righe = finestra_->righe()->value();
    s.colonne = finestra_->colonne()->value();
    s.composto = composto_;
    return s;
}

// Writes a step into the window. While applicando_ is set, the signals from the fields are
// ignored; otherwise the first size changed would make registra record a half-applied state and
// cut off the steps still to be redone.
void ComandiCrucipuzzle::applica(const Stato& s) {
    applicando_ = true;
    // Setting the same text again would still reset the editor's cursor and its own undo history,
    // so an unchanged list is left alone.
    if (finestra_->elenco()->toPlainText() != s.elenco) finestra_->elenco()->setPlainText(s.elenco);
    finestra_->chiave()->setText(s.chiave);
    finestra_->titolo()->setText(s.titolo);
    finestra_->righe()->setValue(s.righe);
    finestra_->colonne()->setValue(s.colonne);
    composto_ = s.composto;
    applicando_ = false;
    mostraImmagine();
    aggiornaPulsanti();
}

// Called when typing pauses, when a size changes, and before commands that need the history up to
// date. Stopping the timer first keeps the same edit from being handled a second time.
void ComandiCrucipuzzle::registra() {
    if (!finestra_ || applicando_) return;
    attesaModifica_.stop();
    Stato s = attuale();
    // A grid composed for other words, another key or another size is set aside.
    if (s.composto.composto() && !vale(s.composto, s.elenco, s.chiave, s.righe, s.colonne)) {
        s.composto = Crucipuzzle{};
        composto_ = s.composto;
        mostraImmagine();
    }
    // A new title does not invalidate the grid, so it is copied into the puzzle, and saving or
    // exporting uses the current one.
    composto_.titolo = utf8(s.titolo);
    s.composto.titolo = composto_.titolo;
    if (storia_[posizione_] == s) return;
    // A new step discards those that could have been redone: with 5 steps and posizione_ at 2, the
    // list shrinks to 3, grows to 4, and posizione_ becomes 3.
    storia_.resize(posizione_ + 1);
    storia_.push_back(std::move(s));
    posizione_ = storia_.size() - 1;
    aggiornaPulsanti();
}

void ComandiCrucipuzzle::annulla() {
    if (!finestra_ || lavora()) return;
    registra(); // typing not yet recorded is a step of its own
    if (!puoAnnullare()) return;
    applica(storia_[--posizione_]);
}

void ComandiCrucipuzzle::ripeti() {
    if (!finestra_ || lavora() || !puoRipetere()) return;
    applica(storia_[++posizione_]);
}

void ComandiCrucipuzzle::aggiornaPulsanti() {
    if (!finestra_) return;
    const bool libero = !lavora();
    finestra_->componi()->setEnabled(libero);
    finestra_->ferma()->setEnabled(!libero);
    // Typing that is still waiting for the timer can be undone too, because annulla records it as
    // a step before going back.
    finestra_->annulla()->setEnabled(libero && (puoAnnullare() || attesaModifica_.isActive()));
    finestra_->ripeti()->setEnabled(libero && puoRipetere());
    finestra_->apri()->setEnabled(libero);
    finestra_->salva()->setEnabled(libero);
    for (QPushButton* b : {finestra_->esportaPdf(), finestra_->esportaSvg(), finestra_->esportaPng()})
        b->setEnabled(libero && composto_.composto());
}

void ComandiCrucipuzzle::mostraImmagine() {
    if (!finestra_) return;
    if (!composto_.composto()) {
        finestra_->immagine()->setPixmap(QPixmap());
        finestra_->immagine()->setText(
            QStringLiteral("Nessuno schema composto: scrivi le parole e la chiave, "
                           "scegli le misure e premi Componi."));
        return;
    }
    const QImage im = pagine_crucipuzzle::immagine(composto_, finestra_->soluzione()->isChecked(),
                                                   finestra_->perLunghezza()->isChecked(), dpiVista);
    finestra_->immagine()->setPixmap(QPixmap::fromImage(im));
}

void ComandiCrucipuzzle::avviso(const QString& testo) const {
    c_.servizi.messaggio(testo, titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

// Runs one job at a time. Callers must have checked lavora, since assigning to a joinable
// std::thread ends the program. The job must not touch the widgets; what needs them belongs in the
// function it returns.
void ComandiCrucipuzzle::avvia(const QString& nome, std::function<std::function<void()>()> lavoro) {
    nomeLavoro_ = nome;
    contati_ = 0;
    // Cleared before the thread starts: a stop left over from the previous search would otherwise
    // reach the new one.
    fermaRichiesta_ = false;
    finestra_->stato()->setText(QStringLiteral(" %1: 0 s ").arg(nome));
    secondi_.start();
    lavoro_ = std::thread([this, lavoro = std::move(lavoro)] {
        std::function<void()> poi = lavoro();
        // Queued to this object's thread, so the closing function may use the widgets. It cannot
        // run before control returns to the event loop, by which time lavoro_ holds the new
        // thread.
        QMetaObject::invokeMethod(
            this,
            [this, poi = std::move(poi)] {
                // The worker has nothing left to do, so this wait is short. It also makes lavora
                // false before the closing function and the buttons look at it.
                if (lavoro_.joinable()) lavoro_.join();
                secondi_.stop();
                // Runs before the buttons are refreshed, so that the export buttons see a grid
                // just composed.
                poi();
                aggiornaPulsanti();
                emit finito();
            },
            Qt::QueuedConnection);
    });
    aggiornaPulsanti();
}

void ComandiCrucipuzzle::componi() {
    if (!finestra_ || lavora()) return;
    registra();
    // The worker gets copies of the recorded step, never the fields, which belong to the window's
    // thread.
    const Stato s = storia_[posizione_];
    const std::vector<std::string> elenco = parole(s.elenco);
    if (const std::string no = ComposizioneCrucipuzzle::controlla(elenco, utf8(s.chiave), s.righe, s.colonne);
        !no.empty()) {
        avviso(frase(no));
        return;
    }
    ComposizioneCrucipuzzle::Opzioni o;
    o.seme = static_cast<std::uint64_t>(finestra_->seme()->value());
    o.tempo = std::chrono::seconds(finestra_->tempo()->value());
    // The search reads the flag through this pointer while ferma writes it; the flag is atomic,
    // and the destructor joins the thread before the member goes away.
    o.ferma = &fermaRichiesta_;
    const std::string chiave = utf8(s.chiave);
    const int righe = s.righe, colonne = s.colonne;
    avvia(QStringLiteral("Componi"), [this, elenco, chiave, righe, colonne, o] {
        // Held by a shared pointer because std::function copies what it captures; copies of the
        // closing function then share one result.
        auto r = std::make_shared<ComposizioneCrucipuzzle::Risultato>(
            ComposizioneCrucipuzzle::componi(elenco, chiave, righe, colonne, o));
        return std::function<void()>([this, r] {
            if (r->esito == ComposizioneCrucipuzzle::Esito::Composto) {
                // Set before registra, which compares the new grid with the fields as they are
                // now: if the words, key or size changed during the search, the grid is set aside
                // instead of being recorded with them.
                composto_ = r->crucipuzzle;
                composto_.titolo = utf8(finestra_->titolo()->text());
                registra();
                mostraImmagine();
                finestra_->stato()->setText(QStringLiteral(" Composto in %1 s ").arg(contati_));
            } else if (r->esito == ComposizioneCrucipuzzle::Esito::Fermato) {
                finestra_->stato()->setText(QStringLiteral(" Fermato: nessuno schema composto "));
            } else {
                finestra_->stato()->setText(QStringLiteral(" Tempo scaduto "));
                avviso(
                    QStringLiteral("Tempo scaduto: crucipuzzle non composto. Prova un altro seme, più tempo, "
                                   "o uno schema più grande con una chiave più lunga."));
            }
        });
    });
}

// Just raises the flag and returns; the window becomes free again when the job ends and its
// closing function runs.
void ComandiCrucipuzzle::ferma() {
    fermaRichiesta_ = true;
}

// Without a composed grid, builds a puzzle from the fields with folded words and empty places. It
// stops at the first word piega rejects, so when errore is not empty the result is incomplete and
// must not be written.
Crucipuzzle ComandiCrucipuzzle::daSalvare(std::string& errore) const {
    errore.clear();
    if (composto_.composto()) return composto_;
    Crucipuzzle c;
    c.nRighe = finestra_->righe()->value();
    c.nColonne = finestra_->colonne()->value();
    c.chiave = utf8(finestra_->chiave()->text());
    c.titolo = utf8(finestra_->titolo()->text());
    for (const std::string& w : parole(finestra_->elenco()->toPlainText())) {
        const std::string t = Crucipuzzle::piega(w, &errore);
        if (!errore.empty()) return c;
        c.parole.push_back({t, {}});
    }
    return c;
}

void ComandiCrucipuzzle::salva() {
    if (!finestra_ || lavora()) return;
    registra();
    std::string errore;
    const Crucipuzzle c = daSalvare(errore);
    if (!errore.empty()) {
        avviso(QString::fromStdString(errore));
        return;
    }
    QString scelto = c_.servizi.dialogoSalva(finestra_, QStringLiteral("Salva Crucipuzzle"),
                                             QStringLiteral("crucipuzzle.ipuz"),
                                             QStringLiteral("Crucipuzzle ipuz (*.ipuz)"));
    if (scelto.trimmed().isEmpty()) return;
    // The extension is added before asking about replacement, so the question concerns the file
    // really written: "prova" is checked as "prova.ipuz".
    if (!scelto.endsWith(QStringLiteral(".ipuz"), Qt::CaseInsensitive)) scelto += QStringLiteral(".ipuz");
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    if (const std::string perche =
            scriviFile(fileUscita(QFile::encodeName(scelto).toStdString()), ipuz_crucipuzzle::scrivi(c));
        !perche.empty()) {
        avviso(QStringLiteral("Impossibile scrivere il file %1: %2.")
                   .arg(scelto, QString::fromStdString(perche)));
        return;
    }
    finestra_->stato()->setText(QStringLiteral(" Salvato in %1 ").arg(scelto));
}

void ComandiCrucipuzzle::apri() {
    if (!finestra_ || lavora()) return;
    const QString scelto =
        c_.servizi.dialogoApri(finestra_, QStringLiteral("Apri Crucipuzzle"), c_.dirFile,
                               QStringLiteral("Crucipuzzle ipuz (*.ipuz *.IPUZ);;Tutti i file (*)"));
    if (!scelto.trimmed().isEmpty()) apriFile(scelto);
}

// Shows the window first, because the steps below need its fields and history. While a job runs it
// returns false without a message.
bool ComandiCrucipuzzle::apriFile(const QString& percorso) {
    mostra();
    if (lavora()) return false;
    std::string testo, errore;
    bool manca = false;
    if (const std::string perche = leggiFile(QFile::encodeName(percorso).toStdString(),
                                             ipuz_crucipuzzle::dimensioneMassima, testo, manca);
        !perche.empty()) {
        avviso(QStringLiteral("%1: %2").arg(percorso, QString::fromStdString(perche)));
        return false;
    }
    const auto letto = ipuz_crucipuzzle::leggi(testo, &errore);
    if (!letto) {
        avviso(QStringLiteral("%1: %2").arg(percorso, QString::fromStdString(errore)));
        return false;
    }
    // Typing not yet recorded becomes its own step, so undoing the opening returns to it.
    registra();
    Stato s;
    QStringList righe;
    for (const auto& p : letto->parole)
        righe << QString::fromStdString(p.testo);
    s.elenco = righe.join(QLatin1Char('\n'));
    s.chiave = QString::fromStdString(letto->chiave);
    s.titolo = QString::fromStdString(letto->titolo);
    s.righe = letto->nRighe;
    s.colonne = letto->nColonne;
    s.composto = *letto;
    applica(s);
    // applica suppresses registra, so the step is added by hand; opening the puzzle already shown
    // adds none.
    if (!(storia_[posizione_] == s)) {
        storia_.resize(posizione_ + 1);
        storia_.push_back(s);
        posizione_ = storia_.size() - 1;
    }
    // applica refreshed the buttons before the history grew, so undo needs this second refresh.
    aggiornaPulsanti();
    c_.dirFile = QFileInfo(percorso).absolutePath();
    finestra_->stato()->setText(QStringLiteral(" Aperto %1 ").arg(percorso));
    return true;
}

// A file that cannot be read, or is not a word search, gives false and is left to the other
// reader.
bool ComandiCrucipuzzle::apriSe(const QString& percorso) {
    if (!percorso.endsWith(QStringLiteral(".ipuz"), Qt::CaseInsensitive)) return false;
    std::string testo;
    bool manca = false;
    if (!leggiFile(QFile::encodeName(percorso).toStdString(), ipuz_crucipuzzle::dimensioneMassima, testo,
                   manca)
             .empty() ||
        !ipuz_crucipuzzle::eCrucipuzzle(testo))
        return false;
    // The result is ignored on purpose: once recognised as a word search the file is handled here,
    // and a failure has already been shown to the user.
    apriFile(percorso);
    return true;
}

void ComandiCrucipuzzle::esporta(Formato formato) {
    if (!finestra_ || lavora()) return;
    registra();
    if (!composto_.composto()) {
        avviso(QStringLiteral("Il crucipuzzle non è ancora composto: premi Componi."));
        return;
    }
    const QString estensione = formato == Formato::pdf   ? QStringLiteral("pdf")
                               : formato == Formato::svg ? QStringLiteral("svg")
                                                         : QStringLiteral("png");
    // Also becomes the job's name, so the status line counts as in " PDF: 3 s ".
    const QString nome = estensione.toUpper();
    QString scelto = c_.servizi.dialogoSalva(finestra_, QStringLiteral("Esporta %1").arg(nome),
                                             QStringLiteral("crucipuzzle.") + estensione,
                                             QStringLiteral("%1 (*.%2)").arg(nome, estensione));
    if (scelto.trimmed().isEmpty()) return;
    if (!scelto.endsWith(QLatin1Char('.') + estensione, Qt::CaseInsensitive))
        scelto += QLatin1Char('.') + estensione;
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    // The grid and both options are read now, on the window's thread; edits made while the file is
    // being drawn do not affect it.
    const Crucipuzzle c = composto_;
    const bool soluzione = finestra_->soluzione()->isChecked();
    const bool perLunghezza = finestra_->perLunghezza()->isChecked();
    avvia(nome, [this, c, scelto, formato, soluzione, perLunghezza, nome] {
        QString errore;
        const bool fatto =
            formato == Formato::pdf ? pagine_crucipuzzle::scriviPdf(scelto, c, perLunghezza, &errore)
            : formato == Formato::svg
                ? pagine_crucipuzzle::scriviSvg(scelto, c, soluzione, perLunghezza, &errore)
                : pagine_crucipuzzle::scriviPng(scelto, c, soluzione, perLunghezza, 300, &errore);
        // The error text is filled in by the worker and travels inside this closure, so the
        // message box opens on the window's thread.
        return std::function<void()>([this, fatto, errore, nome, scelto] {
            if (!fatto) {
                finestra_->stato()->setText(QStringLiteral(" "));
                avviso(errore);
                return;
            }
            finestra_->stato()->setText(QStringLiteral(" %1 scritto: %2 ").arg(nome, scelto));
        });
    });
}

} // namespace selvra
