#pragma once

#include <QString>
#include <QWidget>

#include <array>

namespace selvra {

/// The status bar `Stb1`: 16 panels numbered from 1, each with text, tooltip, bevel,
/// visible and enabled states. It paints the panels itself, so a click on a disabled
/// panel still reaches `PanelClick` (an inactive dictionary is switched back on from it).
class BarraStato : public QWidget {
    Q_OBJECT
  public:
    enum class Rilievo { Nessuno, Incassato, Sporgente };
    static constexpr int numeroPannelli = 16;

    explicit BarraStato(QWidget* padre = nullptr);

    void setTesto(int pannello, const QString& testo);
    QString testo(int pannello) const;
    void setSuggerimento(int pannello, const QString& suggerimento);
    QString suggerimento(int pannello) const;
    void setRilievo(int pannello, Rilievo rilievo);
    Rilievo rilievo(int pannello) const;
    void setVisibile(int pannello, bool visibile);
    bool visibile(int pannello) const;
    void setAbilitato(int pannello, bool abilitato);
    bool abilitato(int pannello) const;

    /// Where a visible panel lies in the widget; empty for a hidden one.
    QRect rettangolo(int pannello) const;

    QSize sizeHint() const override;

  signals:
    void PanelClick(int pannello);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    struct Pannello {
        QString testo;
        QString suggerimento;
        Rilievo rilievo = Rilievo::Incassato;
        bool visibile = true;
        bool abilitato = true;
    };
    Pannello& p(int n);
    const Pannello& p(int n) const;
    void ricalcola();
    int pannelloIn(QPoint punto) const;

    std::array<Pannello, numeroPannelli> pannelli_;
    std::array<QRect, numeroPannelli> rettangoli_;
};

} // namespace selvra
