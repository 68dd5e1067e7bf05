/*
 * Resolves an output path to the file it finally names, compares two such outputs, and writes by
 * filling a temporary file and renaming it over the target. The FileUscita built by fileUscita
 * carries the target, its existence and its mode to the other functions. scriviFile looks at
 * neither `errore` nor the file's type, so rifiutoUscita has to be asked first.
 */
#include "files/FileUscita.h"

#include "files/LetturaCruciverba.h"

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
    // Links are followed by hand because a rename onto a link would replace the link itself. A
    // relative one starts from the link's own folder: /a/b pointing to ../c/x becomes /a/../c/x. A
    // dangling link ends at the missing name, which can then be created.
    for (int salti = 0;; ++salti) {
        struct stat info {};
        if (::lstat(f.bersaglio.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::error_code e;
        const fs::path dove = fs::read_symlink(f.bersaglio, e);
        if (e || salti == 40) { // the kernel's own limit of links in a row
            f.errore = e ? e.value() : ELOOP;
            break;
        }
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
    // Device and inode also match two hard links to one file, whose paths differ.
    if (a.esiste && b.esiste) return a.info.st_dev == b.info.st_dev && a.info.st_ino == b.info.st_ino;
    return !a.esiste && !b.esiste && a.canonico == b.canonico;
}

std::string rifiutoUscita(const FileUscita& f) {
    if (f.errore) return motivoSistema(f.errore);
    if (const char* tipo = f.esiste ? nonFile(f.info.st_mode) : nullptr)
        return std::string(tipo) + ", non un file";
    return {};
}

Contenuto byteDa(std::string byte) {
    return [byte = std::move(byte)](int fd, const std::string&) -> std::string {
        for (std::size_t fatto = 0; fatto < byte.size();) {
            const ssize_t n = ::write(fd, byte.data() + fatto, byte.size() - fatto);
            if (n < 0 && errno == EINTR) continue;
            // A write of zero bytes sets no errno, so EIO stands in and the loop cannot spin.
            if (n <= 0) return std::strerror(n < 0 ? errno : EIO);
            fatto += static_cast<std::size_t>(n);
        }
        return {};
    };
}

std::string scriviFile(const FileUscita& f, const Contenuto& contenuto) {
    // The same folder keeps both names on one file system, which rename requires.
    std::string temporaneo = (std::filesystem::path(f.bersaglio).parent_path() / ".selvra-XXXXXX").string();
    const int fd = ::mkstemp(temporaneo.data());
    if (fd < 0) return std::strerror(errno);
    mode_t modo = f.info.st_mode & 07777;
    if (!f.esiste) {
        // umask can be read only by setting it, hence the second call; a mask of 022 gives 0644.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    std::string perche = contenuto(fd, temporaneo);
    if (::close(fd) != 0 && perche.empty()) perche = std::strerror(errno);
    if (perche.empty()) {
        // Opened again by name: the PDF writer puts a file of its own at that name.
        const int g = ::open(temporaneo.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (g < 0 || ::fchmod(g, modo) != 0 || ::fsync(g) != 0) perche = std::strerror(errno);
        if (g >= 0) ::close(g);
    }
    if (perche.empty() && std::rename(temporaneo.c_str(), f.bersaglio.c_str()) != 0)
        perche = std::strerror(errno);
    if (!perche.empty()) ::unlink(temporaneo.c_str());
    return perche;
}

} // namespace selvra
