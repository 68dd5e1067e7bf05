#pragma once

#include "dictionaries/Stile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace selvra {

class Servizi;

/// "Stile della Rivista": the six choices of the house style: five the fills follow, and
/// whether black cells may touch, which the check before sending looks at. It only edits
/// its fields; the caller reads them back once the setter confirms. "Importa..." fills them
/// from a style file and "Esporta..." writes them to one (`Stile` reads and writes it), the
/// files chosen and the failures told through `servizi`.
class DialogoStile : public QDialog {
    Q_OBJECT
  public:
    DialogoStile(const Stile& stile, Servizi& servizi, QWidget* padre = nullptr);
    Stile stile() const;
    /// Shows `stile` in the fields.
    void mostra(const Stile& stile);

    void Importa_Click();
    void Esporta_Click();

    QComboBox* verbi() const { return verbi_; }
    QCheckBox* straniere() const { return straniere_; }
    QCheckBox* volgari() const { return volgari_; }
    QCheckBox* arcaiche() const { return arcaiche_; }
    QCheckBox* coppie() const { return coppie_; }
    QCheckBox* nereVicine() const { return nereVicine_; }
    QPushButton* importa() const { return importa_; }
    QPushButton* esporta() const { return esporta_; }

  private:
    Servizi& servizi_;
    QComboBox* verbi_;
    QCheckBox* straniere_;
    QCheckBox* volgari_;
    QCheckBox* arcaiche_;
    QCheckBox* coppie_;
    QCheckBox* nereVicine_;
    QPushButton* importa_;
    QPushButton* esporta_;
};

} // namespace selvra
