/*
 * Runs fills of the crossword grid on a worker thread and writes a success back as one change. The
 * menu clicks and the zone drag all end in `avvia`, which copies what the search needs, marks the
 * context as occupied and starts the thread. The worker computes the result and its texts, then
 * queues `finito` on the window's thread, where the thread is joined, the context freed and the
 * grid written or the failure explained. A joinable `thread_` doubles as the sign of a run under
 * way, and the atomic `ferma_` is how the window asks it to stop. `altro_` must be set before
 * `avvia`, which picks the starting grid by it, and `finito` clears it.
 */
#include "window/commands/RiempimentoAutomatico.h"
#include "window/commands/SceltaFili.h"

#include "dictionaries/Punteggi.h"
#include "fill/MotivoBlocco.h"
#include "fill/PuntiCritici.h"
#include "fill/Spazio.h"
#include "fill/Valutazione.h"
#include "grid/Cursore.h"
#include "window/Contesto.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ImpostazioniRiempimento.h"
#include "window/commands/LetterePossibili.h"
#include "window/commands/RiempimentoLibero.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>

#include <chrono>
#include <cmath>

namespace selvra {

namespace {

const QString titoloRiempimento = QStringLiteral("Riempimento Automatico");

QString elenco(const std::vector<std::string>& nomi) {
    QStringList l;
    for (const auto& n : nomi)
        l << QString::fromStdString(n);
    return l.join(QStringLiteral(", "));
}

// Clock ticks serve as the seed, so fills asked for at different moments start from different
// seeds.
std::uint64_t semeNuovo() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

// Only references are bound, so the five objects must outlive this one. `costruisci` has to run
// before a fill ends, because `finito` uses the action it stores.
RiempimentoAutomatico::RiempimentoAutomatico(Contesto& contesto, ComandiModifica& modifica,
                                             LetterePossibili& lettere, RiempimentoLibero& libero,
                                             const ImpostazioniRiempimento& impostazioni)
    : c_(contesto), modifica_(modifica), lettere_(lettere), libero_(libero), impostazioni_(impostazioni) {}

RiempimentoAutomatico::~RiempimentoAutomatico() {
    // The engine's thread ends before anything it answers to goes.
    ferma_ = true;
    // Destroying a joinable std::thread would terminate the program, and the worker still reads
    // members through `this`. A `finito` already queued is dropped by Qt together with the object.
    if (thread_.joinable()) thread_.join();
}

void RiempimentoAutomatico::costruisci(QAction* altro) {
    AltroRiempimento = altro;
    // The ticks only feed the seconds shown while waiting; the time reported at the end comes from
    // `orologio_`.
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempimento: %1 s ").arg(++secondi_));
    });
    // A click on panel 2 stops a fill, as it stops a search.
    connect(c_.Stb1, &BarraStato::PanelClick, this, [this](int cliccato) {
        // The click only raises the flag: the run ends when the search next polls it, and `finito`
        // does the cleaning up as for any other end.
        if (cliccato == pannello::esito && thread_.joinable()) ferma_ = true;
    });
}

void RiempimentoAutomatico::Riempimento_Click() {
    avvia(std::nullopt, semeNuovo());
}

void RiempimentoAutomatico::RiempiZona_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    // Nothing is filled yet: from here `mouseZona` follows the drag and starts the fill when the
    // button is released.
    sceltaZona_ = true;
    zonaScelta_.reset();
    c_.Peri->setCursor(Qt::CrossCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempi Zona "));
    c_.Stb1->setTesto(pannello::messaggio,
                      QStringLiteral(" trascinare sullo schema la zona da riempire (Esc per annullare) "));
}

void RiempimentoAutomatico::AltroRiempimento_Click() {
    if (c_.occupato > 0) return;
    // Only while the last fill is the last change, as it left the grid.
    if (!c_.documento.riempimentoUltimo()) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" nessun riempimento da sostituire "));
        c_.servizi.beep();
        return;
    }
    altro_ = true;
    // Same zone and same free grid options, next seed: after a run with seed 41 this one uses 42,
    // and since `avvia` stores it, the following one 43.
    avvia(zonaUltimo_, semeUltimo_ + 1, liberoUltimo_);
}

void RiempimentoAutomatico::SchemaLibero_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0 || thread_.joinable()) return;
    // The conditions of `avvia` are tested beforehand so that the options are not asked for in
    // vain; an empty answer starts nothing.
    if (const auto opzioni = libero_.chiedi()) avvia(std::nullopt, semeNuovo(), opzioni);
}

