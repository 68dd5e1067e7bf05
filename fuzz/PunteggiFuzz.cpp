// The scores file and the setter's lists on any bytes: every score stays within 0-100, the
// one-pass lookup the index uses agrees with the plain lookup for every word the text names,
// and a list rewritten with a word put in (or taken out) reads back with it in (or out).
#include "dictionaries/Elenco.h"
#include "dictionaries/Punteggi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    Punteggi p;
    const std::size_t meta = testo.size() / 2;
    p.aggiungiPunteggi(testo.substr(0, meta));
    p.aggiungiElenco(testo.substr(meta), n % 2 ? Punteggi::massimo : Punteggi::escluso);

    // The words the text could name: every run of letters, spelt as the engine spells them.
    std::map<std::size_t, std::vector<std::string>> perLunghezza;
    std::string parola;
    for (std::size_t i = 0; i <= testo.size(); ++i) {
        const char c = i < testo.size() ? testo[i] : ' ';
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            parola += static_cast<char>(c & ~0x20);
            continue;
        }
        if (!parola.empty() && parola.size() <= Punteggi::massimaLunghezza) perLunghezza[parola.size()].push_back(parola);
        parola.clear();
    }
    for (auto& [lunghezza, parole] : perLunghezza) {
        std::sort(parole.begin(), parole.end());
        parole.erase(std::unique(parole.begin(), parole.end()), parole.end());
        Punteggi::Scorrimento scorri(&p, lunghezza);
        for (const std::string& w : parole) {
            const int punti = p.punteggio(w);
            if (punti < 0 || punti > Punteggi::massimo) std::abort();
            std::vector<std::uint8_t> lettere;
            for (const char c : w)
                lettere.push_back(static_cast<std::uint8_t>(c - 'A'));
            if (scorri.punteggio(lettere.data()) != punti) std::abort();
        }
    }

    // The rewrite and the reader agree on which lines name a word.
    for (const auto& [lunghezza, parole] : perLunghezza) {
        if (lunghezza < 2) continue;
        const std::string& w = parole.front();
        Punteggi dentro, fuori;
        dentro.aggiungiElenco(Elenco::cambiato(testo, w, true).value_or(std::string(testo)),
                              Punteggi::massimo);
        fuori.aggiungiElenco(Elenco::cambiato(testo, w, false).value_or(std::string(testo)),
                             Punteggi::escluso);
        if (dentro.punteggio(w) != Punteggi::massimo || fuori.punteggio(w) == Punteggi::escluso) std::abort();
        break;
    }
    return 0;
}
