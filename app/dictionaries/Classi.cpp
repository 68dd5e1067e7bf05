/*
 * Parses the lines into one table per word length: the words sit end to end in a single string
 * beside a vector of class bits, so word i of length n starts at byte i * n and no offsets are
 * kept. Loading appends first, then sorts again just the lengths whose order broke. Both lookups
 * rely on that order: one halves the range, the other moves forward through a single length.
 */
#include "dictionaries/Classi.h"

#include "dictionaries/Punteggi.h"
#include "dictionaries/Stile.h"

#include <algorithm>
#include <numeric>

namespace selvra {

Classi::Esito Classi::aggiungi(std::string_view testo) {
    Esito esito;
    if (testo.substr(0, Punteggi::marcaUtf8.size()) == Punteggi::marcaUtf8)
        testo.remove_prefix(Punteggi::marcaUtf8.size());
    std::vector<bool> disordinata(lunghezze_.size(), false);
    std::string prima; // the word of the last line taken
    while (!testo.empty()) {
        // A last line without a newline gives npos, which the minimum turns into the rest of the
        // text.
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        std::string_view riga = testo.substr(0, fine);
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        const std::size_t inizio = riga.find_first_not_of(" \t");
        if (inizio == std::string_view::npos || riga[inizio] == '#') continue;
        riga.remove_prefix(inizio);
        // The word, then the letters after the last blank.
        const std::size_t spazio = riga.find_last_of(" \t");
        std::uint8_t bit = 0;
        bool buone = spazio != std::string_view::npos && spazio + 1 < riga.size();
        // Starts at the end, so does nothing, when the line has no blank or ends in one.
        for (std::size_t i = buone ? spazio + 1 : riga.size(); i < riga.size() && buone; ++i) {
            const std::uint8_t b = Stile::classe(riga[i]);
            buone = b != 0;
            bit |= b;
        }
        const std::string parola = buone ? Punteggi::chiave(riga.substr(0, spazio)) : std::string();
        if (parola.size() < 2) {
            ++esito.scartate;
            continue;
        }
        // A repeated word counts here too, since it is not after the one before.
        if (parola <= prima && !prima.empty()) ++esito.fuoriOrdine;
        prima = parola;
        if (parola.size() > massimaLunghezza) continue; // no slot is that long
        Lunghezza& l = lunghezze_[parola.size()];
        const std::size_t n = parola.size();
        // The comparison is with the last word of this length, which may come from an earlier
        // call. Equality also marks the length, as the merging of repeats happens in the sorting
        // pass.
        if (!l.bit.empty() && std::string_view(l.testo).substr(l.testo.size() - n) >= parola)
            disordinata[n] = true;
        l.testo += parola;
        l.bit.push_back(bit);
    }
    // What came out of order is sorted; a word given twice keeps the classes of both lines.
    for (std::size_t n = 1; n < lunghezze_.size(); ++n) {
        if (!disordinata[n]) continue;
        Lunghezza& l = lunghezze_[n];
        const std::string_view t = l.testo;
        std::vector<std::uint32_t> ordine(l.bit.size());
        std::iota(ordine.begin(), ordine.end(), 0u);
        // Sorts positions, so words and bits stay paired; the order among equal words is free
        // because their bits are joined with OR.
        std::sort(ordine.begin(), ordine.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return t.substr(a * n, n) < t.substr(b * n, n); });
        Lunghezza nuova;
        for (const std::uint32_t i : ordine) {
            const std::string_view w = t.substr(i * n, n);
            if (!nuova.bit.empty() && std::string_view(nuova.testo).substr(nuova.testo.size() - n) == w) {
                nuova.bit.back() |= l.bit[i];
                continue;
            }
            nuova.testo += w;
            nuova.bit.push_back(l.bit[i]);
        }
        l = std::move(nuova);
    }
    return esito;
}

std::uint8_t Classi::di(std::string_view parola) const {
    if (parola.empty() || parola.size() > massimaLunghezza) return 0;
    const Lunghezza& l = lunghezze_[parola.size()];
    const std::size_t n = parola.size();
    std::size_t da = 0, a = l.bit.size();
    while (da < a) {
        const std::size_t m = da + (a - da) / 2;
        // With n = 4, m = 2 compares bytes 8 to 11.
        const int c = std::string_view(l.testo).substr(m * n, n).compare(parola);
        if (c == 0) return l.bit[m];
        if (c < 0)
            da = m + 1;
        else
            a = m;
    }
    return 0;
}

std::size_t Classi::quante() const {
    std::size_t n = 0;
    for (const Lunghezza& l : lunghezze_)
        n += l.bit.size();
    return n;
}

// A null `classi` or a length outside 1-35 leaves the pointers null, and every lookup then gives
// 0. Otherwise they point into `classi`, which must outlive the scan.
Classi::Scorrimento::Scorrimento(const Classi* classi, std::size_t lunghezza) : lunghezza_(lunghezza) {
    if (classi && lunghezza > 0 && lunghezza <= massimaLunghezza) {
        testo_ = &classi->lunghezze_[lunghezza].testo;
        bit_ = &classi->lunghezze_[lunghezza].bit;
    }
}

// The position stays on a match, so asking the same word again finds it again; a smaller word may
// already be behind and give 0.
std::uint8_t Classi::Scorrimento::di(const std::uint8_t* lettere) {
    if (!bit_) return 0;
    auto confronta = [&](std::size_t i) {
        const char* p = testo_->data() + i * lunghezza_;
        for (std::size_t k = 0; k < lunghezza_; ++k)
            if (const int d = static_cast<unsigned char>(p[k]) - ('A' + lettere[k]); d != 0) return d;
        return 0;
    };
    while (i_ < bit_->size() && confronta(i_) < 0)
        ++i_;
    return i_ < bit_->size() && confronta(i_) == 0 ? (*bit_)[i_] : 0;
}

} // namespace selvra
