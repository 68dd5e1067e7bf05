#include "sistema/FileUscita.h"

#include "sistema/Motivi.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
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

const char* protezione(mode_t modo, uid_t proprietario, uid_t utente, bool puoScrivere) {
    if ((modo & S_IWUSR) == 0 || !puoScrivere) return "il file è protetto dalla scrittura";
    if (proprietario != utente && utente != 0) return "il file appartiene a un altro utente";
    return nullptr;
}

std::string rifiutoUscita(const FileUscita& f) {
    if (f.errore) return motivoSistema(f.errore);
    if (!f.esiste) return {};
    if (const char* tipo = nonFile(f.info.st_mode)) return std::string(tipo) + ", non un file";
    const int scrittura = ::access(f.bersaglio.c_str(), W_OK) == 0 ? 0 : errno;
    if (scrittura == EROFS) return motivoSistema(scrittura);
    if (const char* no = protezione(f.info.st_mode, f.info.st_uid, ::getuid(), scrittura != EACCES))
        return no;
    return {};
}

namespace {

constexpr std::string_view prefisso = ".selvra-";
constexpr std::size_t lettereCasuali = 6; // mkstemp's

// Temporary files of the user's in `cartella` that no write has touched for a minute: what a
// writer killed part-way left. A live writer's file is always newer.
void togliAvanzi(const std::string& cartella) {
    DIR* d = ::opendir(cartella.c_str());
    if (!d) return;
    const time_t prima = ::time(nullptr) - 60;
    while (const dirent* voce = ::readdir(d)) {
        const std::string_view nome = voce->d_name;
        if (nome.size() != prefisso.size() + lettereCasuali || !nome.starts_with(prefisso) ||
            !std::all_of(nome.begin() + static_cast<std::ptrdiff_t>(prefisso.size()), nome.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(d), voce->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && info.st_mtime < prima)
            ::unlinkat(::dirfd(d), voce->d_name, 0);
    }
    ::closedir(d);
}

// SIGXFSZ held for the life of the object, and any raised meanwhile dropped: a write past the
// file size limit is then a failed write (EFBIG), never the end of the program.
class SenzaSegnaleDimensione {
  public:
    SenzaSegnaleDimensione() {
        ::sigemptyset(&segnale_);
        ::sigaddset(&segnale_, SIGXFSZ);
        ::pthread_sigmask(SIG_BLOCK, &segnale_, &prima_);
    }
    ~SenzaSegnaleDimensione() {
        const timespec subito{};
        while (::sigtimedwait(&segnale_, nullptr, &subito) == SIGXFSZ) {
        }
        ::pthread_sigmask(SIG_SETMASK, &prima_, nullptr);
    }
    SenzaSegnaleDimensione(const SenzaSegnaleDimensione&) = delete;
    SenzaSegnaleDimensione& operator=(const SenzaSegnaleDimensione&) = delete;

  private:
    sigset_t segnale_{}, prima_{};
};

} // namespace

std::string scriviFile(const FileUscita& richiesto, std::string_view byte) {
    const FileUscita f = fileUscita(richiesto.percorso);
    if (std::string no = rifiutoUscita(f); !no.empty()) return no;
    const std::filesystem::path cartella = std::filesystem::path(f.bersaglio).parent_path();
    const std::string dove = cartella.empty() ? std::string(".") : cartella.string();
    togliAvanzi(dove);
    std::string temporaneo = (cartella / (std::string(prefisso) + std::string(lettereCasuali, 'X'))).string();
    const int fd = ::mkstemp(temporaneo.data());
    if (fd < 0) {
        // A folder that is there but takes no new file (/proc/self) is no missing folder.
        const int perche = errno;
        struct stat info {};
        if (perche == ENOENT && ::stat(dove.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return "nella cartella non si possono creare file";
        return motivoSistema(perche, true);
    }
    mode_t modo = f.info.st_mode & 07777;
    int errore = 0;
    if (!f.esiste) {
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    } else if (f.info.st_uid != ::geteuid() || f.info.st_gid != ::getegid()) {
        // Only root gets here with another owner (see `protezione`); a group the user is not in
        // cannot be given, and then opens the file to no group.
        if (::fchown(fd, f.info.st_uid, f.info.st_gid) != 0 && ::fchown(fd, f.info.st_uid, -1) == 0)
            modo &= ~static_cast<mode_t>(S_IRWXG);
        struct stat nuovo {};
        if (::fstat(fd, &nuovo) != 0 || nuovo.st_uid != f.info.st_uid) errore = EPERM;
    }
    if (errore == 0 && ::fchmod(fd, modo) != 0) errore = errno;
    {
        const SenzaSegnaleDimensione senzaSegnale;
        for (std::size_t fatto = 0; errore == 0 && fatto < byte.size();) {
            const ssize_t n = ::write(fd, byte.data() + fatto, byte.size() - fatto);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                errore = n < 0 ? errno : EIO;
            else
                fatto += static_cast<std::size_t>(n);
        }
    }
    if (errore == 0 && ::fsync(fd) != 0) errore = errno;
    if (::close(fd) != 0 && errore == 0) errore = errno;
    if (errore == 0 && std::rename(temporaneo.c_str(), f.bersaglio.c_str()) != 0) errore = errno;
    if (errore != 0) {
        ::unlink(temporaneo.c_str());
        return motivoSistema(errore, true);
    }
    // The new name on disk too.
    if (const int dir = ::open(dove.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace selvra
