#pragma once

#include "grid/Segni.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace selvra {

class Schema;
struct Metriche;

/// The grid picture `Peri`. It draws into an image of its own in cell units (a coordinate
/// system `colonne` x `righe` wide, one unit per cell) and repaints only by copying that
/// image, so what was drawn stays until drawn over. Text is placed by its top-left corner,
/// in the picture's current font ("Courier New", bold, in points).
class QuadroSchema : public QWidget {
    Q_OBJECT
  public:
    explicit QuadroSchema(QWidget* padre = nullptr);

    /// Gives the picture its coordinate system and sizes the image to the widget.
    void scala(int colonne, int righe);
    void setDimensioneCarattere(double punti);
    double dimensioneCarattere() const { return carattere_.pointSizeF(); }
    /// Height of a text in the current font, in cell units.
    double altezzaTesto(const QString& testo) const;

    void pulisci();
    void linea(QPointF da, QPointF a, const QColor& colore);
    void riquadroPieno(const QRectF& r, const QColor& colore);
    void riquadro(const QRectF& r, const QColor& colore);
    /// Prints text with its top-left corner at `punto`, no background behind the glyphs.
    /// Without smoothing, printing the same text again in white erases it exactly.
    void stampa(QPointF punto, const QString& testo, const QColor& colore, bool smussato);
    /// Shows what has been drawn at once, without waiting for the event loop.
    void aggiornaSubito();

    /// Full redraw of the grid: the shaded cells' grey ground, lines, the circled cells' circles,
    /// letters, black cells, then the clue numbers. `segni` marks white cells only.
    /// An '@' cell is drawn black and becomes byte 16 in the grid.
    void rinfresca(Schema& griglia, const Metriche& m, bool numeri, const Segni& segni = {});
    /// Prints the clue numbers, in red, or over them in their cell's ground when `numeri` is
    /// off (a circle under them drawn again), at the size `puntiNumeri` gives. The marks are
    /// those of the last full redraw.
    void numera(const Schema& griglia, const Metriche& m, bool numeri);

    /// The smallest clue number that stays readable, in points, and the share of a cell's height
    /// a number may take.
    static constexpr double numeroLeggibile = 6;
    static constexpr double quotaNumero = 0.4;
    /// The size of the clue numbers, in points: the scale's own `dimNum`, but never under
    /// `numeroLeggibile` while a cell of `cellaPixel` pixels (at `dpi`) has room for it.
    static double puntiNumeri(double dimNum, double cellaPixel, double dpi);
    /// Where a cell's letter goes, in cell units from the cell's corner, and its size in points,
    /// for the picture's cell size: `dlx`, `dly` and `dimLet`, but lower when the clue number
    /// (at the size `puntiNumeri` gives) would come within a pixel of the capitals, and then
    /// smaller if a capital standing under the number would not end inside the cell.
    struct PostoLettera {
        QPointF posto;
        double punti = 0;
    };
    PostoLettera postoLettera(const Metriche& m) const;
    /// A red frame just inside the block of `LAX` x `LAY` cells at column `cx`, row `cy`,
    /// shown at once. The free-cell frame of the length modifiers is the same in green.
    void evidenzia(int cx, int cy, int LAX, int LAY, const QColor& colore = QColor(255, 0, 0));

    /// The letters still possible in the empty cells, shown over the picture and never drawn
    /// into it: a dead cell on a light red ground, a forced letter in grey, the other empty
    /// cells shaded lightly by how few letters they take; the pointer's tooltip lists them.
    /// `possibili` (bit 0 = A) and `vuote` are per cell r * colonne + c; a cell shows only
    /// while the grid last drawn still has it empty. `togliLettere` gives the plain picture.
    /// `bloccate`, per cell when given, names the blocked words through it: such a cell is on
    /// the red ground whether empty or written (a written one while the grid last drawn still
    /// has a letter there), and the pointer's tooltip names the words.
    void mostraLettere(int righe, int colonne, std::vector<std::uint32_t> possibili, std::vector<bool> vuote,
                       std::vector<QStringList> bloccate = {});
    void togliLettere();
    bool lettereMostrate() const { return lettere_; }

    /// The part of the grid where the last fill failed most, shaded over the picture in a light
    /// orange (not the grey of the shaded cells' mark): it goes at `togliCaldi`, or once a full
    /// redraw draws a grid other than `griglia` (the next change).
    void mostraCaldi(const Schema& griglia, std::vector<std::pair<int, int>> celle);
    void togliCaldi();
    const std::vector<std::pair<int, int>>& caldi() const { return caldi_; }
    /// The shade's colour, multiplied over the cell.
    static QColor coloreCaldo() { return QColor(255, 200, 120); }

    const QImage& immagine() const { return immagine_; }
    /// Pixel position of a point in cell units, inside the image.
    QPointF aPixel(QPointF punto) const;
    /// Position in cell units of a pixel of the widget.
    QPointF daPixel(QPointF pixel) const;

    /// Mouse button codes of the events: 1 left, 2 right.
    static int pulsante(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4; }
    /// Modifier mask of the events: 1 Shift, 2 Ctrl, 4 Alt.
    static int maiuscolo(Qt::KeyboardModifiers m);
    /// The key code the grid's key handler understands for a Qt key event: letters 65-90,
    /// Space 32, Backspace 8, Tab 9 (Shift+Tab 8), arrows 37-40; 0 for any other key, and
    /// for the letters of the window's Ctrl shortcuts (N, O, S, Q, Z, Y).
    static int codiceTasto(int tastoQt, Qt::KeyboardModifiers m);

  signals:
    /// Positions in cell units.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    /// After a left-button release over the picture.
    void Click();
    void KeyDown(int KeyCode, int Shift);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    void adattaImmagine();
    /// The circle of cell (`riga`, `colonna`), thin, inside the cell's lines.
    void cerchia(QPainter& p, int riga, int colonna) const;

    QImage immagine_;
    QFont carattere_;
    int colonne_ = 1;
    int righe_ = 1;
    bool doppioClic_ = false;
    Segni segni_; ///< the marks of the last full redraw
    // The letters shown over the picture.
    bool lettere_ = false;
    int righeLettere_ = 0, colonneLettere_ = 0;
    std::vector<std::uint32_t> possibili_;
    std::vector<bool> vuoteLettere_;
    std::vector<QStringList> bloccate_;
    std::vector<std::pair<int, int>> caldi_; ///< the cells shaded as where the fill failed
    std::vector<std::string> grigliaCaldi_;  ///< the rows of the grid they were found on
    std::vector<bool> vuoteOra_;             ///< empty cells of the grid last drawn
    std::vector<bool> scritteOra_;           ///< cells of the grid last drawn that hold a letter
    /// The letters' place and size in the last redraw.
    PostoLettera lettera_{{0.25, 0.25}, 15};
    /// Whether cell k shows its letters: known, and empty in the grid last drawn too.
    bool mostrata(std::size_t k) const;
    /// Whether cell k is shown as written into a blocked word: written when the letters were
    /// worked out, and still written in the grid last drawn.
    bool scrittaBloccata(std::size_t k) const;
    /// The cell index under a pixel whose letters or blocked words are shown, or -1.
    int cellaLettere(QPointF pixel) const;
};

} // namespace selvra
