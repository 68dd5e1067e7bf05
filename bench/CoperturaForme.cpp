// copertura_forme CARTELLA [--senza LISTA]: reads words (UTF-8, one a line) from standard
// input and prints how many of the distinct ones the fill engine's words of the dictionary
// folder hold, folded as the lists are written (upper case, accents dropped). With --senza the
// named list takes no part, to compare with the lists without it.
#include "Vocabolario.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "fill/Lessico.h"

#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <unordered_set>

int main(int argc, char** argv) {
    using namespace selvra;
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--senza")) {
        std::cerr << "uso: copertura_forme CARTELLA [--senza LISTA] < PAROLE\n";
        return 2;
    }
    const std::string senza = argc == 4 ? argv[3] : "";
    struct Muto : CaricatoreDizionari::Ascolto {
        void fuoriSequenza(const std::string&) override {}
        void avviso(const std::string&) override {}
    } muto;
    Dizionari d;
    LibreriaSelvdll libreria;
    if (CaricatoreDizionari::carica(argv[1], d, libreria, muto) != CaricatoreDizionari::Esito::Caricati) {
        std::cerr << "copertura_forme: dizionari non caricati da " << argv[1] << '\n';
        return 1;
    }
    const Lessico lessico(d, [&](int k) { return d.nomeDiz[static_cast<std::size_t>(k)] != senza; });
    const std::vector<std::string> elenco = lessico.elenco();
    const std::unordered_set<std::string> parole(elenco.begin(), elenco.end());
    std::set<std::string> lette;
    for (std::string riga; std::getline(std::cin, riga);)
        if (const auto p = vocabolario::normalizza(riga)) lette.insert(*p);
    std::size_t presenti = 0;
    for (const auto& p : lette)
        presenti += parole.count(p);
    std::printf("%zu forme, %zu negli elenchi: %.2f %%\n", lette.size(), presenti,
                lette.empty() ? 0.0
                              : 100.0 * static_cast<double>(presenti) / static_cast<double>(lette.size()));
    return 0;
}
