#include "window/widgets/FinestraCrittografato.h"

#include "publish/PagineCrittografato.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace selvra {

namespace {

// The picture's own margin, in pixels, and the screen's resolution as the drawing takes it.
constexpr int bordo = 4;
constexpr double dpiSchermo = 96;
using pagine_crittografato::perRiga;
using pagine_crittografato::stacco;

} // namespace

QuadroCrittografato::QuadroCrittografato(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("quadroCrittografato"));
    setCursor(Qt::PointingHandCursor);
}

void QuadroCrittografato::mostra(const Crittografato& k) {
    k_ = k;
    setFixedSize(sizeHint());
    update();
}

QSize QuadroCrittografato::sizeHint() const {
    if (k_.quanti() == 0) return {lato * 4, lato * 4};
    const QSizeF celle = pagine_crittografato::dimensione(k_, 1);
    return {static_cast<int>(std::ceil(celle.width() * lato)) + 2 * bordo,
            static_cast<int>(std::ceil(celle.height() * lato)) + 2 * bordo};
}

int QuadroCrittografato::numeroIn(QPoint punto) const {
    if (k_.quanti() == 0) return 0;
    const double x = (punto.x() - bordo) / static_cast<double>(lato);
    const double y = (punto.y() - bordo) / static_cast<double>(lato);
    if (x < 0 || y < 0) return 0;
    const int c = static_cast<int>(x), r = static_cast<int>(y);
    if (r < k_.righe && c < k_.colonne) return k_.numero(r, c);
    const double sotto = y - k_.righe - stacco;
    if (sotto < 0) return 0;
    const int n = static_cast<int>(sotto) * perRiga(k_) + c + 1;
    return c < perRiga(k_) && n <= k_.quanti() ? n : 0;
}

QPoint QuadroCrittografato::casellaChiave(int numero) const {
    const int i = numero - 1;
    const double x = (i % perRiga(k_) + 0.5) * lato + bordo;
    const double y = (k_.righe + stacco + i / perRiga(k_) + 0.5) * lato + bordo;
    return {static_cast<int>(x), static_cast<int>(y)};
}

void QuadroCrittografato::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    pagine_crittografato::disegna(p, k_, QPointF(bordo, bordo), lato, dpiSchermo, false);
}

void QuadroCrittografato::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    if (const int n = numeroIn(evento->position().toPoint()); n > 0) emit numeroScelto(n);
}

void FinestraCrittografato::adatta() {
    const QRect schermo = screen()->availableGeometry();
    // Room beside the picture for the scroll area's frame, under it for the lines and buttons.
    const QSize voluta = quadro_->size() + QSize(60, 170);
    resize(std::max(std::min(voluta.width(), schermo.width() * 9 / 10), sizeHint().width()),
           std::min(voluta.height(), schermo.height() * 9 / 10));
}

FinestraCrittografato::FinestraCrittografato(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("FinestraCrittografato"));
    setWindowTitle(QStringLiteral("Crittografato"));
    auto* colonna = new QVBoxLayout(this);
    auto* vista = new QScrollArea(this);
    quadro_ = new QuadroCrittografato(vista);
    vista->setWidget(quadro_);
    vista->setWidgetResizable(false);
    vista->setAlignment(Qt::AlignCenter);
    colonna->addWidget(vista, 1);
    auto* istruzioni =
        new QLabel(QStringLiteral("Un clic su un numero dà la sua lettera o la toglie."), this);
    colonna->addWidget(istruzioni);
    esito_ = new QLabel(this);
    esito_->setObjectName(QStringLiteral("esito"));
    esito_->setWordWrap(true);
    colonna->addWidget(esito_);
    const auto riga = [&](std::initializer_list<std::pair<QPushButton**, const char*>> pulsanti) {
        auto* r = new QHBoxLayout;
        for (const auto& [dove, testo] : pulsanti) {
            *dove = new QPushButton(QString::fromUtf8(testo), this);
            r->addWidget(*dove);
        }
        r->addStretch();
        colonna->addLayout(r);
    };
    riga({{&scegli_, "Scegli le Lettere Date"},
          {&ferma_, "Ferma"},
          {&annulla_, "Annulla"},
          {&ripeti_, "Ripeti"}});
    riga({{&apri_, "Apri..."},
          {&salva_, "Salva..."},
          {&pdf_, "Esporta PDF..."},
          {&svg_, "Esporta SVG..."},
          {&png_, "Esporta PNG..."}});
}

} // namespace selvra
