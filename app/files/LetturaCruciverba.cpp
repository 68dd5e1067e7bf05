// Opening a crossword: the format follows the file's extension, never its content.
#include "files/LetturaCruciverba.h"

#include "files/FileSvr.h"
#include "files/FormatoCruciverba.h"
#include "publish/Jpz.h"
#include "publish/Puz.h"
#include "sistema/Motivi.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace selvra {

namespace {

bool estensione(const std::string& percorso, std::string_view fine) {
    if (percorso.size() < fine.size()) return false;
    return std::equal(
        fine.begin(), fine.end(), percorso.end() - static_cast<std::ptrdiff_t>(fine.size()),
        [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b); });
}

// Why a file the reader could not take cannot be read: the readers only say that they failed,
// so the path is looked at again.
std::string perche(const std::string& percorso, std::size_t massimo, const char* cosa) {
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0) return motivoSistema(errno);
    if (const char* tipo = nonFile(info.st_mode)) return std::string(tipo) + ", non un file";
    if (::access(percorso.c_str(), R_OK) != 0) return motivoSistema(errno);
    if (static_cast<std::uintmax_t>(info.st_size) > massimo)
        return std::string("troppo grande per ") + cosa + " (più di " + std::to_string(massimo) + " byte)";
    return "non si può leggere";
}

} // namespace

bool cruciverbaPerEstensione(const std::string& percorso) {
    return formatoDi(percorso) != FormatoCruciverba::svr || estensione(percorso, ".svr");
}

std::optional<Schema> leggiSchema(const std::string& percorso, std::string* errore) {
    if (errore) errore->clear();
    const auto contenuto = file_svr::leggiFile(percorso);
    if (!contenuto) {
        if (errore) *errore = perche(percorso, file_svr::dimensioneMassima, "uno schema");
        return std::nullopt;
    }
    auto letta = file_svr::leggi(*contenuto);
    if (!letta && errore)
        *errore = contenuto->size() > file_svr::dimensioneMassima
                      ? perche(percorso, file_svr::dimensioneMassima, "uno schema")
                      : "non contiene uno schema valido";
    return letta;
}

std::optional<Cruciverba> leggiCruciverba(const std::string& percorso, std::string* errore,
                                          std::vector<std::string>* avvisi) {
    if (errore) errore->clear();
    const FormatoCruciverba formato = formatoDi(percorso);
    if (formato == FormatoCruciverba::svr) {
        auto letta = leggiSchema(percorso, errore);
        if (!letta) return std::nullopt;
        Cruciverba c;
        c.griglia = std::move(*letta);
        return c;
    }
    struct Lettore {
        std::size_t massimo;
        const char* cosa;
        std::optional<Cruciverba> (*leggi)(std::string_view, std::string*);
    };
    const Lettore l = formato == FormatoCruciverba::ipuz
                          ? Lettore{ipuz::dimensioneMassima, "un cruciverba ipuz", ipuz::leggi}
                      : formato == FormatoCruciverba::puz
                          ? Lettore{puz::dimensioneMassima, "un cruciverba .puz", puz::leggi}
                          : Lettore{jpz::dimensioneMassima, "un cruciverba .jpz", jpz::leggi};
    const auto contenuto = file_svr::leggiFile(percorso, l.massimo);
    if (!contenuto) {
        if (errore) *errore = perche(percorso, l.massimo, l.cosa);
        return std::nullopt;
    }
    if (formato == FormatoCruciverba::ipuz) return ipuz::leggi(*contenuto, errore, avvisi);
    return l.leggi(*contenuto, errore);
}

} // namespace selvra
