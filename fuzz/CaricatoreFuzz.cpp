// The loader on any plain list (as the unpacked main dictionary and as a plain list beside
// it), then the pattern search, the crossing test and the anagrams on requests drawn from
// the input.
//
// Input: the list, then optionally a byte 0 and request lines, each "R" pattern, "I" row
// run "|" column run (one '#' in each), or "A" word.
#include "Cartelle.h"
#include "DizionariProva.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "search/Anagrammi.h"
#include "search/Incrocio.h"
#include "search/RicercaParole.h"
#include "search/Richiesta.h"

#include "CartellaPrivata.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

using namespace selvra;

// Stands for the unpacker: the main dictionary unpacks to the list given.
struct EspansoreFinto : Espansore {
    std::string_view lista;
    std::optional<int> espandi(int slot) override {
        const std::string file = cartella_privata::file(slot == 2 ? "encic" : "base");
        if (file.empty()) return 9;
        fuzz::Cartelle::scrivi(file, lista);
        return 0;
    }
    std::string errore() const override { return {}; }
};

// Whatever the list, the messages stay few and short: entries cut, at most ten per list.
struct Muto : CaricatoreDizionari::Ascolto {
    int fuoriOrdine = 0;
    void fuoriSequenza(const std::string& parola) override {
        if (parola.size() > CaricatoreDizionari::massimaVoce + 3) std::abort();
        ++fuoriOrdine;
    }
    void avviso(const std::string& messaggio) override {
        if (messaggio.size() > 200) std::abort();
    }
};

bool unCancelletto(const std::string& s) {
    return std::count(s.begin(), s.end(), '#') == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using fuzz::Cartelle;
    Cartelle& cartelle = fuzz::cartelle();
    const std::string_view tutto(reinterpret_cast<const char*>(dati), n);
    const std::size_t separatore = tutto.find('\0');
    const std::string_view lista = tutto.substr(0, separatore);
    const std::string_view richieste =
        separatore == std::string_view::npos ? std::string_view() : tutto.substr(separatore + 1);

    Cartelle::svuota(cartelle.dizionari);
    Cartelle::svuota(cartelle.privata);
    Cartelle::scrivi(cartelle.dizionari / "base.diz", "");
    Cartelle::scrivi(cartelle.dizionari / "altre.dic", lista);
    EspansoreFinto espansore;
    espansore.lista = lista;
    Muto muto;
    Dizionari d;
    if (CaricatoreDizionari::carica(cartelle.dizionari.string(), d, espansore, muto) !=
        CaricatoreDizionari::Esito::Caricati)
        std::abort();
    // The list is read twice: unpacked as base.diz, and plain as altre.dic.
    if (muto.fuoriOrdine > 2 * CaricatoreDizionari::massimiFuoriSequenza) std::abort();
    // The unpacked plain file is deleted once read; the folder is never changed.
    if (Cartelle::svuota(cartelle.privata) != 0) std::abort();

    std::size_t righe = 0;
    for (std::size_t inizio = 0; inizio < richieste.size() && righe < 8; ++righe) {
        std::size_t fine = richieste.find('\n', inizio);
        if (fine == std::string_view::npos) fine = richieste.size();
        const std::string riga(richieste.substr(inizio, fine - inizio));
        inizio = fine + 1;
        if (riga.empty() || riga.size() > 40) continue;
        const std::string corpo = riga.substr(1);
        test::RitmoProva ritmo;
        ritmo.fermaDopo = 100000;
        std::size_t trovate = 0;
        auto aggiungi = [&](std::string) { ++trovate; };
        switch (riga[0]) {
        case 'R': {
            if (!richiestaAccettabile(corpo)) break;
            RicercaParole ricerca;
            ricerca.richiesta = corpo;
            ricerca.lunghezzaMax = corpo.size() + righe % 4;
            ricerca.lunghezzaTesta = righe % 4;
            ricerca.estesa = righe % 2 == 1;
            const auto esito = ricerca.esegui(d, ritmo, aggiungi);
            if (!ricerca.estesa && !esito.interrotta && esito.righe > RicercaParole::limiteNormale)
                std::abort();
            if (static_cast<std::size_t>(esito.righe) != trovate) std::abort();
            break;
        }
        case 'I': {
            const std::size_t barra = corpo.find('|');
            if (barra == std::string::npos) break;
            Incrocio incrocio;
            incrocio.incRiga = corpo.substr(0, barra);
            incrocio.incCol = corpo.substr(barra + 1);
            if (!unCancelletto(incrocio.incRiga) || !unCancelletto(incrocio.incCol)) break;
            incrocio.libera = righe % 2 == 0;
            incrocio.soloVocali = righe % 3 == 0;
            const auto esito = incrocio.esegui(
                d, ritmo, [](char) {}, aggiungi);
            if (static_cast<std::size_t>(esito.numSugg) != trovate) std::abort();
            break;
        }
        case 'A': {
            std::string parola = corpo;
            for (char& c : parola)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            while (!parola.empty() && parola.back() == ' ')
                parola.pop_back();
            while (!parola.empty() && parola.front() == ' ')
                parola.erase(parola.begin());
            long cessioni = 0;
            const int quanti = anagrammi(
                d, parola, [&] { ++cessioni; }, aggiungi);
            if (static_cast<std::size_t>(quanti) != trovate) std::abort();
            break;
        }
        default:
            break;
        }
    }
    return 0;
}
