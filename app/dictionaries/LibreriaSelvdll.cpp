/*
 * Opens a shared library with the dynamic loader on the first request, finds one function in it
 * and passes slot numbers to it. The folder is fixed at construction; espandi goes through carica,
 * which leaves the reason for a failure in errore_. Once the function is found, later calls use
 * the kept pointer.
 */
#include "dictionaries/LibreriaSelvdll.h"

#include <cstdint>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace selvra {

LibreriaSelvdll::LibreriaSelvdll(std::string cartella) : cartella_(std::move(cartella)) {}

LibreriaSelvdll::~LibreriaSelvdll() {
    if (maniglia_) ::dlclose(maniglia_);
}

std::string LibreriaSelvdll::cartellaProgramma() {
    std::error_code errore;
    const auto eseguibile = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore) return {};
    const auto qui = eseguibile.parent_path();
    const auto privata = qui / ".." / "lib" / "selvra";
    if (!std::filesystem::exists(qui / nomeFile, errore) &&
        std::filesystem::exists(privata / nomeFile, errore))
        return std::filesystem::weakly_canonical(privata, errore).string();
    return qui.string();
}

bool LibreriaSelvdll::carica() {
    if (MYFUNC_) return true;
    if (cartella_.empty()) {
        errore_ = "cartella del programma sconosciuta";
        return false;
    }
    // An absolute path: the loader's search path plays no part.
    const std::string percorso = (std::filesystem::path(cartella_) / nomeFile).string();
    // RTLD_NOW resolves the library's undefined functions here, so an unresolved one fails in
    // dlopen and not in the middle of a call.
    maniglia_ = ::dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!maniglia_) {
        const char* motivo = ::dlerror();
        errore_ = motivo ? motivo : percorso;
        return false;
    }
    void* simbolo = ::dlsym(maniglia_, "MYFUNC");
    if (!simbolo) {
        errore_ = "la funzione MYFUNC manca in " + percorso;
        return false;
    }
    MYFUNC_ = reinterpret_cast<int (*)(int)>(simbolo);
    return true;
}

std::optional<int> LibreriaSelvdll::espandi(int slot) {
    if (!carica()) return std::nullopt;
    // Only the low 16 bits count, read as signed: 65535 becomes -1.
    return static_cast<std::int16_t>(MYFUNC_(slot)); // the result is a 16-bit integer
}

} // namespace selvra
