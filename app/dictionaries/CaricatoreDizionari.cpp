#include "dictionaries/CaricatoreDizionari.h"

#include "CartellaPrivata.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/TestiDizionari.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvra {

namespace {

namespace fs = std::filesystem;

std::string minuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The first names, then how many more: a folder may hold thousands.
std::string unisci(const std::vector<std::string>& nomi) {
    std::string r;
    const std::size_t mostrati = std::min(nomi.size(), CaricatoreDizionari::massimiNomi);
    for (std::size_t i = 0; i < mostrati; ++i)
        r += (i == 0 ? "" : ", ") + nomi[i];
    if (mostrati < nomi.size()) r += std::string(testi::eAltri) + std::to_string(nomi.size() - mostrati);
    return r;
}

// A list of megabytes is read into memory never touched before: in pages of 2 MB where the
// system gives them (madvise), its first touch costs a few faults instead of one per 4 KB, a
// large part of a command's start. A hint only: where refused, the pages are the usual ones.
void grandiPagine(char* da, std::size_t quanti) {
    constexpr std::uintptr_t pagina = 2u * 1024u * 1024u;
    const auto inizio = (reinterpret_cast<std::uintptr_t>(da) + pagina - 1) & ~(pagina - 1);
    const auto fine = (reinterpret_cast<std::uintptr_t>(da) + quanti) & ~(pagina - 1);
    if (fine > inizio) ::madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
}

// A list opened for reading without blocking, so that a FIFO put in its place after the
// listing cannot hold the load, and kept open only when it is a regular file; its size is
// that of the file opened.
class ListaAperta {
  public:
    explicit ListaAperta(const std::string& percorso) {
        fd_ = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) {
            errore_ = errno;
            return;
        }
        struct stat info {};
        const bool stato = ::fstat(fd_, &info) == 0;
        if (!stato || !S_ISREG(info.st_mode)) {
            errore_ = stato ? 0 : errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        dimensione_ = static_cast<std::uintmax_t>(info.st_size);
    }
    ~ListaAperta() {
        if (fd_ >= 0) ::close(fd_);
    }
    ListaAperta(const ListaAperta&) = delete;
    ListaAperta& operator=(const ListaAperta&) = delete;

    bool aperta() const { return fd_ >= 0; }
    std::uintmax_t dimensione() const { return dimensione_; }

    // The size measured at the open, no more should the file grow meanwhile; false when a
    // read fails.
    bool leggi(std::string& testo) {
        testo.clear();
        testo.reserve(static_cast<std::size_t>(dimensione_));
        grandiPagine(testo.data(), testo.capacity());
        testo.resize(static_cast<std::size_t>(dimensione_));
        std::size_t letti = 0;
        while (letti < testo.size()) {
            const ssize_t n = ::read(fd_, testo.data() + letti, testo.size() - letti);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) errore_ = errno;
            if (n <= 0) break;
            letti += static_cast<std::size_t>(n);
        }
        testo.resize(letti);
        return errore_ == 0;
    }

    // Why the list could not be had, in the system's words.
    std::string motivo() const {
        return errore_ != 0 ? std::strerror(errore_) : std::string(testi::nonFileNormale);
    }

  private:
    int fd_ = -1;
    int errore_ = 0;
    std::uintmax_t dimensione_ = 0;
};

// Why MYFUNC could not unpack a list, from its result.
std::string perche(int esito, const std::string& nome) {
    std::string motivo;
    switch (esito) {
    case 1:
        motivo = testi::nonSiApre;
        break;
    case 2:
        motivo = testi::oltreFormato;
        break;
    case 3:
        motivo = testi::testoOltre;
        break;
    case 4:
        motivo = testi::codiciFuoriFormato;
        break;
    case 9: {
        const std::string cartella = cartella_privata::percorso();
        motivo = cartella.empty() ? std::string(testi::senzaCartellaPrivata)
                                  : std::string(testi::nonScritto) + cartella;
        break;
    }
    default:
        motivo = "risultato " + std::to_string(esito) + " di SELVDLL";
    }
    return std::string(testi::espansioneFallita) + nome + ": " + motivo + ".";
}

