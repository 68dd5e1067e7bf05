#pragma once

#include "dictionaries/Dizionari.h"
#include "fill/LettereInSfondo.h"
#include "fill/Riempitore.h"
#include "grid/MemoriaModifiche.h"
#include "grid/Metriche.h"
#include "grid/Schema.h"
#include "publish/Definizioni.h"
#include "publish/Ipuz.h"
#include "search/Richiesta.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QListWidget;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QToolBar;

namespace selvra {

class BarraStato;
class Espansore;
namespace word {
class Applicazione;
class Fabbrica;
class Globale;
} // namespace word
class PannelloDefinizioni;
class QuadroSchema;
class Servizi;

/// The main window. It owns the program's state (the grid, the mode, the change memory,
/// the busy level) and the controls the procedures drive. Layout follows the screen in
/// twips (`impagina`); the grid picture `Peri` is laid out per grid by `Inizio`.
/// Construction builds the controls as designed; `Form_Load` runs the load sequence and
/// shows the window.
class Form0g : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form0g(Servizi& servizi, QWidget* padre = nullptr);
    ~Form0g() override;

    // --- procedures -------------------------------------------------------------------
    void Form_Load();
    void impagina();
    void NuovoSchema();
    void Inizio();
    void rinfresca();
    void numera();
    void evidenzia();
    void Numerare_Click();
    void Estesa_click();
    void menuNuovo_Click();
    void AiutoF1_Click();
    void Timer0_Timer();
    void Timer2_Timer();
    /// Loads the dictionaries; run once by the first tick of `Timer0`.
    void caricaDizionari();
    void aggiornaDiz();
    void d1_Click();
    /// The switch of dictionary `i` (2 to 6).
    void d_Click(int i);
    void Stb1_PanelClick(int pannello);
    void Indirdiz_Click();

    // Editing the grid (Form0gModifica.cpp).
    void Tlb1_ButtonClick(QAction* pulsante);
    void sceltaModo(const QString& chiave);
    void aggior();
    /// Undo of one change group; false when the change memory could not be read back.
    bool annulla();
    void ripristina();
    /// Takes back the last group without a word on the screen (a candidate replaced by the next).
    void annullaSilenzioso();
    void Peri_MouseDown(int Button, int Shift, double X, double Y);
    void Peri_MouseMove(int Button, int Shift, double X, double Y);
    void Peri_MouseUp(int Button, int Shift, double X, double Y);
    void Peri_Click();
    void Peri_KeyDown(int KeyCode, int Shift);
    void avanza();
    void Lists_Click();
    void Prepara();

    // Grid files and exit (Form0gFile.cpp).
    void menuApri_Click();
    void Salva_Click();
    void Salvacome_Click();
    QString apriFile(const QString& filtro);
    QString salvaFile(const QString& filtro);
    void chiediSalva();
    void menuEsci_Click();
    /// The window is being closed: true keeps it open.
    bool Form_Unload();
    void esciFine();

    // Word-processor link (Form0gWord.cpp).
    void FunWord_click();
    void avviaWord();
    void chiudiword();
    void sinonimi();
    void ortografia();

    // View scale (Form0gScala.cpp).
    void Ingrandisci_Click();
    void Riduci_Click();
    void Originali_click();
    void Form_KeyDown(int KeyCode, int Shift);
    /// The scale, in enlarge and reduce steps from the default size, at which the whole grid
    /// fits the room the window gives it.
    void Adatta_Click();

    // Word search (Form0gRicerca.cpp).
    void cercaParole();
    /// The crossing run for `incRiga` and `incCol`, after the grid click has accepted the cell.
    void suggerisciIncrocio();
    void anagrammi();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Accorcia_Click();

    // The fill engine in the window (Form0gRiempimento.cpp).
    /// Asks the background worker for the letters of the grid, when it changed since last asked.
    void aggiornaLettere();
    /// Rebuilds the engine's words from the dictionaries switched on and the "sigle" setting.
    void paroleRiempimento();
    /// Says once after each rebuild of the words that the index left some out.
    void avvisaParoleRidotte(bool ridotto);
    void MostraLettere_Click();
    void AccettaObbligate_Click();
    void Riempimento_Click();
    void RiempiZona_Click();
    void AltroRiempimento_Click();
    /// Starts a fill of the whole grid, or of `zona`, off the window's thread.
    void avviaRiempimento(std::optional<Riempitore::Zona> zona, std::uint64_t seme);
    /// Writes a grid that differs in many cells as one change group (one undo, one redo).
    void scriviBlocco(const Schema& nuova);
    /// Waits for the letters asked last (tests and benchmarks).
    void attendiLettere();

