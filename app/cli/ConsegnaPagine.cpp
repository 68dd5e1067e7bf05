// selvra's side of the commands that draw: the line, already checked, goes unchanged to
// selvra-pagine (see cli/Pagine.h).
#include "cli/Argomenti.h"
#include "cli/Pagine.h"
#include "cli/Terminale.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace selvra::cli {

namespace {

constexpr const char* nomePagine = "selvra-pagine";

// Beside this program, always: the two then find the same dictionary folders, unpacker and
// help, and a message naming the folders searched reads the same from either. None when this
// program's own path is unknown.
std::filesystem::path programmaPagine() {
    std::error_code e;
    const std::filesystem::path qui = std::filesystem::read_symlink("/proc/self/exe", e).parent_path();
    if (e || qui.empty()) return {};
    return qui / nomePagine;
}

int consegna(const Argomenti& a) {
    const std::filesystem::path programma = programmaPagine();
    const char* const manca = "selvra: manca una parte del programma: ";
    std::error_code e;
    if (programma.empty() || !std::filesystem::exists(programma, e)) {
        std::cerr << manca << (programma.empty() ? std::string(nomePagine) : leggibile(programma.string()))
                  << " non c'è\n";
        return 3;
    }
    // Nothing is written before; whatever is buffered goes out before the image is replaced.
    std::cout.flush();
    std::fflush(nullptr);
    ::execv(programma.c_str(), a.riga);
    const bool permesso = errno == EACCES;
    std::cerr << manca << leggibile(programma.string())
              << (permesso ? " non è eseguibile\n" : " non si avvia\n");
    return 3;
}

} // namespace

int pagine::esporta(const Argomenti& a) {
    return consegna(a);
}
int pagine::crittografato(const Argomenti& a) {
    return consegna(a);
}
int pagine::crucipuzzle(const Argomenti& a) {
    return consegna(a);
}

} // namespace selvra::cli
