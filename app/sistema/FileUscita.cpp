/*
 * Finds out where an output path really leads, compares two such paths, and replaces a file in one
 * step. The FileUscita taken by fileUscita feeds the other functions, and scriviFile relies on its
 * target, mode and existence as they were then.
 */
#include "sistema/FileUscita.h"

#include "sistema/Motivi.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace selvra {

FileUscita fileUscita(const std::string& percorso) {
    namespace fs = std::filesystem;
    FileUscita f;
    f.percorso = f.bersaglio = percorso;
    for (int salti = 0;; ++salti) {
        struct stat info {};
        // A path that does not exist ends the walk without an error, so a link to a missing file
        // yields that file's path as the target.
        if (::lstat(f.bersaglio.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::error_code e;
        const fs::path dove = fs::read_symlink(f.bersaglio, e);
        if (e || salti == 40) { // the kernel's own limit of links in a row
            f.errore = e ? e.value() : ELOOP;
            break;
        }
        // A relative link counts from the folder of the link itself: /a/b pointing to c/d leads to
        // /a/c/d.
        f.bersaglio =
            dove.is_absolute() ? dove.string() : (fs::path(f.bersaglio).parent_path() / dove).string();
    }
    f.esiste = ::stat(f.bersaglio.c_str(), &f.info) == 0;
    std::error_code e;
    f.canonico = fs::weakly_canonical(f.bersaglio, e).string();
    if (e) f.canonico = fs::absolute(f.bersaglio, e).lexically_normal().string();
    return f;
}

bool stessoFile(const FileUscita& a, const FileUscita& b) {
    if (a.esiste && b.esiste) return a.info.st_dev == b.info.st_dev && a.info.st_ino == b.info.st_ino;
    return !a.esiste && !b.esiste && a.canonico == b.canonico;
}

std::string rifiutoUscita(const FileUscita& f) {
    if (f.errore) return motivoSistema(f.errore);
    if (const char* tipo = f.esiste ? nonFile(f.info.st_mode) : nullptr)
        return std::string(tipo) + ", non un file";
    return {};
}

std::string scriviFile(const FileUscita& f, std::string_view byte) {
    const std::filesystem::path cartella = std::filesystem::path(f.bersaglio).parent_path();
    // In the target's own folder, because rename cannot cross file systems.
    std::string temporaneo = (cartella / ".selvra-XXXXXX").string();
    const int fd = ::mkstemp(temporaneo.data());
    if (fd < 0) return motivoSistema(errno, true);
    mode_t modo = f.info.st_mode & 07777;
    if (!f.esiste) {
        // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives
        // a new file 0644.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    int errore = ::fchmod(fd, modo) == 0 ? 0 : errno;
    // write may take only part of the bytes, so the loop goes on from `fatto`; an interrupted call
    // is repeated.
    for (std::size_t fatto = 0; errore == 0 && fatto < byte.size();) {
        const ssize_t n = ::write(fd, byte.data() + fatto, byte.size() - fatto);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            errore = n < 0 ? errno : EIO;
        else
            fatto += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename makes it the file.
    if (errore == 0 && ::fsync(fd) != 0) errore = errno;
    // Closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && errore == 0) errore = errno;
    if (errore == 0 && std::rename(temporaneo.c_str(), f.bersaglio.c_str()) != 0) errore = errno;
    if (errore != 0) {
        ::unlink(temporaneo.c_str());
        return motivoSistema(errore, true);
    }
    // The new name on disk too.
    const std::string dove = cartella.empty() ? std::string(".") : cartella.string();
    // The file is already in place, so a failure from here on is not reported.
    if (const int dir = ::open(dove.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace selvra
