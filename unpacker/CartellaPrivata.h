#pragma once

// Where the unpacker leaves the plain word lists for the loader: a folder only this user
// can reach, so no one else can read, replace or redirect them.
//
//   $SELVRA_TMPDIR when set, else $XDG_RUNTIME_DIR/selvra, else <temp folder>/selvra-<uid>.
//
// The folder is created with mode 0700 when missing and refused unless it is a real
// folder (not a link) owned by the user. Files in it are created with O_NOFOLLOW and
// mode 0600. Header only: the unpacker library links against nothing of the program.

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvra::cartella_privata {

/// The private folder, created if needed; empty when it cannot be had safely.
inline std::string percorso() {
    std::string cartella;
    if (const char* scelta = std::getenv("SELVRA_TMPDIR"); scelta && *scelta) {
        cartella = scelta;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        cartella = std::string(runtime) + "/selvra";
    } else {
        const char* tmp = std::getenv("TMPDIR");
        cartella = std::string(tmp && *tmp ? tmp : "/tmp") + "/selvra-" + std::to_string(::getuid());
    }
    while (cartella.size() > 1 && cartella.back() == '/')
        cartella.pop_back();
    if (::mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    if (::lstat(cartella.c_str(), &info) != 0) return {};
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return {};
    return cartella;
}

/// The plain file for a packed dictionary: "base" or "encic" in the private folder;
/// empty when the folder cannot be had.
inline std::string file(const std::string& nome) {
    const std::string cartella = percorso();
    return cartella.empty() ? std::string() : cartella + "/" + nome;
}

/// Creates (or truncates) a file for writing without following a link; -1 on failure.
inline int crea(const std::string& percorsoFile) {
    return ::open(percorsoFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace selvra::cartella_privata