// The packed-file test: the last four characters are ".diz", exactly.
bool compresso(const std::string& nome) {
    return nome.size() >= 4 && nome.compare(nome.size() - 4, 4, ".diz") == 0;
}

} // namespace

std::vector<std::string> CaricatoreDizionari::elenca(const std::string& cartella, std::string_view estensione,
                                                     std::vector<std::string>* altri) {
    std::vector<std::string> nomi;
    std::error_code errore;
    const std::string est = minuscolo(estensione);
    const auto ordina = [](std::vector<std::string>& v) {
        std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
            const std::string la = minuscolo(a), lb = minuscolo(b);
            return la != lb ? la < lb : a < b;
        });
    };
    std::vector<std::string> nonFile;
    for (fs::directory_iterator it(cartella, errore), fine; !errore && it != fine; it.increment(errore)) {
        const std::string nome = it->path().filename().string();
        if (nome.size() <= est.size() || minuscolo(nome.substr(nome.size() - est.size())) != est) continue;
        // The type from the file's status, never from opening it: a FIFO would block.
        std::error_code e2;
        (it->is_regular_file(e2) ? nomi : nonFile).push_back(nome);
    }
    ordina(nomi);
    if (altri) {
        ordina(nonFile);
        altri->insert(altri->end(), nonFile.begin(), nonFile.end());
    }
    return nomi;
}

CaricatoreDizionari::Esito CaricatoreDizionari::carica(std::string dirDiz, Dizionari& d, Espansore& espansore,
                                                       Ascolto& ascolto, std::string* dettaglio) {
    if (dirDiz.empty()) dirDiz = fs::current_path().string();
    if (dirDiz.back() != '/') dirDiz += '/';
    d = Dizionari{};

    // Slots. Only the two packed names the unpacker knows can be unpacked.
    int n = 1;
    std::vector<std::string> sconosciuti, inEccesso;
    auto prossimo = [&](const std::string& nome) {
        if (n < Dizionari::slotMassimi)
            d.nomeDiz[static_cast<std::size_t>(++n)] = nome;
        else
            inEccesso.push_back(nome);
    };
    // The listing is case-insensitive, the packed test is not: "mie.DIZ" is a plain list.
    // It follows "encic.diz", which keeps slot 2, the one the unpacker knows it by.
    std::vector<std::string> semplici, nonFile;
    for (const std::string& nome : elenca(dirDiz, ".diz", &nonFile)) {
        if (nome == "base.diz")
            d.nomeDiz[1] = nome;
        else if (nome == "encic.diz")
            prossimo(nome);
        else if (!compresso(nome))
            semplici.push_back(nome);
        else
            sconosciuti.push_back(nome);
    }
    for (const std::string& nome : semplici)
        prossimo(nome);
    for (const std::string& nome : elenca(dirDiz, ".dic", &nonFile))
        prossimo(nome);
    if (d.nomeDiz[1] != "base.diz") return Esito::MancaBase;
    if (!nonFile.empty()) ascolto.avviso(std::string(testi::nonFile) + unisci(nonFile));
    if (!sconosciuti.empty()) ascolto.avviso(std::string(testi::compressiSconosciuti) + unisci(sconosciuti));
    if (!inEccesso.empty()) ascolto.avviso(std::string(testi::troppiDizionari) + unisci(inEccesso));

    std::uintmax_t totale = 0;
    for (int k = 1; k <= n; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::string& nome = d.nomeDiz[slot];
        std::string percorso = dirDiz + nome;
        bool temporaneo = false;
        if (compresso(nome)) {
            // The unpacker reads from the current directory: make it the folder the
            // file was found in, for the length of the call.
            std::error_code errore;
            const fs::path prima = fs::current_path(errore);
            fs::current_path(dirDiz, errore);
            const std::optional<int> esito = espansore.espandi(k);
            if (!prima.empty()) fs::current_path(prima, errore);
            if (!esito) {
                if (dettaglio) *dettaglio = espansore.errore();
                return Esito::MancaLibreria;
            }
            if (*esito > 0) {
                if (dettaglio) *dettaglio = perche(*esito, nome);
                return Esito::ErroreEspansione;
            }
            percorso = cartella_privata::file(nome.substr(0, nome.size() - 4));
            temporaneo = true;
        }

        std::string& testo = d.testoDiz[slot];
        {
            ListaAperta lista(percorso);
            if (lista.aperta() && lista.dimensione() > massimoTesto) {
                ascolto.avviso(std::string(testi::troppoGrande) + nome);
            } else if (lista.aperta() && totale + lista.dimensione() > massimoTotale) {
                ascolto.avviso(std::string(testi::troppoGrandiInTutto) + nome);
            } else if (!lista.aperta() || !lista.leggi(testo)) {
                testo.clear();
                ascolto.avviso(std::string(testi::illeggibile) + nome + ": " + lista.motivo());
            } else if (k == 1 && testo.find_first_not_of(" \r\n") == std::string::npos) {
                // The search still runs, on the other lists; the setter should know why it
                // proposes no common word.
                ascolto.avviso(std::string(testi::baseVuoto));
            }
        }
        if (temporaneo) std::remove(percorso.c_str());
        totale += testo.size();
        d.lunDiz[slot] = static_cast<std::int32_t>(testo.size());
        indicizza(k, d, ascolto);
    }
    return Esito::Caricati;
}

