#pragma once

// A system without fonts: fontconfig reading a configuration that names no font folder.
// Fontconfig is read once per process, so a test function of a Qt Test program that needs it
// runs that program again, that function alone, under such a configuration.
#include "CartellaTemporanea.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/wait.h>

namespace selvra::test {

/// A fontconfig configuration with no font folder, its cache beside it; for FONTCONFIG_FILE.
class ConfigurazioneSenzaCaratteri {
  public:
    ConfigurazioneSenzaCaratteri() {
        cartella_.scrivi("fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                       "<fontconfig>\n  <cachedir>" +
                                           (cartella_ / "cache") + "</cachedir>\n</fontconfig>\n");
    }
    std::string file() const { return cartella_ / "fonts.conf"; }

  private:
    CartellaTemporanea cartella_;
};

/// Whether this process is the run without fonts that `eseguiSenzaCaratteri` starts.
inline bool senzaCaratteri() {
    const char* v = std::getenv("SELVRA_SENZA_CARATTERI");
    return v != nullptr && std::string_view(v) == "1";
}

/// Runs the test function `funzione` of this Qt Test program again, alone, on a system without
/// fonts: what it printed when it failed, empty when it passed.
inline std::string eseguiSenzaCaratteri(const char* funzione) {
    const ConfigurazioneSenzaCaratteri configurazione;
    const CartellaTemporanea esiti;
    const std::string comando = "FONTCONFIG_FILE='" + configurazione.file() + "' SELVRA_SENZA_CARATTERI=1 '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' " + funzione +
                                " >'" + (esiti / "uscita") + "' 2>&1";
    const int stato = std::system(comando.c_str());
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == 0) return {};
    const std::string uscita = esiti.leggi("uscita");
    return uscita.empty() ? "the run without fonts failed" : uscita;
}

} // namespace selvra::test
