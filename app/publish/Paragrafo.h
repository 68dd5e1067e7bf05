#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <limits>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

namespace selvra {

/// A paragraph of the pages laid out in lines `larghezza` device pixels wide, broken between
/// words or, in a run too long for a line, anywhere (Qt's WrapAtWordBoundaryOrAnywhere), each
/// line aligned as asked. `direzione` forces the paragraph's direction (a clue runs left to
/// right whatever its script); Qt::LayoutDirectionAuto takes the one of its first strong
/// character, as Qt does. `formati` styles parts of the text (italic, bold, a lower or higher
/// run...) over `font`, as QTextLayout::setFormats does; ranges in order, not overlapping. Qt Gui
/// only.
///
/// The text is laid out in pieces, as far as it is asked for. A piece starts at a line's start
/// and holds a few lines: `pezzoMinimo` characters at least, four times the longest line so
/// far, `pezzoMassimo` at most; its lines are kept but the last, which may end only because
/// the piece does and starts the next piece. So the work grows with the text's length whatever
/// its shape (Qt lays out each line of a run without blanks by measuring the run from the
/// line's start to its end: over a whole paragraph that is quadratic), and a text measured up
/// to a height (`altezza`) is laid out only that far.
///
/// A text no longer than `pezzoMinimo` is one piece, laid out exactly as one QTextLayout of it.
/// A longer one gets the lines the whole text would, but for two things. A line that would hold
/// more than `pezzoMassimo` characters (blanks or marks the width does not see) is cut where its
/// piece ends. The bidirectional levels start afresh at each piece's first line, so a neutral
/// there (a digit, a sign) between two words of the other direction may take the paragraph's.
///
/// The laid-out pieces behind the line drawn last are let go, and a few at most are kept while
/// measuring: the memory is bounded too. Lines are only asked for forward, but a piece let go
/// is laid out again, the same, when asked for again.
class Paragrafo {
  public:
    static constexpr int pezzoMinimo = 1024;
    static constexpr int pezzoMassimo = 16384;

    Paragrafo(QString testo, const QFont& font, const QPaintDevice* dispositivo, double larghezza,
              Qt::Alignment allineamento, Qt::LayoutDirection direzione,
              QList<QTextLayout::FormatRange> formati = {});
    ~Paragrafo();
    Paragrafo(const Paragrafo&) = delete;
    Paragrafo& operator=(const Paragrafo&) = delete;

    /// Whether there is a line `i` (0 the first), laying the text out as far as it.
    bool haRiga(int i);
    /// Line `i`, which must exist (`haRiga`), valid until the next call on the paragraph. Its
    /// textStart() counts from its piece's start, its position from its piece's top.
    QTextLine riga(int i);
    /// Where line `i` starts in the text, and the characters it holds (trailing blanks too).
    int inizio(int i);
    int lunghezza(int i);
    /// The height of the lines from the first to the one that goes past `limite`, or of all of
    /// them when they are no taller: the paragraph's height, exact up to `limite`.
    double altezza(double limite = std::numeric_limits<double>::infinity());
    /// Draws line `i` with the top-left corner of its box at `cima`.
    void disegna(QPainter& p, int i, QPointF cima);
    /// Lets go of every piece laid out: the paragraph is drawn.
    void libera();

    /// The characters handed to Qt's layout so far, and the most at once.
    long long caratteriStesi() const { return stesi_; }
    int pezzoPiuLungo() const { return piuLungo_; }

  private:
    struct Pezzo {
        int da = 0;       ///< where in the text it starts
        int finestra = 0; ///< the characters laid out
        int primaRiga = 0;
        int righe = 0; ///< the lines kept
        std::unique_ptr<QTextLayout> layout;
    };
    /// Lays out the next piece; false when the text is all laid out.
    bool stendi();
    std::unique_ptr<QTextLayout> componi(int da, int finestra);
    /// The piece of line `i`, laid out; the ones before it let go.
    Pezzo& pezzoDi(int i);

    QString testo_;
    QFont font_;
    const QPaintDevice* dispositivo_;
    double larghezza_;
    QTextOption opzioni_;
    QList<QTextLayout::FormatRange> formati_;
    std::vector<Pezzo> pezzi_;
    std::size_t primoTenuto_ = 0; ///< the pieces before it are let go
    int fatto_ = 0;               ///< where the next piece starts
    bool finito_ = false;
    int righe_ = 0;
    double alto_ = 0;
    int rigaPiuLunga_ = 0;
    long long stesi_ = 0;
    int piuLungo_ = 0;
};

} // namespace selvra