// Esc leaves the choice without filling. Mouse events are all taken, even those that change
// nothing, while other events and keys return false.
bool RiempimentoAutomatico::mouseZona(QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        sceltaZona_ = false;
        zonaScelta_.reset();
        c_.Peri->setCursor(c_.cursorePeri);
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.rinfresca();
        return true;
    }
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease &&
        tipo != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(evento);
    const QPointF u = c_.Peri->daPixel(m->position());
    const int r = cellaSotto(u.y(), c_.documento.griglia().nRighe);
    const int c = cellaSotto(u.x(), c_.documento.griglia().nColonne);
    if (tipo == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        zonaR_ = r;
        zonaC_ = c;
        // A press alone already makes a zone of one cell, so a click without a drag fills just
        // that cell's zone.
        zonaScelta_ = Riempitore::Zona{r, c, r, c};
    } else if (zonaScelta_ && (m->buttons() & Qt::LeftButton || tipo == QEvent::MouseButtonRelease)) {
        // The corners are sorted around the anchor, so the drag may go any way: from row 5, column
        // 7 to row 2, column 9 gives rows 2-5 and columns 7-9. The release is tested apart because
        // `buttons()` no longer holds the button just let go.
        zonaScelta_ = Riempitore::Zona{std::min(zonaR_, r), std::min(zonaC_, c), std::max(zonaR_, r),
                                       std::max(zonaC_, c)};
    } else {
        return true;
    }
    const auto& z = *zonaScelta_;
    c_.rinfresca();
    // Both ends of the zone are included, hence the + 1: columns 7 to 9 are 3 wide.
    c_.Peri->evidenzia(z.c1, z.r1, z.c2 - z.c1 + 1, z.r2 - z.r1 + 1, QColor(255, 140, 0));
    if (tipo == QEvent::MouseButtonRelease) {
        // The mode is closed and the cursor put back before `avvia`, which sets the wait cursor;
        // the other way round would wipe that out.
        sceltaZona_ = false;
        c_.Peri->setCursor(c_.cursorePeri);
        avvia(z, semeNuovo());
    }
    return true;
}

