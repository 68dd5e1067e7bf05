#pragma once

#include "dictionaries/Classi.h"
#include "dictionaries/Coppie.h"
#include "dictionaries/Stile.h"
#include "sistema/LetturaFile.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// A house style with the lists that tell what it refuses: what the fill engine's index is
/// built by (see `Lessico`). Without `classi` no word has a class, so the style refuses none;
/// without `coppie` a two-letter slot takes what it takes with `coppie=tutte`. The style thus
/// filters only what the dictionary folder lets it.
struct FiltroStile {
    Stile stile;
    std::shared_ptr<const Classi> classi;
    std::shared_ptr<const Coppie> coppie;
    bool mancaClassi = false; ///< the folder has no classi.txt
    bool mancaCoppie = false; ///< the folder has no coppie.txt
    /// For the fill's fallback (`perRipiego`): the verb forms and the pairs the style refuses
    /// are kept, at the least score (1), so that a grid the style leaves without a fill still
    /// gets one, its words outside the style the first to be bettered and named. The foreign,
    /// vulgar and archaic words the style refuses stay out.
    bool ripiego = false;

    /// The word with these classes is left out.
    bool rifiuta(std::uint8_t bit) const { return (bit & stile.rifiutate()) != 0; }
    /// The word with these classes is left out even from the fallback.
    bool rifiutaSempre(std::uint8_t bit) const {
        return (bit & stile.rifiutate() & (Stile::straniera | Stile::volgare | Stile::arcaica)) != 0;
    }
    /// This style as the fill's fallback takes it.
    FiltroStile perRipiego() const {
        FiltroStile f = *this;
        f.ripiego = true;
        return f;
    }
    /// A two-letter slot takes only the pairs of `coppie`.
    bool soloCoppie() const { return stile.soloElenco && coppie; }

    /// `classi.txt` and `coppie.txt` of `cartella` as they are now.
    using Firma = std::array<FirmaFile, 2>;
    static Firma firma(const std::string& cartella);

    /// Reads both files of `cartella` (with or without the final '/'), the style left at its
    /// defaults. A file that cannot be read, is too large, or has lines skipped or out of order
    /// adds a line to `avvisi` (Italian, naming the file); a missing one is only noted in
    /// `mancaClassi` and `mancaCoppie`. `letta` takes the signature of what was read.
    static FiltroStile leggi(const std::string& cartella, std::vector<std::string>* avvisi = nullptr,
                             Firma* letta = nullptr);

    /// What a folder lacking a file this style needs means for the fills (Italian, one line);
    /// empty when it lacks none that matters.
    std::string nota() const;
};

} // namespace selvra
