#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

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

    /// Full redraw of the grid: lines, letters, black cells, then the clue numbers.
    /// An '@' cell is drawn black and becomes byte 16 in the grid.
    void rinfresca(Schema& griglia, const Metriche& m, bool numeri);
    /// Prints the clue numbers, in red, or in white over them when `numeri` is off.
    void numera(const Schema& griglia, const Metriche& m, bool numeri);
    /// A red frame just inside the block of `LAX` x `LAY` cells at column `cx`, row `cy`,
    /// shown at once. The free-cell frame of the length modifiers is the same in green.
    void evidenzia(int cx, int cy, int LAX, int LAY, const QColor& colore = QColor(255, 0, 0));

    const QImage& immagine() const { return immagine_; }
    /// Pixel position of a point in cell units, inside the image.
    QPointF aPixel(QPointF punto) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void adattaImmagine();

    QImage immagine_;
    QFont carattere_;
    int colonne_ = 1;
    int righe_ = 1;
};

} // namespace selvra
