// The fill engine in the main window: the letters every empty cell can still take, shown live
// over the grid; the forced letters accepted at once; the automatic fill of the grid or of a
// zone. The engine runs off the window's thread; this side only asks and shows.
#include "dictionaries/TestiDizionari.h"
#include "fill/Lettere.h"
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Servizi.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>

#include <bit>
#include <chrono>
#include <cmath>

namespace selvra {

namespace {

// Shared by the message boxes of riempimentoFinito, so that an impossible fill and one out of time
// carry the same title.
const QString titoloRiempimento = QStringLiteral("Riempimento Automatico");

// Joins the names with a comma and a space; an empty list gives an empty string.
QString elenco(const std::vector<std::string>& nomi) {
    QStringList l;
    for (const auto& n : nomi)
        l << QString::fromStdString(n);
    return l.join(QStringLiteral(", "));
}

} // namespace

// Builds the menu entries, the seconds timer and the background letter worker. It must run before
// paroleRiempimento, aggiornaLettere or any fill, since they use MostraLettere and lettereInSfondo
// without testing them for null. Stb1 must already exist, because its click signal is connected
// here.
void Form0g::costruisciRiempimento(QMenu* visualizza, QMenu* strumenti) {
    auto voce = [this](QMenu* menu, const char* nome, const QString& testo) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    visualizza->addSeparator();
    MostraLettere = voce(visualizza, "MostraLettere", QStringLiteral("Mostra Lettere Possibili"));
    MostraLettere->setCheckable(true);
    // Checking an action in code does not emit triggered, so no letters are asked for while the
    // menus are being built.
    MostraLettere->setChecked(true);
    connect(MostraLettere, &QAction::triggered, this, &Form0g::MostraLettere_Click);

    strumenti->addSeparator();
    AccettaObbligate = voce(strumenti, "AccettaObbligate", QStringLiteral("Accetta Lettere Obbligate"));
    Riempimento = voce(strumenti, "Riempimento", QStringLiteral("Riempimento Automatico"));
    RiempiZona = voce(strumenti, "RiempiZona", QStringLiteral("Riempi Zona"));
    AltroRiempimento = voce(strumenti, "AltroRiempimento", QStringLiteral("Altro Riempimento"));
    // Stays off until riempimentoFinito has recorded a fill that can be replaced.
    AltroRiempimento->setEnabled(false);
    connect(AccettaObbligate, &QAction::triggered, this, &Form0g::AccettaObbligate_Click);
    connect(Riempimento, &QAction::triggered, this, &Form0g::Riempimento_Click);
    connect(RiempiZona, &QAction::triggered, this, &Form0g::RiempiZona_Click);
    connect(AltroRiempimento, &QAction::triggered, this, &Form0g::AltroRiempimento_Click);

    Sigle = strumenti->addMenu(QStringLiteral("Sigle Libere"));
    Sigle->setObjectName(QStringLiteral("Sigle"));
    // An action group is exclusive by default: choosing one entry unchecks the others.
    auto* gruppoSigle = new QActionGroup(Sigle);
    for (const auto& [valore, testo] :
         {std::pair{0, "Nessuna"}, {2, "Fino a 2 Lettere"}, {3, "Fino a 3 Lettere"}}) {
        QAction* a = Sigle->addAction(QString::fromUtf8(testo));
        a->setObjectName(QStringLiteral("sigle%1").arg(valore));
        a->setCheckable(true);
        a->setChecked(valore == sigle);
        gruppoSigle->addAction(a);
        // The value is copied into the lambda, since the loop variable is gone when the entry is
        // chosen. The words are then gathered again, because the free runs are part of the index.
        connect(a, &QAction::triggered, this, [this, v = valore] {
            sigle = v;
            paroleRiempimento();
        });
    }
    TempoMassimo = strumenti->addMenu(QStringLiteral("Tempo Massimo di Riempimento"));
    TempoMassimo->setObjectName(QStringLiteral("TempoMassimo"));
    auto* gruppoTempo = new QActionGroup(TempoMassimo);
    for (int secondi : {10, 30, 60, 120}) {
        QAction* a = TempoMassimo->addAction(QStringLiteral("%1 secondi").arg(secondi));
        a->setObjectName(QStringLiteral("tempo%1").arg(secondi));
        a->setCheckable(true);
        a->setChecked(secondi == tempoRiempimento);
        gruppoTempo->addAction(a);
        connect(a, &QAction::triggered, this, [this, secondi] { tempoRiempimento = secondi; });
    }

    // The timer only drives the seconds shown while the fill runs; the time reported at the end
    // comes from orologioRiempimento_.
    TimerRiempimento.setInterval(1000);
    connect(&TimerRiempimento, &QTimer::timeout, this,
            [this] { Stb1->setTesto(2, QStringLiteral(" Riempimento: %1 s ").arg(++secondiRiempimento)); });
    // A click on panel 2 stops a fill, as it stops a search.
    connect(Stb1, &BarraStato::PanelClick, this, [this](int pannello) {
        // The thread is joinable from its start until riempimentoFinito joins it, so clicks on the
        // panel at other times leave the flag alone.
        if (pannello == 2 && threadRiempimento_.joinable()) fermaRiempimento_ = true;
    });

    // The worker's callback does not touch the window itself: it queues lettereArrivate on the
    // window's thread. The inner lambda is mutable so that the shared pointer can be moved on
    // instead of copied.
    lettereInSfondo =
        std::make_unique<LettereInSfondo>([this](std::shared_ptr<const LettereInSfondo::Vista> v) {
            QMetaObject::invokeMethod(
                this, [this, v = std::move(v)]() mutable { lettereArrivate(std::move(v)); },
                Qt::QueuedConnection);
        });
}

// ---------------------------------------------------------------------------------------
// Live letters.

void Form0g::paroleRiempimento() {
    // Dictionaries are numbered from 1, so place 0 stays false. Dictionary k counts as active only
    // if it has a name and its panel, k + 10, is enabled: dictionary 1 goes with panel 11.
    std::array<bool, 7> attivi{};
    for (int k = 1; k <= 6; ++k)
        attivi[static_cast<std::size_t>(k)] =
            !dizionari.nomeDiz[static_cast<std::size_t>(k)].empty() && Stb1->abilitato(k + 10);
    lettereInSfondo->parole(dizionari, attivi, sigle, massimeLettere);
    // A new set of words may be cut short again, so the warning is allowed once more.
    avvisoRidotto = true;
    grigliaChiesta = Schema{}; // the same grid needs its letters again
    aggiornaLettere();
}

// Asks for the letters of the current grid unless they are hidden or were already asked for.
// Calling it after every change is cheap: an unchanged grid costs one comparison of its size and
// of the rows in use.
void Form0g::aggiornaLettere() {
    if (!MostraLettere->isChecked() || griglia.nRighe == 0) return;
    if (griglia.nRighe == grigliaChiesta.nRighe && griglia.nColonne == grigliaChiesta.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaChiesta.schema.begin()))
        return;
    grigliaChiesta = griglia;
    // The new number makes answers to earlier requests stale; lettereArrivate drops them by
    // comparing it.
    lettereInSfondo->chiedi(++richiestaLettere, griglia);
}

