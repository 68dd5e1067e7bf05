#pragma once

#include "window/platform/Servizi.h"

#include <QSettings>

#include <memory>

namespace selvra {

/// The real services: QMessageBox, QApplication::beep, QFileDialog, QDesktopServices,
/// the primary screen, and the user's settings file (~/.config/Selvra/SelvraV7.ini).
class ServiziQt : public Servizi {
  public:
    Risposta messaggio(const QString& testo, const QString& titolo, Icona icona, Pulsanti pulsanti) override;
    int scelta(const QString& testo, const QString& titolo, Icona icona,
               const QStringList& pulsanti) override;
    void beep() override;
    QString dialogoApri(QWidget* padre, const QString& titolo, const QString& cartella,
                        const QString& filtro) override;
    QString dialogoSalva(QWidget* padre, const QString& titolo, const QString& proposta,
                         const QString& filtro) override;
    bool apriDocumento(const QString& destinazione) override;
    int eseguiDialogo(QDialog& dialogo) override;
    bool dialogoStampa(QWidget* padre, QPrinter& stampante) override;
    QSize schermoTwips() override;
    double twipsPerPixel() override;
    void termina(int codice) override;
    QSettings& impostazioni() override;

  private:
    std::unique_ptr<QSettings> impostazioni_;
};

} // namespace selvra
