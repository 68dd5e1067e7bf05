#pragma once

#include "fill/Crittografato.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace selvra {

/// The picture of a crittografato in its window: grid and key strip as the pages draw them,
/// cells `lato` pixels wide; a click on a numbered cell or on a box of the strip reports its
/// number.
class QuadroCrittografato : public QWidget {
    Q_OBJECT
  public:
    static constexpr int lato = 30;
    explicit QuadroCrittografato(QWidget* padre = nullptr);
    void mostra(const Crittografato& k);
    /// The number at a point of the picture, 0 for none.
    int numeroIn(QPoint punto) const;
    /// The centre of a number's box in the key strip (for tests and for the pointer).
    QPoint casellaChiave(int numero) const;
    QSize sizeHint() const override;

  signals:
    void numeroScelto(int numero);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;

  private:
    Crittografato k_;
};

/// "Crittografato": a window of its own beside the main one, with the numbered grid and the key
/// strip, a line that says whether the solution is unique (and the seconds of a proof running),
/// and the buttons of what the setter does with it. It shows what it is given and reports the
/// buttons; `ComandiCrittografato` does the rest.
class FinestraCrittografato : public QWidget {
    Q_OBJECT
  public:
    explicit FinestraCrittografato(QWidget* padre = nullptr);

    QuadroCrittografato* quadro() const { return quadro_; }
    /// Sized to show the whole picture and the controls, as far as the screen has room.
    void adatta();
    QLabel* esito() const { return esito_; }
    QPushButton* scegli() const { return scegli_; }
    QPushButton* ferma() const { return ferma_; }
    QPushButton* annulla() const { return annulla_; }
    QPushButton* ripeti() const { return ripeti_; }
    QPushButton* apri() const { return apri_; }
    QPushButton* salva() const { return salva_; }
    QPushButton* pdf() const { return pdf_; }
    QPushButton* svg() const { return svg_; }
    QPushButton* png() const { return png_; }

  private:
    QuadroCrittografato* quadro_;
    QLabel* esito_;
    QPushButton *scegli_, *ferma_, *annulla_, *ripeti_, *apri_, *salva_, *pdf_, *svg_, *png_;
};

} // namespace selvra
