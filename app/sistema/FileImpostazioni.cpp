#include "sistema/FileImpostazioni.h"

#include "sistema/Motivi.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace selvra {

FileImpostazioni controllaImpostazioni(const std::string& percorso, std::uintmax_t massimo) {
    struct stat s {};
    if (::stat(percorso.c_str(), &s) != 0) return {}; // none yet: the documented start
    std::string perche;
    if (const char* cosa = nonFile(s.st_mode))
        perche = cosa;
    else if (static_cast<std::uintmax_t>(s.st_size) > massimo)
        perche = "è troppo grande (più di " + std::to_string(massimo / 1024) + " KB)";
    else
        return {};

    std::string altro = percorso + ".messo-da-parte";
    struct stat c {};
    for (int n = 2; ::lstat(altro.c_str(), &c) == 0 && n < 1000; ++n)
        altro = percorso + ".messo-da-parte." + std::to_string(n);
    const std::string inizio = "Il file delle impostazioni " + percorso + " " + perche;
    if (::rename(percorso.c_str(), altro.c_str()) != 0)
        return {false, inizio + " e non si può mettere da parte (" + motivoSistema(errno, true) +
                           "): Selvra parte con le impostazioni di sempre e non le salva."};
    return {true, inizio + ": è stato messo da parte come " + altro +
                      " e Selvra parte con le impostazioni di sempre."};
}

} // namespace selvra
