#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace selvra::vocabolario {

/// Whether a word (A-Z) is spelt the Italian way or another language's, from the letter
/// sequences of two word lists: a model of four letters (three before, one after, with the
/// word's start and end as letters of their own) learnt from each, slightly smoothed.
/// RELEASE, DOPING, MINISTER, LOS read as English or Spanish, RADAR, TORERO, PELLICANO as
/// Italian: the lists of a language hold its loanwords too, so this tells spelling, not origin.
class Grafia {
  public:
    /// Learns from the Italian words and the foreign ones; a word in both counts as Italian.
    void impara(const std::unordered_set<std::string>& italiane,
                const std::unordered_set<std::string>& straniere);

    /// How much likelier the word is spelt in Italian than in the foreign lists' languages, in
    /// natural log units: above 0 Italian-looking, below 0 foreign-looking; 0 before `impara`.
    double italianita(std::string_view parola) const;

  private:
    struct Modello {
        std::unordered_map<std::string, std::uint32_t> grammi, contesti;
        void conta(std::string_view parola);
        double logProbabilita(std::string_view parola) const;
    };
    Modello italiano_, straniero_;
};

} // namespace selvra::vocabolario
