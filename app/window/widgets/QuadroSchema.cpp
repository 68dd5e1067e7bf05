/*
 * Draws a word grid with its clue numbers into an image kept by the widget, and lays hints over
 * that image at paint time. rinfresca rebuilds the image from the grid, has numera add the
 * numbers, and records which cells are empty or written. paintEvent copies the image and then adds
 * the hot cells and the possible letters, so these can come and go without a redraw. aPixel and
 * daPixel convert between cell units and pixels from the size given to scala, which therefore has
 * to match the grid before rinfresca runs. Mouse and key input leaves as signals, in cell units
 * and grid key codes.
 */
#include "window/widgets/QuadroSchema.h"

#include "dictionaries/Dizionari.h"

#include "grid/Metriche.h"
#include "grid/Numerazione.h"
#include "grid/Schema.h"
#include "window/platform/Twips.h"
#include "window/widgets/Codici.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <bit>
#include <cmath>
#include <utility>

namespace selvra {

namespace {
const QColor nero(0, 0, 0);
const QColor bianco(255, 255, 255);
const QColor rosso(255, 0, 0);
// A shaded cell's ground, the grey of the pages.
const QColor grigio(0xDC, 0xDC, 0xDC);

// Points are measured at the screen's resolution, as on the window itself.
int puntiPerMetro() {
    // 1440 twips make an inch, so the first division gives pixels per inch and the one by 0.0254
    // pixels per metre; adding 0.5 rounds. With 15 twips to a pixel: 96 per inch, 3779.53 per
    // metre, stored as 3780.
    return static_cast<int>(1440.0 / twips::perPixel() / 0.0254 + 0.5);
}
} // namespace

QuadroSchema::QuadroSchema(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Peri"));
    // Qt then leaves the background unpainted, so paintEvent has to cover the whole widget; it
    // does because the image is kept at the widget's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // hovering moves the current cell
    setFocusPolicy(Qt::StrongFocus);
    carattere_.setFamily(QStringLiteral("Courier New"));
    carattere_.setBold(true);
    carattere_.setPointSizeF(15);
    // Font metrics and painters need a real image, so one exists before the first resize event.
    adattaImmagine();
}

// A change of size replaces the image with a white one: whatever was drawn is lost until the grid
// is drawn again.
void QuadroSchema::adattaImmagine() {
    // At least one pixel each way, since a QImage with a zero side is null and cannot be painted
    // on.
    const QSize dimensione(std::max(1, width()), std::max(1, height()));
    // An unchanged size keeps the picture, so scala can be called again without wiping it.
    if (immagine_.size() == dimensione) return;
    QImage nuova(dimensione, QImage::Format_RGB32);
    nuova.fill(bianco);
    // Fonts are set in points; the image's own resolution decides how many pixels they take, both
    // when measured and when drawn.
    nuova.setDotsPerMeterX(puntiPerMetro());
    nuova.setDotsPerMeterY(puntiPerMetro());
    immagine_ = nuova;
}

void QuadroSchema::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    adattaImmagine();
}

void QuadroSchema::scala(int colonne, int righe) {
    // At least one column and one row, because aPixel and daPixel divide by these counts.
    colonne_ = std::max(1, colonne);
    righe_ = std::max(1, righe);
    adattaImmagine();
}

void QuadroSchema::setDimensioneCarattere(double punti) {
    // Qt refuses a point size of zero or less and would keep the previous size.
    carattere_.setPointSizeF(std::max(0.1, punti));
}

QPointF QuadroSchema::aPixel(QPointF punto) const {
    // The last line of the grid falls on the last pixel of the image.
    const double sx = (immagine_.width() - 1) / static_cast<double>(colonne_);
    const double sy = (immagine_.height() - 1) / static_cast<double>(righe_);
    return {punto.x() * sx, punto.y() * sy};
}