// Waits for the worker, then delivers the answer it queued without going back to the event loop.
// Other calls queued on this window are delivered too, riempimentoFinito among them, so a caller
// must expect the grid to change here.
void Form0g::attendiLettere() {
    lettereInSfondo->attendi();
    QCoreApplication::sendPostedEvents(this);
}

void Form0g::lettereArrivate(std::shared_ptr<const LettereInSfondo::Vista> vista) {
    if (vista->richiesta != richiestaLettere) return; // a newer change made it stale
    // The old blocked message is rebuilt before vistaLettere is replaced. Further down, panel 3 is
    // cleared only if it still shows exactly that text, so a message written there since by
    // something else is kept.
    const bool eraBloccata = vistaLettere && !vistaLettere->bloccati.empty();
    const QString testoPrima =
        eraBloccata
            ? QStringLiteral(" %1 bloccata ").arg(QString::fromStdString(vistaLettere->bloccati.front()))
            : QString();
    vistaLettere = std::move(vista);
    // Comes before the visibility test: the user is told about reduced words even if the letters
    // have been hidden in the meantime.
    avvisaParoleRidotte(vistaLettere->ridotto);
    if (!MostraLettere->isChecked()) return;
    Peri->mostraLettere(vistaLettere->griglia.nRighe, vistaLettere->griglia.nColonne, vistaLettere->possibili,
                        vistaLettere->vuote);
    if (!vistaLettere->bloccati.empty())
        Stb1->setTesto(
            3, QStringLiteral(" %1 bloccata ").arg(QString::fromStdString(vistaLettere->bloccati.front())));
    else if (eraBloccata && Stb1->testo(3) == testoPrima)
        Stb1->setTesto(3, QStringLiteral(" ")); // the block is gone, so is its word
}

