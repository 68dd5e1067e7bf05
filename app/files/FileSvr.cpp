/*
 * Turns a grid into text and back, and loads a file's bytes under a size cap. A file is opened by
 * passing what leggiFile returns to leggi, which checks the header, then row after row, and gives
 * up at the first mismatch, so a half-read grid never leaves it. The two depend on the cap
 * together: leggiFile may return one byte more than `massimo`, and with the default cap that extra
 * byte is how leggi tells an oversized file.
 */
#include "files/FileSvr.h"

#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvra::file_svr {

std::string scrivi(const Schema& g) {
    std::string t = std::to_string(g.nRighe) + "," + std::to_string(g.nColonne) + "\r\n";
    for (int r = 0; r < g.nRighe; ++r)
        t += "\"" + g.schema[static_cast<std::size_t>(r)] + "\"\r\n";
    return t;
}

namespace {

// The next line without its end (LF or CR LF); false at the end of the text.
bool riga(std::string_view& resto, std::string_view& linea) {
    // A text that closes with a line end gives no empty line after it: "2,3\r\n" yields "2,3",
    // then false. An empty line in the middle still counts as a line.
    if (resto.empty()) return false;
    const auto fine = resto.find('\n');
    linea = resto.substr(0, fine);
    resto = fine == std::string_view::npos ? std::string_view() : resto.substr(fine + 1);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    return true;
}

std::string_view senzaBlank(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<int> numero(std::string_view s) {
    s = senzaBlank(s);
    int n = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The number must use up the whole field: "12x" stops early and is refused, as are an empty
    // field and a value too large for int. A minus sign parses, so the range is the caller's to
    // check.
    if (errore != std::errc() || fine != s.data() + s.size()) return std::nullopt;
    return n;
}

} // namespace

std::optional<Schema> leggi(std::string_view contenuto) {
    if (contenuto.size() > dimensioneMassima) return std::nullopt;
    std::string_view resto = contenuto, linea;
    if (!riga(resto, linea)) return std::nullopt;
    const auto virgola = linea.find(',');
    if (virgola == std::string_view::npos) return std::nullopt;
    const auto righe = numero(linea.substr(0, virgola));
    const auto colonne = numero(linea.substr(virgola + 1));
    if (!righe || !colonne || *righe < 2 || *righe > Schema::maxRighe || *colonne < 2 ||
        *colonne > Schema::maxColonne)
        return std::nullopt;

    Schema g;
    g.nuovo(*righe, *colonne);
    g.schema.back().clear(); // the spare row of an opened grid stays empty
    for (int r = 0; r < *righe; ++r) {
        if (!riga(resto, linea)) return std::nullopt;
        // Blanks are trimmed outside the quotes only; those inside are cells and count towards the
        // length.
        linea = senzaBlank(linea);
        if (linea.size() < 2 || linea.front() != '"' || linea.back() != '"') return std::nullopt;
        const std::string_view celle = linea.substr(1, linea.size() - 2);
        if (celle.size() != static_cast<std::size_t>(*colonne)) return std::nullopt;
        for (const char c : celle) {
            // Unsigned, because where char is signed the bytes from 128 up would be negative and
            // fail as control bytes.
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || (b < 32 && b != 16) || b == 127) return std::nullopt;
        }
        g.schema[static_cast<std::size_t>(r)].assign(celle);
    }
    // Whatever follows the last row (another row, an editor's final Ctrl-Z) is not read.
    return g;
}

std::optional<std::string> leggiFile(const std::string& percorso, std::size_t massimo) {
    // Non-blocking, so that a FIFO cannot hold the open; its type is checked on the open
    // descriptor itself, so nothing can be swapped in between.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> testo;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string t(massimo + 1, '\0');
        std::size_t letti = 0;
        bool errore = false;
        // One read may return less than asked, so reading goes on to the end of the file or a full
        // buffer.
        while (letti < t.size()) {
            const ssize_t n = ::read(fd, t.data() + letti, t.size() - letti);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) errore = true;
            if (n <= 0) break;
            letti += static_cast<std::size_t>(n);
        }
        if (!errore) {
            t.resize(letti);
            testo = std::move(t);
        }
    }
    ::close(fd);
    return testo;
}

} // namespace selvra::file_svr
