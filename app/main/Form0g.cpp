/*
 * Runs the main window: it builds the menus, toolbar, controls and grid view, places them in
 * twips, loads the dictionaries and starts new grids. The constructor creates the widgets;
 * Form_Load then fills the toolbar, measures the layout and starts Timer0, whose timeout loads the
 * dictionaries and opens the TEST field for use. A new grid passes through menuNuovo_Click,
 * NuovoSchema and Inizio, which lays the window out again and draws. Several handlers return at
 * once while occupato is above zero. The check marks of the menu actions are themselves the state
 * that drawing, search mode and dictionary selection read.
 */
#include "main/Form0g.h"

#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/Form0f.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/TestiDizionari.h"
#include "grid/Form0a.h"
#include "grid/QuadroSchema.h"
#include "main/BarraStato.h"
#include "main/CediEventi.h"
#include "main/Immagini.h"
#include "main/Numeri.h"
#include "main/Servizi.h"
#include "main/Twips.h"
#include "wordlink/ElaboratoreTesti.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>

namespace selvra {

namespace {

// Every window title starts with this text; a new grid appends "(nuovo file)" to it.
const QString titolo = QStringLiteral("  SELVRA   ");

// Designed sizes of the controls that the layout moves but does not size, in twips.
constexpr int altezzaRiga = 330;
constexpr int larghezzaLabel1 = 2200;
constexpr int larghezzaCommand1 = 1450;
constexpr int larghezzaCommand2 = 1950;
constexpr int larghezzaTexta = 3000;
constexpr int larghezzaCommand3 = 1850;
constexpr int larghezzaCommand4 = 1350;
constexpr int topListsDisegno = 1680;
constexpr int larghezzaPicture1 = 500;
constexpr int larghezzaTextb = 2000;
constexpr int larghezzaVuoto = 700;
// The icon sizes are in pixels, unlike the twips above.
constexpr int iconaGrande = 32;
constexpr int iconaPiccola = 24;

} // namespace

Form0g::Form0g(Servizi& servizi, QWidget* padre)
    : QMainWindow(padre), espansore(std::make_unique<LibreriaSelvdll>()),
      fabbricaWord(word::fabbricaItaliana()), servizi_(servizi) {
    setObjectName(QStringLiteral("Form0g"));
    // The scale is set before any control exists, because costruisciControlli already places its
    // widgets through twips::imposta.
    twips::impostaPerPixel(servizi_.twipsPerPixel());
    costruisciImmagini();
    costruisciMenu();
    costruisciControlli();
    // An action made by QMenu::addAction has that menu as its parent, so Numerare leads to
    // Visualizza, Accorcia to Strumenti and menuNuovo to File. costruisciMenu must therefore have
    // run before these two calls.
    costruisciRiempimento(qobject_cast<QMenu*>(Numerare->parent()), qobject_cast<QMenu*>(Accorcia->parent()));
    costruisciPubblicazione(qobject_cast<QMenu*>(menuNuovo->parent()),
                            qobject_cast<QMenu*>(Numerare->parent()));

    Timer0.setObjectName(QStringLiteral("Timer0"));
    Timer0.setInterval(2000);
    Timer0.setSingleShot(true);
    connect(&Timer0, &QTimer::timeout, this, &Form0g::Timer0_Timer);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Unlike Timer0 this one repeats, once a second, until caricaDizionari stops it.
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, &Form0g::Timer2_Timer);
}

Form0g::~Form0g() {
    // The engine's threads end before anything they answer to goes.
    fermaRiempimento_ = true;
    // Calling join on a thread that was never started throws, hence the check. A std::thread still
    // joinable when it is destroyed would end the program, so the join can't be left out.
    if (threadRiempimento_.joinable()) threadRiempimento_.join();
    // Released by hand here, while the other members still exist, instead of at its turn in the
    // members' destruction.
    lettereInSfondo.reset();
}

// ---------------------------------------------------------------------------------------
// Design: what the window holds before its load runs.

void Form0g::costruisciImmagini() {
    // Fourteen places for thirteen pictures: entry 0 stays a null pixmap so that the picture
    // numbers passed to aggiungiPulsante, 1 to 13, can serve as indexes. The names are padded to
    // two digits, so 1 gives "t01" and 13 gives "t13".
    ImageList1.resize(14);
    ImageList2.resize(14);
    for (int i = 1; i <= 13; ++i) {
        const QString nome = QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
        ImageList1[i] = immagini::disegna(nome, QSize(iconaGrande, iconaGrande));
        ImageList2[i] = immagini::disegna(nome, QSize(iconaPiccola, iconaPiccola));
    }
    for (int i = 0; i <= 6; ++i)
        Image1.append(immagini::disegna(QStringLiteral("modo%1").arg(i), QSize(32, 32)));
    // The picture for work outside the grid; Form_Load and NuovoSchema put it in ImageA.
    ImageV = immagini::disegna(QStringLiteral("modotest"), QSize(32, 32));
}

void Form0g::collegaInterruttore(QAction* voce, std::function<void()> procedura) {
    // The procedure decides whether the check mark changes (not while a search runs),
    // so the toggle Qt has already made is taken back first.
    voce->setCheckable(true);
    connect(voce, &QAction::triggered, this, [voce, procedura](bool) {
        // setChecked emits toggled but not triggered, so this does not call the lambda again.
        // Example: the mark is on, the click turns it off, this line turns it back on, and the
        // procedure then turns it off itself or leaves it on.
        voce->setChecked(!voce->isChecked());
        procedura();
    });
}

// Binds a member procedure to this window, so that it gets the same handling of the check mark as
// a free function.
void Form0g::collegaInterruttore(QAction* voce, void (Form0g::*procedura)()) {
    collegaInterruttore(voce, std::function<void()>([this, procedura] { (this->*procedura)(); }));
}