// The inverse of aPixel. The result is not clamped, so a drag outside the widget gives negative
// positions or ones past the last cell. An image one pixel wide or high has a zero scale, and that
// coordinate becomes 0 instead of a division by zero.
QPointF QuadroSchema::daPixel(QPointF pixel) const {
    const double sx = (immagine_.width() - 1) / static_cast<double>(colonne_);
    const double sy = (immagine_.height() - 1) / static_cast<double>(righe_);
    return {sx > 0 ? pixel.x() / sx : 0.0, sy > 0 ? pixel.y() / sy : 0.0};
}

int QuadroSchema::maiuscolo(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? modificatore::maiuscolo : 0) |
           (m & Qt::ControlModifier ? modificatore::controllo : 0) |
           (m & Qt::AltModifier ? modificatore::alt : 0);
}

int QuadroSchema::codiceTasto(int k, Qt::KeyboardModifiers m) {
    // The window's shortcuts are never letters for the grid, even when their command is off.
    if (m & Qt::ControlModifier)
        for (const int scorciatoia : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_Q, Qt::Key_Z, Qt::Key_Y})
            if (k == scorciatoia) return 0;
    // Qt gives the same key for a small and a capital letter, so both end as 65 to 90.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    // Accented letters (È, à, ...: Qt names them by their Latin-1 capitals) are typed as the
    // lists fold them, into their plain letter.
    if (k >= Qt::Key_Agrave && k <= Qt::Key_ydiaeresis)
        if (const auto lettera = codiceLettera(static_cast<unsigned char>(k))) return 'A' + *lettera;
    switch (k) {
    case Qt::Key_Space:
        return tasto::spazio;
    case Qt::Key_Backspace:
        return tasto::backspace;
    case Qt::Key_Delete:
        return tasto::canc;
    // Shift+Tab usually arrives as Key_Backtab, but may come as Key_Tab with Shift held; both must
    // step back.
    case Qt::Key_Backtab:
        return tasto::backspace;
    case Qt::Key_Tab:
        return m & Qt::ShiftModifier ? tasto::backspace : tasto::tab;
    case Qt::Key_Left:
        return tasto::sinistra;
    case Qt::Key_Up:
        return tasto::su;
    case Qt::Key_Right:
        return tasto::destra;
    case Qt::Key_Down:
        return tasto::giu;
    case Qt::Key_Control:
        return tasto::controllo;
    case Qt::Key_Shift:
        return tasto::maiuscolo;
    case Qt::Key_Alt:
        return tasto::alt;
    default:
        return 0;
    }
}

void QuadroSchema::mousePressEvent(QMouseEvent* e) {
    const QPointF u = daPixel(e->position());
    emit MouseDown(pulsante(e->button()), maiuscolo(e->modifiers()), u.x(), u.y());
}

void QuadroSchema::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = daPixel(e->position());
    // During a move Qt reports no single button, so the held ones are read from buttons(); a move
    // with just the right button down gives 0.
    emit MouseMove(e->buttons() & Qt::LeftButton ? 1 : 0, maiuscolo(e->modifiers()), u.x(), u.y());
}

// Qt sends press, release, double-click, release. The base class would pass the double-click on to
// mousePressEvent; without that call a double-click gives one MouseDown, two MouseUp and one
// Click.
void QuadroSchema::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double-click is no new press: its release makes no click.
    doppioClic_ = true;
}

void QuadroSchema::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = daPixel(e->position());
    emit MouseUp(pulsante(e->button()), maiuscolo(e->modifiers()), u.x(), u.y());
    // Reads the flag and clears it in one step, whatever the button, so the next ordinary release
    // can click again.
    const bool doppio = std::exchange(doppioClic_, false);
    // Click follows MouseUp. Qt keeps sending the mouse to the widget where the press began, so a
    // release may land outside it; that one ends the drag without a click.
    if (e->button() == Qt::LeftButton && !doppio && rect().contains(e->position().toPoint())) emit Click();
}

