#include "dictionaries/CartellaUtente.h"

#include <cstdlib>
#include <filesystem>

namespace selvra::cartella_utente {

namespace fs = std::filesystem;

std::string percorso() {
    const char* dati = std::getenv("XDG_DATA_HOME");
    if (dati && *dati == '/') return (fs::path(dati) / "selvra" / "dizionari").string();
    const char* casa = std::getenv("HOME");
    if (casa && *casa == '/') return (fs::path(casa) / ".local" / "share" / "selvra" / "dizionari").string();
    return {};
}

std::optional<std::string> prepara(const std::string& spediti, std::string* errore) {
    auto fallisce = [&](const std::string& perche) -> std::optional<std::string> {
        if (errore) *errore = perche;
        return std::nullopt;
    };
    const std::string cartella = percorso();
    if (cartella.empty()) return fallisce("Nessuna cartella personale (HOME) in cui tenere i dizionari.");
    std::error_code e;
    fs::create_directories(cartella, e);
    if (e || !fs::is_directory(cartella, e))
        return fallisce("Impossibile creare la cartella dei dizionari " + cartella + ".");
    for (fs::directory_iterator it(spediti, e), fine; !e && it != fine; it.increment(e)) {
        std::error_code e2;
        const std::string estensione = it->path().extension().string();
        if (!it->is_regular_file(e2) || (estensione != ".diz" && estensione != ".dic")) continue;
        const fs::path destinazione = fs::path(cartella) / it->path().filename();
        if (fs::exists(fs::symlink_status(destinazione, e2))) continue;
        fs::copy_file(it->path(), destinazione, fs::copy_options::skip_existing, e2);
        if (e2)
            return fallisce("Impossibile copiare " + it->path().filename().string() + " in " + cartella +
                            ".");
    }
    if (e) return fallisce("Impossibile leggere i dizionari forniti in " + spediti + ".");
    return cartella;
}

} // namespace selvra::cartella_utente
