// The dictionary folder a program takes when it is not told one: the folders in order, the
// first that holds the lists.
#include "dictionaries/CartellaDizionari.h"

#include "dictionaries/CartellaUtente.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace selvra::cartella_dizionari {

namespace fs = std::filesystem;

std::vector<std::string> candidate(const std::string& programma) {
    std::vector<std::string> cartelle;
    const auto aggiungi = [&](const fs::path& p) {
        const std::string c = p.lexically_normal().string();
        if (std::find(cartelle.begin(), cartelle.end(), c) == cartelle.end()) cartelle.push_back(c);
    };
    std::error_code e;
    const fs::path corrente = fs::current_path(e);
    aggiungi(e ? fs::path(".") : corrente);
    if (const std::string utente = cartella_utente::percorso(); !utente.empty()) aggiungi(utente);
    // /proc/self/exe names the program itself, never a link to it: bin/../share is the prefix's.
    if (!programma.empty())
        aggiungi(fs::path(programma).parent_path() / ".." / "share" / "selvra" / "dizionari");
    return cartelle;
}

std::string programma() {
    std::error_code e;
    const fs::path eseguibile = fs::read_symlink("/proc/self/exe", e);
    return e ? std::string() : eseguibile.string();
}

std::string trova(const std::vector<std::string>& cartelle, std::initializer_list<std::string_view> nomi) {
    for (const std::string& c : cartelle)
        for (const std::string_view nome : nomi) {
            std::error_code e;
            if (fs::is_regular_file(fs::path(c) / nome, e)) return c;
        }
    return {};
}

} // namespace selvra::cartella_dizionari