void QuadroSchema::keyPressEvent(QKeyEvent* e) {
    // Qt leaves a modifier key's own modifier out of its press; the grid counts it in,
    // so Ctrl pressed alone reads as Ctrl held.
    int stato = maiuscolo(e->modifiers());
    if (e->key() == Qt::Key_Shift) stato |= 1;
    if (e->key() == Qt::Key_Control) stato |= 2;
    if (e->key() == Qt::Key_Alt) stato |= 4;
    int codice = codiceTasto(e->key(), e->modifiers());
    // A keyboard whose accented key Qt cannot name still gives its text.
    if (codice == 0 && e->text().size() == 1 && e->text().at(0).unicode() >= 0xC0 &&
        e->text().at(0).unicode() <= 0xFF)
        if (const auto lettera = codiceLettera(static_cast<unsigned char>(e->text().at(0).unicode())))
            codice = 'A' + *lettera;
    // Sent even with code 0, so the receiver has to accept keys that mean nothing to the grid.
    emit KeyDown(codice, stato);
}

bool QuadroSchema::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* t = static_cast<QHelpEvent*>(e);
        const int k = cellaLettere(t->pos());
        // Returning true after ignore() tells Qt that the event was dealt with but there is no tip
        // to show here.
        if (k < 0) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        const auto cella = static_cast<std::size_t>(k);
        // The list of blocked words may have been left out of mostraLettere, hence the size check
        // before indexing.
        const QStringList nomi = cella < bloccate_.size() ? bloccate_[cella] : QStringList();
        const QString bloccate =
            nomi.join(QStringLiteral(", ")) +
            (nomi.size() > 1 ? QStringLiteral(" bloccate") : QStringLiteral(" bloccata"));
        QString testo;
        // Bit x stands for the letter 'A' + x: a mask of 5 has bits 0 and 2 set and gives "A C".
        for (int x = 0; x < 26; ++x)
            if (possibili_[cella] >> x & 1u)
                testo += (testo.isEmpty() ? QString() : QStringLiteral(" ")) + QChar(u'A' + x);
        if (!mostrata(cella))
            testo = bloccate; // a written cell of a blocked word
        else if (testo.isEmpty())
            testo = nomi.isEmpty() ? QStringLiteral("Nessuna lettera possibile")
                                   : QStringLiteral("Nessuna lettera possibile: ") + bloccate;
        else
            testo = QStringLiteral("Lettere possibili: ") + testo;
        QToolTip::showText(t->globalPos(), testo, this);
        return true;
    }
    // Tab and Shift+Tab move the cursor on the grid, not the focus.
    if (e->type() == QEvent::KeyPress) {
        // QWidget::event would use these keys to move the focus before keyPressEvent saw them.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

double QuadroSchema::altezzaTesto(const QString& testo) const {
    const QFontMetricsF fm(carattere_, &immagine_);
    const double cella = (immagine_.height() - 1) / static_cast<double>(righe_);
    const double altezza = testo.contains(QLatin1Char('\n')) ? fm.boundingRect(testo).height() : fm.height();
    // A text 20 pixels high over cells of 40 gives 0.5. If the image is too small for a cell
    // height, the pixels are returned undivided.
    return cella > 0 ? altezza / cella : altezza;
}

// Clears the image alone: the hot cells and possible letters are painted over it in paintEvent and
// survive.
void QuadroSchema::pulisci() {
    immagine_.fill(bianco);
}

// Like the other drawing primitives here, it changes the image and not the screen; the result
// shows at the next repaint, which aggiornaSubito forces.
void QuadroSchema::linea(QPointF da, QPointF a, const QColor& colore) {
    QPainter p(&immagine_);
    // Width 0 is Qt's cosmetic pen, one pixel wide at whatever scale.
    p.setPen(QPen(colore, 0));
    p.drawLine(aPixel(da), aPixel(a));
}

void QuadroSchema::riquadroPieno(const QRectF& r, const QColor& colore) {
    QPainter p(&immagine_);
    p.fillRect(QRectF(aPixel(r.topLeft()), aPixel(r.bottomRight())), colore);
}

void QuadroSchema::riquadro(const QRectF& r, const QColor& colore) {
    QPainter p(&immagine_);
    p.setPen(QPen(colore, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(aPixel(r.topLeft()), aPixel(r.bottomRight())));
}

void QuadroSchema::stampa(QPointF punto, const QString& testo, const QColor& colore, bool smussato) {
    if (testo.isEmpty()) return;
    QPainter p(&immagine_);
    QFont f = carattere_;
    f.setStyleStrategy(smussato ? QFont::PreferDefault : QFont::NoAntialias);
    p.setFont(f);
    p.setPen(colore);
    const QFontMetricsF fm(f, &immagine_);
    const QPointF pixel = aPixel(punto);
    // drawText places the baseline, so the ascent is added to make `punto` the top of the text.
    p.drawText(QPointF(pixel.x(), pixel.y() + fm.ascent()), testo);
}

void QuadroSchema::aggiornaSubito() {
    repaint();
}

void QuadroSchema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, immagine_);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // The pairs are row first, then column, so the second member becomes the x coordinate.
    for (const auto& [i, j] : caldi_)
        p.fillRect(QRectF(aPixel({double(j), double(i)}), aPixel({j + 1.0, i + 1.0})).adjusted(1, 1, 0, 0),
                   coloreCaldo());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The hot cells are already painted by now, so they show with or without the letters.
    if (!lettere_) return;
    // Multiplied over the picture: white takes the colour, lines, numbers and frames keep theirs.
    QFont carattereLettere = carattere_;
    carattereLettere.setPointSizeF(std::max(0.1, lettera_.punti));
    const QFontMetricsF fm(carattereLettere, &immagine_);
    for (int i = 0; i < righeLettere_; ++i) {
        for (int j = 0; j < colonneLettere_; ++j) {
            const auto k = static_cast<std::size_t>(i * colonneLettere_ + j);
            const QRectF cella(aPixel({double(j), double(i)}), aPixel({j + 1.0, i + 1.0}));
            const QRectF dentro = cella.adjusted(1, 1, 0, 0);
            // Tested before mostrata; a cell cannot satisfy both, since one wants it filled and
            // the other empty when the letters were worked out.
            if (scrittaBloccata(k)) {
                p.setCompositionMode(QPainter::CompositionMode_Multiply);
                p.fillRect(dentro, QColor(255, 185, 185));
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                continue;
            }
            if (!mostrata(k)) continue;
            const std::uint32_t m = possibili_[k];
            const int quante = std::popcount(m);
            if (quante == 1) {
                // The place and size are those rinfresca used for written letters, so a forced
                // letter stands exactly where it would if typed. The lowest set bit names it: mask
                // 4 has bit 2, a C.
                const QPointF pixel = aPixel({j + lettera_.posto.x(), i + lettera_.posto.y()});
                p.setFont(carattereLettere);
                p.setPen(QColor(150, 150, 150));
                p.drawText(QPointF(pixel.x(), pixel.y() + fm.ascent()),
                           QString(QChar(u'A' + std::countr_zero(m))));
                continue;
            }
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            if (quante == 0) {
                p.fillRect(dentro, QColor(255, 185, 185));
            } else {
                // The fewer letters, the darker: from white (26) to a light grey (2).
                const int v = 255 - (26 - quante) * 40 / 24;
                // Multiplying before dividing keeps the integer steps fine: 14 letters give 255 -
                // 12 * 40 / 24 = 235, and 2 letters give 215.
                p.fillRect(dentro, QColor(v, v, v));
            }
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
}

void QuadroSchema::mostraLettere(int righe, int colonne, std::vector<std::uint32_t> possibili,
                                 std::vector<bool> vuote, std::vector<QStringList> bloccate) {
    lettere_ = true;
    righeLettere_ = righe;
    colonneLettere_ = colonne;
    possibili_ = std::move(possibili);
    vuoteLettere_ = std::move(vuote);
    bloccate_ = std::move(bloccate);
    update();
}

void QuadroSchema::mostraCaldi(const Schema& griglia, std::vector<std::pair<int, int>> celle) {
    caldi_ = std::move(celle);
    // Keeps a copy of the rows in use, no more than nRighe, so that rinfresca can tell whether the
    // grid has changed since.
    grigliaCaldi_.assign(griglia.schema.begin(),
                         griglia.schema.begin() +
                             std::min<std::ptrdiff_t>(griglia.nRighe, std::ssize(griglia.schema)));
    update();
}

void QuadroSchema::togliCaldi() {
    caldi_.clear();
    grigliaCaldi_.clear();
    update();
}

void QuadroSchema::togliLettere() {
    // The flag alone is enough: mostrata and scrittaBloccata both test it, so the tooltips stop
    // too, and the vectors stay until mostraLettere replaces them.
    lettere_ = false;
    update();
}

// The sizes are checked before the indexing, and the order matters. A cell must have been empty
// both when the letters were worked out and in the last redraw: one typed into since then drops
// its hint, and one cleared since then has none to show.
bool QuadroSchema::mostrata(std::size_t k) const {
    return lettere_ && righeLettere_ == righe_ && colonneLettere_ == colonne_ && k < possibili_.size() &&
           k < vuoteLettere_.size() && k < vuoteOra_.size() && vuoteLettere_[k] && vuoteOra_[k];
}

bool QuadroSchema::scrittaBloccata(std::size_t k) const {
    return lettere_ && righeLettere_ == righe_ && colonneLettere_ == colonne_ && k < bloccate_.size() &&
           !bloccate_[k].isEmpty() && k < vuoteLettere_.size() && !vuoteLettere_[k] &&
           k < scritteOra_.size() && scritteOra_[k];
}

int QuadroSchema::cellaLettere(QPointF pixel) const {
    const QPointF u = daPixel(pixel);
    // floor and not a plain cast, which would turn -0.3 into 0 and count a point left of the grid
    // as in the first column.
    const int r = static_cast<int>(std::floor(u.y())), c = static_cast<int>(std::floor(u.x()));
    // The last pixel maps to colonne_ or righe_ itself, one past the last index, so the upper
    // bounds are tested too.
    if (r < 0 || c < 0 || r >= righe_ || c >= colonne_) return -1;
    const auto k = static_cast<std::size_t>(r * colonne_ + c);
    return mostrata(k) || scrittaBloccata(k) ? static_cast<int>(k) : -1;
}

// The loops run over the grid's own rows and columns while aPixel scales by those given to scala;
// if the two differ, the picture does not fit the image. The grid is not const because old black
// cells are rewritten on the way.
void QuadroSchema::rinfresca(Schema& g, const Metriche& m, bool numeri, const Segni& segni) {
    pulisci();
    segni_ = segni;
    lettera_ = postoLettera(m);
    vuoteOra_.assign(static_cast<std::size_t>(std::max(0, g.nRighe * g.nColonne)), false);
    scritteOra_.assign(vuoteOra_.size(), false);
    // The four-iterator form of equal also compares lengths, so a different number of rows counts
    // as a change.
    if (!caldi_.empty() &&
        !std::equal(grigliaCaldi_.begin(), grigliaCaldi_.end(), g.schema.begin(),
                    g.schema.begin() + std::min<std::ptrdiff_t>(g.nRighe, std::ssize(g.schema))))
        togliCaldi(); // the grid changed: where the last fill failed is another matter now
    for (int i = 0; i < g.nRighe; ++i)
        for (int j = 0; j < g.nColonne; ++j) {
            const char c = g.cella(i, j);
            const auto k = static_cast<std::size_t>(i * g.nColonne + j);
            vuoteOra_[k] = c == Schema::vuota || c == ' ';
            // A zero byte is neither empty nor written, so such a cell gets no hint of either
            // kind.
            scritteOra_[k] = !vuoteOra_[k] && !Schema::eNera(c) && c != 0;
        }
    {
        // This painter lives in a block of its own because an image takes one active painter at a
        // time and another is opened below.
        QPainter p(&immagine_);
        // The shades behind the lines, as on the pages.
        for (const auto& [cella, segno] : segni_.tutti())
            if ((segno & Segni::ombra) && cella.first < g.nRighe && cella.second < g.nColonne &&
                !Schema::eNera(g.cella(cella.first, cella.second)))
                p.fillRect(QRectF(aPixel({double(cella.second), double(cella.first)}),
                                  aPixel({cella.second + 1.0, cella.first + 1.0})),
                           grigio);
        p.setPen(QPen(nero, 0));
        // One line more than there are rows, to close the grid at the bottom; likewise for the
        // columns.
        for (int i = 0; i <= g.nRighe; ++i)
            p.drawLine(aPixel({0, double(i)}), aPixel({double(g.nColonne), double(i)}));
        for (int j = 0; j <= g.nColonne; ++j)
            p.drawLine(aPixel({double(j), 0}), aPixel({double(j), double(g.nRighe)}));
    }
    setDimensioneCarattere(m.dimLet);
    // One painter for all the cells: the redraw follows every single change.
    QPainter p(&immagine_);
    // The letters may have to be smaller than dimLet to clear the numbers, so they use a copy and
    // carattere_ keeps the scale's size.
    QFont carattereLettere = carattere_;
    carattereLettere.setPointSizeF(std::max(0.1, lettera_.punti));
    p.setFont(carattereLettere);
    const QFontMetricsF fm(carattereLettere, &immagine_);
    for (int i = 0; i < g.nRighe; ++i) {
        for (int j = 0; j < g.nColonne; ++j) {
            char c = g.cella(i, j);
            // Changes the local copy alone, so that nothing is printed; the old black below is
            // also written back to the grid.
            if (c == Schema::vuota) c = ' ';
            if (c == Schema::neraVecchia) {
                c = Schema::nera;
                g.scrivi(i, j, c);
            }
            if (c != Schema::nera) {
                if (segni_.cerchiata(i, j)) cerchia(p, i, j);
                if (c != ' ' && c != 0) {
                    const QPointF pixel = aPixel({j + lettera_.posto.x(), i + lettera_.posto.y()});
                    p.setPen(nero);
                    p.drawText(QPointF(pixel.x(), pixel.y() + fm.ascent()), QString(QChar::fromLatin1(c)));
                }
            } else {
                // A black cell is filled whole, then gets a white frame 5 % inside its edges: 2
                // pixels in for a cell of 40.
                p.fillRect(QRectF(aPixel({double(j), double(i)}), aPixel({j + 1.0, i + 1.0})), nero);
                p.setPen(QPen(bianco, 0));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(aPixel({j + 0.05, i + 0.05}), aPixel({j + 0.95, i + 0.95})));
            }
        }
    }
    // Must end before numera opens its own painter on the same image.
    p.end();
    numera(g, m, numeri);
    update();
}

double QuadroSchema::puntiNumeri(double dimNum, double cellaPixel, double dpi) {
    // The share of the cell turned from pixels to points. A cell of 40 pixels at 96 dpi has room
    // for 12 points, so a dimNum of 4 is raised to 6; at 15 pixels there is room for 4.5, and 4
    // becomes 4.5. A dimNum above these limits stays as it is.
    const double stanza = cellaPixel * quotaNumero * 72.0 / std::max(1.0, dpi);
    return std::max(dimNum, std::min(numeroLeggibile, stanza));
}

QuadroSchema::PostoLettera QuadroSchema::postoLettera(const Metriche& m) const {
    PostoLettera lettera{{m.dlx, m.dly}, m.dimLet};
    const double cella = aPixel({0, 1}).y() - aPixel({0, 0}).y();
    // Without a cell height there is nothing to fit, and the divisions by it below must not be
    // reached.
    if (cella <= 0) return lettera;
    QFont carattere = carattere_;
    // The same size numera will print at, so the space measured is the space the digits take.
    carattere.setPointSizeF(std::max(0.1, puntiNumeri(m.dimNum, cella, immagine_.logicalDpiY())));
    const QFontMetricsF numero(carattere, &immagine_);
    // The digits' lowest pixel, from the cell's top; the capitals must start two below it: one
    // clear, one for the rounding of the text's place.
    const double sottoNumero =
        m.dny * cella + numero.ascent() + numero.tightBoundingRect(QStringLiteral("0123456789")).bottom() + 2;
    // A capital that moves down shrinks (3 % a step) until it stands on a line inside the cell;
    // in the designed place it stays as the scale made it.
    for (int passo = 0; passo < 100; ++passo) {
        carattere.setPointSizeF(std::max(0.1, lettera.punti));
        const QFontMetricsF fm(carattere, &immagine_);
        // The gap between the top of the text and the top of its capitals. The rectangle's top is
        // negative, measured from the baseline: ascent 12 and top -10 leave 2.
        const double sopra =
            fm.ascent() + fm.tightBoundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")).top();
        // The designed place, or lower if the number needs it. In a cell of 40 with dly 0.25,
        // digits that require capitals from 14 and a gap of 2 give max(10, 12) = 12, stored as 0.3
        // of the cell.
        const double y = std::max(m.dly * cella, sottoNumero - sopra);
        lettera.posto.setY(y / cella);
        // The equality is exact because max hands back the same product when the designed place
        // wins. Otherwise the baseline must lie at least a pixel above the cell's bottom, or the
        // next pass tries a smaller size, with the place worked out afresh.
        if (y == m.dly * cella || y + fm.ascent() <= cella - 1) break;
        lettera.punti *= 0.97;
    }
    return lettera;
}

void QuadroSchema::numera(const Schema& g, const Metriche& m, bool numeri) {
    const double cella = aPixel({0, 1}).y() - aPixel({0, 0}).y();
    // The picture's current font is borrowed for the numbers and set back to dimLet at the end, so
    // later calls to stampa or altezzaTesto find the letters' size.
    setDimensioneCarattere(puntiNumeri(m.dimNum, cella, immagine_.logicalDpiY()));
    const std::vector<int> n = numeriDefinizioni(g);
    QPainter p(&immagine_);
    QFont f = carattere_;
    // With smoothing, the glyph edges would blend with the ground and reprinting in the ground's
    // colour would leave a trace.
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    const QFontMetricsF fm(f, &immagine_);
    for (int i = 0; i < g.nRighe; ++i) {
        for (int j = 0; j < g.nColonne; ++j) {
            const int cnm = n[static_cast<std::size_t>(i * g.nColonne + j)];
            if (cnm == 0) continue;
            // Off, the number is printed again in its cell's ground, which erases it exactly.
            p.setPen(numeri ? rosso : segni_.ombreggiata(i, j) ? grigio : bianco);
            const QPointF pixel = aPixel({j + m.dnx, i + m.dny});
            p.drawText(QPointF(pixel.x(), pixel.y() + fm.ascent()), QString::number(cnm));
            // Erasing a number may also wipe pixels of the circle it overlapped, so the circle is
            // drawn again.
            if (!numeri && segni_.cerchiata(i, j)) cerchia(p, i, j);
        }
    }
    p.end();
    setDimensioneCarattere(m.dimLet);
    update();
}

void QuadroSchema::cerchia(QPainter& p, int riga, int colonna) const {
    // Not smoothed: drawn again over itself, it stays the same pixels.
    const QRectF cella(aPixel({colonna + 0.04, riga + 0.04}), aPixel({colonna + 0.96, riga + 0.96}));
    // The painter belongs to the caller's loop, which goes on using it, so its pen, brush and
    // hints are put back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The pen grows with the cell but stays at least a pixel wide: a cell of 100 pixels has a
    // circle of 92, and 2.3 rounds to 2.
    p.setPen(QPen(nero, std::max(1.0, std::round(cella.width() * 0.025))));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cella);
    p.restore();
}

void QuadroSchema::evidenzia(int cx, int cy, int LAX, int LAY, const QColor& colore) {
    // A margin of 0.05 at both ends takes 0.1 off the length: 3 cells from column 2 run from 2.05
    // to 4.95. The frame goes into the image, so it stays until drawn over or cleared.
    riquadro(QRectF(cx + 0.05, cy + 0.05, LAX - 0.1, LAY - 0.1), colore);
    aggiornaSubito();
}

} // namespace selvra
