#pragma once

// Where the unpacker leaves the plain word lists for the loader: a folder only this user
// can reach, so no one else can read, replace or redirect them.
//
//   $SELVRA_TMPDIR when set, else $XDG_RUNTIME_DIR/selvra, else <temp folder>/selvra-<uid>.
//
// The folder is created with mode 0700 when missing and refused unless it is a real
// folder (not a link) owned by the user. Files in it are named after the process that
// writes them and created with O_EXCL, O_NOFOLLOW and mode 0600. Header only: the unpacker
// library links against nothing of the program.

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

/// The name of this process's plain file for a packed dictionary: "base" or "encic" and the
/// process id ("base.4242"). Each process unpacks into a file of its own, so that programs
/// started together never read each other's half-written list; the unpacker and the loader
/// run in the same process, so both name the same file with no word between them.
inline std::string nome(const std::string& lista) {
    return lista + "." + std::to_string(::getpid());
}

/// That file in the private folder; empty when the folder cannot be had.
inline std::string file(const std::string& lista) {
    const std::string cartella = percorso();
    return cartella.empty() ? std::string() : cartella + "/" + nome(lista);
}

/// Creates a file for writing, only if it is not there, without following a link; -1 on
/// failure. A regular file of the user's already there can only be what a dead process of the
/// same id left (the id is this process's as long as it runs): it is removed first.
inline int crea(const std::string& percorsoFile) {
    constexpr int modo = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int fd = ::open(percorsoFile.c_str(), modo, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
    struct stat info {};
    if (::lstat(percorsoFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid() ||
        ::unlink(percorsoFile.c_str()) != 0)
        return -1;
    return ::open(percorsoFile.c_str(), modo, 0600);
}

} // namespace selvra::cartella_privata