// Does nothing when the context is occupied, the grid has no rows or a thread has not been joined
// yet. Otherwise it returns at once, and the outcome arrives later in `finito`.
void RiempimentoAutomatico::avvia(std::optional<Riempitore::Zona> zona, std::uint64_t seme,
                                  std::optional<SchemaLibero::Opzioni> libero) {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0 || thread_.joinable()) return;
    const auto lessico = lettere_.lessicoPronto();
    if (!lessico) {
        // Cleared here because `finito` will not run; left set, it would make the next ordinary
        // fill replace the last one.
        altro_ = false;
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" dizionari non pronti "));
        c_.servizi.beep();
        return;
    }
    lettere_.avvisaParoleRidotte(lessico->ridotto());
    lettere_.avvisaRadici();
    // "Altro Riempimento" starts from the grid as it was before the last fill.
    const Schema partenza = altro_ ? c_.documento.primaDelRiempimento() : c_.documento.griglia();
    // Until `finito` puts it back to 0, the checks on `occupato` turn away other runs.
    c_.occupato = 2;
    c_.Peri->togliCaldi();
    // A stop of the previous run leaves the flag raised, so it must be lowered before the thread
    // starts or the new search would stop at once.
    ferma_ = false;
    secondi_ = 0;
    orologio_.start();
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempimento: 0 s "));
    c_.Stb1->setTesto(pannello::messaggio,
                      QStringLiteral(" ... attendere (click qui a sinistra per fermare) "));
    c_.Stb1->setSuggerimento(pannello::messaggio, QString());
    c_.Stb1->setRilievo(pannello::esito, BarraStato::Rilievo::Sporgente);
    timer_.start();
    // Kept for a repeat; `finito` also reads `liberoUltimo_` to tell a free grid run from an
    // ordinary one.
    zonaUltimo_ = zona;
    semeUltimo_ = seme;
    liberoUltimo_ = libero;
    const bool stesseRadici = impostazioni_.stesseRadici && impostazioni_.stesseRadici->isChecked();
    if (libero)
        libero_.prepara(
            *libero, seme, [this] { return ferma_.load(); }, this, [this] { return thread_.joinable(); },
            stesseRadici);

    // The window's fill: as many searches side by side as "Ricerche in Parallelo" says.
    Riempitore::Opzioni opzioni;
    // These options drive the ordinary search; a free grid run takes only `qualita` from them, for
    // the wording of its rating.
    opzioni.zona = zona;
    opzioni.tempo = std::chrono::seconds(impostazioni_.tempo);
    opzioni.seme = seme;
    opzioni.ferma = [this] { return ferma_.load(); };
    opzioni.qualita = impostazioni_.qualita;
    opzioni.ripiego = impostazioni_.ripiego();
    opzioni.fili = impostazioni_.fili->fili();
    opzioni.stesseRadici = stesseRadici;
    if (opzioni.ripiego) opzioni.fuoriStile = lettere_.fuoriStile();
    // Grid, options and free grid settings are captured by copy, so the worker goes on with the
    // values of the start whatever the window changes meanwhile.
    thread_ = std::thread([this, lessico, partenza, opzioni, libero] {
        Riempitore::Risultato risultato;
        std::string quota;
        if (libero)
            risultato = RiempimentoLibero::componi(*lessico, partenza, *libero, quota);
        else
            risultato = Riempitore::riempi(*lessico, partenza, opzioni);
        // The status panel gives the average and the two weakest words; its tooltip, five.
        std::string valutazione;
        // Other outcomes, or a grid without words, leave the rating empty.
        if (risultato.esito == Riempitore::Esito::Riempito) {
            const Valutazione v = Valutazione::di(*lessico, risultato.griglia, 5);
            if (v.parole > 0) {
                // A mean of 71.6 with two weak words reads "punteggio medio 72; più deboli: ALA
                // 40, ERA 45". `quota` goes in front and stays empty in an ordinary fill.
                valutazione = quota + "punteggio medio " + std::to_string(std::lround(v.media));
                for (std::size_t i = 0; i < v.deboli.size() && i < 2; ++i)
                    valutazione += (i == 0 ? "; più deboli: " : ", ") + v.deboli[i].parola + ' ' +
                                   std::to_string(v.deboli[i].punteggio);
                if (risultato.ripiego)
                    valutazione += " (anche parole sotto " + std::to_string(opzioni.qualita) + ")";
                // The first word opens the bracket and the last closes it, so a single word does
                // both.
                for (std::size_t i = 0; i < risultato.fuoriStile.size(); ++i)
                    valutazione += (i == 0 ? " (fuori stile: " : ", ") + risultato.fuoriStile[i] +
                                   (i + 1 == risultato.fuoriStile.size() ? ")" : "");
                // The line break is a separator: `finito` shows the first line on the panel and
                // the rest as its tooltip.
                valutazione += '\n' + v.testo();
            }
        }
        // The slots that ran out because of the least score say so.
        std::vector<std::string> motivi;
        // Slots are taken from the starting grid and matched by name with those that ran out. One
        // without a motive here is explained in `finito` by its `perche` entry.
        if (risultato.esito == Riempitore::Esito::Impossibile && !libero)
            for (const Spazio& s : Spazio::di(partenza))
                if (std::find(risultato.esauriti.begin(), risultato.esauriti.end(), s.nome()) !=
                    risultato.esauriti.end())
                    if (const std::string m = motivoBlocco(*lessico, partenza, s); !m.empty())
                        motivi.push_back(s.nome() + ": " + m);
        // Widgets may be touched only on the window's thread, and `finito` joins this one, which a
        // thread cannot do to itself; hence the queued call.
        QMetaObject::invokeMethod(
            this,
            [this, r = std::move(risultato), v = std::move(valutazione), m = std::move(motivi)]() mutable {
                finito(std::move(r), v, m);
            },
            Qt::QueuedConnection);
    });
}

