#include "Elenchi.h"

#include "Impacca.h"
#include "Vocabolario.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace selvra::dizionari {

namespace {

std::string testo(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe)
        t += r + "\r\n";
    return t;
}

} // namespace

bool scrivi(const std::filesystem::path& percorso, const std::string& contenuto) {
    const std::filesystem::path temporaneo = percorso.string() + ".tmp";
    {
        std::ofstream f(temporaneo, std::ios::binary | std::ios::trunc);
        f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
        if (!f.flush()) return false;
    }
    std::error_code errore;
    std::filesystem::rename(temporaneo, percorso, errore);
    return !errore;
}

namespace {

// Packs `righe` into `nome`; what does not fit goes to `resto`. False on failure.
bool impaccaEntroLimiti(const std::filesystem::path& cartella, const char* nome,
                        const std::vector<std::string>& righe, std::vector<std::string>& resto,
                        std::vector<std::string>& parole) {
    std::vector<std::string> dentro;
    vocabolario::scegliEntroLimiti(righe, dentro, resto);
    const Impaccato p = impacca(testo(dentro));
    if (!p.errore.empty()) {
        std::cerr << "selvra-dizionari: " << nome << ": " << p.errore << '\n';
        return false;
    }
    if (!scrivi(cartella / nome, p.codici)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / nome).string() << '\n';
        return false;
    }
    for (const auto& r : dentro)
        for (auto& w : vocabolario::espandi(r))
            parole.push_back(std::move(w));
    std::cout << nome << ": " << dentro.size() << " righe, " << parole.size() << " parole, "
              << p.codici.size() << " byte compressi, " << p.decodificati - 1 << " byte espansi\n";
    return true;
}

bool scriviElenco(const std::filesystem::path& cartella, const char* nome,
                  const std::vector<std::string>& righe, std::vector<std::string>& parole) {
    for (const auto& r : righe)
        for (auto& p : vocabolario::espandi(r))
            parole.push_back(std::move(p));
    std::sort(parole.begin(), parole.end());
    if (!scrivi(cartella / nome, testo(parole))) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / nome).string() << '\n';
        return false;
    }
    std::cout << nome << ": " << parole.size() << " parole\n";
    return true;
}

} // namespace

bool scriviElenchi(const std::filesystem::path& cartella, const std::set<std::string>& comuni,
                   const std::set<std::string>& nomi, const std::set<std::string>& forme,
                   std::vector<Elenco>& elenchi) {
    std::error_code errore;
    std::filesystem::create_directories(cartella, errore);
    std::vector<std::string> restoComuni, restoNomi;
    const std::vector<std::string> righeBase = vocabolario::unisciFinali({comuni.begin(), comuni.end()});
    elenchi = {{"base", {}}, {"encic", {}, true}, {"comuni", {}}, {"nomi", {}, true}, {"forme", {}}};
    if (!impaccaEntroLimiti(cartella, "base.diz", righeBase, restoComuni, elenchi[0].parole)) return false;
    if (!impaccaEntroLimiti(cartella, "encic.diz", {nomi.begin(), nomi.end()}, restoNomi, elenchi[1].parole))
        return false;
    if (!scriviElenco(cartella, "comuni.dic", restoComuni, elenchi[2].parole)) return false;
    std::filesystem::remove(cartella / "nomi.dic", errore);
    if (!restoNomi.empty() && !scriviElenco(cartella, "nomi.dic", restoNomi, elenchi[3].parole)) return false;
    return scriviElenco(cartella, "forme.dic", {forme.begin(), forme.end()}, elenchi[4].parole);
}

} // namespace selvra::dizionari
