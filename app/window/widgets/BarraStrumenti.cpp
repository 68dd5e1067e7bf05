#include "window/widgets/BarraStrumenti.h"

#include "window/platform/Immagini.h"
#include "window/platform/Twips.h"

#include <QActionGroup>

namespace selvra {

namespace {
constexpr int iconaGrande = 32;
constexpr int iconaPiccola = 24;
} // namespace

BarraStrumenti::BarraStrumenti(QWidget* padre) : QToolBar(padre), gruppoModi(new QActionGroup(this)) {
    setObjectName(QStringLiteral("Tlb1"));
    setMovable(false);
    setFloatable(false);
    gruppoModi->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    ImageList1.resize(14);
    ImageList2.resize(14);
    for (int i = 1; i <= 13; ++i) {
        const QString nome = QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
        ImageList1[i] = immagini::disegna(nome, QSize(iconaGrande, iconaGrande));
        ImageList2[i] = immagini::disegna(nome, QSize(iconaPiccola, iconaPiccola));
    }
}

void BarraStrumenti::usaPiccole(bool piccole) {
    piccole_ = piccole;
    setIconSize(piccole ? QSize(iconaPiccola, iconaPiccola) : QSize(iconaGrande, iconaGrande));
}

QAction* BarraStrumenti::aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento,
                                          bool diModo) {
    const QPixmap& figura = piccole_ ? ImageList2[immagine] : ImageList1[immagine];
    QAction* a = addAction(QIcon(figura), QString());
    a->setObjectName(chiave);
    a->setToolTip(suggerimento);
    a->setWhatsThis(suggerimento); // the button's description
    if (diModo) {
        a->setCheckable(true);
        gruppoModi->addAction(a);
    }
    return a;
}

QWidget* BarraStrumenti::aggiungiSegnaposto(const QString& chiave, int larghezzaTwips) {
    auto* posto = new QWidget;
    posto->setObjectName(chiave.isEmpty() ? QStringLiteral("vuoto") : QStringLiteral("posto_") + chiave);
    posto->setProperty("chiave", chiave);
    posto->setProperty("larghezzaTwips", larghezzaTwips);
    posto->setFixedWidth(twips::aPixel(larghezzaTwips));
    addWidget(posto);
    segnaposti_.append(posto);
    return posto;
}

QAction* BarraStrumenti::pulsante(const QString& chiave) const {
    for (QAction* a : actions())
        if (a->objectName() == chiave) return a;
    return nullptr;
}

QWidget* BarraStrumenti::segnaposto(const QString& chiave) const {
    for (QWidget* w : segnaposti_)
        if (w->property("chiave").toString() == chiave) return w;
    return nullptr;
}

QRect BarraStrumenti::rettangoloSegnaposto(const QWidget* posto) {
    // The toolbar places it in pixels; its width is the designed one.
    QRect r = twips::di(posto);
    r.setWidth(posto->property("larghezzaTwips").toInt());
    return r;
}

} // namespace selvra
