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
/// named *.diz or *.dic in `spediti`) it does not hold yet. A list already there is never
/// replaced, so lists the setter adds or changes stay. The folder's path, or nothing with an
/// Italian `errore`.
std::optional<std::string> prepara(const std::string& spediti, std::string* errore = nullptr);

} // namespace cartella_utente
} // namespace selvra