void Form0g::costruisciMenu() {
    auto voce = [this](QMenu* menu, const char* nome, const QString& testo) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    menuNuovo = voce(file, "menuNuovo", QStringLiteral("Nuovo..."));
    menuApri = voce(file, "menuApri", QStringLiteral("Apri File..."));
    Salva = voce(file, "Salva", QStringLiteral("Salva"));
    Salva->setEnabled(false);
    Salvacome = voce(file, "Salvacome", QStringLiteral("Salva come..."));
    Salvacome->setEnabled(false);
    file->addSeparator();
    menuEsci = voce(file, "menuEsci", QStringLiteral("Esci"));

    QMenu* visualizza = menuBar()->addMenu(QStringLiteral("Visualizza"));
    Numerare = voce(visualizza, "Numerare", QStringLiteral("Mostra Numeri su Schermo"));
    collegaInterruttore(Numerare, &Form0g::Numerare_Click);
    // Setting the mark from code does not emit triggered, so Numerare_Click does not run here. The
    // same holds for the other marks set while the menus are built.
    Numerare->setChecked(true);
    visualizza->addSeparator();
    // The Ctrl keys in these three labels are plain text and register no shortcut; eventFilter
    // catches the keys.
    Riduci =
        voce(visualizza, "Riduci", QStringLiteral("Riduci l'Area dello Schema                      Ctrl -"));
    Ingrandisci = voce(visualizza, "Ingrandisci",
                       QStringLiteral("Ingrandisci l'Area dello Schema               Ctrl +"));
    Originali =
        voce(visualizza, "Originali", QStringLiteral("Dimensioni Originali Area Schema           Ctrl 0"));

    QMenu* strumenti = menuBar()->addMenu(QStringLiteral("Strumenti"));
    Accorcia = voce(strumenti, "Accorcia", QStringLiteral("Lunghezza Libera"));
    collegaInterruttore(Accorcia, &Form0g::Accorcia_Click);
    Accorcia->setChecked(true);
    Estesa = voce(strumenti, "Estesa", QStringLiteral("Ricerca Estesa"));
    collegaInterruttore(Estesa, &Form0g::Estesa_click);
    Estesa->setChecked(true);
    strumenti->addSeparator();
    Dizper = strumenti->addMenu(QStringLiteral("Dizionari"));
    Dizper->setObjectName(QStringLiteral("Dizper"));
    Attivadiz = Dizper->addMenu(QStringLiteral("Attiva/Disattiva"));
    Attivadiz->setObjectName(QStringLiteral("Attivadiz"));
    // The null entry at index 0 makes d[i] the action of dictionary slot i. Loops over d must
    // start at 1.
    d.append(nullptr);
    for (int i = 1; i <= 6; ++i) {
        QAction* a = Attivadiz->addAction(QStringLiteral("%1-").arg(i));
        a->setObjectName(QStringLiteral("d%1").arg(i));
        // Slots 2 to 6 stay hidden until caricaDizionari has found a dictionary for them.
        a->setVisible(i == 1);
        d.append(a);
        // Slot 1 has a handler of its own because it can't be switched off: the click's toggle is
        // taken back, and d1_Click shows a message without changing the mark.
        if (i == 1)
            collegaInterruttore(a, &Form0g::d1_Click);
        else
            collegaInterruttore(a, [this, i] { d_Click(i); });
    }
    Indirdiz = voce(Dizper, "Indirdiz", QStringLiteral("Vedi Contenuto..."));
    strumenti->addSeparator();
    FunWord = voce(strumenti, "FunWord", QStringLiteral("Attivazione Funzioni MS Word"));
    collegaInterruttore(FunWord, &Form0g::FunWord_click);

    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("Aiuto"));
    AiutoF1 = voce(aiuto, "AiutoF1", QStringLiteral("Istruzioni generali"));
    AiutoF1->setShortcut(QKeySequence(Qt::Key_F1));
    // With the application context F1 also answers while another window of the program is active.
    AiutoF1->setShortcutContext(Qt::ApplicationShortcut);

    // The usual keys of a desktop program, shown in the menus.
    menuNuovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menuApri->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Salva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Salvacome->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menuEsci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Adatta = voce(visualizza, "Adatta", QStringLiteral("Adatta alla Finestra"));
    connect(Adatta, &QAction::triggered, this, &Form0g::Adatta_Click);

    connect(menuNuovo, &QAction::triggered, this, &Form0g::menuNuovo_Click);
    connect(menuApri, &QAction::triggered, this, &Form0g::menuApri_Click);
    connect(Salva, &QAction::triggered, this, &Form0g::Salva_Click);
    connect(Salvacome, &QAction::triggered, this, &Form0g::Salvacome_Click);
    connect(menuEsci, &QAction::triggered, this, &Form0g::menuEsci_Click);
    connect(Riduci, &QAction::triggered, this, &Form0g::Riduci_Click);
    connect(Ingrandisci, &QAction::triggered, this, &Form0g::Ingrandisci_Click);
    connect(Originali, &QAction::triggered, this, &Form0g::Originali_click);
    connect(Indirdiz, &QAction::triggered, this, &Form0g::Indirdiz_Click);
    connect(AiutoF1, &QAction::triggered, this, &Form0g::AiutoF1_Click);
}

