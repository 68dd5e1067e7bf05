/*
 * Builds the main window and joins its controls to the command parts that do the work. Controls,
 * parts and frame share one context, `c_`, through which parts also ask for a redraw or a
 * highlight. Signals from the toolbar, grid and buttons go straight to the parts, while keys,
 * wheel and resizes pass through an event filter first. A new grid goes through `NuovoSchema`,
 * which clears the old state, and then `Inizio`, which shows and sizes the grid; the file part
 * gets both as callbacks. Drawing reads the document and the metrics afresh each time.
 */
#include "window/Form0g.h"

#include "grid/Numeri.h"
#include "window/Interruttore.h"
#include "window/commands/ComandiArchivio.h"
#include "window/commands/ComandiControllo.h"
#include "window/commands/ComandiCrittografato.h"
#include "window/commands/ComandiCrucipuzzle.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/commands/ComandiRicerca.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/commands/ComandiScala.h"
#include "window/commands/ComandiWord.h"
#include "window/platform/Immagini.h"
#include "window/platform/Servizi.h"
#include "window/platform/Twips.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/BarraStrumenti.h"
#include "window/widgets/Codici.h"
#include "window/widgets/Form0a.h"
#include "window/widgets/Informazioni.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>

#include <utility>

namespace selvra {

namespace {

// Designed sizes of the controls that the layout moves but does not size, in twips.
constexpr int altezzaRiga = 330;
constexpr int larghezzaLabel1 = 2200;
constexpr int larghezzaCommand1 = 1450;
constexpr int larghezzaCommand2 = 1950;
constexpr int larghezzaTexta = 3000;
constexpr int larghezzaCommand3 = 1850;
constexpr int larghezzaCommand4 = 1350;
constexpr int topListsDisegno = 1680;

} // namespace

// The order of the four building steps matters. The parts are connected to controls and given
// `area`, so the controls come first; the menus are filled by the parts, so they come last. The
// twips scale is set before any control is placed in twips.
Form0g::Form0g(Servizi& servizi, QWidget* padre) : QMainWindow(padre), c_(servizi) {
    setObjectName(QStringLiteral("Form0g"));
    twips::impostaPerPixel(c_.servizi.twipsPerPixel());
    costruisciImmagini();
    costruisciControlli();
    costruisciParti();
    costruisciMenu();
    c_.impostaDidascalia(QString()); // the place of the unsaved-changes mark, from the start
    setAcceptDrops(true);
    // The command line's file waits for the dictionaries, as a grid opened by hand does.
    connect(dizionari_.get(), &ComandiDizionari::caricati, this, [this] {
        // The exchange empties `daAprire_` before the file opens, so dictionaries loaded again
        // later do not open it a second time.
        if (!daAprire_.isEmpty()) file_->apri(std::exchange(daAprire_, QString()));
    });
    area->installEventFilter(this);
    qApp->installEventFilter(this);                     // the scale keys work anywhere in the window
    c_.vistaPeri->viewport()->installEventFilter(this); // Ctrl with the wheel
}

Form0g::~Form0g() {
    // Nothing may reach the parts while they go.
    qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------------------------------
// Design: what the window holds before its load runs.

void Form0g::costruisciImmagini() {
    // The place in `Image1` is the number in the picture's name, so the pictures must be appended
    // in order.
    for (int i = 0; i <= 6; ++i)
        c_.Image1.append(immagini::disegna(QStringLiteral("modo%1").arg(i), QSize(32, 32)));
    c_.ImageV = immagini::disegna(QStringLiteral("modotest"), QSize(32, 32));
}

// Makes the parts in the order of their needs: each takes references to parts that already exist.
// `modifica_` needs `ricerca_` and `word_`, `riempimento_` needs `modifica_`, and `dizionari_` and
// `controllo_` need `riempimento_`. What a part wants from one made after it is handed over as a
// callback instead.
void Form0g::costruisciParti() {
    c_.finestra = this;
    // Installed before the parts exist, yet `rinfresca` uses `riempimento_` and `pubblicazione_`:
    // it must not be called until both have been made.
    c_.rinfresca = [this] { rinfresca(); };
    // Ties the document's changed state to Qt's modified flag, which shows or hides the mark in
    // the caption.
    c_.documento.osservaModificato([this](bool si) { setWindowModified(si); });
    c_.evidenzia = [this] { evidenzia(); };
    word_ = std::make_unique<ComandiWord>(c_);
    ricerca_ = std::make_unique<ComandiRicerca>(c_);
    modifica_ = std::make_unique<ComandiModifica>(c_, *ricerca_, *word_);
    riempimento_ = std::make_unique<ComandiRiempimento>(c_, *modifica_);
    dizionari_ = std::make_unique<ComandiDizionari>(c_, *riempimento_);
    scala_ = std::make_unique<ComandiScala>(c_, area);
    pubblicazione_ = std::make_unique<ComandiPubblicazione>(c_);
    file_ = std::make_unique<ComandiFile>(
        c_, *pubblicazione_, *word_, [this] { NuovoSchema(); }, [this] { Inizio(); });
    controllo_ = std::make_unique<ComandiControllo>(c_, *riempimento_);
    archivio_ = std::make_unique<ComandiArchivio>(c_);
    // The filter is asked for at each call, so the part works with the one in force then, not with
    // that of the start.
    crittografato_ =
        std::make_unique<ComandiCrittografato>(c_, [this] { return riempimento_->liste().filtro(); });
    crucipuzzle_ = std::make_unique<ComandiCrucipuzzle>(c_);
    // Given now and not to the constructor, because `crucipuzzle_` is made after `file_`. The same
    // holds for `archivio_` and `pubblicazione_` below.
    file_->impostaAltriFile([this](const QString& percorso) { return crucipuzzle_->apriSe(percorso); });
    pubblicazione_->impostaPrecedenti(
        [this](const std::string& parola) { return archivio_->precedenti(parola); });
    // Qt runs slots in the order they were connected, so after a file opens the repetitions are
    // handled before `crittografato_` hears of it.
    connect(file_.get(), &ComandiFile::aperto, archivio_.get(), &ComandiArchivio::mostraRipetizioni);
    connect(file_.get(), &ComandiFile::aperto, crittografato_.get(), &ComandiCrittografato::aperto);
    controllo_->impostaRecenti(
        [this] { return rilievi(archivio_->ripetizioni(), c_.documento.cruciverba()); });

    connect(c_.Tlb1, &QToolBar::actionTriggered, modifica_.get(), &ComandiModifica::Tlb1_ButtonClick);
    // A press on the grid has two receivers: `modifica_` handles it first, then the lists of
    // `riempimento_`, which therefore find the context as `modifica_` left it.
    connect(c_.Peri, &QuadroSchema::MouseDown, modifica_.get(), &ComandiModifica::Peri_MouseDown);
    connect(c_.Peri, &QuadroSchema::MouseDown, &riempimento_->liste(), &ListePunteggi::Peri_MouseDown);
    connect(c_.Peri, &QuadroSchema::MouseMove, modifica_.get(), &ComandiModifica::Peri_MouseMove);
    connect(c_.Peri, &QuadroSchema::MouseUp, modifica_.get(), &ComandiModifica::Peri_MouseUp);
    connect(c_.Peri, &QuadroSchema::Click, modifica_.get(), &ComandiModifica::Peri_Click);
    connect(c_.Peri, &QuadroSchema::KeyDown, modifica_.get(), &ComandiModifica::Peri_KeyDown);
    connect(c_.Lists, &QListWidget::itemClicked, modifica_.get(), [this] { modifica_->Lists_Click(); });
    connect(c_.Command1, &QPushButton::clicked, ricerca_.get(), &ComandiRicerca::Command1_Click);
    connect(c_.Command2, &QPushButton::clicked, ricerca_.get(), &ComandiRicerca::Command2_Click);
    connect(c_.Command3, &QPushButton::clicked, ricerca_.get(), &ComandiRicerca::Command3_Click);
    connect(c_.Command4, &QPushButton::clicked, ricerca_.get(), &ComandiRicerca::Command4_Click);
}

// Lays out the menu bar, leaving each part to add its own entries. The order of the calls is the
// order of the entries, except where a part is given a place to put them.
void Form0g::costruisciMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    menuNuovo = voceMenu(file, "menuNuovo", QStringLiteral("Nuovo..."));
    menuNuovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(menuNuovo, &QAction::triggered, this, &Form0g::menuNuovo_Click);
    file_->costruisci(file);

    QMenu* visualizza = menuBar()->addMenu(QStringLiteral("Visualizza"));
    Numerare = voceMenu(visualizza, "Numerare", QStringLiteral("Mostra Numeri su Schermo"));
    collegaInterruttore(Numerare, this, [this] { Numerare_Click(); });
    // `rinfresca` and `numera` read this check to decide whether numbers are drawn, so the action
    // must exist before the first redraw.
    Numerare->setChecked(true);
    visualizza->addSeparator();
    scala_->costruisci(visualizza);

    QMenu* strumenti = menuBar()->addMenu(QStringLiteral("Strumenti"));
    ricerca_->costruisci(strumenti);
    strumenti->addSeparator();
    dizionari_->costruisci(strumenti);
    strumenti->addSeparator();
    word_->costruisci(strumenti);

    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("Aiuto"));
    AiutoF1 = voceMenu(aiuto, "AiutoF1", QStringLiteral("Istruzioni generali"));
    AiutoF1->setShortcut(QKeySequence(Qt::Key_F1));
    // An application-wide shortcut, so F1 also answers while another window of the program is
    // active.
    AiutoF1->setShortcutContext(Qt::ApplicationShortcut);
    connect(AiutoF1, &QAction::triggered, this, &Form0g::AiutoF1_Click);
    aiuto->addSeparator();
    QAction* informazioni = voceMenu(aiuto, "Informazioni", QStringLiteral("Informazioni su Selvra"));
    // Lets macOS move the entry to the application menu, where its users look for it.
    informazioni->setMenuRole(QAction::AboutRole);
    connect(informazioni, &QAction::triggered, this, &Form0g::Informazioni_Click);

