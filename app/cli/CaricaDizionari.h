#pragma once

// The dictionary folder of a command and what it reads there: the lists, the words' scores,
// the active dictionaries (--solo) and the fill engine's words (--sigle, --qualita, --stile).
#include "dictionaries/Dizionari.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Stile.h"
#include "fill/Lessico.h"
#include "search/Ritmo.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace selvra::cli {

class Argomenti;

/// The folder a command reads its lists from: the one --cartella names, else the first of
/// `cartella_dizionari::candidate` holding one of `nomi`.
struct Cartella {
    std::string percorso;             ///< empty when none was found
    std::vector<std::string> cercate; ///< the folders looked in, when none was given
    bool data = false;                ///< named by --cartella
};
Cartella cartellaPer(const Argomenti& a, std::initializer_list<std::string_view> nomi);

/// "a, b e c", for a message.
std::string elenco(const std::vector<std::string>& nomi);

/// A scan's pace for the shell: no yielding, and only the dictionaries --solo names active.
struct RitmoShell : Ritmo {
    RitmoShell() : Ritmo(1024) {}
    std::optional<std::set<int>> solo;
    bool cedi() override { return false; }
    bool attivo(int slot) override { return !solo || solo->count(slot) > 0; }
};

/// --solo, checked (1 to 6).
void leggiSolo(const Argomenti& a, RitmoShell& ritmo);

/// Loads the lists of the command's folder (base.diz required) into `d` and returns the
/// folder. The loader's warnings go to stderr; when it fails, or no folder holds base.diz,
/// its message (and where it looked) goes there too and the program exits with 3.
std::string carica(const Argomenti& a, Dizionari& d);

/// The scores and the setter's lists of `cartella`, their warnings on stderr.
Punteggi punteggiDi(const std::string& cartella);

/// The least score of the fill's words: --qualita (0-100) when given, else the default.
struct Qualita {
    int minimo = Punteggi::qualitaPredefinita;
    bool scelta = false; ///< given: it holds; else every word when the grid needs it
};
Qualita leggiQualita(const Argomenti& a);

/// --sigle, checked (0 to Lessico::massimeSigle; 2 when absent).
int leggiSigle(const Argomenti& a);

/// The most searches side by side (1 to `massimiFili`).
inline constexpr int massimiFili = 256;
/// --fili, checked (1 to `massimiFili`); as many as the machine has processors when absent.
int leggiFili(const Argomenti& a);

/// The house style --stile names, read (the defaults without it); a file that cannot be read or
/// holds a bad line exits with 2, naming the file and the line.
Stile leggiStile(const Argomenti& a);

/// The fill engine's words: the dictionaries and their scores loaded as `carica` and
/// `punteggiDi` do, the active lists only, free runs up to `sigle` letters, and only the words
/// scoring at least the minimum --qualita gives (every word without it: the fill falls back on
/// them itself) that the house style --stile takes, by the classes and pairs of the folder;
/// with `radici`, the lemmas of the folder (`Radici`, its warnings on stderr). Says on stderr
/// when the lists hold more than it takes, what is wrong in the classes and pairs files, and
/// when the folder lacks one the style needs. With `fuoriStile`, sets it to what builds the same
/// words for the fill's fallback (`Riempitore::Opzioni::fuoriStile`), keeping what it needs.
/// With --evita-recenti, without the long entries of the archive's recent crosswords
/// (`paroleDaEvitare`).
Lessico lessicoDi(const Argomenti& a, RitmoShell& ritmo, int sigle, const Qualita& qualita,
                  bool radici = false, std::function<std::shared_ptr<const Lessico>()>* fuoriStile = nullptr);

} // namespace selvra::cli
