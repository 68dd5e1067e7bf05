#include "publish/ControlloInvio.h"

#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "fill/Spazio.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace selvra::controllo_invio {

namespace {

// A slot as the checks see it.
struct Voce {
    Spazio spazio;
    Definizioni::Voce definizione;
    bool intera = false; // every cell a letter A-Z
};

bool lettera(char x) {
    return x >= 'A' && x <= 'Z';
}

// The folded words of a clue: runs of letters (any byte of a UTF-8 character counts as one),
// each as the fill spells a word; a run with anything else in it is dropped.
std::vector<std::string> parole(const std::string& testo) {
    std::vector<std::string> v;
    std::string corrente;
    auto chiudi = [&] {
        if (corrente.empty()) return;
        if (std::string k = Punteggi::chiave(corrente); !k.empty()) v.push_back(std::move(k));
        corrente.clear();
    };
    for (const char x : testo) {
        const auto b = static_cast<unsigned char>(x);
        if (b >= 0x80 || (x >= 'a' && x <= 'z') || lettera(x))
            corrente += x;
        else
            chiudi();
    }
    chiudi();
    return v;
}

// Case and runs of blanks aside.
std::string normale(const std::string& testo) {
    std::string t;
    for (const char x : testo) {
        const bool bianco = x == ' ' || x == '\t' || x == '\r' || x == '\n';
        if (bianco) {
            if (!t.empty() && t.back() != ' ') t += ' ';
            continue;
        }
        t += x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x;
    }
    if (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string classi(std::uint8_t bit) {
    std::vector<std::string> nomi;
    if (bit & Stile::rara)
        nomi.push_back("forma verbale rara");
    else if (bit & Stile::verbo)
        nomi.push_back("forma verbale");
    if (bit & Stile::straniera) nomi.push_back("straniera");
    if (bit & Stile::volgare) nomi.push_back("volgare");
    if (bit & Stile::arcaica) nomi.push_back("arcaica o tronca");
    std::string t;
    for (std::size_t i = 0; i < nomi.size(); ++i)
        t += (i == 0 ? "" : ", ") + nomi[i];
    return t;
}

std::string cella(int r, int c) {
    return std::to_string(r + 1) + "," + std::to_string(c + 1);
}

// Where a clue gives its answer away: the first word that does, and how.
struct Indizio {
    std::string parola;
    enum { Risposta, Inizio, Dentro } come = Risposta;
};

std::optional<Indizio> indizio(const std::string& risposta, const std::string& testo) {
    const std::string inizio = risposta.substr(0, lettereRadice);
    for (const std::string& p : parole(testo)) {
        if (p == risposta) return Indizio{p, Indizio::Risposta};
        if (p.rfind(inizio, 0) == 0) return Indizio{p, Indizio::Inizio};
        if (risposta.size() >= 4 && p.find(risposta) != std::string::npos) return Indizio{p, Indizio::Dentro};
    }
    return std::nullopt;
}

} // namespace

void aggiungi(std::vector<Rilievo>& rilievi, std::vector<Rilievo> altri) {
    rilievi.insert(rilievi.end(), std::make_move_iterator(altri.begin()),
                   std::make_move_iterator(altri.end()));
    std::stable_sort(rilievi.begin(), rilievi.end(),
                     [](const Rilievo& a, const Rilievo& b) { return a.tipo < b.tipo; });
}

std::vector<Rilievo> controlla(const Cruciverba& cv, const Riferimenti& rif) {
    const Schema& g = cv.griglia;
    const int colonne = g.nColonne;
    std::vector<Voce> voci;
    {
        const std::vector<Spazio> spazi = Spazio::di(g);
        const std::vector<Definizioni::Voce> definizioni = cv.definizioni.voci(g);
        // `voci` gives across ones by number, then down ones: the slots in that order too.
        for (const Definizioni::Voce& d : definizioni)
            for (const Spazio& s : spazi)
                if (s.verticale == d.chiave.verticale &&
                    s.caselle.front() == d.chiave.riga * colonne + d.chiave.colonna) {
                    const bool intera = std::all_of(d.risposta.begin(), d.risposta.end(), lettera);
                    voci.push_back({s, d, intera});
                    break;
                }
    }
    std::vector<Rilievo> r;
    auto sullaVoce = [&](Tipo tipo, const Voce& v, const std::string& testo) {
        r.push_back(
            {tipo, v.definizione.chiave, v.definizione.lunghezza, false, v.spazio.nome() + ": " + testo});
    };
    auto sullaCasella = [&](Tipo tipo, int riga, int colonna, const std::string& testo) {
        r.push_back(
            {tipo, {riga, colonna, false}, 1, true, "Casella " + cella(riga, colonna) + ": " + testo});
    };

    for (const Voce& v : voci)
        if (!v.definizione.bozza && !v.definizione.scritta())
            sullaVoce(Tipo::Mancante, v, "manca la definizione");
    for (const Voce& v : voci)
        if (v.definizione.bozza) sullaVoce(Tipo::Bozza, v, "la definizione è una bozza non rivista");
    for (const Voce& v : voci)
        if (!v.intera) sullaVoce(Tipo::Incompleta, v, "la risposta ha caselle vuote");
    for (const Voce& v : voci) {
        if (!v.intera || !v.definizione.scritta()) continue;
        const auto i = indizio(v.definizione.risposta, v.definizione.testo);
        if (!i) continue;
        sullaVoce(Tipo::ContieneRisposta, v,
                  i->come == Indizio::Risposta ? "la definizione contiene la risposta"
                  : i->come == Indizio::Inizio
                      ? "la definizione contiene " + i->parola + ", che comincia come la risposta"
                      : "la definizione contiene " + i->parola + ", in cui c'è la risposta");
    }
    for (std::size_t b = 0; b < voci.size(); ++b) {
        if (!voci[b].intera) continue;
        const std::string& parola = voci[b].definizione.risposta;
        for (std::size_t a = 0; a < b; ++a) {
            if (!voci[a].intera) continue;
            const std::string& altra = voci[a].definizione.risposta;
            const bool stessa = altra == parola;
            if (!stessa && !(rif.radici && rif.radici->condividono(altra, parola))) continue;
            sullaVoce(Tipo::StessaRadice, voci[b],
                      stessa
                          ? parola + " è già nello schema (" + voci[a].spazio.nome() + ")"
                          : parola + " ha la stessa radice di " + altra + " (" + voci[a].spazio.nome() + ")");
            break;
        }
    }
    {
        std::map<std::string, const Voce*> viste;
        for (const Voce& v : voci) {
            if (!v.definizione.scritta()) continue;
            const auto [prima, nuova] = viste.emplace(normale(v.definizione.testo), &v);
            if (!nuova)
                sullaVoce(Tipo::Ripetuta, v,
                          "la definizione ripete quella di " + prima->second->spazio.nome());
        }
    }
    if (rif.punteggi)
        for (const Voce& v : voci) {
            if (!v.intera) continue;
            const int p = rif.punteggi->punteggio(v.definizione.risposta);
            if (p < rif.minimo)
                sullaVoce(Tipo::Punteggio, v,
                          v.definizione.risposta + " ha punteggio " + std::to_string(p) +
                              ", sotto il minimo " + std::to_string(rif.minimo));
        }
    if (rif.stile)
        for (const Voce& v : voci) {
            if (!v.intera) continue;
            const std::string& p = v.definizione.risposta;
            const std::uint8_t bit = rif.stile->classi ? rif.stile->classi->di(p) : 0;
            if (rif.stile->rifiuta(bit))
                sullaVoce(Tipo::FuoriStile, v,
                          p + " è fuori dallo stile della rivista (" +
                              classi(static_cast<std::uint8_t>(bit & rif.stile->stile.rifiutate())) + ")");
            else if (p.size() == 2 && rif.stile->soloCoppie() && !rif.stile->coppie->contiene(p))
                sullaVoce(Tipo::FuoriStile, v, p + " non è fra le coppie ammesse (coppie.txt)");
        }
    auto nera = [&](int riga, int colonna) { return Schema::eNera(g.cella(riga, colonna)); };
    if (rif.stile && !rif.stile->stile.nereVicine)
        for (int y = 0; y < g.nRighe; ++y)
            for (int x = 0; x < colonne; ++x) {
                if (!nera(y, x)) continue;
                if (x + 1 < colonne && nera(y, x + 1))
                    sullaCasella(Tipo::NereVicine, y, x, "nera accanto alla nera " + cella(y, x + 1));
                if (y + 1 < g.nRighe && nera(y + 1, x))
                    sullaCasella(Tipo::NereVicine, y, x, "nera sopra la nera " + cella(y + 1, x));
            }
    for (int y = 0; y < g.nRighe; ++y)
        for (int x = 0; x < colonne; ++x) {
            if (nera(y, x)) continue;
            const bool orizzontale = (x > 0 && !nera(y, x - 1)) || (x + 1 < colonne && !nera(y, x + 1));
            const bool verticale = (y > 0 && !nera(y - 1, x)) || (y + 1 < g.nRighe && !nera(y + 1, x));
            if (!orizzontale && !verticale)
                sullaCasella(Tipo::NonIncrociata, y, x, "casella bianca fuori da ogni parola");
        }
    return r;
}

std::string quotaNere(const Schema& g) {
    int nere = 0;
    for (int y = 0; y < g.nRighe; ++y)
        for (int x = 0; x < g.nColonne; ++x)
            nere += Schema::eNera(g.cella(y, x)) ? 1 : 0;
    const int tutte = g.nRighe * g.nColonne;
    const int quota = tutte > 0 ? (nere * 100 + tutte / 2) / tutte : 0;
    return "Caselle nere: " + std::to_string(nere) + " su " + std::to_string(tutte) + " (" +
           std::to_string(quota) + "%)";
}

} // namespace selvra::controllo_invio
