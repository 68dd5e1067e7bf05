#include "dictionaries/CartellaUtente.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvra::cartella_utente {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor at the end of its scope.
struct Descrittore {
    int fd = -1;
    ~Descrittore() {
        if (fd >= 0) ::close(fd);
    }
};

// 0, or the errno of the write that failed.
int scriviTutto(int fd, const char* dati, std::size_t quanti) {
    while (quanti > 0) {
        const ssize_t n = ::write(fd, dati, quanti);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        dati += n;
        quanti -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Renames without replacing: a list the setter put there meanwhile stays. Where the file
// system cannot do that in one step, a hard link does the same; where it has no links
// either, the check made before the copy has to do.
int rinominaSenzaSostituire(const std::string& da, const std::string& a) {
    if (::renameat2(AT_FDCWD, da.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
    if (::link(da.c_str(), a.c_str()) == 0) {
        ::unlink(da.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP) return -1;
    return std::rename(da.c_str(), a.c_str());
}

// Copies one list through a temporary name in the folder, renamed to `destinazione` only
// once every byte is on disk: a copy cut short (a full disk) never passes for a whole list,
// which later starts would keep. 0, or the errno of the failure with nothing left behind;
// EEXIST when the list appeared meanwhile (it is kept).
int copia(const fs::path& origine, const fs::path& destinazione) {
    Descrittore da;
    da.fd = ::open(origine.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (da.fd < 0) return errno;
    struct stat info {};
    if (::fstat(da.fd, &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EINVAL;

    // Hidden and without the list's extension, so the loader never takes it for a list.
    std::string temporaneo =
        (destinazione.parent_path() / ("." + destinazione.filename().string() + ".XXXXXX")).string();
    Descrittore a;
    a.fd = ::mkstemp(temporaneo.data());
    if (a.fd < 0) return errno;
    int errore = 0;
    // mkstemp makes it private; the list gets the mode a new file would have.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    if (::fchmod(a.fd, 0666 & ~maschera) != 0) errore = errno;
    std::vector<char> blocco(1 << 16);
    while (errore == 0) {
        const ssize_t n = ::read(da.fd, blocco.data(), blocco.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) errore = errno;
        if (n <= 0) break;
        errore = scriviTutto(a.fd, blocco.data(), static_cast<std::size_t>(n));
    }
    if (errore == 0 && ::fsync(a.fd) != 0) errore = errno;
    if (::close(a.fd) != 0 && errore == 0) errore = errno;
    a.fd = -1;
    if (errore == 0 && rinominaSenzaSostituire(temporaneo, destinazione.string()) != 0) errore = errno;
    if (errore != 0) {
        ::unlink(temporaneo.c_str());
        return errore;
    }
    // The new name on disk too; should this fail, a crash loses the whole copy, never a part.
    Descrittore cartella;
    cartella.fd = ::open(destinazione.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella.fd >= 0) ::fsync(cartella.fd);
    return 0;
}

} // namespace

std::string percorso() {
    const char* dati = std::getenv("XDG_DATA_HOME");
    if (dati && *dati == '/') return (fs::path(dati) / "selvra" / "dizionari").string();
    const char* casa = std::getenv("HOME");
    if (casa && *casa == '/') return (fs::path(casa) / ".local" / "share" / "selvra" / "dizionari").string();
    return {};
}

std::optional<std::string> prepara(const std::string& spediti, std::string* errore) {
    auto fallisce = [&](const std::string& perche) -> std::optional<std::string> {
        if (errore) *errore = perche;
        return std::nullopt;
    };
    const std::string cartella = percorso();
    if (cartella.empty()) return fallisce("Nessuna cartella personale (HOME) in cui tenere i dizionari.");
    std::error_code e;
    fs::create_directories(cartella, e);
    if (!e && !fs::is_directory(cartella, e) && !e) e = std::make_error_code(std::errc::not_a_directory);
    if (e)
        return fallisce("Impossibile creare la cartella dei dizionari " + cartella + ": " + e.message() +
                        ".");

    // By name, so that a copy that fails always fails at the same list.
    std::vector<fs::path> liste;
    for (fs::directory_iterator it(spediti, e), fine; !e && it != fine; it.increment(e)) {
        std::error_code e2;
        const std::string estensione = it->path().extension().string();
        const std::string nome = it->path().filename().string();
        if (it->is_regular_file(e2) &&
            (estensione == ".diz" || estensione == ".dic" || nome == "punteggi.txt" || nome == "lemmi.txt" ||
             nome == "nomi.txt" || nome == "radici.txt" || nome == "classi.txt" || nome == "coppie.txt"))
            liste.push_back(it->path());
    }
    if (e)
        return fallisce("Impossibile leggere i dizionari forniti in " + spediti + ": " + e.message() + ".");
    std::sort(liste.begin(), liste.end());
    for (const fs::path& lista : liste) {
        const fs::path destinazione = fs::path(cartella) / lista.filename();
        std::error_code e2;
        if (fs::exists(fs::symlink_status(destinazione, e2))) continue;
        const int esito = copia(lista, destinazione);
        if (esito != 0 && esito != EEXIST)
            return fallisce("Impossibile copiare " + lista.filename().string() + " in " + cartella + ": " +
                            std::strerror(esito) + ".");
    }
    return cartella;
}

} // namespace selvra::cartella_utente
