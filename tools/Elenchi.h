#pragma once

// The lists the builder writes, and how a file of the dictionary folder is written.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace selvra::dizionari {

// One list of the folder, with the words it holds, marked lines spelt out.
struct Elenco {
    const char* nome;
    std::vector<std::string> parole;
    bool nomi = false;
};

// Writes `contenuto` to `percorso` through a temporary file beside it, so that a reader never
// sees half of it. False when it cannot.
bool scrivi(const std::filesystem::path& percorso, const std::string& contenuto);

// Writes the lists into `cartella`: base.diz and encic.diz packed, what does not fit in
// comuni.dic and nomi.dic (only when some names did not fit), the forms in forme.dic; fills
// `elenchi` with the words of each, in that order.
bool scriviElenchi(const std::filesystem::path& cartella, const std::set<std::string>& comuni,
                   const std::set<std::string>& nomi, const std::set<std::string>& forme,
                   std::vector<Elenco>& elenchi);

} // namespace selvra::dizionari