    // These parts put entries in more than one menu, or in the File menu with `file_->esci()` as a
    // reference, so they run once the menus and the entries of `file_` are there.
    riempimento_->costruisci(visualizza, strumenti);
    pubblicazione_->costruisci(this, file, file_->esci(), visualizza);
    controllo_->costruisci(file, file_->esci());
    archivio_->costruisci(file, file_->esci(), strumenti);
    crittografato_->costruisci(strumenti);
    crucipuzzle_->costruisci(strumenti);
}

// Searches by object name through all the window's descendants; null when no action has that name.
QAction* Form0g::azione(const QString& nome) const {
    return findChild<QAction*>(nome);
}

// Creates the controls with their texts and designed sizes. Nearly all are children of `area`, so
// Qt deletes them with the window and the pointers in `c_` own nothing.
void Form0g::costruisciControlli() {
    area = new QWidget(this);
    area->setObjectName(QStringLiteral("area"));
    setCentralWidget(area);

    c_.Tlb1 = new BarraStrumenti(area);

    c_.Stb1 = new BarraStato(area);
    connect(c_.Stb1, &BarraStato::PanelClick, this, &Form0g::Stb1_PanelClick);
    const QString aperturaTesto =
        QStringLiteral("  Aprire un CRUCIVERBA dal menu File o usare le funzioni del campo TEST  ");
    c_.Stb1->setTesto(pannello::modo, QStringLiteral("  BENVENUTO !"));
    c_.Stb1->setTesto(pannello::esito, aperturaTesto);
    for (int n : {5, 6}) {
        c_.Stb1->setTesto(n, QStringLiteral("Diz.  "));
        c_.Stb1->setSuggerimento(n, QStringLiteral("Cambia Lingua"));
    }
    for (int n : {pannello::ricercaNormale, pannello::ricercaEstesa}) {
        c_.Stb1->setTesto(n, QStringLiteral("Ric.  "));
        c_.Stb1->setSuggerimento(n, QStringLiteral("Ricerca Normale/Estesa"));
    }
    for (int n = pannello::primoDizionario; n <= pannello::ultimoDizionario; ++n) {
        // Labels count from 1: the panel at `primoDizionario` reads D1, the next one D2.
        c_.Stb1->setTesto(n, QStringLiteral("D%1").arg(n - pannello::primoDizionario + 1));
        c_.Stb1->setSuggerimento(n, QStringLiteral("Attiva/Disattiva"));
    }

    // The grid picture scrolls inside its own area when it is larger than the room it has.
    c_.vistaPeri = new QScrollArea(area);
    c_.vistaPeri->setObjectName(QStringLiteral("vistaPeri"));
    c_.vistaPeri->setFrameShape(QFrame::NoFrame);
    // The grid keeps its own size whatever room there is. If the scroll area resized it, a large
    // grid would be squeezed to the view instead of scrolling.
    c_.vistaPeri->setWidgetResizable(false);
    c_.vistaPeri->hide();
    c_.Peri = new QuadroSchema;
    // The scroll area takes ownership here, which is why `Peri` is created without a parent.
    c_.vistaPeri->setWidget(c_.Peri);
    // Hidden on its own as well as with its scroll area, so `Inizio` has to show both.
    c_.Peri->hide();

    // The picture and the test field move onto the toolbar's placeholders with the load; until
    // then (a frame closed before its load) the frame owns them.
    c_.Picture1 = new QLabel(this);
    c_.Picture1->setObjectName(QStringLiteral("Picture1"));
    c_.Picture1->setAlignment(Qt::AlignCenter);
    c_.Picture1->hide();
    c_.textb = new QLineEdit(this);
    c_.textb->setObjectName(QStringLiteral("textb"));
    c_.textb->setEnabled(false);
    c_.textb->hide();
    // Enter in the TEST field runs the anagrams, as their button does.
    connect(c_.textb, &QLineEdit::returnPressed, this, [this] {
        // The button is looked up at each Enter and may be missing, as before the toolbar is
        // filled; then nothing happens.
        if (QAction* a9 = c_.pulsante(QStringLiteral("a9")); a9 && a9->isEnabled()) a9->trigger();
    });

    auto etichetta = [this](const char* nome, const QString& testo) {
        auto* l = new QLabel(testo, area);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    auto bottone = [this](const char* nome, const QString& testo) {
        auto* b = new QPushButton(testo, area);
        b->setObjectName(QString::fromLatin1(nome));
        b->setEnabled(false);
        // A click on one of these buttons leaves the keyboard focus where it was, so typing can go
        // on in the same place.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    Label3 = etichetta("Label3", QStringLiteral("RISULTATO della RICERCA"));
    twips::imposta(Label3, 0, 0, 3400, altezzaRiga);
    c_.Lists = new QListWidget(area);
    c_.Lists->setObjectName(QStringLiteral("Lists"));
    QFont carattereLista(QStringLiteral("Courier"), 10);
    // Where Courier is missing, the hint asks Qt for another typewriter face.
    carattereLista.setStyleHint(QFont::TypeWriter);
    c_.Lists->setFont(carattereLista);
    twips::imposta(c_.Lists, 0, topListsDisegno, 3000, 5000);
    Label1 = etichetta("Label1", QStringLiteral("OGGETTO in RICERCA"));
    twips::imposta(Label1, 0, 0, larghezzaLabel1, altezzaRiga);
    c_.Command1 = bottone("Command1", QStringLiteral("Libera INIZIO"));
    twips::imposta(c_.Command1, 0, 0, larghezzaCommand1, altezzaRiga);
    c_.Command2 = bottone("Command2", QStringLiteral("Accorcia all' INIZIO"));
    twips::imposta(c_.Command2, 0, 0, larghezzaCommand2, altezzaRiga);
    c_.texta = etichetta("texta", QString());
    c_.texta->setFrameShape(QFrame::Panel);
    c_.texta->setFrameShadow(QFrame::Sunken);
    c_.texta->setAlignment(Qt::AlignCenter);
    c_.texta->setAutoFillBackground(true);
    c_.texta->setStyleSheet(
        QStringLiteral("background: white; font-family: 'Courier New'; font-weight: bold;"));
    twips::imposta(c_.texta, 0, 0, larghezzaTexta, altezzaRiga);
    c_.Command3 = bottone("Command3", QStringLiteral("Accorcia in CODA"));
    twips::imposta(c_.Command3, 0, 0, larghezzaCommand3, altezzaRiga);
    c_.Command4 = bottone("Command4", QStringLiteral("Libera CODA"));
    twips::imposta(c_.Command4, 0, 0, larghezzaCommand4, altezzaRiga);

    c_.Label0 = etichetta("Label0", QStringLiteral(" Attendere il caricamento dei Dizionari ..."));
    twips::imposta(c_.Label0, 0, 3000, 4600, 375);
    c_.SecCar = etichetta("SecCar", QStringLiteral("0"));
    twips::imposta(c_.SecCar, 0, 3000, 900, 375);
    c_.SecCar->hide();

    c_.ImageA = new QLabel(area);
    c_.ImageA->setObjectName(QStringLiteral("ImageA"));
    twips::imposta(c_.ImageA, 0, 0, 480, 480);

    // Nothing placed in twips may hide the bars.
    c_.Tlb1->raise();
    c_.Stb1->raise();
}

QWidget* Form0g::segnaposto(const QString& chiave) const {
    return c_.Tlb1->segnaposto(chiave);
}

QRect Form0g::rettangoloSegnaposto(const QWidget* posto) {
    return BarraStrumenti::rettangoloSegnaposto(posto);
}

// Mode buttons also report each change of their check to `modifica_`, so these can be added only
// after `costruisciParti`.
QAction* Form0g::aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento,
                                  bool diModo) {
    QAction* a = c_.Tlb1->aggiungiPulsante(chiave, immagine, suggerimento, diModo);
    if (diModo) connect(a, &QAction::toggled, modifica_.get(), &ComandiModifica::ricordaPremuti);
    return a;
}

// Sees the events of `area`, of the grid's viewport and, being installed on the application too,
// of every other object. The tests run from the most specific use to the general one. Returning
// true consumes the event; whatever no test claims goes on to its receiver.
bool Form0g::eventFilter(QObject* oggetto, QEvent* evento) {
    // No return here: `area` must still get its own resize event.
    if (oggetto == area && evento->type() == QEvent::Resize) sistemaArea();
    // Ctrl with the wheel over the grid enlarges and reduces it.
    if (evento->type() == QEvent::Wheel && oggetto == c_.vistaPeri->viewport()) {
        auto* rotella = static_cast<QWheelEvent*>(evento);
        // Ctrl must be the one modifier held; Ctrl with Shift scrolls as usual. A vertical turn of
        // 120 enlarges and one of -120 reduces, whatever the amount. A purely horizontal turn
        // changes nothing but is consumed too, so the view never scrolls while Ctrl is down.
        if (rotella->modifiers() == Qt::ControlModifier) {
            if (rotella->angleDelta().y() > 0) scala_->Form_KeyDown(tasto::piu, modificatore::controllo);
            if (rotella->angleDelta().y() < 0) scala_->Form_KeyDown(tasto::meno, modificatore::controllo);
            return true;
        }
    }
    // Picking the zone of a fill takes the grid's mouse, and Esc, before anything else.
    if (riempimento_->sceltaZona() && (oggetto == c_.Peri || evento->type() == QEvent::KeyPress) &&
        riempimento_->mouseZona(evento))
        return true;
    // Qt delivers a key to the native window object before the widget, and both pass through this
    // filter. Asking for a widget avoids acting twice on one press and makes the cast valid. The
    // test on the window leaves alone the keys typed in dialogs and in the help window.
    if (evento->type() == QEvent::KeyPress && oggetto->isWidgetType() &&
        static_cast<QWidget*>(oggetto)->window() == this) {
        auto* premuto = static_cast<QKeyEvent*>(evento);
        // Zero means the key is no scale key, and it continues to the widget with the focus.
        if (const int codice = ComandiScala::tastoScala(premuto->key(), premuto->modifiers())) {
            scala_->Form_KeyDown(codice, modificatore::controllo);
            return true;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

namespace {

// The one local crossword file a drag carries, or nothing.
QString fileTrascinato(const QMimeData* dati) {
    // Two files dragged together are refused, since one grid is open at a time.
    if (!dati || !dati->hasUrls() || dati->urls().size() != 1) return QString();
    const QUrl url = dati->urls().constFirst();
    if (!url.isLocalFile()) return QString();
    const QString percorso = url.toLocalFile();
    // The last suffix counts, in any case: "prova.v2.PUZ" gives "puz" and is taken.
    const QString estensione = QFileInfo(percorso).suffix().toLower();
    for (const char* tipo : {"svr", "ipuz", "puz", "jpz"})
        if (estensione == QLatin1String(tipo)) return percorso;
    return QString();
}

} // namespace

void Form0g::dragEnterEvent(QDragEnterEvent* evento) {
    // Unless the entry is accepted, Qt sends no drop, so a busy window and a foreign file are both
    // turned away here.
    if (c_.occupato == 0 && !fileTrascinato(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void Form0g::dropEvent(QDropEvent* evento) {
    const QString percorso = fileTrascinato(evento->mimeData());
    if (percorso.isEmpty()) return;
    evento->acceptProposedAction();
    file_->apri(percorso);
}

// Just remembers the path; the opening happens when `dizionari_` signals `caricati`. A second call
// before that replaces the first path.
void Form0g::apriAllAvvio(const QString& percorso) {
    daAprire_ = percorso;
}

void Form0g::Informazioni_Click() {
    c_.servizi.messaggio(testoInformazioni(QStringLiteral(SELVRA_VERSIONE)),
                         QStringLiteral("Informazioni su Selvra"), Servizi::Icona::Informazione,
                         Servizi::Pulsanti::Ok);
}

void Form0g::closeEvent(QCloseEvent* evento) {
    // True means the window must stay open. It is asked first, so a refused close leaves the link
    // running and the settings unsaved.
    if (file_->Form_Unload()) {
        evento->ignore();
        return;
    }
    // Closing the window stops the link too, not only "Esci".
    if (word_->attivo()) word_->chiudiword();
    salvaImpostazioni();
    evento->accept();
}

// ---------------------------------------------------------------------------------------
// Status panels and help.

void Form0g::Stb1_PanelClick(int cliccato) {
    if (cliccato == pannello::esito) {
        // Raises a flag and stops nothing itself: the running command has to look at `stopRic`.
        // With nothing running the click is ignored, so no stale request is left for the next
        // command.
        if (c_.occupato > 0) c_.stopRic = 1;
    } else if (cliccato == pannello::ricercaNormale || cliccato == pannello::ricercaEstesa) {
        ricerca_->Estesa_click();
    } else if (cliccato == pannello::primoDizionario) {
        dizionari_->d1_Click();
    } else if (cliccato > pannello::primoDizionario && cliccato <= pannello::ultimoDizionario) {
        // The first dictionary has a command of its own; the others pass their number counted from
        // 1, so the panel two places after `primoDizionario` gives 3.
        dizionari_->d_Click(cliccato - pannello::primoDizionario + 1);
    }
}

QString Form0g::paginaAiuto() {
    // Beside the program in the build; in the shared data of an installed one.
    const QDir qui(QCoreApplication::applicationDirPath());
    const QString accanto = qui.filePath(QStringLiteral("aiuto/index.html"));
    const QString installata = qui.filePath(QStringLiteral("../share/selvra/aiuto/index.html"));
    // The page beside the program wins when both exist, and is also the answer when neither does,
    // so the caller gets a path in every case. Cleaning turns "/usr/bin/../share/selvra" into
    // "/usr/share/selvra".
    return QFileInfo::exists(accanto) || !QFileInfo::exists(installata) ? accanto
                                                                        : QDir::cleanPath(installata);
}

void Form0g::AiutoF1_Click() {
    // With no handler on the desktop, the page opens in a window of the program's own.
    if (c_.servizi.apriDocumento(paginaAiuto())) return;
    // Made at the first need and kept, so later requests reuse the same window with the size the
    // user gave it.
    if (!finestraAiuto) {
        finestraAiuto = new QTextBrowser(this);
        finestraAiuto->setObjectName(QStringLiteral("finestraAiuto"));
        // It has a parent, which will delete it, and without this flag it would be drawn inside
        // the main window.
        finestraAiuto->setWindowFlag(Qt::Window);
        finestraAiuto->setWindowTitle(QStringLiteral("Selvra - Istruzioni generali"));
        finestraAiuto->setOpenExternalLinks(true);
        finestraAiuto->resize(760, 640);
    }
    finestraAiuto->setSource(QUrl::fromLocalFile(paginaAiuto()));
    finestraAiuto->show();
    finestraAiuto->raise();
}

// ---------------------------------------------------------------------------------------
// New grid.

void Form0g::menuNuovo_Click() {
    if (c_.occupato > 0) return;
    if (c_.documento.modificato()) {
        file_->chiediSalva();
        if (c_.documento.modificato()) return;
    }
    Form0a dialogo(c_.servizi, this);
    if (c_.servizi.eseguiDialogo(dialogo) == QDialog::Accepted) {
        c_.documento.segnaModificato(false);
        // Works on the document's own grid by reference, so the size changes at once. `schema`
        // gets one string more than the rows: 13 rows give 14 empty strings.
        Schema& griglia = c_.documento.griglia();
        griglia.nRighe = dialogo.righe();
        griglia.nColonne = dialogo.colonne();
        // Rows stay empty until the reset below has redrawn the previous picture.
        griglia.schema.assign(static_cast<std::size_t>(griglia.nRighe) + 1, std::string());
        NuovoSchema();
        // Must follow `NuovoSchema`, which redraws while the rows are still empty, and precede
        // `Inizio`, which lays out and draws the grid made here.
        c_.documento.nuovo(griglia.nRighe, griglia.nColonne);
        c_.impostaDidascalia(QStringLiteral("(nuovo file)"));
        file_->abilitaSalva();
        pubblicazione_->nuovaGriglia();
        Inizio();
    }
    // Outside the block above, so the results and the test field are emptied even when the dialog
    // is cancelled.
    c_.Lists->clear();
    c_.Lists->setToolTip(QString());
    c_.texta->setText(QString());
    c_.textb->setText(QString());
    if (c_.dirFile.isEmpty()) c_.dirFile = c_.dirDiz; // else the folder the setter used last
}

// Releases the mode buttons and redraws whatever grid the document holds. Buttons not found are
// skipped. With a size of 0 by 0, as before any grid, there is nothing to redraw and the picture
// stays as it is.
void Form0g::NuovoSchema() {
    if (c_.occupato > 0) return;
    for (int i = 0; i <= 12; ++i)
        if (QAction* a = c_.pulsante(QStringLiteral("a%1").arg(i)); a && a->isCheckable())
            a->setChecked(false);
    if (c_.documento.griglia().nRighe != 0 || c_.documento.griglia().nColonne != 0) {
        rinfresca();
        // This picture becomes the grid's pointer when `Inizio` runs next.
        c_.ImageA->setPixmap(c_.ImageV);
        // Files are opened and closed within each command, so none is open here.
    }
}

// Brings the window into its working state for the grid now in the document, new or opened. The
// buttons a0 to a8 must already be on the toolbar, since they are used here without a test for
// null.
void Form0g::Inizio() {
    impagina();
    Numerare->setChecked(true);
    for (int i = 0; i <= 8; ++i)
        c_.pulsante(QStringLiteral("a%1").arg(i))->setEnabled(true);

    c_.Peri->setVisible(true);
    c_.vistaPeri->setVisible(true);
    // Over the loading label, should a grid come before the dictionaries; under the toolbar
    // and the status bar, which a large grid must not hide.
    c_.vistaPeri->raise();
    c_.Tlb1->raise();
    c_.Stb1->raise();
    // Size, letters and zoom are settled in this order before the redraw, which draws with the
    // metrics they leave.
    scala_->dimensionaPeri(false);
    scala_->restringiLettere();
    scala_->applicaPassi(); // the zoom the setter chose last
    rinfresca();
    // The hot spot is one pixel in from the picture's top left corner, so that corner points at
    // the cell.
    c_.cursorePeri = QCursor(c_.ImageA->pixmap(), 1, 1);
    c_.Peri->setCursor(c_.cursorePeri);

    // Undoes part of the loop above: after it, a0 to a6 are enabled, a7 and a8 are not.
    c_.pulsante(QStringLiteral("a7"))->setEnabled(false);
    c_.pulsante(QStringLiteral("a8"))->setEnabled(false);

    c_.Stb1->setTesto(pannello::modo,
                      QStringLiteral(" Per lavorare nel Cruciverba usare i Bottoni in alto a destra "));
    for (int n = pannello::esito; n <= pannello::posizione; ++n)
        c_.Stb1->setTesto(n, QStringLiteral(" "));
    c_.Stb1->setRilievo(pannello::esito, BarraStato::Rilievo::Sporgente);
}

// ---------------------------------------------------------------------------------------
// Drawing.

void Form0g::rinfresca() {
    c_.Peri->rinfresca(c_.documento.griglia(), c_.metriche, Numerare->isChecked(), c_.documento.segni());
    // Every change of the grid ends in a full redraw: the live letters, then the clue panel.
    riempimento_->aggiornaLettere();
    pubblicazione_->aggiornaDefinizioni();
}

// Redraws the numbers without refreshing the live letters or the clues, which do not depend on
// whether numbers are shown.
void Form0g::numera() {
    c_.Peri->numera(c_.documento.griglia(), c_.metriche, Numerare->isChecked());
}

// Draws the frame held in `c_` and scrolls to its first cell, even when the frame spans several.
void Form0g::evidenzia() {
    c_.Peri->evidenzia(c_.cx, c_.cy, c_.LAX, c_.LAY);
    // The cell being worked on stays in view when the grid scrolls.
    const QPointF centro = c_.Peri->aPixel(QPointF(c_.cx + 0.5, c_.cy + 0.5));
    // The width of one cell in pixels; the subtraction cancels any offset of the grid's origin.
    // With cells of 30 pixels, the centre stays 30 from the edge, so half of the neighbouring cell
    // shows too.
    const int margine =
        static_cast<int>(c_.Peri->aPixel(QPointF(1, 1)).x() - c_.Peri->aPixel(QPointF(0, 0)).x());
    c_.vistaPeri->ensureVisible(static_cast<int>(centro.x()), static_cast<int>(centro.y()), margine, margine);
}

void Form0g::Numerare_Click() {
    if (c_.occupato > 0) return;
    // The check itself is the setting, so it is flipped before `numera` reads it.
    Numerare->setChecked(!Numerare->isChecked());
    numera();
}

} // namespace selvra
