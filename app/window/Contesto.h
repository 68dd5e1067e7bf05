#pragma once

#include "dictionaries/Dizionari.h"
#include "document/Documento.h"
#include "grid/Metriche.h"
#include "grid/Modo.h"

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QWidget;

namespace selvra {

/// The start of the main window's caption; the file's name follows it.
inline const QString titoloFinestra = QStringLiteral("  SELVRA   ");

class BarraStato;
class BarraStrumenti;
class Punteggi;
class QuadroSchema;
class Servizi;

/// What the main window and several of its command parts share: the crossword, the
/// dictionaries, the busy level, the mode and the current cell, the highlight frame, and the
/// controls they all write to. The frame owns it and fills it while it builds the window;
/// a part keeps its own state to itself and reaches here only for what is shared.
struct Contesto {
    explicit Contesto(Servizi& s) : servizi(s) {}
    Contesto(const Contesto&) = delete;
    Contesto& operator=(const Contesto&) = delete;

    Servizi& servizi;
    Documento documento;
    Dizionari dizionari; ///< `nomeDiz`, `lunDiz`, `testoDiz`, `iniLet`
    /// The words' scores and the setter's choices, once read with the dictionaries.
    std::shared_ptr<const Punteggi> punteggi;
    Metriche metriche;   ///< `orx`, `ory`, `dimv`, `dimo`, fonts and offsets, `Im2`

    int occupato = 0; ///< busy level: 2 while a search, a crossing run, a fill or the pages work
    int stopRic = 0;  ///< a stop asked from panel 2
    int modo = modo::anagrammi;
    QString chiaveModo = QStringLiteral("a9");
    int rigaCor = 0, colCor = 0;                          ///< the current cell
    int colIni = 0, colFin = 0, rigaIni = 0, rigaFin = 0; ///< the request's span
    int cx = 0, cy = 0, LAX = 1, LAY = 1;                 ///< the highlight frame `evidenzia` draws
    QCursor cursorePeri;                                  ///< the grid's pointer: the mode's picture

    QString dirDiz;  ///< the dictionary folder, ending in "/" once loaded
    QString fileDoc; ///< the word processor's scratch document
    QString dirFile; ///< where the open dialog starts
    QString acapo;

    // Controls.
    QWidget* finestra = nullptr; ///< the main window, parent of the dialogs
    BarraStrumenti* Tlb1 = nullptr;
    BarraStato* Stb1 = nullptr;
    QScrollArea* vistaPeri = nullptr;
    QuadroSchema* Peri = nullptr;
    QListWidget* Lists = nullptr;
    QLineEdit* textb = nullptr;
    QLabel* texta = nullptr;
    QLabel* ImageA = nullptr;
    QLabel* Label0 = nullptr;
    QLabel* SecCar = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPixmap ImageV;          ///< the picture of the TEST tools
    QVector<QPixmap> Image1; ///< mode pictures 0 to 6

    /// The full redraw and the highlight frame of the main window.
    std::function<void()> rinfresca;
    std::function<void()> evidenzia;

    /// The toolbar button with key "a0" ... "a12", or null.
    QAction* pulsante(const QString& chiave) const;
    /// The main window's caption: the program's name, then `nome`, then the platform's mark of
    /// unsaved changes while there are some.
    void impostaDidascalia(const QString& nome) const;
    /// The four length modifiers, enabled or not together.
    void abilitaModificatori(bool si) const;
    /// The size the window's layout is measured from, in twips: the window's own, but never
    /// more than the screen's, so a window as big as the screen is laid out as drawn for it.
    QSize misuraTwips() const;
    /// The cell of a grid at its default size: 3 % of the measure's width.
    int latoOriginale() const;
    /// Frames the current cell alone.
    void cornicePerCella() {
        cx = colCor;
        cy = rigaCor;
        LAX = 1;
        LAY = 1;
    }
};

} // namespace selvra
