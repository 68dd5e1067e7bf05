#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace selvra {

/// The house style of a magazine: which words a fill may place, by the classes `classi.txt`
/// gives them (`Classi`), what a two-letter slot takes (`Coppie`), and whether black cells may
/// touch. Six choices:
/// - `verbi`: `tutte` the verb forms, `senza-rare` (default) without the rare persons and tenses
///   (class R), `essenziali` without any verb form of class V;
/// - `straniere`, `volgari`, `arcaiche`: `si` or `no` (default) to the foreign words (S), the
///   offensive or vulgar ones (O), the archaic or truncated ones (A);
/// - `coppie`: `tutte`, or `elenco` (default): a two-letter slot takes only a pair `coppie.txt`
///   lists;
/// - `nere-vicine`: `si` (default) or `no` to two black cells side by side across or down; the
///   check before sending names them (the fill does not place black cells).
///
/// A style file holds `chiave=valore` lines with those keys (blanks around either side
/// dropped), blank lines and '#' comments; a key it lacks keeps its default.
class Stile {
  public:
    enum class Verbi { Tutte, SenzaRare, Essenziali };

    Verbi verbi = Verbi::SenzaRare;
    bool straniere = false;
    bool volgari = false;
    bool arcaiche = false;
    bool soloElenco = true; ///< `coppie=elenco`
    bool nereVicine = true; ///< `nere-vicine=si`

    bool operator==(const Stile&) const = default;

    /// The classes of `classi.txt`, one bit each.
    static constexpr std::uint8_t verbo = 1, rara = 2, straniera = 4, volgare = 8, arcaica = 16;
    /// The bit of a class letter (V R S O A), 0 for any other byte.
    static std::uint8_t classe(char lettera);
    /// The classes whose words this style leaves out: a word with any of them is refused.
    std::uint8_t rifiutate() const;

    /// The keys, in the order a style file is written.
    static constexpr std::string_view chiavi[] = {"verbi",    "straniere", "volgari",
                                                  "arcaiche", "coppie",    "nere-vicine"};
    /// The value of a key as a style file writes it; empty for an unknown key.
    std::string valore(std::string_view chiave) const;
    /// Sets a key from its value as a style file writes it. Empty when done, else why not
    /// (Italian, naming the key and the values it takes); nothing changes then.
    std::string imposta(std::string_view chiave, std::string_view valore);

    /// Reads the text of a style file into `stile`. Empty when read, else the first bad line
    /// and why ("riga 3: chiave sconosciuta 'colore' ..."); `stile` is untouched then. A key
    /// given twice is refused too: one of the two would be lost without a word.
    static std::string leggi(std::string_view testo, Stile& stile);
    /// The text of a style file with every key, after a short Italian header.
    std::string testo() const;

    /// A larger style file is not read: it cannot be one.
    static constexpr std::uintmax_t massimoFile = 64 * 1024;
    /// Reads the style file at `percorso` into `stile`. Empty when read, else why not
    /// (Italian); `stile` is untouched then.
    static std::string leggiFile(const std::string& percorso, Stile& stile);
    /// Writes this style to `percorso` (see `scriviFile`). Empty when written, else why not.
    std::string scriviFile(const std::string& percorso) const;
};

} // namespace selvra
