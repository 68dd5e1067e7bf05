// Opening a crossword: the format follows the file's extension, never its content.
#include "files/LetturaCruciverba.h"

#include "files/FileSvr.h"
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

bool estensioneIpuz(const std::string& percorso) {
    return estensione(percorso, ".ipuz");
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
    return estensioneIpuz(percorso) || estensione(percorso, ".svr");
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

std::optional<Cruciverba> leggiCruciverba(const std::string& percorso, std::string* errore) {
    if (errore) errore->clear();
    if (!estensioneIpuz(percorso)) {
        auto letta = leggiSchema(percorso, errore);
        if (!letta) return std::nullopt;
        Cruciverba c;
        c.griglia = std::move(*letta);
        return c;
    }
    const auto contenuto = file_svr::leggiFile(percorso, ipuz::dimensioneMassima);
    if (!contenuto) {
        if (errore) *errore = perche(percorso, ipuz::dimensioneMassima, "un cruciverba ipuz");
        return std::nullopt;
    }
    return ipuz::leggi(*contenuto, errore);
}

} // namespace selvra
