// The dictionary folder of a command, its lists and scores, and the fill engine's words.
#include "cli/CaricaDizionari.h"

#include "cli/ArchivioCli.h"
#include "cli/Argomenti.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/CartellaDizionari.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/Radici.h"
#include "dictionaries/TestiDizionari.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace selvra::cli {

namespace {

struct Avvisi : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string& parola) override {
        std::cerr << testi::fuoriSequenzaInizio << utf8(parola) << " è fuori sequenza\n";
    }
    void avviso(const std::string& messaggio) override { std::cerr << leggibile(messaggio) << '\n'; }
};

} // namespace

Cartella cartellaPer(const Argomenti& a, std::initializer_list<std::string_view> nomi) {
    Cartella c;
    if (const std::string* data = a.valore("cartella")) {
        c.percorso = *data;
        c.data = true;
        return c;
    }
    c.cercate = cartella_dizionari::candidate(cartella_dizionari::programma());
    c.percorso = cartella_dizionari::trova(c.cercate, nomi);
    return c;
}

std::string elenco(const std::vector<std::string>& nomi) {
    std::string r;
    for (std::size_t i = 0; i < nomi.size(); ++i)
        r += (i == 0 ? "" : i + 1 == nomi.size() ? " e " : ", ") + nomi[i];
    return r;
}

void leggiSolo(const Argomenti& a, RitmoShell& ritmo) {
    const std::string* elenco = a.valore("solo");
    if (!elenco) return;
    std::set<int> slot;
    for (const int n : numeri(*elenco, "--solo")) {
        if (n < 1 || n > 6) rifiuta("selvra: --solo vuole dizionari da 1 a 6");
        slot.insert(n);
    }
    ritmo.solo = slot;
}

std::string carica(const Argomenti& a, Dizionari& d) {
    const Cartella cartella = cartellaPer(a, {"base.diz"});
    if (cartella.percorso.empty()) {
        std::cerr << testi::mancaBase << "\nselvra: base.diz cercato in "
                  << leggibile(elenco(cartella.cercate)) << '\n';
        std::exit(3);
    }
    LibreriaSelvdll libreria;
    Avvisi avvisi;
    std::string dettaglio;
    const auto esito = CaricatoreDizionari::carica(cartella.percorso, d, libreria, avvisi, &dettaglio);
    if (esito != CaricatoreDizionari::Esito::Caricati) {
        std::cerr << (esito == CaricatoreDizionari::Esito::MancaBase          ? testi::mancaBase
                      : esito == CaricatoreDizionari::Esito::ErroreEspansione ? testi::erroreEspansione
                                                                              : testi::mancaLibreria)
                  << (dettaglio.empty() ? "" : "\n" + leggibile(dettaglio)) << '\n';
        std::exit(3);
    }
    return cartella.percorso;
}

Punteggi punteggiDi(const std::string& cartella) {
    std::vector<std::string> avvisi;
    Punteggi punteggi = Punteggi::leggi(cartella, &avvisi);
    for (const std::string& a : avvisi)
        std::cerr << leggibile(a) << '\n';
    return punteggi;
}

Qualita leggiQualita(const Argomenti& a) {
    Qualita q;
    if (const std::string* v = a.valore("qualita")) {
        q.minimo = numero(*v, "--qualita", Punteggi::massimo);
        q.scelta = true;
    }
    return q;
}

int leggiSigle(const Argomenti& a) {
    const std::string* v = a.valore("sigle");
    return v ? numero(*v, "--sigle", Lessico::massimeSigle) : 2;
}

int leggiFili(const Argomenti& a) {
    if (const std::string* v = a.valore("fili")) {
        bool troppo = false;
        const auto n = cifre(*v, troppo);
        if (!n && !troppo) rifiuta("selvra: --fili vuole un numero, non '" + *v + "'");
        if (!n || *n < 1 || *n > static_cast<std::uint64_t>(massimiFili))
            rifiuta("selvra: --fili vuole un numero da 1 a " + std::to_string(massimiFili));
        return static_cast<int>(*n);
    }
    return static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(massimiFili)));
}

Stile leggiStile(const Argomenti& a) {
    Stile stile;
    if (const std::string* v = a.valore("stile"))
        if (const std::string no = Stile::leggiFile(*v, stile); !no.empty())
            rifiuta("selvra: --stile " + *v + ": " + no);
    return stile;
}

Lessico lessicoDi(const Argomenti& a, RitmoShell& ritmo, int sigle, const Qualita& qualita, bool radici,
                  std::function<std::shared_ptr<const Lessico>()>* fuoriStile) {
    const Stile stile = leggiStile(a);
    auto d = std::make_shared<Dizionari>();
    const std::string cartella = carica(a, *d);
    auto punteggi = std::make_shared<Punteggi>(punteggiDi(cartella));
    // Entries the magazine printed lately score as the setter's excluded words do.
    for (const std::string& parola : paroleDaEvitare(a))
        punteggi->imposta(parola, Punteggi::escluso);
    std::vector<std::string> avvisi;
    auto filtro = std::make_shared<FiltroStile>(FiltroStile::leggi(cartella, &avvisi));
    filtro->stile = stile;
    if (const std::string nota = filtro->nota(); !nota.empty()) avvisi.push_back(nota);
    auto lemmi = std::make_shared<Radici>();
    if (radici) *lemmi = Radici::leggi(cartella, &avvisi);
    for (const std::string& avviso : avvisi)
        std::cerr << leggibile(avviso) << '\n';
    std::array<bool, 7> attivi{};
    for (int k = 1; k <= 6; ++k)
        attivi[static_cast<std::size_t>(k)] = ritmo.attivo(k);
    const auto attivo = [attivi](int k) { return k >= 1 && k <= 6 && attivi[static_cast<std::size_t>(k)]; };
    const int minimo = qualita.scelta ? qualita.minimo : 0;
    Lessico lessico(*d, attivo, sigle, Lessico::massimeLettere, punteggi.get(), minimo, filtro.get(),
                    lemmi.get());
    if (lessico.ridotto()) std::cerr << testi::paroleRidotte << '\n';
    if (fuoriStile)
        *fuoriStile = [=] {
            const FiltroStile largo = filtro->perRipiego();
            return std::make_shared<const Lessico>(*d, attivo, sigle, Lessico::massimeLettere, punteggi.get(),
                                                   minimo, &largo, lemmi.get());
        };
    return lessico;
}

} // namespace selvra::cli
