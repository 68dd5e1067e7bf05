#pragma once

#include <QList>
#include <QPixmap>
#include <QToolBar>
#include <QVector>

class QActionGroup;

namespace selvra {

/// The toolbar `Tlb1`: buttons found by their key ("a0" ... "a12"), the mode buttons in an
/// exclusive group that also allows none pressed, and placeholders of a designed width in
/// twips that host other controls (`Picture1`, `textb`). Its pictures come in two lists, the
/// second for small screens.
class BarraStrumenti : public QToolBar {
    Q_OBJECT
  public:
    explicit BarraStrumenti(QWidget* padre = nullptr);

    /// Takes the small screens' pictures and icon size from here on.
    void usaPiccole(bool piccole);
    /// A button with picture `immagine` (1 to 13); a mode button is checkable and joins the group.
    QAction* aggiungiPulsante(const QString& chiave, int immagine, const QString& suggerimento, bool diModo);
    QWidget* aggiungiSegnaposto(const QString& chiave, int larghezzaTwips);

    /// The button with that key, or null.
    QAction* pulsante(const QString& chiave) const;
    /// The placeholder with that key ("picture1", "textb"), or null.
    QWidget* segnaposto(const QString& chiave) const;
    /// A placeholder's place on the toolbar in twips, with its designed width.
    static QRect rettangoloSegnaposto(const QWidget* posto);

  private:
    QVector<QPixmap> ImageList1; ///< toolbar pictures 1 to 13 (index 0 unused)
    QVector<QPixmap> ImageList2; ///< the same for small screens
    bool piccole_ = false;
    QActionGroup* gruppoModi;
    QList<QWidget*> segnaposti_;
};

} // namespace selvra