void RiempimentoAutomatico::finito(Riempitore::Risultato risultato, const std::string& valutazione,
                                   const std::vector<std::string>& motivi) {
    // Queuing this call was the worker's last act, so the wait is short. Only after the join can
    // `avvia` start another run.
    if (thread_.joinable()) thread_.join();
    timer_.stop();
    c_.occupato = 0;
    c_.Peri->setCursor(c_.cursorePeri);
    c_.Lists->unsetCursor();
    const bool altro = std::exchange(altro_, false);
    // A stopped search or a free grid leaves the earlier hot cells stored. `ferma_` still tells of
    // this run, since only `avvia` lowers it.
    if (risultato.esito != Riempitore::Esito::Riempito && !ferma_ && !liberoUltimo_) mostraCaldi(risultato);
    // The outcome decides, not the stop flag: a click that comes after the grid was filled does
    // not discard the result.
    switch (risultato.esito) {
    case Riempitore::Esito::Riempito: {
        // The old fill is undone first, so `prima` below is the grid without it. Repeated
        // replacements thus start from the same grid instead of piling up.
        if (altro) {
            modifica_.annullaSilenzioso(); // the fill it replaces
            c_.documento.dimenticaRiempimento();
        }
        Schema prima = c_.documento.griglia();
        modifica_.scriviBlocco(risultato.griglia);
        c_.documento.segnaRiempimento(std::move(prima));
        // 12345 ms shows as "12,3", with the Italian decimal comma.
        c_.Stb1->setTesto(2,
                          QStringLiteral(" Riempito in %1 s ")
                              .arg(QLocale(QLocale::Italian).toString(orologio_.elapsed() / 1000.0, 'f', 1)));
        const QString v = QString::fromStdString(valutazione);
        c_.Stb1->setTesto(pannello::messaggio,
                          QStringLiteral(" %1 ").arg(v.section(QLatin1Char('\n'), 0, 0)));
        c_.Stb1->setSuggerimento(pannello::messaggio, v.section(QLatin1Char('\n'), 1));
        break;
    }
    case Riempitore::Esito::Impossibile: {
        c_.rinfresca();
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" impossibile "));
        // Why each slot has no word: the least score when it is the cause, else its letters.
        std::vector<std::string> lettere;
        // `esauriti` and `perche` run in parallel, and the shorter one sets the end. Slots already
        // explained in `motivi` are skipped, so none is listed twice.
        for (std::size_t i = 0; i < risultato.esauriti.size() && i < risultato.perche.size(); ++i)
            if (std::none_of(motivi.begin(), motivi.end(), [&](const std::string& m) {
                    return m.starts_with(risultato.esauriti[i] + ": ");
                }))
                lettere.push_back(risultato.esauriti[i] + ": " + risultato.perche[i]);
        // The panel has room for one kind of reason, the least score before the letters; the
        // message box below lists both.
        c_.Stb1->setTesto(pannello::messaggio, !motivi.empty() ? QStringLiteral(" %1 ").arg(elenco(motivi))
                                               : !lettere.empty()
                                                   ? QStringLiteral(" %1 ").arg(elenco(lettere))
                                                   : QStringLiteral(" "));
        // Where a search that proved it failed most, for the pointer.
        c_.Stb1->setSuggerimento(pannello::messaggio, QString::fromStdString(PuntiCritici::testo(risultato)));
        QString perche;
        for (const std::string& m : motivi)
            perche += QStringLiteral("\r\n") + QString::fromStdString(m) + QLatin1Char('.');
        for (const std::string& m : lettere)
            perche += QStringLiteral("\r\n") + QString::fromStdString(m) + QLatin1Char('.');
        c_.servizi.messaggio(
            liberoUltimo_
                ? libero_.testoImpossibile()
                : QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:") +
                      QStringLiteral("\r\nrestano senza parole ") + elenco(risultato.esauriti) +
                      QLatin1Char('.') + perche + QStringLiteral("\r\nLo schema non è cambiato."),
            titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        break;
    }
    case Riempitore::Esito::TempoScaduto:
        c_.rinfresca();
        // A stop and an expired time arrive as the same outcome, and only the flag tells them
        // apart. Who stopped the run gets no message box.
        if (ferma_) {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" Interruzione! "));
        } else {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" tempo scaduto "));
            const std::string critici = liberoUltimo_ ? std::string() : PuntiCritici::testo(risultato);
            c_.Stb1->setTesto(pannello::messaggio,
                              critici.empty() ? QStringLiteral(" ")
                                              : QStringLiteral(" %1 ").arg(QString::fromStdString(critici)));
            c_.servizi.messaggio(
                QStringLiteral("Nessun riempimento trovato in %1 secondi.\r\nLo schema non è cambiato.")
                    .arg(liberoUltimo_ ? libero_.secondi() : impostazioni_.tempo),
                titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        }
        break;
    }
    // Asked of the document and not of this outcome, because a failed run leaves an earlier fill
    // in place.
    AltroRiempimento->setEnabled(c_.documento.riempimentoFatto());
}

// The cells shaded are the selection made by `PuntiCritici::zona`, while the full list is kept
// with its grid for `caldi`.
void RiempimentoAutomatico::mostraCaldi(const Riempitore::Risultato& risultato) {
    std::vector<std::pair<int, int>> celle;
    for (const auto& c : PuntiCritici::zona(risultato))
        celle.push_back({c.riga, c.colonna});
    grigliaCaldi_ = risultato.griglia;
    celleCalde_ = risultato.celleCalde;
    c_.Peri->mostraCaldi(risultato.griglia, std::move(celle));
}

// Sizes are compared before the rows, so the row comparison covers the same count on both sides. A
// changed row gives an empty list, and the cells come back if the grid returns to what it was.
std::vector<Riempitore::CellaCalda> RiempimentoAutomatico::caldi(const Schema& griglia) const {
    if (griglia.nRighe != grigliaCaldi_.nRighe || griglia.nColonne != grigliaCaldi_.nColonne ||
        !std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                    grigliaCaldi_.schema.begin()))
        return {};
    return celleCalde_;
}

} // namespace selvra
