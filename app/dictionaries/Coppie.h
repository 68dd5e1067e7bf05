#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

namespace selvra {

/// The two-letter entries a magazine prints, read from `coppie.txt` of the dictionary folder
/// (shipped with the lists, for the setter to edit): '#' comment lines, then one pair per
/// line, optionally followed by a tab and a short note (`TO<TAB>Torino`), lines sorted by
/// bytes. A pair is keyed as the fill engine spells it (`Punteggi::chiave`).
///
/// A line whose pair is not two letters is skipped and counted; a line out of byte order is
/// counted too, and still taken.
class Coppie {
  public:
    static constexpr std::string_view nomeFile = "coppie.txt";
    /// A larger file is not read: 676 pairs with their notes take far less.
    static constexpr std::uintmax_t massimoFile = 1024u * 1024u;

    struct Esito {
        int scartate = 0;
        int fuoriOrdine = 0;
    };
    /// Adds the lines of a pairs file.
    Esito aggiungi(std::string_view testo);

    /// The pair of letters 0-25 is listed.
    bool contiene(int prima, int seconda) const {
        return elencate_[static_cast<std::size_t>(prima * 26 + seconda)];
    }
    /// A pair spelt A-Z is listed.
    bool contiene(std::string_view coppia) const;
    std::size_t quante() const { return elencate_.count(); }

  private:
    std::bitset<26 * 26> elencate_;
};

} // namespace selvra
