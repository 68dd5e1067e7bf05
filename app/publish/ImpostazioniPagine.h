#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvra {

/// How a crossword's pages are set: the layout of the clues, the paper, the margins, the cell,
/// the clues' font and whether the pages are for a print shop (black ink only). Kept in an
/// ipuz file under "org.selvra:pages" (the format has no member of its own for any of them)
/// and in the window's settings. Plain C++.
struct ImpostazioniPagine {
    enum class Carta { A4, Letter, A5, Misura };
    /// The clues one per line in two columns ("classica"), or run in as Italian weeklies set
    /// them, "ORIZZONTALI: 1. Testo - 6. Testo - ...", in columns beside and under the grid.
    enum class Disposizione { classica, continua };

    Disposizione disposizione = Disposizione::classica;
    Carta carta = Carta::A4;
    double larghezza = 210, altezza = 297; ///< the paper of `Carta::Misura`, in mm
    double margine = 15;                   ///< every side, in mm
    double lato = 0;                       ///< the empty grid's cell in mm; 0: as the page allows
    std::string carattere;                 ///< the clues' font family; empty: the pages' own
    double corpo = 9.5;                    ///< the clues' size, in points
    bool grigio = false;                   ///< pure black ink only, for a print shop

    friend bool operator==(const ImpostazioniPagine&, const ImpostazioniPagine&) = default;

    // The values accepted; anything outside is refused (`valide`).
    static constexpr double cartaMinima = 70, cartaMassima = 1000; ///< mm, either side
    static constexpr double margineMinimo = 0, margineMassimo = 50;
    static constexpr double latoMinimo = 3, latoMassimo = 30;
    static constexpr double corpoMinimo = 5, corpoMassimo = 24;

    /// The paper's portrait size in mm.
    double larghezzaCarta() const;
    double altezzaCarta() const;
    /// Empty when every value is in its range and the margins leave 40 mm of the paper at least
    /// each way; else why not, in Italian.
    std::string valide() const;
};

namespace impostazioni_pagine {

/// A paper's name as the command line and the settings write it ("A4", "A5", "Letter", or a
/// size "148x210" in mm); nothing for another.
std::optional<ImpostazioniPagine> conCarta(ImpostazioniPagine base, std::string_view nome);
std::string nomeCarta(const ImpostazioniPagine& p);
/// "classica" or "continua".
std::optional<ImpostazioniPagine::Disposizione> disposizione(std::string_view nome);
const char* nomeDisposizione(ImpostazioniPagine::Disposizione d);

/// The JSON object an ipuz file holds them as: only the members that differ from the default.
std::string json(const ImpostazioniPagine& p);
/// Reads that object's text back; a member of the wrong type or out of its range is left at
/// the default (a file edited by hand never fails for them).
ImpostazioniPagine daJson(std::string_view testo);

} // namespace impostazioni_pagine
} // namespace selvra
