/*
 * Looks up one word in a file sorted by bytes without loading it whole. rigaOrdinata bisects over
 * byte offsets, moving each to the next line start, until at most pezzo bytes remain, then reads
 * line by line. It returns what follows the word's tab, an empty string when nothing does, and
 * nullopt when the word or file is not found.
 */
#include "dictionaries/RigaOrdinata.h"

#include "dictionaries/Punteggi.h"

#include <fstream>

namespace selvra {

namespace {

constexpr std::size_t pezzo = 4096;

class FileOrdinato {
  public:
    explicit FileOrdinato(const std::string& percorso) : f_(percorso, std::ios::binary) {
        if (!f_) return;
        f_.seekg(0, std::ios::end);
        const auto fine = f_.tellg();
        if (fine > 0) dimensione_ = static_cast<std::size_t>(fine);
    }
    bool aperto() const { return static_cast<bool>(f_); }
    std::size_t dimensione() const { return dimensione_; }

    // The first line start at or after `p`.
    std::size_t inizio(std::size_t p) {
        if (p == 0) return 0;
        // Starting one byte early lets p itself count when a line end stands just before it. In
        // "AB\nCD", p = 3 gives 3, p = 1 also gives 3, and p = 4 gives the file's size, meaning no
        // further line.
        std::size_t q = p - 1;
        while (q < dimensione_) {
            const std::string b = leggi(q);
            if (b.empty()) break;
            if (const auto a = b.find('\n'); a != std::string::npos) return q + a + 1;
            q += b.size();
        }
        return dimensione_;
    }
    // The line starting at `s`, as far as its first `pezzo` bytes, with no line end.
    std::string riga(std::size_t s) {
        std::string b = leggi(s);
        b.resize(std::min(b.find('\n'), b.size()));
        if (!b.empty() && b.back() == '\r') b.pop_back();
        if (s == 0 && b.starts_with(Punteggi::marcaUtf8)) b.erase(0, Punteggi::marcaUtf8.size());
        return b;
    }

  private:
    std::string leggi(std::size_t da) {
        std::string b(std::min(pezzo, dimensione_ - std::min(da, dimensione_)), '\0');
        // A read that failed leaves its state set, which would make the next seek fail too.
        f_.clear();
        f_.seekg(static_cast<std::streamoff>(da));
        f_.read(b.data(), static_cast<std::streamsize>(b.size()));
        b.resize(static_cast<std::size_t>(std::max<std::streamsize>(f_.gcount(), 0)));
        return b;
    }

    std::ifstream f_;
    std::size_t dimensione_ = 0;
};

std::string_view chiaveDi(std::string_view riga) {
    return riga.substr(0, std::min(riga.find('\t'), riga.size()));
}

} // namespace

std::optional<std::string> rigaOrdinata(const std::string& percorso, std::string_view parola) {
    if (parola.empty()) return std::nullopt;
    FileOrdinato f(percorso);
    if (!f.aperto()) return std::nullopt;
    // Every line starting before `basso` comes before the word; none starting at `alto` or
    // later does.
    std::size_t basso = 0, alto = f.dimensione();
    while (alto - basso > pezzo) {
        const std::size_t medio = basso + (alto - basso) / 2;
        const std::size_t s = f.inizio(medio);
        // No line starts between medio and alto, so lowering alto to medio loses none and still
        // shrinks the range.
        if (s >= alto) {
            alto = medio;
            continue;
        }
        if (chiaveDi(f.riga(s)) < parola)
            basso = s + 1;
        else
            alto = s;
    }
    // The scan may go past alto, because the word's own line can start exactly there: an equal key
    // sets alto = s. For the same reason the first of several equal lines is the one found.
    for (std::size_t s = f.inizio(basso); s < f.dimensione(); s = f.inizio(s + 1)) {
        const std::string r = f.riga(s);
        const std::string_view k = chiaveDi(r);
        if (k == parola) return k.size() < r.size() ? r.substr(k.size() + 1) : std::string();
        if (k > parola) break;
    }
    return std::nullopt;
}

} // namespace selvra
