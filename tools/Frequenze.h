#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace selvra::vocabolario {

/// How often Italian text uses each word, from a wordfreq list ("cBpack": a gzip-compressed
/// msgpack array whose element 0 is the header map {"format": "cB", "version": 1} and whose
/// element i >= 1 lists the words used 10^(-(i-1)/100) times per word of text).
///
/// Words are taken through `normalizza` (città and citta are one word, CITTA, their frequencies
/// summed); those it refuses (l'uomo, 2020, e-mail) are left out.
///
/// Safe on any input: a damaged or hostile file (not gzip, truncated, not msgpack, another
/// format, a declared length past the data, nesting, more than `massimo` bytes once
/// expanded) is refused with a short Italian reason, never read in part.
class Frequenze {
  public:
    static constexpr std::size_t massimoEspanso = 256u << 20;

    /// Reads the list from the bytes of the compressed file. False, with `errore` set and the
    /// words read before left as they were, when the file is not such a list.
    bool leggi(std::string_view compresso, std::string& errore, std::size_t massimo = massimoEspanso);

    /// The Zipf value of a word (A-Z): log10 of its uses per billion words, 0 when absent.
    double zipf(const std::string& parola) const;

    /// The words (A-Z) with their summed frequency per word of text.
    const std::unordered_map<std::string, double>& parole() const { return parole_; }

    /// The entries of the file, before folding (città and citta are two).
    std::size_t voci() const { return voci_; }

  private:
    std::unordered_map<std::string, double> parole_;
    std::size_t voci_ = 0;
};

} // namespace selvra::vocabolario
