// selvra-dizionari: builds the shipped dictionaries from Debian's Italian word lists.
//
//   selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF CARTELLA
//
// ELENCO_ITALIANO is witalian's /usr/share/dict/italian, HUNSPELL_DIC hunspell-it's
// it_IT.dic (its entries taken without their affix flags). Lower-case entries are common
// words, capitalised ones proper names. The entries are also expanded through the rules of
// HUNSPELL_AFF into their inflected forms (see Affissi.h). Writes into CARTELLA:
//   base.diz    common words, final-vowel variants merged, the shortest that fit the format
//   encic.diz   proper names, the shortest that fit
//   comuni.dic  every common word that did not fit base.diz, written out in full
//   nomi.dic    the proper names that did not fit encic.diz (only when some did not)
//   forme.dic   the inflected forms that are in none of the above: no clitics, no elided
//               forms, nothing with a capital, only A-Z once the accents are dropped, at
//               most 20 letters. A form made by a clitic rule is kept when another rule or
//               entry makes it too.
#include "Affissi.h"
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
    const std::size_t primaComuni = comuni.size(), primaNomi = nomi.size();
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
    std::cout << percorso << ": " << comuni.size() - primaComuni << " parole comuni e "
              << nomi.size() - primaNomi << " nomi propri nuovi\n";
    return true;
}

// Longer forms are almost all numbers written out in words (TRENTANOVEMILATRECENTO...) and
// superlative adverbs: no grid wants them, and long words cost the fill engine's index most.
constexpr std::size_t massimaForma = 20;

// The inflected forms of the hunspell entries that no list holds yet, with what was left out.
bool leggiForme(const char* dic, const char* aff, const std::set<std::string>& comuni,
                std::set<std::string>& nuove) {
    vocabolario::Affissi affissi;
    std::ifstream fa(aff, std::ios::binary);
    std::string errore;
    if (!fa || !affissi.leggi(fa, errore)) {
        std::cerr << "selvra-dizionari: " << aff << ": " << (errore.empty() ? "illeggibile" : errore) << '\n';
        return false;
    }
    std::ifstream fd(dic, std::ios::binary);
    if (!fd) return false;
    std::size_t voci = 0, prodotte = 0, clitiche = 0, elise = 0, maiuscole = 0, fuori = 0, lunghe = 0,
                gia = 0, ripetute = 0;
    std::string riga;
    std::getline(fd, riga); // the entry count
    while (std::getline(fd, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::string voce = riga.substr(0, riga.find_first_of("\t "));
        const auto barra = voce.find('/');
        const std::string radice = voce.substr(0, barra);
        if (radice.empty()) continue;
        ++voci;
        affissi.forme(radice,
                      barra == std::string::npos ? std::string_view()
                                                 : std::string_view(voce).substr(barra + 1),
                      [&](const std::string& forma, bool clitica) {
                          ++prodotte;
                          switch (vocabolario::scarto(forma, clitica)) {
                          case vocabolario::Scarto::Apostrofo:
                              return void(++elise);
                          case vocabolario::Scarto::Maiuscola:
                              return void(++maiuscole);
                          case vocabolario::Scarto::Clitica:
                              return void(++clitiche);
                          case vocabolario::Scarto::FuoriAZ:
                              return void(++fuori);
                          case vocabolario::Scarto::Tenuta:
                              break;
                          }
                          const std::string parola = *vocabolario::normalizza(forma);
                          if (parola.size() > massimaForma) return void(++lunghe);
                          if (comuni.count(parola)) return void(++gia);
                          if (!nuove.insert(parola).second) ++ripetute;
                      });
    }
    std::cout << aff << ": " << prodotte << " forme da " << voci << " voci; lasciate fuori: " << clitiche
              << " con pronomi attaccati, " << elise << " con apostrofo, " << maiuscole << " con maiuscole, "
              << fuori << " fuori A-Z o di una lettera, " << lunghe << " più lunghe di " << massimaForma
              << " lettere, " << gia << " già negli elenchi, " << ripetute << " ripetute; nuove "
              << nuove.size() << '\n';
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
    if (argc != 5) {
        std::cerr << "uso: selvra-dizionari ELENCO_ITALIANO HUNSPELL_DIC HUNSPELL_AFF CARTELLA\n";
        return 2;
    }
    std::set<std::string> comuni, nomi;
    for (int i = 1; i <= 2; ++i) {
        if (!leggiParole(argv[i], i == 2, comuni, nomi)) {
            std::cerr << "selvra-dizionari: impossibile leggere " << argv[i] << '\n';
            return 1;
        }
    }
    std::set<std::string> forme;
    if (!leggiForme(argv[2], argv[3], comuni, forme)) return 1;
    const std::filesystem::path cartella = argv[4];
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
    if (!scriviElenco(cartella, "forme.dic", {forme.begin(), forme.end()})) return 1;
    return 0;
}
