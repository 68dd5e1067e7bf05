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
#include "fill/FileIndice.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace selvra::cli {

namespace {

using Avviso = IndiceLessico::Avviso;
using Chi = IndiceLessico::Chi;

// A warning as the command gives it on stderr.
void dici(const Avviso& a) {
    if (a.chi == Chi::FuoriSequenza)
        std::cerr << testi::fuoriSequenzaInizio << utf8(a.testo) << " è fuori sequenza\n";
    else
        std::cerr << leggibile(a.testo) << '\n';
}

// The loader's warnings on stderr as they come, kept in `registro` when given, for an index.
struct Avvisi : CaricatoreDizionari::Ascolto {
    std::vector<Avviso>* registro = nullptr;
    void di(Avviso a) {
        dici(a);
        if (registro) registro->push_back(std::move(a));
    }
    void fuoriSequenza(const std::string& parola) override { di({Chi::FuoriSequenza, parola}); }
    void avviso(const std::string& messaggio) override { di({Chi::Caricatore, messaggio}); }
};

// Nothing said: what a command loads again later, having said it all once.
struct Zitto : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string&) override {}
    void avviso(const std::string&) override {}
};

// The folder holding base.diz, else its message on stderr and exit 3.
std::string cartellaBase(const Argomenti& a) {
    const Cartella cartella = cartellaPer(a, {"base.diz"});
    if (cartella.percorso.empty()) {
        std::cerr << testi::mancaBase << "\nselvra: base.diz cercato in "
                  << leggibile(elenco(cartella.cercate)) << '\n';
        std::exit(3);
    }
    return cartella.percorso;
}

// Loads the lists of `cartella` into `d`, its warnings to `ascolto`; on failure its message
// on stderr and exit 3.
void caricaDa(const std::string& cartella, Dizionari& d, CaricatoreDizionari::Ascolto& ascolto) {
    LibreriaSelvdll libreria;
    std::string dettaglio;
    const auto esito = CaricatoreDizionari::carica(cartella, d, libreria, ascolto, &dettaglio);
    if (esito != CaricatoreDizionari::Esito::Caricati) {
        std::cerr << (esito == CaricatoreDizionari::Esito::MancaBase          ? testi::mancaBase
                      : esito == CaricatoreDizionari::Esito::ErroreEspansione ? testi::erroreEspansione
                                                                              : testi::mancaLibreria)
                  << (dettaglio.empty() ? "" : "\n" + leggibile(dettaglio)) << '\n';
        std::exit(3);
    }
}

// The same active lists, by number.
std::function<bool(int)> attiviDi(RitmoShell& ritmo) {
    std::array<bool, 7> attivi{};
    for (int k = 1; k <= 6; ++k)
        attivi[static_cast<std::size_t>(k)] = ritmo.attivo(k);
    return [attivi](int k) { return k >= 1 && k <= 6 && attivi[static_cast<std::size_t>(k)]; };
}

// The words with the options of every command's defaults (every list, every word, the
// house style's defaults), from the stored index of the folder when it holds; else built as
// the lists and scores say, and the index written for the next start. Its warnings are those
// the building gives, in the same order.
Lessico lessicoIndicizzato(const Argomenti& a, int sigle, bool radici,
                           std::function<std::shared_ptr<const Lessico>()>* fuoriStile) {
    const std::string cartella = cartellaBase(a);
    const auto tutte = [](int k) { return k >= 1 && k <= 6; };
    const file_indice::Aperto aperto = file_indice::apri(cartella);
    if (aperto.indice) {
        for (const Avviso& avviso : aperto.indice->avvisi())
            if (avviso.chi != Chi::Radici || radici) dici(avviso);
        Lessico lessico = aperto.indice->lessico(sigle, radici);
        if (lessico.ridotto()) std::cerr << testi::paroleRidotte << '\n';
        // The fallback outside the house style is seldom needed: the lists are read for it
        // only then, and what they say was said already.
        if (fuoriStile)
            *fuoriStile = [=] {
                Dizionari d;
                Zitto zitto;
                caricaDa(cartella, d, zitto);
                const Punteggi punteggi = Punteggi::leggi(cartella);
                const FiltroStile largo = FiltroStile::leggi(cartella).perRipiego();
                const Radici lemmi = radici ? Radici::leggi(cartella) : Radici();
                return std::make_shared<const Lessico>(d, tutte, sigle, Lessico::massimeLettere, &punteggi, 0,
                                                       &largo, &lemmi);
            };
        return lessico;
    }

    // The sources as they are before they are read: one changed while it was read makes the
    // index differ from it at the next start.
    auto fonti = FontiIndice::di(cartella, false);
    std::vector<Avviso> registro;
    auto d = std::make_shared<Dizionari>();
    Avvisi avvisi;
    avvisi.registro = &registro;
    caricaDa(cartella, *d, avvisi);
    if (fonti) fonti->slot = FontiIndice::slotDi(*d);
    std::vector<std::string> testi;
    auto punteggi = std::make_shared<Punteggi>(Punteggi::leggi(cartella, &testi));
    for (std::string& t : testi)
        avvisi.di({Chi::Punteggi, std::move(t)});
    testi.clear();
    auto filtro = std::make_shared<FiltroStile>(FiltroStile::leggi(cartella, &testi));
    if (const std::string nota = filtro->nota(); !nota.empty()) testi.push_back(nota);
    for (std::string& t : testi)
        avvisi.di({Chi::Stile, std::move(t)});
    testi.clear();
    auto lemmi = std::make_shared<Radici>(Radici::leggi(cartella, &testi));
    for (std::string& t : testi) {
        if (radici) dici({Chi::Radici, t});
        registro.push_back({Chi::Radici, std::move(t)});
    }
    if (fonti && lemmi->fonte() != Radici::Fonte::Radici &&
        !fonti->aggiungi(cartella, std::string(Radici::fileLemmi)))
        fonti.reset();
    const Lessico tutto(*d, tutte, 2, Lessico::massimeLettere, punteggi.get(), 0, filtro.get(), lemmi.get());
    if (tutto.ridotto()) std::cerr << testi::paroleRidotte << '\n';
    if (fonti) {
        if (const std::string no = file_indice::salva(cartella, IndiceLessico::dati(tutto, *fonti, registro));
            !no.empty())
            std::cerr << testi::indiceInMemoria << leggibile(no) << '\n';
        else if (!aperto.motivo.empty())
            std::cerr << testi::indiceRifatto << leggibile(aperto.motivo) << '\n';
    }
    if (fuoriStile)
        *fuoriStile = [=] {
            const FiltroStile largo = filtro->perRipiego();
            return std::make_shared<const Lessico>(*d, tutte, sigle, Lessico::massimeLettere, punteggi.get(),
                                                   0, &largo, radici ? lemmi.get() : nullptr);
        };
    return IndiceLessico::ridotto(tutto, sigle, radici);
}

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
    const std::string cartella = cartellaBase(a);
    Avvisi avvisi;
    caricaDa(cartella, d, avvisi);
    return cartella;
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
    const int minimo = qualita.scelta ? qualita.minimo : 0;
    if (!ritmo.solo && minimo == 0 && sigle <= 2 && stile == Stile{} && !a.valore("evita-recenti"))
        return lessicoIndicizzato(a, sigle, radici, fuoriStile);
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
    const auto attivo = attiviDi(ritmo);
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