    // Clues, PDF and printing (Form0gPubblica.cpp).
    /// Shows the slots of the grid in the clue panel, when the grid changed since last shown.
    void aggiornaDefinizioni();
    /// The grid, its clues, title and author, as a file or a page takes them.
    Cruciverba cruciverba() const;
    void EsportaPdf_Click();
    void Stampa_Click();

    /// The page opened by the help command.
    static QString paginaAiuto();

    // --- state ------------------------------------------------------------------------
    Schema griglia;           ///< `schema`, `nRighe`, `nColonne`, `maxRC`
    Metriche metriche;        ///< `orx`, `ory`, `dimv`, `dimo`, fonts and offsets, `Im2`
    MemoriaModifiche memoria; ///< `memMod`, `posMod`, `fineMod`, `inizioMod`
    std::vector<int> celleR, celleC;
    int occupato = 0;
    int modo = 9;
    QString chiaveModo = QStringLiteral("a9");
    int stopRic = 0;
    int priclk = 0;
    int modificato = 0;
    int cx = 0, cy = 0, LAX = 1, LAY = 1;
    int rigaCor = 0, colCor = 0;
    int colIni = 0, colFin = 0, rigaIni = 0, rigaFin = 0;
    Richiesta
        ric; ///< `richiesta`, `richMax`, `liberaTesta`, `liberaCoda`, `testom`, `richSalva`, `autoLibera`
    int posJolly = 0;
    int numRis = 0;
    QString incRiga, incCol;
    int vocali = 0;
    int numSugg = 0;
    QCursor cursorePeri; ///< the grid's own pointer, the picture of the current mode
    char carm = '?';     ///< the character `aggior` writes
    char carr = '?';     ///< the current cell before a change
    int und = 0;         ///< cells touched by the last undo or redo, in `celleR`, `celleC`
    int incr = 0, incc = 0;
    bool fatrac = false; ///< a drag is in progress
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int x1o = 0, y1o = 0, x2o = 0, y2o = 0;
    bool bandaDisegnata = false; ///< a band was drawn during the current drag
    bool erablu = false;
    int x1blu = 0, y1blu = 0;
    QString acce;
    QString voceAlt, testaAlt, sceltaAlt;
    int posAlt = 0;
    QString acapo;
    QString dirDiz;
    QString fileDoc;
    QString nomeFile;
    QString dirFile;
    QString nomeProposto;
    bool fileProprio = false; ///< the grid was opened from or saved to `nomeFile`
    Dizionari dizionari;      ///< `nomeDiz`, `lunDiz`, `testoDiz`, `iniLet`
    /// The unpacker the loader calls; the real library unless a test puts another here.
    std::unique_ptr<Espansore> espansore;
    /// Makes the word processor's objects; the Italian Hunspell and MyThes unless a test
    /// puts another here.
    std::unique_ptr<word::Fabbrica> fabbricaWord;
    std::unique_ptr<word::Applicazione> wordApp;
    std::unique_ptr<word::Globale> wordGlob;

    Definizioni definizioni;  ///< the clues, kept by slot
    QString titoloCruciverba; ///< from an ipuz file; the file's name stands in when empty
    QString autoreCruciverba;

    // Fill engine state.
    int sigle = 2;             ///< slots this short or shorter take any adjacent pair (0: none)
    int tempoRiempimento = 30; ///< seconds a fill may run
    std::unique_ptr<LettereInSfondo> lettereInSfondo;
    std::shared_ptr<const LettereInSfondo::Vista> vistaLettere; ///< the newest letters shown
    std::uint64_t richiestaLettere = 0;
    std::size_t massimeLettere = Lessico::massimeLettere; ///< bound of the engine's words
    bool avvisoRidotto = false; ///< the next letters from a cut-down index say so, once
    Schema grigliaChiesta;      ///< the grid the letters were last asked for
    bool sceltaZona = false;    ///< the next drag on the grid picks the zone to fill
    QTimer TimerRiempimento;
    int secondiRiempimento = 0;

    // --- controls ---------------------------------------------------------------------
    QWidget* area;
    QToolBar* Tlb1;
    BarraStato* Stb1;
    QScrollArea* vistaPeri; ///< scrolls `Peri` when it is larger than its room
    QuadroSchema* Peri;
    QTextBrowser* finestraAiuto = nullptr; ///< the help page, when the desktop cannot open it
    QLabel* Picture1;
    QLineEdit* textb;
    QListWidget* Lists;
    QLabel* Label0;
    QLabel* SecCar;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* texta;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* ImageA;
    QPixmap ImageV;
    QVector<QPixmap> Image1;     ///< mode pictures 0 to 6
    QVector<QPixmap> ImageList1; ///< toolbar pictures 1 to 13 (index 0 unused)
    QVector<QPixmap> ImageList2; ///< the same for small screens
    QTimer Timer0;
    QTimer Timer2;

