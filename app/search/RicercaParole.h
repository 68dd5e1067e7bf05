#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace selvra {

struct Dizionari;
class Ritmo;

/// The pattern search over dictionary slots 1 to 6.
///
/// A line fits when it is no comment, not shorter than the pattern, not longer than
/// `lunghezzaMax`, of the pattern's length unless an end is free, and every cell fits:
/// '?' and '*' take anything, a letter takes itself or any byte up to '@' (the vowel-set
/// marks, blanks, apostrophes). A free head ('*' first) compares from the right and puts
/// one blank in front of the word for each free head cell it leaves empty. In slot 1 a
/// final mark is resolved against the pattern's last letter and shown as "(AE)" etc.
/// Each hit is handed to `aggiungi` as its list line: the word, " -", the slot number.
/// Scans start at the index of a known first letter and leave a dictionary once its
/// sorted order rules out further hits; normal search ends at exactly 50 lines, any search
/// at `massimeRighe`.
struct RicercaParole {
    std::string_view richiesta;
    std::size_t lunghezzaMax = 0;   ///< length of `richMax`
    std::size_t lunghezzaTesta = 0; ///< length of `liberaTesta`
    bool estesa = false;            ///< "Ricerca Estesa": no limit of 50
    /// Even the extended search ends here, so that a list of millions of equal lines cannot
    /// take all memory (it is a field so that tests can lower it).
    int massimeRighe = 1'000'000;

    struct Esito {
        int righe = 0;
        bool interrotta = false;
        bool troncata = false; ///< ended at `massimeRighe`
    };

    Esito esegui(const Dizionari& d, Ritmo& ritmo, const std::function<void(std::string)>& aggiungi) const;

    static constexpr int limiteNormale = 50;
};

/// The vowel-set text of a final mark ("(AE)" for '!'), or empty for no mark.
std::string_view vocaliMostrate(char marca);

} // namespace selvra
