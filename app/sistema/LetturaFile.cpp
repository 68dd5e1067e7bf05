/*
 * Reads a whole file into a string after checking its type and size.
 */
#include "sistema/LetturaFile.h"

#include "sistema/Motivi.h"

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace selvra {

std::string leggiFile(const std::string& percorso, std::uintmax_t massimo, std::string& testo, bool& manca) {
    struct stat info {};
    manca = false;
    if (::stat(percorso.c_str(), &info) != 0) {
        // Only ENOENT counts as a missing file; a refused permission, for one, leaves `manca`
        // false.
        manca = errno == ENOENT;
        return motivoSistema(errno);
    }
    // Checked before the open, which on a FIFO would wait for a writer.
    if (!S_ISREG(info.st_mode)) return std::string(nonFile(info.st_mode)) + ", non un file";
    if (static_cast<std::uintmax_t>(info.st_size) > massimo) return "troppo grande";
    std::ifstream f(percorso, std::ios::binary);
    testo.resize(static_cast<std::size_t>(info.st_size));
    if (!f || !f.read(testo.data(), static_cast<std::streamsize>(testo.size())))
        return motivoSistema(errno ? errno : EIO);
    return {};
}

} // namespace selvra