// Shows the warning once for each set of words; paroleRiempimento arms it again.
void Form0g::avvisaParoleRidotte(bool ridotto) {
    if (!ridotto || !avvisoRidotto) return;
    // Cleared before the message opens, so a second call made while it is showing would stop at
    // the test above.
    avvisoRidotto = false;
    servizi_.messaggio(QString::fromUtf8(testi::paroleRidotte), QString::fromUtf8(testi::titoloAvviso),
                       Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

// The action has already switched when this runs, so isChecked gives the new state. Emptying
// grigliaChiesta forces a new request, as aggiornaLettere would otherwise skip a grid that has not
// changed since the letters were taken off.
void Form0g::MostraLettere_Click() {
    if (MostraLettere->isChecked()) {
        grigliaChiesta = Schema{};
        aggiornaLettere();
    } else {
        Peri->togliLettere();
    }
}

// ---------------------------------------------------------------------------------------
// Writing many cells as one change.

void Form0g::scriviBlocco(const Schema& nuova) {
    // Writes every cell that differs from `nuova` as one entry of the change memory. `nuova` must
    // have the size of the current grid. The old contents are collected first, because the writing
    // below overwrites them and the memory needs them to go back.
    std::vector<MemoriaModifiche::Cella> celle;
    for (int r = 0; r < griglia.nRighe; ++r)
        for (int c = 0; c < griglia.nColonne; ++c)
            if (griglia.cella(r, c) != nuova.cella(r, c)) celle.push_back({r, c, griglia.cella(r, c)});
    // With nothing to change, the memory, the buttons and the modified mark all stay as they are.
    if (celle.empty()) return;
    // A full memory is emptied before the block is recorded, so the block becomes its first entry
    // and the earlier changes can no longer be undone.
    if (memoria.posMod >= MemoriaModifiche::piena) {
        memoria.azzera();
        servizi_.messaggio(QStringLiteral("La memoria delle modifiche viene ora azzerarata"),
                           QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
    }
    for (const auto& c : celle)
        griglia.scrivi(c.riga, c.colonna, nuova.cella(c.riga, c.colonna));
    memoria.registraBlocco(std::move(celle));
    pulsante(QStringLiteral("a7"))->setEnabled(true);
    pulsante(QStringLiteral("a8"))->setEnabled(false);
    priclk = 0;
    modificato = 1;
    rinfresca();
}

// Writes the letter of each cell that has exactly one possibility. The letters go into a copy, so
// the grid stays as `lettere` read it until scriviBlocco writes them all as a single change.
void Form0g::AccettaObbligate_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    lettereInSfondo->attendi(); // words just switched are being indexed: a moment at most
    const auto lessico = lettereInSfondo->lessico();
    if (!lessico) {
        Stb1->setTesto(3, QStringLiteral(" dizionari non pronti "));
        servizi_.beep();
        return;
    }
    // Worked out here and now: the letters shown may be a moment behind the grid.
    const Lettere lettere(*lessico, griglia);
    Schema nuova = griglia;
    int scritte = 0;
    for (int r = 0; r < griglia.nRighe; ++r)
        for (int c = 0; c < griglia.nColonne; ++c)
            if (const std::uint32_t m = lettere.possibili(r, c); std::popcount(m) == 1) {
                // Bit 0 stands for A. A mask with only bit 4 set has popcount 1 and four trailing
                // zeros, which gives E.
                nuova.scrivi(r, c, static_cast<char>('A' + std::countr_zero(m)));
                ++scritte;
            }
    if (scritte == 0) {
        Stb1->setTesto(2, QStringLiteral(" nessuna lettera obbligata "));
        servizi_.beep();
        return;
    }
    scriviBlocco(nuova);
    Stb1->setTesto(2, QStringLiteral(" %1 lettere obbligate scritte ").arg(scritte));
}

// ---------------------------------------------------------------------------------------
// Automatic filling.

void Form0g::Riempimento_Click() {
    // The clock supplies the seed, so a new start does not repeat the seed of the last one. The
    // tests for a busy window or an empty grid are left to avviaRiempimento.
    avviaRiempimento(std::nullopt,
                     static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// Only enters the choosing state; mouseZona follows the drag and starts the fill on release.
// Refusing an empty grid here matters there too, since its clamping needs at least one row and one
// column.
void Form0g::RiempiZona_Click() {
    if (occupato > 0 || griglia.nRighe == 0) return;
    sceltaZona = true;
    zonaScelta_.reset();
    Peri->setCursor(Qt::CrossCursor);
    Stb1->setTesto(2, QStringLiteral(" Riempi Zona "));
    Stb1->setTesto(3, QStringLiteral(" trascinare sullo schema la zona da riempire (Esc per annullare) "));
}

void Form0g::AltroRiempimento_Click() {
    if (occupato > 0) return;
    // Only while the last fill is the last change, as it left the grid.
    const Schema& dopo = ultimoRiempimento_.dopo;
    // An equal posMod alone would not prove that the grid is the one the fill left, so the size
    // and the rows in use are compared with the saved copy as well.
    if (memoria.posMod != ultimoRiempimento_.posMod || dopo.nRighe != griglia.nRighe ||
        dopo.nColonne != griglia.nColonne ||
        !std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe, dopo.schema.begin())) {
        Stb1->setTesto(3, QStringLiteral(" nessun riempimento da sostituire "));
        servizi_.beep();
        return;
    }
    // Must be set before the call: avviaRiempimento reads it to pick the starting grid, and
    // riempimentoFinito to undo the old fill. The same zone is used with the next seed, so the
    // search is not given the one that led to the last result.
    altroRiempimento_ = true;
    avviaRiempimento(ultimoRiempimento_.zona, ultimoRiempimento_.seme + 1);
}

// Handles the events of a zone being dragged. True means the event is used up, false that it is
// left to its normal handling.
bool Form0g::mouseZona(QEvent* evento) {
    const auto tipo = evento->type();
    // The type is tested before the cast, which is valid only for key events. Escape gives up the
    // choice and redraws the grid without the highlight.
    if (tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        sceltaZona = false;
        zonaScelta_.reset();
        Peri->setCursor(cursorePeri);
        Stb1->setTesto(3, QStringLiteral(" "));
        rinfresca();
        return true;
    }
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease &&
        tipo != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(evento);
    const QPointF u = Peri->daPixel(m->position());
    // Positions outside the grid stick to its edge: with 10 rows, a y of 12.4 gives row 9 and a y
    // of -0.3 gives row 0.
    const int r = std::clamp(static_cast<int>(std::floor(u.y())), 0, griglia.nRighe - 1);
    const int c = std::clamp(static_cast<int>(std::floor(u.x())), 0, griglia.nColonne - 1);
    if (tipo == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        zonaR_ = r;
        zonaC_ = c;
        // The zone starts as the one cell pressed, so a click without a drag fills just that cell.
        zonaScelta_ = Riempitore::Zona{r, c, r, c};
    } else if (zonaScelta_ && (m->buttons() & Qt::LeftButton || tipo == QEvent::MouseButtonRelease)) {
        // The corners are put in order whichever way the drag goes: pressed at row 5, column 7 and
        // now at row 2, column 9, the zone is rows 2 to 5 and columns 7 to 9. The release is
        // tested by its type because buttons() no longer holds the button just let go.
        zonaScelta_ = Riempitore::Zona{std::min(zonaR_, r), std::min(zonaC_, c), std::max(zonaR_, r),
                                       std::max(zonaC_, c)};
    } else {
        // No drag has begun: the event is swallowed, so moving the mouse or pressing another
        // button does nothing to the grid.
        return true;
    }
    const auto& z = *zonaScelta_;
    rinfresca();
    // Both corners belong to the zone, hence the + 1: columns 7 to 9 are 3 wide. The column comes
    // before the row here, unlike in Zona.
    Peri->evidenzia(z.c1, z.r1, z.c2 - z.c1 + 1, z.r2 - z.r1 + 1, QColor(255, 140, 0));
    if (tipo == QEvent::MouseButtonRelease) {
        sceltaZona = false;
        Peri->setCursor(cursorePeri);
        avviaRiempimento(
            z, static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    return true;
}

// Starts a fill on its own thread and returns at once; the result comes back through
// riempimentoFinito. No zone means the whole grid.
void Form0g::avviaRiempimento(std::optional<Riempitore::Zona> zona, std::uint64_t seme) {
    // The joinable test is essential: assigning to a std::thread that is still joinable ends the
    // program.
    if (occupato > 0 || griglia.nRighe == 0 || threadRiempimento_.joinable()) return;
    lettereInSfondo->attendi(); // words just switched are being indexed: a moment at most
    const auto lessico = lettereInSfondo->lessico();
    if (!lessico) {
        altroRiempimento_ = false;
        Stb1->setTesto(3, QStringLiteral(" dizionari non pronti "));
        servizi_.beep();
        return;
    }
    avvisaParoleRidotte(lessico->ridotto());
    // "Altro Riempimento" starts from the grid as it was before the last fill.
    const Schema partenza = altroRiempimento_ ? ultimoRiempimento_.prima : griglia;
    // While this is above zero, the other fill commands and AccettaObbligate_Click refuse to run,
    // so they leave the grid alone until the result arrives.
    occupato = 2;
    // Must be cleared before the thread starts, or a stop left over from an earlier fill would end
    // this one too.
    fermaRiempimento_ = false;
    secondiRiempimento = 0;
    orologioRiempimento_.start();
    Peri->setCursor(Qt::WaitCursor);
    Lists->setCursor(Qt::WaitCursor);
    Stb1->setTesto(2, QStringLiteral(" Riempimento: 0 s "));
    Stb1->setTesto(3, QStringLiteral(" ... attendere (click qui a sinistra per fermare) "));
    Stb1->setRilievo(2, BarraStato::Rilievo::Sporgente);
    TimerRiempimento.start();
    ultimoRiempimento_.zona = zona;
    ultimoRiempimento_.seme = seme;

    Riempitore::Opzioni opzioni;
    opzioni.zona = zona;
    opzioni.tempo = std::chrono::seconds(tempoRiempimento);
    opzioni.seme = seme;
    opzioni.ferma = [this] { return fermaRiempimento_.load(); };
    // The thread gets its own copies of the grid, the options and the lexicon pointer; what it
    // shares with the window is the stop flag. The result is queued, because riempimentoFinito
    // touches widgets and joins this very thread, which cannot join itself.
    threadRiempimento_ = std::thread([this, lessico, partenza, opzioni] {
        auto risultato = Riempitore::riempi(*lessico, partenza, opzioni);
        QMetaObject::invokeMethod(
            this, [this, r = std::move(risultato)]() mutable { riempimentoFinito(std::move(r)); },
            Qt::QueuedConnection);
    });
}

void Form0g::riempimentoFinito(Riempitore::Risultato risultato) {
    // The result was queued as the thread's last step, so this waits a moment at most and makes
    // the thread free for the next fill.
    if (threadRiempimento_.joinable()) threadRiempimento_.join();
    TimerRiempimento.stop();
    occupato = 0;
    Peri->setCursor(cursorePeri);
    Lists->unsetCursor();
    // Read and cleared together whatever the outcome, so that a later plain fill starts from the
    // grid as it stands.
    const bool altro = std::exchange(altroRiempimento_, false);
    switch (risultato.esito) {
    case Riempitore::Esito::Riempito: {
        if (altro) {
            // Undone first, so that `prima` below is the grid without the old fill and the memory
            // keeps one block, not two.
            annullaSilenzioso(); // the fill it replaces
            ultimoRiempimento_.posMod = -1;
        }
        // The order matters: `prima` is taken before the writing, `dopo` and posMod after it,
        // since scriviBlocco may empty the memory and so change the count. AltroRiempimento_Click
        // compares the grid with these.
        ultimoRiempimento_.prima = griglia;
        scriviBlocco(risultato.griglia);
        ultimoRiempimento_.dopo = griglia;
        ultimoRiempimento_.posMod = memoria.posMod;
        // Milliseconds become seconds with one decimal and an Italian comma: 2345 gives 2,3.
        Stb1->setTesto(
            2, QStringLiteral(" Riempito in %1 s ")
                   .arg(QLocale(QLocale::Italian).toString(orologioRiempimento_.elapsed() / 1000.0, 'f', 1)));
        Stb1->setTesto(3, QStringLiteral(" "));
        break;
    }
    case Riempitore::Esito::Impossibile:
        rinfresca();
        Stb1->setTesto(2, QStringLiteral(" impossibile "));
        Stb1->setTesto(3, QStringLiteral(" "));
        servizi_.messaggio(
            QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:") +
                QStringLiteral("\r\nrestano senza parole ") + elenco(risultato.esauriti) +
                QStringLiteral(".\r\nLo schema non è cambiato."),
            titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        break;
    case Riempitore::Esito::TempoScaduto:
        rinfresca();
        // A stop by the user ends with the same outcome as a timeout; the flag tells them apart.
        // The user who stopped it gets no message box.
        if (fermaRiempimento_) {
            Stb1->setTesto(2, QStringLiteral(" "));
            Stb1->setTesto(3, QStringLiteral(" Interruzione! "));
        } else {
            Stb1->setTesto(2, QStringLiteral(" tempo scaduto "));
            Stb1->setTesto(3, QStringLiteral(" "));
            servizi_.messaggio(
                QStringLiteral("Nessun riempimento trovato in %1 secondi.\r\nLo schema non è cambiato.")
                    .arg(tempoRiempimento),
                titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        }
        break;
    }
    // A failed run leaves posMod as it was, so an earlier fill can still be offered for
    // replacement.
    AltroRiempimento->setEnabled(ultimoRiempimento_.posMod > 0);
}

} // namespace selvra
