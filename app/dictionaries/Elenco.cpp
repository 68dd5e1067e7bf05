#include "dictionaries/Elenco.h"

#include "dictionaries/Punteggi.h"

#include "sistema/FileUscita.h"
#include "sistema/LetturaFile.h"
#include "sistema/Lucchetto.h"
#include "sistema/Motivi.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace selvra {

namespace {

// The line end of a list: its first line's, LF when it has none.
std::string_view fineRiga(std::string_view testo) {
    const std::size_t a = testo.find('\n');
    return a != std::string_view::npos && a > 0 && testo[a - 1] == '\r' ? "\r\n" : "\n";
}

// `a` and then `b`, a line end between them when `a` lacks its last.
std::string giunta(std::string a, std::string_view b) {
    if (!a.empty() && a.back() != '\n' && a != Punteggi::marcaUtf8 && !b.empty()) a += fineRiga(a);
    return a.append(b);
}

// What `ora` holds past `prima`, or the whole of it when it does not start with it.
std::string_view dopo(std::string_view prima, std::string_view ora) {
    return ora.substr(0, prima.size()) == prima ? ora.substr(prima.size()) : ora;
}

// A list as read from one open file, the file kept open to be looked at again.
struct Letto {
    int fd = -1;
    std::string testo;
    FirmaFile firma; ///< taken before the first byte was read

    Letto() = default;
    Letto(const Letto&) = delete;
    Letto& operator=(Letto&& altro) noexcept {
        std::swap(fd, altro.fd);
        testo.swap(altro.testo);
        std::swap(firma, altro.firma);
        return *this;
    }
    ~Letto() {
        if (fd >= 0) ::close(fd);
    }

    // Opens and reads the file; with `crea`, an empty one is made first when none is there.
    std::string apri(const std::string& percorso, bool crea) {
        fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (crea ? O_CREAT : 0), 0666);
        if (fd < 0) return motivoSistema(errno, crea);
        struct stat info {};
        if (::fstat(fd, &info) != 0) return motivoSistema(errno);
        if (const char* tipo = nonFile(info.st_mode)) return std::string(tipo) + ", non un file";
        firma = FirmaFile::di(info);
        return leggiAperto(fd, Punteggi::massimoFile, testo);
    }
    // Someone wrote into the file since it was read (appended, or rewrote it in place).
    bool cambiato() const {
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) return false;
        const FirmaFile ora = FirmaFile::di(info);
        return ora.dimensione != static_cast<std::int64_t>(testo.size()) || ora.modifica != firma.modifica;
    }
    // The whole file as it is now.
    std::string rileggi(std::string& poi) const {
        if (::lseek(fd, 0, SEEK_SET) < 0) return motivoSistema(errno);
        return leggiAperto(fd, Punteggi::massimoFile, poi);
    }
};

} // namespace

std::optional<std::string> Elenco::cambiato(std::string_view testo, std::string_view parola, bool aggiungi) {
    const std::string_view fine = fineRiga(testo);
    std::string nuovo;
    nuovo.reserve(testo.size() + parola.size() + 2 * fine.size());
    if (testo.substr(0, Punteggi::marcaUtf8.size()) == Punteggi::marcaUtf8) {
        nuovo.append(Punteggi::marcaUtf8);
        testo.remove_prefix(Punteggi::marcaUtf8.size());
    }
    bool trovata = false;
    while (!testo.empty()) {
        const std::size_t n = std::min(testo.find('\n'), testo.size() - 1) + 1;
        const std::string_view riga = testo.substr(0, n); // with its line end
        testo.remove_prefix(n);
        // Its words as the reader takes them (`Punteggi::aggiungiElenco`): without LF, then CR.
        std::string_view parole = riga;
        for (const char c : {'\n', '\r'})
            if (!parole.empty() && parole.back() == c) parole.remove_suffix(1);
        const std::size_t p = parole.find_first_not_of(" \t");
        if (p != std::string_view::npos && parole[p] != '#' && parole.size() >= parola.size() &&
            Punteggi::chiave(parole) == parola) {
            trovata = true;
            if (!aggiungi) continue;
        }
        nuovo.append(riga);
    }
    if (trovata == aggiungi) return std::nullopt;
    if (aggiungi) nuovo = giunta(std::move(nuovo), std::string(parola).append(fine));
    return nuovo;
}

std::string Elenco::cambia(const std::string& percorso, std::string_view parola, bool aggiungi) {
    const FileUscita f = fileUscita(percorso);
    if (const std::string no = rifiutoUscita(f); !no.empty()) return no;
    if (!aggiungi && !f.esiste) return {}; // nothing to take out
    const Lucchetto lucchetto(f.bersaglio);
    if (!lucchetto.motivo().empty()) return lucchetto.motivo();
    // Made when missing, so that a file another program starts meanwhile is noticed too.
    Letto letto;
    if (const std::string no = letto.apri(f.bersaglio, aggiungi); !no.empty()) return no;
    std::string base = letto.testo;
    for (int giro = 1;; ++giro) {
        std::optional<std::string> nuovo = cambiato(base, parola, aggiungi);
        const std::string scritto = nuovo ? std::move(*nuovo) : base;
        if (scritto == letto.testo) return {};
        const FileUscita g = fileUscita(f.bersaglio); // the permission bits as they are now
        if (std::string no = rifiutoUscita(g); !no.empty()) return no;
        if (std::string no = scriviFile(g, scritto); !no.empty()) return no;
        if (!letto.cambiato()) return {};
        // Another program wrote into the old file after it was read: what it made of it goes
        // into the new one, with whatever came into the new one since the rename.
        if (giro == massimiGiri) return "cambiato di continuo da un altro programma durante la scrittura";
        std::string poi;
        if (std::string no = letto.rileggi(poi); !no.empty()) return no;
        Letto ora;
        if (std::string no = ora.apri(f.bersaglio, false); !no.empty()) return no;
        base = poi.substr(0, letto.testo.size()) == letto.testo
                   ? giunta(ora.testo, std::string_view(poi).substr(letto.testo.size()))
                   : giunta(std::move(poi), dopo(scritto, ora.testo));
        letto = std::move(ora);
    }
}

} // namespace selvra
