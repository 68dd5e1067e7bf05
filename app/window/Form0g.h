#pragma once

#include "window/Contesto.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QTextBrowser;

namespace selvra {

class ComandiControllo;
class ComandiCrittografato;
class ComandiArchivio;
class ComandiCrucipuzzle;
class ComandiDizionari;
class ComandiFile;
class ComandiModifica;
class ComandiPubblicazione;
class ComandiRicerca;
class ComandiRiempimento;
class ComandiScala;
class ComandiWord;
class Servizi;

/// The main window: the frame of the program. It builds the menus, the toolbar, the status
/// bar and the controls, lays them out in twips from the window's size (`impagina`), runs the load
/// sequence (`Form_Load`), routes the status panels' clicks, draws the grid (`rinfresca`,
/// `numera`, `evidenzia`) and starts a new grid. The commands live in the parts it owns, one
/// per family (editing, search, fill, scale, files, publication, word link, dictionaries);
/// what they share is the context (`contesto`).
class Form0g : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form0g(Servizi& servizi, QWidget* padre = nullptr);
    ~Form0g() override;

    void Form_Load();
    void impagina();
    void NuovoSchema();
    void Inizio();
    void rinfresca();
    void numera();
    void evidenzia();
    void menuNuovo_Click();
    void Numerare_Click();
    void AiutoF1_Click();
    /// Aiuto → "Informazioni su Selvra": the version, the licence, the credits of the data.
    void Informazioni_Click();
    /// A file named on the command line: opened once the dictionaries are in.
    void apriAllAvvio(const QString& percorso);
    void Stb1_PanelClick(int cliccato);
    /// The page opened by the help command.
    static QString paginaAiuto();

    /// The user's settings: the window's size and place with the clue panel's, the last folder
    /// of the file dialogs, the switches of the view and tools menus, and the zoom steps (those
    /// the scale keeps itself). `ripristinaImpostazioni` ends the load sequence: what it cannot
    /// read it leaves as the load set it. `salvaImpostazioni` runs as the window closes; a
    /// switch is kept as soon as the setter moves it.
    void ripristinaImpostazioni();
    void salvaImpostazioni();

    Contesto& contesto() { return c_; }
    const Contesto& contesto() const { return c_; }
    Documento& documento() { return c_.documento; }
    const Documento& documento() const { return c_.documento; }
    ComandiModifica& modifica() { return *modifica_; }
    ComandiRicerca& ricerca() { return *ricerca_; }
    ComandiRiempimento& riempimento() { return *riempimento_; }
    ComandiScala& scala() { return *scala_; }
    ComandiFile& file() { return *file_; }
    ComandiPubblicazione& pubblicazione() { return *pubblicazione_; }
    ComandiWord& word() { return *word_; }
    ComandiDizionari& comandiDizionari() { return *dizionari_; }
    ComandiControllo& controllo() { return *controllo_; }
    ComandiArchivio& archivio() { return *archivio_; }
    ComandiCrittografato& crittografato() { return *crittografato_; }
    ComandiCrucipuzzle& crucipuzzle() { return *crucipuzzle_; }

    /// The menu entry with that object name ("Salva", "Numerare", "d2", ...), or null.
    QAction* azione(const QString& nome) const;
    /// The toolbar button with key "a0" ... "a12", or null.
    QAction* pulsante(const QString& chiave) const { return c_.pulsante(chiave); }
    /// The placeholder on the toolbar with the given key ("picture1", "textb").
    QWidget* segnaposto(const QString& chiave) const;
    /// A placeholder's place on the toolbar in twips, with its designed width.
    static QRect rettangoloSegnaposto(const QWidget* posto);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    /// A crossword file dropped on the window opens as "Apri File..." opens it.
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void costruisciImmagini();
    void costruisciControlli();
    void costruisciParti();
    void costruisciMenu();
    QAction* aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento, bool diModo);
    void sistemaArea();
    /// The places of the controls, measured from the window (`Contesto::misuraTwips`): run by
    /// `impagina` and again whenever the window's size changes.
    void disponi();
    /// The switches kept in the settings: the checkable entries of the view and tools menus
    /// (and of their submenus) but the clue numbers, which each new grid shows again, and the
    /// clue panel, whose place the window's state keeps.
    QList<QAction*> interruttoriRicordati() const;

    Contesto c_;
    // The parts, after the context they share: they go before it does.
    std::unique_ptr<ComandiWord> word_;
    std::unique_ptr<ComandiRicerca> ricerca_;
    std::unique_ptr<ComandiModifica> modifica_;
    std::unique_ptr<ComandiRiempimento> riempimento_;
    std::unique_ptr<ComandiDizionari> dizionari_;
    std::unique_ptr<ComandiScala> scala_;
    std::unique_ptr<ComandiPubblicazione> pubblicazione_;
    std::unique_ptr<ComandiFile> file_;
    std::unique_ptr<ComandiControllo> controllo_;
    std::unique_ptr<ComandiArchivio> archivio_;
    std::unique_ptr<ComandiCrittografato> crittografato_;
    std::unique_ptr<ComandiCrucipuzzle> crucipuzzle_;

    QWidget* area = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QTextBrowser* finestraAiuto = nullptr; ///< the help page, when the desktop cannot open it
    QAction* menuNuovo = nullptr;
    QAction* Numerare = nullptr;
    QAction* AiutoF1 = nullptr;
    QString daAprire_; ///< the command line's file, until the dictionaries are in
};

} // namespace selvra