void Form0g::costruisciControlli() {
    area = new QWidget(this);
    area->setObjectName(QStringLiteral("area"));
    setCentralWidget(area);
    // The resize events of area drive sistemaArea, through eventFilter.
    area->installEventFilter(this);
    qApp->installEventFilter(this); // the scale keys work anywhere in the window

    Tlb1 = new QToolBar(area);
    Tlb1->setObjectName(QStringLiteral("Tlb1"));
    Tlb1->setMovable(false);
    Tlb1->setFloatable(false);
    connect(Tlb1, &QToolBar::actionTriggered, this, &Form0g::Tlb1_ButtonClick);
    gruppoModi = new QActionGroup(this);
    // At most one mode button is down at a time, and pressing the one that is down releases it. A
    // plain exclusive group would not let NuovoSchema release them all.
    gruppoModi->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    Stb1 = new BarraStato(area);
    connect(Stb1, &BarraStato::PanelClick, this, &Form0g::Stb1_PanelClick);
    const QString aperturaTesto =
        QStringLiteral("  Aprire un CRUCIVERBA dal menu File o usare le funzioni del campo TEST  ");
    Stb1->setTesto(1, QStringLiteral("  BENVENUTO !"));
    Stb1->setTesto(2, aperturaTesto);
    for (int n : {5, 6}) {
        Stb1->setTesto(n, QStringLiteral("Diz.  "));
        Stb1->setSuggerimento(n, QStringLiteral("Cambia Lingua"));
    }
    // Panels 7 and 8 are alternatives: Estesa_click shows 7 in normal search and 8 in extended
    // search, and a click on either one switches.
    for (int n : {7, 8}) {
        Stb1->setTesto(n, QStringLiteral("Ric.  "));
        Stb1->setSuggerimento(n, QStringLiteral("Ricerca Normale/Estesa"));
    }
    // Panel n stands for dictionary slot n - 10, so 11 is D1 and 16 is D6. aggiornaDiz and
    // Stb1_PanelClick count on the same offset.
    for (int n = 11; n <= 16; ++n) {
        Stb1->setTesto(n, QStringLiteral("D%1").arg(n - 10));
        Stb1->setSuggerimento(n, QStringLiteral("Attiva/Disattiva"));
    }

    // The grid picture scrolls inside its own area when it is larger than the room it has.
    vistaPeri = new QScrollArea(area);
    vistaPeri->setObjectName(QStringLiteral("vistaPeri"));
    vistaPeri->setFrameShape(QFrame::NoFrame);
    // The scroll area must not stretch the picture to its own size: Peri keeps the size it is
    // given, and scroll bars appear when that is larger than the view.
    vistaPeri->setWidgetResizable(false);
    vistaPeri->hide();
    Peri = new QuadroSchema;
    // The scroll area takes ownership of Peri, which was created without a parent for this reason.
    vistaPeri->setWidget(Peri);
    vistaPeri->viewport()->installEventFilter(this); // Ctrl with the wheel
    Peri->hide();
    connect(Peri, &QuadroSchema::MouseDown, this, &Form0g::Peri_MouseDown);
    connect(Peri, &QuadroSchema::MouseMove, this, &Form0g::Peri_MouseMove);
    connect(Peri, &QuadroSchema::MouseUp, this, &Form0g::Peri_MouseUp);
    connect(Peri, &QuadroSchema::Click, this, &Form0g::Peri_Click);
    connect(Peri, &QuadroSchema::KeyDown, this, &Form0g::Peri_KeyDown);

    // Picture1 and textb get no parent yet. Their places are in the toolbar, which is still empty,
    // and Form_Load moves each into its placeholder.
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->hide();
    textb = new QLineEdit;
    textb->setObjectName(QStringLiteral("textb"));
    textb->setEnabled(false);
    // Enter in the TEST field runs the anagrams, as their button does.
    connect(textb, &QLineEdit::returnPressed, this, [this] {
        // The button is looked up at each press, because a9 exists only after Form_Load and is
        // disabled until the dictionaries are loaded.
        if (QAction* a9 = pulsante(QStringLiteral("a9")); a9 && a9->isEnabled()) a9->trigger();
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
        // A click on one of these buttons leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    Label3 = etichetta("Label3", QStringLiteral("RISULTATO della RICERCA"));
    // Left and top are provisional zeros here and for the controls of the request row; impagina
    // sets them, while the widths and heights given here last.
    twips::imposta(Label3, 0, 0, 3400, altezzaRiga);
    Lists = new QListWidget(area);
    Lists->setObjectName(QStringLiteral("Lists"));
    QFont carattereLista(QStringLiteral("Courier"), 10);
    carattereLista.setStyleHint(QFont::TypeWriter);
    Lists->setFont(carattereLista);
    connect(Lists, &QListWidget::itemClicked, this, [this] { Lists_Click(); });
    // This top does matter before impagina moves the list: its first run measures the list's
    // height from it.
    twips::imposta(Lists, 0, topListsDisegno, 3000, 5000);
    Label1 = etichetta("Label1", QStringLiteral("OGGETTO in RICERCA"));
    twips::imposta(Label1, 0, 0, larghezzaLabel1, altezzaRiga);
    Command1 = bottone("Command1", QStringLiteral("Libera INIZIO"));
    twips::imposta(Command1, 0, 0, larghezzaCommand1, altezzaRiga);
    Command2 = bottone("Command2", QStringLiteral("Accorcia all' INIZIO"));
    twips::imposta(Command2, 0, 0, larghezzaCommand2, altezzaRiga);
    texta = etichetta("texta", QString());
    texta->setFrameShape(QFrame::Panel);
    texta->setFrameShadow(QFrame::Sunken);
    texta->setAlignment(Qt::AlignCenter);
    texta->setAutoFillBackground(true);
    texta->setStyleSheet(QStringLiteral("background: white; font-family: 'Courier New'; font-weight: bold;"));
    twips::imposta(texta, 0, 0, larghezzaTexta, altezzaRiga);
    Command3 = bottone("Command3", QStringLiteral("Accorcia in CODA"));
    twips::imposta(Command3, 0, 0, larghezzaCommand3, altezzaRiga);
    Command4 = bottone("Command4", QStringLiteral("Libera CODA"));
    twips::imposta(Command4, 0, 0, larghezzaCommand4, altezzaRiga);
    connect(Command1, &QPushButton::clicked, this, &Form0g::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form0g::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form0g::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form0g::Command4_Click);

    Label0 = etichetta("Label0", QStringLiteral(" Attendere il caricamento dei Dizionari ..."));
    twips::imposta(Label0, 0, 3000, 4600, 375);
    SecCar = etichetta("SecCar", QStringLiteral("0"));
    twips::imposta(SecCar, 0, 3000, 900, 375);
    SecCar->hide();

    // The mode indicator; impagina places it after the request row, and Inizio makes the grid's
    // cursor from its picture.
    ImageA = new QLabel(area);
    ImageA->setObjectName(QStringLiteral("ImageA"));
    twips::imposta(ImageA, 0, 0, 480, 480);

    // Nothing placed in twips may hide the bars.
    Tlb1->raise();
    Stb1->raise();
}

// Adds a toolbar button whose key becomes its object name, the name pulsante searches for. The
// picture list depends on metriche.Im2, which must be set before the first call, and immagine must
// lie between 1 and 13. A mode button also joins the exclusive group and reports each change to
// ricordaPremuti.
QAction* Form0g::aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento,
                                  bool diModo) {
    const QPixmap& figura = metriche.Im2 ? ImageList2[immagine] : ImageList1[immagine];
    QAction* a = Tlb1->addAction(QIcon(figura), QString());
    a->setObjectName(chiave);
    a->setToolTip(suggerimento);
    a->setWhatsThis(suggerimento); // the button's description
    if (diModo) {
        a->setCheckable(true);
        gruppoModi->addAction(a);
        connect(a, &QAction::toggled, this, &Form0g::ricordaPremuti);
    }
    return a;
}

// Reserves room in the toolbar with an empty widget, into which a control can be put later as a
// child. The designed width is also kept as a property, for rettangoloSegnaposto. The toolbar owns
// the widget; segnaposti_ only points to it.
QWidget* Form0g::aggiungiSegnaposto(const QString& chiave, int larghezzaTwips) {
    auto* posto = new QWidget;
    posto->setObjectName(chiave.isEmpty() ? QStringLiteral("vuoto") : QStringLiteral("posto_") + chiave);
    posto->setProperty("chiave", chiave);
    posto->setProperty("larghezzaTwips", larghezzaTwips);
    posto->setFixedWidth(twips::aPixel(larghezzaTwips));
    Tlb1->addWidget(posto);
    segnaposti_.append(posto);
    return posto;
}

QRect Form0g::rettangoloSegnaposto(const QWidget* posto) {
    // The toolbar places it in pixels; its width is the designed one.
    QRect r = twips::di(posto);
    // Widths on screen are whole pixels: at 15 twips per pixel, 2000 twips would be 133.3 pixels,
    // so converting back from the screen would not give 2000 again.
    r.setWidth(posto->property("larghezzaTwips").toInt());
    return r;
}

// Finds a button by its key and gives null when there is none, as before Form_Load has run. The
// callers that use the result without a check count on a0 to a12 having been added there.
QAction* Form0g::pulsante(const QString& chiave) const {
    for (QAction* a : Tlb1->actions())
        if (a->objectName() == chiave) return a;
    return nullptr;
}

// Same search for the placeholders, through their "chiave" property. The plain gap has an empty
// key, so an empty argument finds the gap.
QWidget* Form0g::segnaposto(const QString& chiave) const {
    for (QWidget* w : segnaposti_)
        if (w->property("chiave").toString() == chiave) return w;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Load sequence.

void Form0g::Form_Load() {
    // 1. Small screens take the second picture list.
    const QSize schermo = servizi_.schermoTwips();
    // At 15 twips per pixel the limit of 12000 is a width of 800 pixels. The choice comes before
    // the first button is added, since aggiungiPulsante picks its picture by it.
    metriche.Im2 = schermo.width() < 12000;
    Tlb1->setIconSize(metriche.Im2 ? QSize(iconaPiccola, iconaPiccola) : QSize(iconaGrande, iconaGrande));

    // 2. The TEST tools and the picture placeholder.
    Tlb1->addSeparator();
    // Picture numbers follow the order in the toolbar, not the keys: a9 takes picture 1, a0 takes
    // 5 and a8 takes 13.
    aggiungiPulsante(QStringLiteral("a9"), 1, QStringLiteral("Anagrammi di TEST"), false);
    aggiungiPulsante(QStringLiteral("a10"), 2, QStringLiteral("Sinonimi e Contrari di TEST"), false);
    aggiungiPulsante(QStringLiteral("a11"), 3, QStringLiteral("Ortografia di TEST"), false);
    aggiungiPulsante(QStringLiteral("a12"), 4, QStringLiteral("Non disponibile"), false);
    Tlb1->addSeparator();
    QWidget* postoFigura = aggiungiSegnaposto(QStringLiteral("picture1"), larghezzaPicture1);

    // 3. The window shows from here on; its layout is measured from the screen.
    // The window manager maximizes in its own time; start at the full available size so
    // the first layout already measures the real area.
    if (const QScreen* schermoReale = screen()) setGeometry(schermoReale->availableGeometry());
    showMaximized();
    // Makes the window's layout give area its size now rather than in the event loop, because
    // sistemaArea reads that size on the next line.
    if (layout()) layout()->activate();
    sistemaArea();

    // 4. Picture1 sits on its placeholder.
    const QRect p1 = rettangoloSegnaposto(postoFigura);
    Picture1->setParent(postoFigura);
    Picture1->setPixmap(
        immagini::disegna(QStringLiteral("test"), QSize(twips::aPixel(p1.width()), twips::aPixel(375))));
    twips::imposta(Picture1, 0, metriche.Im2 ? -30 : 50, p1.width(), 375);
    // The figure stays out of sight until caricaDizionari has succeeded.
    Picture1->hide();

    // 5. The TEST field on its own placeholder.
    QWidget* postoTesto = aggiungiSegnaposto(QStringLiteral("textb"), larghezzaTextb);
    show();
    // The placeholder's height is the toolbar's only once the toolbar has laid it out.
    sistemaArea();
    Tlb1->layout()->invalidate();
    Tlb1->layout()->activate();
    const QRect pt = rettangoloSegnaposto(postoTesto);
    textb->setParent(postoTesto);
    if (metriche.Im2)
        twips::imposta(textb, 0, 0, pt.width(), static_cast<int>(arrotonda(pt.height() * 0.9)));
    else
        twips::imposta(textb, 0, 150, pt.width(), 315);
    // A widget becomes hidden when its parent changes, so the field needs an explicit show.
    textb->show();

    // 6. An empty gap.
    aggiungiSegnaposto(QString(), larghezzaVuoto);

    // 7. The mode buttons, then undo and redo.
    aggiungiPulsante(QStringLiteral("a0"), 5, QStringLiteral("Annerisci o Sbianca Casella"), true);
    aggiungiPulsante(QStringLiteral("a3"), 6, QStringLiteral("Scrivi Riga"), true);
    aggiungiPulsante(QStringLiteral("a4"), 7, QStringLiteral("Scrivi Colonna"), true);
    aggiungiPulsante(QStringLiteral("a5"), 8, QStringLiteral("Pulisci Casella"), true);
    aggiungiPulsante(QStringLiteral("a1"), 9, QStringLiteral("Suggerisci Riga"), true);
    aggiungiPulsante(QStringLiteral("a2"), 10, QStringLiteral("Suggerisci Colonna"), true);
    aggiungiPulsante(QStringLiteral("a6"), 11, QStringLiteral("Suggerisci Incrocio"), true);
    Tlb1->addSeparator();
    aggiungiPulsante(QStringLiteral("a7"), 12, QStringLiteral("Annulla ultima azione (Ctrl+Z)"), false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    aggiungiPulsante(QStringLiteral("a8"), 13, QStringLiteral("Ripristina ultimo Annullamento (Ctrl+Y)"),
                     false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    Tlb1->addSeparator();

    // 8. Nothing works before the dictionaries are in.
    for (int i = 0; i <= 12; ++i)
        pulsante(QStringLiteral("a%1").arg(i))->setEnabled(false);

    // 9.
    ImageA->setPixmap(ImageV);
    setWindowTitle(titolo);

    // 10. The designed check mark is on, so this leaves normal search.
    Estesa_click();

    // 11.
    chiaveModo = QStringLiteral("a9");
    // Number and key name the same button, a9.
    modo = 9;
    occupato = 0;
    stopRic = 0;
    priclk = 0;

    // 12.
    impagina();

    // 13.
    Stb1->setTesto(2, QStringLiteral(" Attendi ...") + QString(28, QLatin1Char(' ')));
    setCursor(Qt::WaitCursor);

    // 15.
    acapo = QStringLiteral("\r\n");

    // 16. The dictionary loader starts two seconds from now.
    Timer0.start();

    // 17. Help file and topic are only registered.
    qApp->setProperty("HelpFile", QStringLiteral("SELVRA.HLP"));
    AiutoF1->setProperty("HelpContextID", 1000);

    // 18.
    if (dirDiz.isEmpty()) dirDiz = QDir::currentPath();
    // dirDiz may still lack its final slash here, as caricaDizionari adds it only after loading.
    // With "/dati" and with "/dati/" the result is "/dati/~cruci.doc".
    fileDoc = dirDiz.endsWith(QLatin1Char('/')) ? dirDiz + QStringLiteral("~cruci.doc")
                                                : dirDiz + QStringLiteral("/~cruci.doc");
}

// Computes the metrics and places the controls as shares of the screen, not of the window. For a
// screen of 28800 x 16200 twips, orx is 7776, ory 3078 and dimv 864. It runs at load and again for
// each new grid, and reads the status bar's position, so sistemaArea must have placed the bar
// before.
void Form0g::impagina() {
    const QSize schermo = servizi_.schermoTwips();
    const double sw = schermo.width(), sh = schermo.height();

    // 1.
    metriche.dimLet = 15;
    Peri->setDimensioneCarattere(metriche.dimLet);
    metriche.dimNum = 7;
    // 2.
    metriche.orx = static_cast<int>(arrotonda(sw * 0.27));
    metriche.ory = static_cast<int>(arrotonda(sh * 0.19));
    metriche.dimv = static_cast<int>(arrotonda(sw * 0.03));
    metriche.dimo = metriche.dimv;
    // 3.
    metriche.dlx = 0.25;
    metriche.dly = 0.25;
    metriche.dnx = 0.05;
    metriche.dny = 0.02;
    // 4.
    twips::sinistra(Label0, metriche.orx);
    // Puts the seconds counter directly after the loading label, so the label has to be moved
    // first.
    twips::sinistra(SecCar, metriche.orx + twips::di(Label0).width());
    // 5.
    const int margineSinistro = static_cast<int>(arrotonda(sw * 0.014));
    twips::sinistra(Label3, margineSinistro);
    twips::alto(Label3, static_cast<int>(arrotonda(sh * 0.13)));
    // 6.
    twips::sinistra(Lists, margineSinistro);
    twips::larghezza(Lists, static_cast<int>(arrotonda(sw * 0.25)));
    // 7. The request row, each control 50 twips after the one before.
    twips::sinistra(Label1, metriche.orx + 200);
    QWidget* prima = Label1;
    for (QWidget* w :
         {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(texta),
          static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4)}) {
        // Each control is placed from the rectangle of the one before, read after that one has
        // moved, so the order of the list is the order on screen. Label1 is 2200 wide, so Command1
        // starts 2250 to the right of Label1's left edge, apart from rounding to pixels.
        const QRect r = twips::di(prima);
        twips::sinistra(w, r.x() + r.width() + 50);
        prima = w;
    }
    // 8. Measured from the list's top before the move; when the move would then carry the
    // list over the status bar, it stops at the bar instead.
    const int barra = twips::di(Stb1).y();
    // With the bar at 14000, ory at 3078 and the designed top of 1680, the first run compares
    // 11720 with 10922 and takes 10922, which ends at the bar. On a later run the top is already
    // about 3078, and the height becomes about 10322. The outer max keeps a very low window from
    // giving a negative height.
    twips::altezza(Lists, std::max(0, std::min(barra - twips::di(Lists).y() - 600, barra - metriche.ory)));
    twips::alto(Lists, metriche.ory);
    // 9.
    const int topRiga = twips::di(Label3).y();
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
          static_cast<QWidget*>(texta), static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4)})
        twips::alto(w, topRiga);
    // 10.
    if (metriche.Im2) {
        Lists->setFont(QFont(QStringLiteral("Courier New"), 8));
        for (QLabel* l : {Label1, Label3}) {
            // Working on a copy of the label's font changes the family and keeps size and style.
            QFont f = l->font();
            f.setFamily(QStringLiteral("MS Serif"));
            l->setFont(f);
        }
    } else {
        QFont lista = Lists->font();
        lista.setFamily(QStringLiteral("Courier"));
        Lists->setFont(lista);
        for (QLabel* l : {Label1, Label3}) {
            QFont f = l->font();
            f.setFamily(QStringLiteral("MS Sans Serif"));
            l->setFont(f);
        }
    }

    // The mode indicator follows the request row.
    const QRect ultimo = twips::di(Command4);
    // The picture is 480 high against 330 for the row, so raising it by 75, half the difference,
    // centres it on the row.
    twips::imposta(ImageA, ultimo.x() + ultimo.width() + 150, topRiga - 75, 480, 480);
}

