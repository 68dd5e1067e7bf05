#include "publish/Paragrafo.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace selvra {

namespace {

// The pieces laid out while measuring, before the oldest is let go.
constexpr std::size_t pezziTenuti = 8;
// How far a piece's end moves back so as not to part a character from its marks.
constexpr int ritiroMassimo = 32;

} // namespace

Paragrafo::Paragrafo(QString testo, const QFont& font, const QPaintDevice* dispositivo, double larghezza,
                     Qt::Alignment allineamento, Qt::LayoutDirection direzione,
                     QList<QTextLayout::FormatRange> formati)
    : testo_(std::move(testo)), font_(font), dispositivo_(dispositivo), larghezza_(larghezza),
      opzioni_(allineamento), formati_(std::move(formati)) {
    opzioni_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Every piece takes the whole text's direction, not the one of its own first letters.
    if (direzione == Qt::LayoutDirectionAuto && !testo_.isEmpty())
        direzione = testo_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    opzioni_.setTextDirection(direzione);
}

Paragrafo::~Paragrafo() = default;

std::unique_ptr<QTextLayout> Paragrafo::componi(int da, int finestra) {
    auto l = std::make_unique<QTextLayout>(testo_.mid(da, finestra), font_, dispositivo_);
    l->setTextOption(opzioni_);
    l->setCacheEnabled(true); // drawn from the glyphs of the layout, not shaped again
    if (!formati_.isEmpty()) {
        // The styles of the piece's characters, from the first range that ends inside it.
        QList<QTextLayout::FormatRange> suoi;
        auto r = std::lower_bound(
            formati_.cbegin(), formati_.cend(), da,
            [](const QTextLayout::FormatRange& f, int x) { return f.start + f.length <= x; });
        for (; r != formati_.cend() && r->start < da + finestra; ++r) {
            const int inizio = std::max(r->start, da), fine = std::min(r->start + r->length, da + finestra);
            if (fine > inizio) suoi.append({inizio - da, fine - inizio, r->format});
        }
        l->setFormats(suoi);
    }
    l->beginLayout();
    double y = 0;
    for (QTextLine riga = l->createLine(); riga.isValid(); riga = l->createLine()) {
        riga.setLineWidth(larghezza_);
        riga.setPosition(QPointF(0, y));
        y += riga.height();
    }
    l->endLayout();
    stesi_ += finestra;
    piuLungo_ = std::max(piuLungo_, finestra);
    return l;
}

bool Paragrafo::stendi() {
    if (finito_) return false;
    const int n = static_cast<int>(testo_.size());
    const int da = fatto_;
    int a = std::min(n, da + std::clamp(4 * rigaPiuLunga_, pezzoMinimo, pezzoMassimo));
    const bool ultimo = a == n;
    // Not inside a character: its low surrogate and its marks stay with it.
    for (int k = 0;
         !ultimo && k < ritiroMassimo && a > da + 1 && (testo_[a].isLowSurrogate() || testo_[a].isMark());
         ++k)
        --a;
    Pezzo p{da, a - da, righe_, 0, componi(da, a - da)};
    const int create = p.layout->lineCount();
    // The last line may end only because the piece does: it starts the next piece. A piece of
    // one line keeps it, cut there.
    p.righe = ultimo || create < 2 ? create : create - 1;
    for (int i = 0; i < p.righe; ++i) {
        const QTextLine r = p.layout->lineAt(i);
        alto_ += r.height();
        rigaPiuLunga_ = std::max(rigaPiuLunga_, r.textLength());
    }
    righe_ += p.righe;
    fatto_ = p.righe < create ? da + p.layout->lineAt(p.righe).textStart() : a;
    finito_ = ultimo;
    pezzi_.push_back(std::move(p));
    if (pezzi_.size() > pezziTenuti) pezzi_[pezzi_.size() - pezziTenuti - 1].layout.reset();
    return true;
}

bool Paragrafo::haRiga(int i) {
    while (i >= righe_)
        if (!stendi()) return false;
    return i >= 0;
}

Paragrafo::Pezzo& Paragrafo::pezzoDi(int i) {
    const auto dopo = std::upper_bound(pezzi_.begin(), pezzi_.end(), i,
                                       [](int riga, const Pezzo& p) { return riga < p.primaRiga; });
    const auto k = static_cast<std::size_t>(dopo - pezzi_.begin() - 1);
    for (; primoTenuto_ < k; ++primoTenuto_)
        pezzi_[primoTenuto_].layout.reset();
    Pezzo& p = pezzi_[k];
    if (!p.layout) {
        p.layout = componi(p.da, p.finestra);
        primoTenuto_ = std::min(primoTenuto_, k);
    }
    return p;
}

QTextLine Paragrafo::riga(int i) {
    Pezzo& p = pezzoDi(i);
    return p.layout->lineAt(i - p.primaRiga);
}

int Paragrafo::inizio(int i) {
    Pezzo& p = pezzoDi(i);
    return p.da + p.layout->lineAt(i - p.primaRiga).textStart();
}

int Paragrafo::lunghezza(int i) {
    return riga(i).textLength();
}

double Paragrafo::altezza(double limite) {
    while (alto_ <= limite && stendi()) {
    }
    return alto_;
}

void Paragrafo::disegna(QPainter& p, int i, QPointF cima) {
    const QTextLine r = riga(i);
    r.draw(&p, QPointF(cima.x(), cima.y() - r.y()));
}

void Paragrafo::libera() {
    for (Pezzo& p : pezzi_)
        p.layout.reset();
}

} // namespace selvra
