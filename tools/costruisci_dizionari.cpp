// selvra-dizionari: builds the shipped dictionaries from Debian's Italian word lists.
//
//   selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC CARTELLA
//
// ELENCO_ITALIANO is witalian's /usr/share/dict/italian, HUNSPELL_DIC hunspell-it's
// it_IT.dic (its entries taken without their affix flags). Lower-case entries are common
// words, capitalised ones proper names. Writes into CARTELLA:
//   base.diz    common words, final-vowel variants merged, the shortest that fit the format
//   encic.diz   proper names, the shortest that fit
//   comuni.dic  every common word that did not fit base.diz, written out in full
//   nomi.dic    the proper names that did not fit encic.diz (only when some did not)
#include "Impacca.h"
#include "Vocabolario.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace selvra;

bool leggiParole(const char* percorso, bool hunspell, std::set<std::string>& comuni,
                 std::set<std::string>& nomi) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    std::string riga;
    bool prima = true;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (hunspell) {
            if (prima) { // the entry count
                prima = false;
                continue;
            }
            riga = riga.substr(0, riga.find_first_of("/\t "));
        }
        const auto parola = vocabolario::normalizza(riga);
        if (!parola || parola->size() < 2) continue;
        (vocabolario::comune(riga) ? comuni : nomi).insert(*parola);
    }
    return true;
}

std::string testo(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe)
        t += r + "\r\n";
    return t;
}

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

// Packs `righe` into `nome`; what does not fit goes to `resto`. False on failure.
bool impaccaEntroLimiti(const std::filesystem::path& cartella, const char* nome,
                        const std::vector<std::string>& righe, std::vector<std::string>& resto) {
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
    std::size_t parole = 0;
    for (const auto& r : dentro)
        parole += vocabolario::espandi(r).size();
    std::cout << nome << ": " << dentro.size() << " righe, " << parole << " parole, " << p.codici.size()
              << " byte compressi, " << p.decodificati - 1 << " byte espansi\n";
    return true;
}

bool scriviElenco(const std::filesystem::path& cartella, const char* nome,
                  const std::vector<std::string>& righe) {
    std::vector<std::string> parole;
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

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "uso: selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC CARTELLA\n";
        return 2;
    }
    std::set<std::string> comuni, nomi;
    for (int i = 1; i <= 2; ++i) {
        if (!leggiParole(argv[i], i == 2, comuni, nomi)) {
            std::cerr << "selvra-dizionari: impossibile leggere " << argv[i] << '\n';
            return 1;
        }
    }
    const std::filesystem::path cartella = argv[3];
    std::error_code errore;
    std::filesystem::create_directories(cartella, errore);
    std::cout << "parole comuni " << comuni.size() << ", nomi propri " << nomi.size() << '\n';

    std::vector<std::string> restoComuni, restoNomi;
    const std::vector<std::string> righeBase = vocabolario::unisciFinali({comuni.begin(), comuni.end()});
    if (!impaccaEntroLimiti(cartella, "base.diz", righeBase, restoComuni)) return 1;
    if (!impaccaEntroLimiti(cartella, "encic.diz", {nomi.begin(), nomi.end()}, restoNomi)) return 1;
    if (!scriviElenco(cartella, "comuni.dic", restoComuni)) return 1;
    std::filesystem::remove(cartella / "nomi.dic", errore);
    if (!restoNomi.empty() && !scriviElenco(cartella, "nomi.dic", restoNomi)) return 1;
    return 0;
}
