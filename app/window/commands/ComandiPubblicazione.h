#pragma once

#include "grid/Schema.h"
#include "publish/Definizioni.h"
#include "publish/PagineCruciverba.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;

namespace selvra {

namespace word {
class Tesauro;
}
class Bozze;
class PannelloDefinizioni;
struct Contesto;

/// Finishing a crossword: the clue panel under the grid with the drafts from the thesaurus,
/// the crossword's details, the pages (PDF, printing), the grid as an image and the web page to
/// solve it in.
///
/// The pages are drawn off the window's thread, from a copy of the crossword, as a fill runs:
/// the window stays live, busy (`occupato` 2) until they are done, the status bar counting the
/// seconds (" PDF: 3 s ", " Stampa: 3 s "); the outcome comes back to the window's thread.
class ComandiPubblicazione : public QObject {
    Q_OBJECT
  public:
    /// The drafts of an entry (its answer, A-Z), best first.
    using FonteBozze = std::function<std::vector<std::string>(const std::string& parola)>;

    explicit ComandiPubblicazione(Contesto& contesto);
    /// Waits for pages being drawn.
    ~ComandiPubblicazione() override;

    /// Adds "Proprietà del Cruciverba...", "Esporta PDF...", "Esporta Immagine...", "Esporta Pagina
    /// Web...", "Esporta Definizioni in Testo...", "Esporta Schema per l'Impaginazione...",
    /// "Stampa...", "Pagine..." and the "Pagine"
    /// options (the paper, the solution page, the drafts) to the file menu before the separator
    /// that precedes `esci`, and the clue panel (hidden) under the grid of `finestra`, with its
    /// switch in the view menu.
    void costruisci(QMainWindow* finestra, QMenu* file, QAction* esci, QMenu* visualizza);

    /// Shows the slots of the grid in the clue panel, when the grid changed since last shown,
    /// and enables the pages, the image and the web page only when there is a grid.
    void aggiornaDefinizioni();
    /// A new grid: the panel shows it afresh at the next redraw.
    void nuovaGriglia() { grigliaDefinizioni_ = Schema{}; }
    /// Where the drafts come from (by default the thesaurus, read at the first need).
    void impostaFonteBozze(FonteBozze fonte) { fonteBozze_ = std::move(fonte); }
    /// The setter's earlier clues of an entry (its answer, A-Z), listed before the drafts: the
    /// clue and where it was used.
    using FontePrecedenti =
        std::function<std::vector<std::pair<QString, QString>>(const std::string& parola)>;
    void impostaPrecedenti(FontePrecedenti fonte) { fontePrecedenti_ = std::move(fonte); }

    void Proprieta_Click();
    void EsportaPdf_Click();
    void EsportaImmagine_Click();
    /// The crossword as one HTML file to solve in a browser (`pagina_web`).
    void EsportaPaginaWeb_Click();
    /// The clues alone as plain text to paste (UTF-8: a list per direction, or run in when the
    /// pages are).
    void EsportaDefinizioni_Click();
    void Stampa_Click();
    /// The grid alone as PDF, SVG or EPS for a layout program, at the pages' chosen cell (8 mm
    /// when automatic).
    void EsportaGriglia_Click();
    /// The pages' settings in their dialog: kept in the window's settings and, when there is a
    /// grid, in the crossword (its ipuz file).
    void Pagine_Click();
    /// The settings the pages are made with: the crossword's when its file or the setter set
    /// them, else the window's; the solution page as its switch says.
    pagine_cruciverba::Opzioni opzioniPagine() const;
    /// Gives every empty clue its first draft, marked as a draft.
    void BozzeDefinizioni_Click();
    /// Makes every draft not accepted a clue of the setter's, once the setter says so.
    void AccettaTutteLeBozze_Click();

    QDockWidget* dock() const { return dockDefinizioni; }
    PannelloDefinizioni* pannello() const { return pannelloDefinizioni; }

  private:
    // Asks where (`estensione` added when missing), then writes `testo` there as a saved file is
    // written; `fatto` on the status bar, or the reason in a message.
    void esportaTesto(const QString& titolo, const QString& estensione, const QString& filtro,
                      const std::string& testo, const QString& fatto);
    /// Whether the system has fonts for the pages' and images' text; when not, says so in a
    /// message starting with `impossibile`.
    bool caratteriPronti(const QString& impossibile);
    /// Runs `lavoro` (the pages drawn: empty, or why they could not be) off the window's thread,
    /// the window busy meanwhile and panel 2 counting seconds after `nome`; then shows `fatto`
    /// on panel 2, or the reason in a message.
    void avviaPagine(const QString& nome, std::function<QString()> lavoro, const QString& fatto);
    void pagineFinite(const QString& errore, const QString& fatto);
    /// The clues still missing, asked about before the pages are made: false when the setter
    /// would rather write them first.
    bool confermaMancanti();
    std::vector<std::string> bozzeDi(const Definizioni::Voce& voce);
    void mostraBozzeScelta();
    void ridisegnaDefinizioni();

    Contesto& c_;
    QDockWidget* dockDefinizioni = nullptr;
    PannelloDefinizioni* pannelloDefinizioni = nullptr;
    QAction* proprieta_ = nullptr;
    QAction* esportaPdf_ = nullptr;
    QAction* esportaImmagine_ = nullptr;
    QAction* esportaWeb_ = nullptr;
    QAction* esportaTesto_ = nullptr;
    QAction* stampa_ = nullptr;
    QAction* esportaGriglia_ = nullptr;
    QAction* impostaPagine_ = nullptr;
    QAction* cartaA4_ = nullptr;
    QAction* cartaLetter_ = nullptr;
    QAction* cartaA5_ = nullptr;
    QAction* cartaMisura_ = nullptr;
    ImpostazioniPagine pagine_; ///< the window's own settings of the pages
    void salvaPagine();
    QAction* paginaSoluzione_ = nullptr;
    QAction* bozzePagine_ = nullptr;
    Schema grigliaDefinizioni_; ///< the grid the clue panel shows
    FonteBozze fonteBozze_;
    FontePrecedenti fontePrecedenti_;
    // The thesaurus and the lemmas behind the drafts, read when the first draft is asked for.
    std::unique_ptr<word::Tesauro> tesauro_;
    std::unique_ptr<Bozze> bozze_;
    // The pages being drawn.
    std::thread threadPagine_;
    QTimer timerPagine_;
    int secondiPagine_ = 0;
    QString nomePagine_;
    QString messaggioPrima_; ///< panel 3 as it was, given back when they are done
};

} // namespace selvra