void CaricatoreDizionari::indicizza(int k, Dizionari& d, Ascolto& ascolto) {
    const auto slot = static_cast<std::size_t>(k);
    const std::string_view testo = d.testo(k);
    const std::int32_t lunghezza = d.lunDiz[slot];
    auto& indice = d.iniLet[slot];
    indice.fill(0);

    // Pointers, not positions: this loop runs once per line of every list at start-up.
    const char* const base = testo.data();
    const char* const fine = base + testo.size();
    std::int32_t pos = 1;
    int primoPrima = -1; // first byte of the line before; -1 for an empty line
    const char* primaDa = base;
    std::size_t primaLun = 0;
    int fuoriSequenza = 0;
    do {
        ascolto.cedi();
        const char* inizio = base + std::min<std::ptrdiff_t>(pos - 1, fine - base);
        const char* const e = fineRiga(inizio, fine);
        const char* a = inizio;
        const char* b = e;
        while (a < b && *a == ' ')
            ++a;
        while (b > a && b[-1] == ' ')
            --b;
        const std::size_t lun = static_cast<std::size_t>(b - a);
        const int c = lun == 0 ? -1 : static_cast<unsigned char>(*a);
        const bool commento = c == '\'' || c == '#';
        // A line whose first byte has no letter group is kept but not indexed.
        if (c != primoPrima && !commento && c >= '@' && c <= 'Z')
            indice[static_cast<std::size_t>(c - 64)] = pos;
        if (!commento && lun > 2 && primaLun > 2 &&
            std::string_view(a, lun) < std::string_view(primaDa, primaLun) &&
            ++fuoriSequenza <= massimiFuoriSequenza)
            ascolto.fuoriSequenza(lun <= massimaVoce ? std::string(a, lun)
                                                     : std::string(a, massimaVoce) + "...");
        primoPrima = c;
        primaDa = a;
        primaLun = lun;
        pos = static_cast<std::int32_t>(e - base) + 3;
    } while (pos <= lunghezza); // the same lines the scans read, the last one however short
    if (fuoriSequenza > massimiFuoriSequenza)
        ascolto.avviso(std::string(testi::altreFuoriSequenza) +
                       std::to_string(fuoriSequenza - massimiFuoriSequenza) +
                       std::string(testi::altreFuoriSequenzaIn) + d.nomeDiz[slot] +
                       std::string(testi::altreFuoriSequenzaFine));
}

} // namespace selvra