    QAction* menuNuovo;
    QAction* menuApri;
    QAction* Salva;
    QAction* Salvacome;
    QAction* menuEsci;
    QAction* Numerare;
    QAction* Riduci;
    QAction* Ingrandisci;
    QAction* Originali;
    QAction* Adatta;
    QAction* Accorcia;
    QAction* Estesa;
    QMenu* Dizper;
    QMenu* Attivadiz;
    QVector<QAction*> d; ///< d[1] to d[6]; d[0] unused
    QAction* Indirdiz;
    QAction* FunWord;
    QAction* EsportaPdf;
    QAction* Stampa;
    QDockWidget* dockDefinizioni;
    PannelloDefinizioni* pannelloDefinizioni;
    QAction* MostraLettere;
    QAction* AccettaObbligate;
    QAction* Riempimento;
    QAction* RiempiZona;
    QAction* AltroRiempimento;
    QMenu* Sigle;
    QMenu* TempoMassimo;
    QAction* AiutoF1;
    QActionGroup* gruppoModi;

    /// The toolbar button with key "a0" ... "a12", or null.
    QAction* pulsante(const QString& chiave) const;
    /// The placeholder on the toolbar with the given key ("picture1", "textb").
    QWidget* segnaposto(const QString& chiave) const;
    /// A placeholder's place on the toolbar in twips, with its designed width.
    static QRect rettangoloSegnaposto(const QWidget* posto);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void costruisciMenu();
    void costruisciControlli();
    void costruisciImmagini();
    QAction* aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento, bool diModo);
    QWidget* aggiungiSegnaposto(const QString& chiave, int larghezzaTwips);
    void sistemaArea();
    void collegaInterruttore(QAction* voce, void (Form0g::*procedura)());
    void collegaInterruttore(QAction* voce, std::function<void()> procedura);
    /// The scale steps: false when the command ends early (the picture would overflow,
    /// or the letters cannot shrink any more).
    bool scala(double k);
    bool restringiLettere();
    void incorniciaToccate();
    /// Redraws and frames the request's span, in the row or column mode.
    void evidenziaSpan();
    /// Sizes the grid picture for the cell size; with `limite16` it refuses, as the
    /// enlarge command does, a picture past 32767 twips. The default layout always fits
    /// the picture to the screen's cell size, however large the screen.
    bool dimensionaPeri(bool limite16);
    /// Sizes the scrolled area of the grid: the picture's size, or the room left for it.
    void adattaVista();
    /// The room for the grid picture, in pixels, from its place to the window's right edge
    /// and the status bar.
    QSize spazioPeri() const;
    /// Notes which mode buttons are pressed while nothing runs (see Tlb1_ButtonClick).
    void ricordaPremuti();
    void costruisciRiempimento(QMenu* visualizza, QMenu* strumenti);
    void costruisciPubblicazione(QMenu* file, QMenu* visualizza);
    /// Reads a grid file of either kind; nothing, with the reason in `errore`, when it is none.
    std::optional<Cruciverba> leggiCruciverba(const QString& percorso, QString* errore);
    void lettereArrivate(std::shared_ptr<const LettereInSfondo::Vista> vista);
    void riempimentoFinito(Riempitore::Risultato risultato);
    /// The zone drag: true when the event was taken.
    bool mouseZona(QEvent* evento);

    Servizi& servizi_;
    QList<QWidget*> segnaposti_;
    QSet<QString> premutiPrima_;
    Schema grigliaDefinizioni_; ///< the grid the clue panel shows
    std::thread threadRiempimento_;
    std::atomic<bool> fermaRiempimento_{false};
    QElapsedTimer orologioRiempimento_;
    std::optional<Riempitore::Zona> zonaScelta_; ///< the zone being dragged
    int zonaR_ = 0, zonaC_ = 0;                  ///< its anchor cell
    /// The last fill, while it is the last change: "Altro Riempimento" replaces it.
    struct UltimoRiempimento {
        std::optional<Riempitore::Zona> zona;
        std::uint64_t seme = 0;
        Schema prima, dopo;
        int posMod = -1;
    } ultimoRiempimento_;
    bool altroRiempimento_ = false; ///< the fill under way replaces the last one
};

} // namespace selvra
