#include "Nomi.h"

#include "NomiIso.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace selvra::dizionari {

bool scriviNomi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi, const char* iso,
                const char* isoItaliano, const Fonti& fonti) {
    const std::filesystem::path json = iso;
    std::ifstream mo(isoItaliano, std::ios::binary), paesi(json / "iso_3166-1.json", std::ios::binary),
        suddivisioni(json / "iso_3166-2.json", std::ios::binary);
    std::string errore;
    std::map<std::string, std::string> tipi;
    if (mo && paesi && suddivisioni) {
        const auto traduzioni = vocabolario::leggiCatalogo(mo, errore);
        if (errore.empty()) tipi = vocabolario::tipiIso(paesi, suddivisioni, traduzioni, errore);
    } else {
        errore = "file mancanti";
    }
    if (!errore.empty()) {
        std::cerr << "selvra-dizionari: iso-codes (" << iso << ", " << isoItaliano << "): " << errore << '\n';
        return false;
    }
    // A country's or a region's name is that first.
    for (const std::string& p : fonti.tipiNomi.persone)
        tipi.emplace(p, "Nome di persona");
    for (const std::string& p : fonti.tipiNomi.sigle)
        tipi.emplace(p, "Sigla");
    std::set<std::string> nomi;
    for (const auto& e : elenchi)
        if (e.nomi) nomi.insert(e.parole.begin(), e.parole.end());
    std::string t =
        "# Selvra: il tipo dei nomi propri degli elenchi di questa cartella che iso-codes conosce\n"
        "# (Stati, regioni e province italiane), che hunspell-it dà come nomi di santi (nomi\n"
        "# di persona) o che gli elenchi scrivono in maiuscole (sigle), per le bozze di\n"
        "# definizioni. NOME, una tabulazione, il TIPO: FRANCIA\tStato. Fatto da\n"
        "# selvra-dizionari; righe in ordine.\n";
    std::size_t righe = 0;
    for (const auto& [nome, tipo] : tipi)
        if (nomi.count(nome)) {
            t += nome + '\t' + tipo + '\n';
            ++righe;
        }
    if (!scrivi(cartella / "nomi.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "nomi.txt").string() << '\n';
        return false;
    }
    std::cout << "nomi.txt: " << righe << " nomi su " << tipi.size() << " di iso-codes e degli elenchi\n";
    return true;
}

} // namespace selvra::dizionari
