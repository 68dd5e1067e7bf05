#include "window/widgets/BarraStato.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

namespace selvra {

namespace {
constexpr int margine = 6;       // text inset inside a panel
constexpr int spazio = 2;        // gap between panels
constexpr int minimo = 36;       // narrowest panel
constexpr int pannelloMolla = 2; // the message panel takes the width left over
} // namespace

BarraStato::BarraStato(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Stb1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(false);
}

BarraStato::Pannello& BarraStato::p(int n) {
    return pannelli_.at(static_cast<std::size_t>(n - 1));
}
const BarraStato::Pannello& BarraStato::p(int n) const {
    return pannelli_.at(static_cast<std::size_t>(n - 1));
}

void BarraStato::setTesto(int n, const QString& t) {
    p(n).testo = t;
    ricalcola();
}
QString BarraStato::testo(int n) const {
    return p(n).testo;
}
void BarraStato::setSuggerimento(int n, const QString& s) {
    p(n).suggerimento = s;
}
QString BarraStato::suggerimento(int n) const {
    return p(n).suggerimento;
}
void BarraStato::setRilievo(int n, Rilievo r) {
    p(n).rilievo = r;
    update();
}
BarraStato::Rilievo BarraStato::rilievo(int n) const {
    return p(n).rilievo;
}
void BarraStato::setVisibile(int n, bool v) {
    p(n).visibile = v;
    ricalcola();
}
bool BarraStato::visibile(int n) const {
    return p(n).visibile;
}
void BarraStato::setAbilitato(int n, bool a) {
    p(n).abilitato = a;
    update();
}
bool BarraStato::abilitato(int n) const {
    return p(n).abilitato;
}

QRect BarraStato::rettangolo(int n) const {
    return rettangoli_.at(static_cast<std::size_t>(n - 1));
}

QSize BarraStato::sizeHint() const {
    return {400, fontMetrics().height() + 10};
}

void BarraStato::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    ricalcola();
}

void BarraStato::ricalcola() {
    const QFontMetrics fm = fontMetrics();
    std::array<int, numeroPannelli> larghezze{};
    int totale = 0;
    for (int n = 1; n <= numeroPannelli; ++n) {
        if (!p(n).visibile) continue;
        const int w = std::max(minimo, fm.horizontalAdvance(p(n).testo) + 2 * margine);
        larghezze.at(static_cast<std::size_t>(n - 1)) = w;
        totale += w + spazio;
    }
    const int avanzo = std::max(0, width() - totale);
    if (p(pannelloMolla).visibile) larghezze.at(pannelloMolla - 1) += avanzo;
    int x = 0;
    for (int n = 1; n <= numeroPannelli; ++n) {
        auto& r = rettangoli_.at(static_cast<std::size_t>(n - 1));
        if (!p(n).visibile) {
            r = QRect();
            continue;
        }
        const int w = larghezze.at(static_cast<std::size_t>(n - 1));
        r = QRect(x, 1, w, height() - 2);
        x += w + spazio;
    }
    update();
}

void BarraStato::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().window());
    for (int n = 1; n <= numeroPannelli; ++n) {
        const QRect r = rettangolo(n);
        if (r.isEmpty()) continue;
        const Pannello& q = p(n);
        if (q.rilievo != Rilievo::Nessuno)
            qDrawShadePanel(&pittore, r, palette(), q.rilievo == Rilievo::Incassato, 1);
        pittore.setPen(
            palette().color(q.abilitato ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        pittore.drawText(r.adjusted(margine, 0, -margine / 2, 0), Qt::AlignVCenter | Qt::AlignLeft, q.testo);
    }
}

int BarraStato::pannelloIn(QPoint punto) const {
    for (int n = 1; n <= numeroPannelli; ++n)
        if (rettangolo(n).contains(punto)) return n;
    return 0;
}

void BarraStato::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    const int n = pannelloIn(evento->position().toPoint());
    if (n > 0) emit PanelClick(n);
}

bool BarraStato::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        auto* aiuto = static_cast<QHelpEvent*>(evento);
        const int n = pannelloIn(aiuto->pos());
        if (n > 0 && !p(n).suggerimento.isEmpty())
            QToolTip::showText(aiuto->globalPos(), p(n).suggerimento, this, rettangolo(n));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(evento);
}

} // namespace selvra
