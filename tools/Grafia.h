#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace selvra::vocabolario {

/// Whether a word (A-Z) is spelt more like the words of one list than of another: a model of
/// letter triples for each list (the word between two marks of its start and one of its end,
/// each triple's count plus one over its pair's count plus 27), the word likelier under the
/// first. Italian words read as Italian (SOMATOLOGIA, DARWINISTE), English or German ones as
/// foreign (RELEASE, SIE).
class Grafia {
  public:
    /// `italiane` and `straniere`: the words of each model.
    Grafia(const std::vector<std::string>& italiane, const std::vector<std::string>& straniere);

    /// True when `parola` is likelier under the Italian model.
    bool italiana(std::string_view parola) const;

  private:
    struct Modello {
        std::vector<std::uint32_t> terne, coppie;
        void impara(std::string_view parola);
        double probabilita(std::string_view parola) const;
    };
    Modello italiano_, straniero_;
};

} // namespace selvra::vocabolario