// Runs at each resize of area and from Form_Load. The status bar is placed before the list, whose
// height is measured up to it. The list is left alone while metriche.ory is not positive, that is,
// until impagina has given it a place.
void Form0g::sistemaArea() {
    // The toolbar runs along the top of the window's area and the status bar along its
    // bottom; everything else is placed in twips from the area's top-left corner.
    const int larghezza = area->width();
    Tlb1->setGeometry(0, 0, larghezza, Tlb1->sizeHint().height());
    const int altezzaBarra = Stb1->sizeHint().height();
    Stb1->setGeometry(0, area->height() - altezzaBarra, larghezza, altezzaBarra);
    adattaVista();
    // The result list reaches down to 600 twips above the status bar, whatever the window's
    // size; compared in twips of its own top, which pixels may have rounded.
    if (metriche.ory > 0)
        twips::altezza(Lists, std::max(0, twips::di(Stb1).y() - twips::di(Lists).y() - 600));
}

// Being installed on the application, this sees the events of all its objects, so each branch
// tests the event type and the target before acting. Returning true consumes the event; what no
// branch takes goes on to QMainWindow. The zone choice comes before the scale keys and so can take
// a key press from them.
bool Form0g::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == area && evento->type() == QEvent::Resize) sistemaArea();
    // Ctrl with the wheel over the grid enlarges and reduces it.
    if (evento->type() == QEvent::Wheel && oggetto == vistaPeri->viewport()) {
        auto* rotella = static_cast<QWheelEvent*>(evento);
        // An exact comparison: Ctrl with Shift, for example, leaves the wheel to the scroll area.
        // Once Ctrl alone matches, the event is consumed even without vertical movement, so the
        // view does not scroll as well.
        if (rotella->modifiers() == Qt::ControlModifier) {
            if (rotella->angleDelta().y() > 0) Form_KeyDown(187, 2);
            if (rotella->angleDelta().y() < 0) Form_KeyDown(189, 2);
            return true;
        }
    }
    // Picking the zone of a fill takes the grid's mouse, and Esc, before anything else.
    if (sceltaZona && (oggetto == Peri || evento->type() == QEvent::KeyPress) && mouseZona(evento))
        return true;
    // The type test has to come before the cast, because the application filter also receives
    // events for objects that are not widgets. Comparing window() leaves the keys typed in dialogs
    // and in the help window alone.
    if (evento->type() == QEvent::KeyPress && oggetto->isWidgetType() &&
        static_cast<QWidget*>(oggetto)->window() == this) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        // Ctrl alone with the main keyboard's 0, plus (or =, its unshifted face) and minus.
        if (tasto->modifiers() == Qt::ControlModifier) {
            const int k = tasto->key();
            // Translates the Qt key to the code Form_KeyDown expects. Ctrl with = gives 187, the
            // same as plus, while Ctrl with A gives 0, which means no scale key, and the event
            // continues on its way.
            const int codice = k == Qt::Key_0                              ? 48
                               : (k == Qt::Key_Plus || k == Qt::Key_Equal) ? 187
                               : k == Qt::Key_Minus                        ? 189
                                                                           : 0;
            if (codice) {
                Form_KeyDown(codice, 2);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void Form0g::closeEvent(QCloseEvent* evento) {
    // A true result from Form_Unload means the window must stay open. The early return also skips
    // chiudiword, so a cancelled close leaves the link as it is.
    if (Form_Unload()) {
        evento->ignore();
        return;
    }
    // Closing the window stops the link too, not only "Esci".
    if (FunWord->isChecked()) chiudiword();
    evento->accept();
}

// ---------------------------------------------------------------------------------------
// Timers and help.

void Form0g::Timer0_Timer() {
    Timer0.stop();
    caricaDizionari();
}

namespace {

// The loader's questions, answered with message boxes while the window stays live.
class AscoltoFinestra : public CaricatoreDizionari::Ascolto {
  public:
    explicit AscoltoFinestra(Servizi& servizi) : servizi_(servizi) {}
    // The loader can ask for this very often: CediEventi itself limits how frequently the events
    // are handled. It is also what lets Timer2 tick during the load.
    void cedi() override { cedi_(); }
    void fuoriSequenza(const std::string& parola) override {
        // The word is converted as Latin-1, one character per byte, while the fixed texts around
        // it are UTF-8. Treating both alike would garble accented letters.
        servizi_.messaggio(QString::fromUtf8(testi::fuoriSequenzaInizio) + QString::fromLatin1(parola) +
                               QString::fromUtf8(testi::fuoriSequenzaFine),
                           QString::fromUtf8(testi::titoloAvviso), Servizi::Icona::Nessuna,
                           Servizi::Pulsanti::Ok);
    }
    void avviso(const std::string& messaggio) override {
        servizi_.messaggio(QString::fromUtf8(messaggio), QString::fromUtf8(testi::titoloAvviso),
                           Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
    }

  private:
    Servizi& servizi_;
    CediEventi cedi_;
};

} // namespace

// Loads the dictionaries on the window's own thread, with the events handled through ascolto in
// the meantime. On failure it shows the reason and ends the program with code 1; on success it
// shows the loaded slots and takes back the waiting state that Form_Load set up.
void Form0g::caricaDizionari() {
    // Stopped here as well as in Timer0_Timer, so that a direct call made before the two seconds
    // are over does not lead to a second load.
    Timer0.stop();
    Timer2.start();

    AscoltoFinestra ascolto(servizi_);
    std::string dettaglio;
    const auto esito =
        CaricatoreDizionari::carica(dirDiz.toStdString(), dizionari, *espansore, ascolto, &dettaglio);
    if (esito != CaricatoreDizionari::Esito::Caricati) {
        // Any outcome other than the two named here is reported as a missing library. A detail
        // from the loader, when there is one, goes on a line of its own.
        QString testo = QString::fromUtf8(esito == CaricatoreDizionari::Esito::MancaBase ? testi::mancaBase
                                          : esito == CaricatoreDizionari::Esito::ErroreEspansione
                                              ? testi::erroreEspansione
                                              : testi::mancaLibreria);
        if (!dettaglio.empty()) testo += QStringLiteral("\r\n") + QString::fromStdString(dettaglio);
        Timer2.stop();
        servizi_.messaggio(testo, QString::fromUtf8(testi::titoloErrore), Servizi::Icona::Critica,
                           Servizi::Pulsanti::Ok);
        servizi_.termina(1);
        // Nothing below may run without dictionaries, so the method leaves even if termina
        // returns.
        return;
    }
    if (!dirDiz.endsWith(QLatin1Char('/'))) dirDiz += QLatin1Char('/');

    // The menu entries and panels of the loaded slots; every one starts active.
    for (int i = 2; i <= 6; ++i)
        d[i]->setVisible(false);
    for (int n = 12; n <= 16; ++n)
        Stb1->setVisibile(n, false);
    // The loop ends at the first empty name, so the slots must be filled without gaps: with names
    // in 1, 2 and 4, only D1 and D2 would appear. The entry of slot 1 was never hidden and needs
    // no setVisible.
    for (int i = 1; i <= 6 && !dizionari.nomeDiz[static_cast<std::size_t>(i)].empty(); ++i) {
        Stb1->setVisibile(i + 10, true);
        Stb1->setAbilitato(i + 10, true);
        d[i]->setText(QStringLiteral("D%1- ").arg(i) +
                      QString::fromStdString(dizionari.nomeDiz[static_cast<std::size_t>(i)]));
        d[i]->setChecked(true);
        if (i >= 2) d[i]->setVisible(true);
    }
    // Called after all the marks are set, because it derives the panels from them.
    aggiornaDiz();

    Stb1->setTesto(
        2, QStringLiteral(" Aprire un CRUCIVERBA dal menu File o usare TEST e i pulsanti a sinistra "));
    Timer2.stop();
    SecCar->hide();
    Label0->hide();
    unsetCursor();
    // Of the toolbar only a9 is enabled here; a0 to a8 wait for a grid, in Inizio.
    pulsante(QStringLiteral("a9"))->setEnabled(true);
    textb->setEnabled(true);
    Picture1->show();
}

// ---------------------------------------------------------------------------------------
// Dictionary selection.

void Form0g::aggiornaDiz() {
    // All six panels are first switched off and lose their tooltips, then those of the checked
    // slots get both back. The panels thus mirror the marks in the menu, whichever slot has
    // changed.
    for (int n = 11; n <= 16; ++n) {
        Stb1->setAbilitato(n, false);
        Stb1->setSuggerimento(n, QString());
    }
    for (int i = 1; i <= 6; ++i) {
        if (!d[i]->isChecked()) continue;
        Stb1->setAbilitato(i + 10, true);
        const QString voce = d[i]->text();
        // Cuts the four characters of the "D2- " prefix and the last four of the text: "D2-
        // verbi.diz" has 13 characters, so 5 are taken and "verbi" remains. The max matters
        // because a length of -1 would make mid return the whole rest.
        Stb1->setSuggerimento(i + 10, voce.mid(4, std::max(0, static_cast<int>(voce.size()) - 8)));
    }
    paroleRiempimento(); // the fill engine works with the same dictionaries
}

void Form0g::d1_Click() {
    servizi_.messaggio(QStringLiteral("... il dizionario base.diz non è disattivabile!"),
                       QString::fromUtf8(testi::titoloAvviso), Servizi::Icona::Nessuna,
                       Servizi::Pulsanti::Ok);
}

void Form0g::d_Click(int i) {
    // The procedure flips the mark itself, because both ways in leave it unchanged: a click on the
    // panel doesn't touch it, and collegaInterruttore has taken back the menu's own toggle.
    d[i]->setChecked(!d[i]->isChecked());
    aggiornaDiz();
}

void Form0g::Stb1_PanelClick(int pannello) {
    if (pannello == 2) {
        // Only leaves a request in stopRic and interrupts nothing by itself. With no operation
        // running the click is ignored.
        if (occupato > 0) stopRic = 1;
    } else if (pannello == 7 || pannello == 8) {
        Estesa_click();
    } else if (pannello == 11) {
        d1_Click();
    } else if (pannello >= 12 && pannello <= 16) {
        // Panel 12 is slot 2 and panel 16 is slot 6; slot 1 has its own branch above.
        d_Click(pannello - 10);
    }
}

void Form0g::Indirdiz_Click() {
    Form0f verifica(dizionari, dirDiz, this);
    servizi_.eseguiDialogo(verifica);
}

void Form0g::Timer2_Timer() {
    SecCar->setVisible(true);
    // The label's text is the counter: "0" becomes "1" at the first tick and so on. A text that
    // starts with no number counts as 0.
    SecCar->setText(
        QString::number(static_cast<long long>(valoreIniziale(SecCar->text().toStdString())) + 1));
}

QString Form0g::paginaAiuto() {
    // Beside the program in the build; in the shared data of an installed one.
    const QDir qui(QCoreApplication::applicationDirPath());
    const QString accanto = qui.filePath(QStringLiteral("aiuto/index.html"));
    const QString installata = qui.filePath(QStringLiteral("../share/selvra/aiuto/index.html"));
    // The page beside the program wins when it exists, and is also the answer when neither page
    // does. For the installed one cleanPath resolves the "..", so "/usr/bin/../share" becomes
    // "/usr/share".
    return QFileInfo::exists(accanto) || !QFileInfo::exists(installata) ? accanto
                                                                        : QDir::cleanPath(installata);
}

void Form0g::AiutoF1_Click() {
    // With no handler on the desktop, the page opens in a window of the program's own.
    if (servizi_.apriDocumento(paginaAiuto())) return;
    // The window is created at the first need and then reused. It belongs to this window, which
    // deletes it.
    if (!finestraAiuto) {
        finestraAiuto = new QTextBrowser(this);
        finestraAiuto->setObjectName(QStringLiteral("finestraAiuto"));
        // With a parent, the browser would be drawn inside the main window; this flag makes it a
        // window of its own.
        finestraAiuto->setWindowFlag(Qt::Window);
        finestraAiuto->setWindowTitle(QStringLiteral("Selvra - Istruzioni generali"));
        finestraAiuto->setOpenExternalLinks(true);
        finestraAiuto->resize(760, 640);
    }
    // Set at each request, so the help opens on its first page again even if the reader had
    // followed links elsewhere.
    finestraAiuto->setSource(QUrl::fromLocalFile(paginaAiuto()));
    finestraAiuto->show();
    finestraAiuto->raise();
}

// ---------------------------------------------------------------------------------------
// Search mode switch.

void Form0g::Estesa_click() {
    // While an operation runs the switch is refused and the mark stays as it was. Menu, status bar
    // and Form_Load all come through here, and each call flips the mode.
    if (occupato > 0) return;
    Estesa->setChecked(!Estesa->isChecked());
    const bool estesa = Estesa->isChecked();
    Stb1->setVisibile(7, !estesa);
    Stb1->setVisibile(8, estesa);
}

// ---------------------------------------------------------------------------------------
// New grid.

void Form0g::menuNuovo_Click() {
    if (occupato > 0) return;
    if (modificato == 1) {
        chiediSalva();
        // If modificato is still 1 after the question, the new grid is given up and the present
        // one stays as it is.
        if (modificato == 1) return;
    }
    Form0a dialogo(servizi_, this);
    if (servizi_.eseguiDialogo(dialogo) == QDialog::Accepted) {
        modificato = 0;
        griglia.nRighe = dialogo.righe();
        griglia.nColonne = dialogo.colonne();
        // Rows stay empty until the reset below has redrawn the previous picture.
        griglia.schema.assign(static_cast<std::size_t>(griglia.nRighe) + 1, std::string());
        // Needs the new dimensions already in griglia, since it redraws only when they are not
        // both zero. With empty rows cella gives 0 everywhere, so no cell counts as black or as
        // empty during this redraw.
        NuovoSchema();
        // Fills the rows with empty cells and sets maxRC, which Inizio needs for the size of
        // celleR and celleC.
        griglia.nuovo(griglia.nRighe, griglia.nColonne);
        setWindowTitle(titolo + QStringLiteral("(nuovo file)"));
        Salvacome->setEnabled(true);
        fileProprio = false;
        // What belonged to the previous crossword is cleared before Inizio, whose redraw ends in
        // aggiornaDefinizioni.
        definizioni.azzera();
        titoloCruciverba.clear();
        autoreCruciverba.clear();
        grigliaDefinizioni_ = Schema{};
        Inizio();
    }
    // These lines also run when the dialog was cancelled: the last search results and the TEST
    // field are emptied although the old grid remains.
    Lists->clear();
    Lists->setToolTip(QString());
    texta->setText(QString());
    textb->setText(QString());
    dirFile = dirDiz;
}

void Form0g::NuovoSchema() {
    if (occupato > 0) return;
    for (int i = 0; i <= 12; ++i)
        if (QAction* a = pulsante(QStringLiteral("a%1").arg(i)); a && a->isCheckable()) a->setChecked(false);
    // Before the first grid both dimensions are 0 and there is nothing to draw. The mode buttons
    // are released in either case; isCheckable passes over those that are not modes, such as undo
    // and redo.
    if (griglia.nRighe != 0 || griglia.nColonne != 0) {
        rinfresca();
        ImageA->setPixmap(ImageV);
        // Files are opened and closed within each command, so none is open here.
    }
}

// Prepares the window for the grid now in griglia, whose size, cells and maxRC must already be
// set. The metrics are computed first, because the placing of the view and the drawing both use
// them.
void Form0g::Inizio() {
    impagina();
    // Marked before the redraw below, which reads it, so a new grid starts with its numbers shown.
    Numerare->setChecked(true);
    for (int i = 0; i <= 8; ++i)
        pulsante(QStringLiteral("a%1").arg(i))->setEnabled(true);

    // Peri was hidden on its own at construction, so showing the scroll area would not be enough.
    Peri->setVisible(true);
    vistaPeri->setVisible(true);
    // Over the loading label, should a grid come before the dictionaries; under the toolbar
    // and the status bar, which a large grid must not hide.
    vistaPeri->raise();
    Tlb1->raise();
    Stb1->raise();
    twips::sinistra(vistaPeri, metriche.orx - 1);
    twips::alto(vistaPeri, metriche.ory - 1);
    dimensionaPeri(false);
    restringiLettere();
    rinfresca();
    // The pointer over the grid takes the picture now in ImageA, with its active point at pixel 1,
    // 1, near the top-left corner.
    cursorePeri = QCursor(ImageA->pixmap(), 1, 1);
    Peri->setCursor(cursorePeri);

    memoria.posMod = 0;
    memoria.fineMod = 0;
    // One entry more than the longer side, so indexes 0 to maxRC are valid: a grid of 13 x 20
    // gives 21 entries in both vectors.
    celleR.assign(static_cast<std::size_t>(griglia.maxRC) + 1, 0);
    celleC.assign(static_cast<std::size_t>(griglia.maxRC) + 1, 0);

    // The loop above enabled these two along with the modes, but the memory has just been reset to
    // 0 and holds nothing to undo or redo.
    pulsante(QStringLiteral("a7"))->setEnabled(false);
    pulsante(QStringLiteral("a8"))->setEnabled(false);

    Stb1->setTesto(1, QStringLiteral(" Per lavorare nel Cruciverba usare i Bottoni in alto a destra "));
    for (int n = 2; n <= 4; ++n)
        Stb1->setTesto(n, QStringLiteral(" "));
    Stb1->setRilievo(2, BarraStato::Rilievo::Sporgente);
}

// ---------------------------------------------------------------------------------------
// Drawing.

void Form0g::rinfresca() {
    // Peri may change the grid here, turning '@' cells into byte 16, so the two updates below come
    // after it and work on the converted cells.
    Peri->rinfresca(griglia, metriche, Numerare->isChecked());
    // Every change of the grid ends in a full redraw.
    aggiornaLettere();
    aggiornaDefinizioni();
}

void Form0g::numera() {
    Peri->numera(griglia, metriche, Numerare->isChecked());
}

void Form0g::evidenzia() {
    Peri->evidenzia(cx, cy, LAX, LAY);
    // The cell being worked on stays in view when the grid scrolls.
    const QPointF centro = Peri->aPixel(QPointF(cx + 0.5, cy + 0.5));
    // The distance between two neighbouring cell corners is the cell's width in pixels, whatever
    // offset aPixel adds. As a margin around the centre it keeps the whole cell visible and half a
    // cell beyond each side.
    const int margine = static_cast<int>(Peri->aPixel(QPointF(1, 1)).x() - Peri->aPixel(QPointF(0, 0)).x());
    vistaPeri->ensureVisible(static_cast<int>(centro.x()), static_cast<int>(centro.y()), margine, margine);
}

void Form0g::Numerare_Click() {
    if (occupato > 0) return;
    // Flipped before the call, because numera reads the mark to choose between printing the
    // numbers and covering them in white. The rest of the picture is not redrawn.
    Numerare->setChecked(!Numerare->isChecked());
    numera();
}

} // namespace selvra
