#pragma once

// The real main window with no dictionaries, and a private folder for the files it reads and
// writes.
#include "CartellaTemporanea.h"
#include "FinestraProva.h"
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"

#include <QString>

#include <string>

namespace selvra::test {

struct FinestraFile {
    FinestraFile() {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // no dictionaries needed here
    }
    /// A new empty grid of that size, through the size dialog.
    void nuovo(int righe, int colonne) {
        servizi.dialoghi.enqueue(dimensiona(righe, colonne));
        f.menuNuovo_Click();
    }
    /// A path in the private folder.
    QString percorso(const std::string& nome) const { return QString::fromStdString(cartella / nome); }

    ServiziFinti servizi;
    Form0g f{servizi};
    CartellaTemporanea cartella;
};

} // namespace selvra::test
