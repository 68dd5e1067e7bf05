#pragma once

#include <optional>
#include <string>

namespace selvra {

/// The setter's own dictionary folder, where an installed program runs: the dictionary folder
/// is the current directory and the scratch document is written there, so a system folder will
/// not do. It is $XDG_DATA_HOME/selvra/dizionari, else ~/.local/share/selvra/dizionari.
namespace cartella_utente {

/// The folder's path; empty when neither variable gives a home.
std::string percorso();

/// Creates the folder when missing and copies into it each shipped list (a regular file
/// named *.diz or *.dic in `spediti`), the words' scores (punteggi.txt) and the lemmas and
/// kinds of names of the clue drafts (lemmi.txt, nomi.txt), and the words' lemmas, classes
/// and two-letter entries of the fill (radici.txt, classi.txt, coppie.txt) it does not hold
/// yet. A list
/// already there is never replaced, so lists the setter adds or changes stay. Each copy is
/// written under a hidden temporary name in the folder and takes its own name only once whole
/// and on disk, so a copy cut short (a full disk) leaves nothing behind and the next start
/// tries again. The lists are copied in name order and the first failure stops the copying.
/// The folder's path, or nothing with an Italian `errore` naming the folder or the list and
/// the system's reason.
std::optional<std::string> prepara(const std::string& spediti, std::string* errore = nullptr);

} // namespace cartella_utente
} // namespace selvra
