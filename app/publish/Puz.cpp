#include "publish/Puz.h"

#include "fill/Spazio.h"
#include "publish/Latino1.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>
#include <vector>

namespace selvra::puz {

using nlohmann::json;

namespace {

constexpr std::string_view magia{"ACROSS&DOWN\0", 12};
constexpr std::string_view versione{"1.3\0", 4};
constexpr std::string_view mascheraSomme = "ICHEATED";
constexpr std::size_t intestazione = 0x34;
constexpr char neraPuz = '.';
constexpr char neraSenzaSchema = ':'; // the black cell of a diagramless puzzle
constexpr char daRiempire = '-';
constexpr unsigned char cerchioPuz = 0x80;
// Where a crossword read keeps the sections the program does not use.
constexpr const char* chiaveConservato = "puz";

std::uint16_t parola(std::string_view b, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1])
                                                                             << 8);
}

void metti(std::string& b, std::size_t i, std::uint16_t v) {
    b[i] = static_cast<char>(v & 0xFF);
    b[i + 1] = static_cast<char>(v >> 8);
}

std::string esadecimale(std::string_view dati) {
    static constexpr char cifre[] = "0123456789abcdef";
    std::string t;
    for (const char x : dati) {
        t += cifre[static_cast<unsigned char>(x) >> 4];
        t += cifre[static_cast<unsigned char>(x) & 15];
    }
    return t;
}

std::optional<std::string> daEsadecimale(const std::string& t) {
    if (t.size() % 2 != 0) return std::nullopt;
    auto cifra = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string b;
    for (std::size_t i = 0; i < t.size(); i += 2) {
        const int alta = cifra(t[i]), bassa = cifra(t[i + 1]);
        if (alta < 0 || bassa < 0) return std::nullopt;
        b += static_cast<char>(alta * 16 + bassa);
    }
    return b;
}

// The checksum of the texts as the format counts them: the details with their NUL when not
// empty, the clues without it.
std::uint16_t sommaTesti(const std::array<std::string, 4>& dettagli, const std::vector<std::string>& voci,
                         std::uint16_t s) {
    for (std::size_t i = 0; i < 3; ++i)
        if (!dettagli[i].empty()) s = somma(std::string_view(dettagli[i].c_str(), dettagli[i].size() + 1), s);
    for (const auto& v : voci)
        s = somma(v, s);
    if (!dettagli[3].empty()) s = somma(std::string_view(dettagli[3].c_str(), dettagli[3].size() + 1), s);
    return s;
}

std::string sezione(std::string_view nome, std::string_view dati) {
    std::string t(nome);
    t += std::string(4, '\0');
    metti(t, 4, static_cast<std::uint16_t>(dati.size()));
    metti(t, 6, somma(dati));
    t += dati;
    t += '\0';
    return t;
}

// The sections kept of a file read, for a grid of that size.
std::vector<std::pair<std::string, std::string>> sezioniConservate(const Cruciverba& cv) {
    std::vector<std::pair<std::string, std::string>> v;
    if (cv.conservato.empty()) return v;
    const json j = json::parse(cv.conservato, nullptr, false);
    const json* p = j.is_object() && j.contains(chiaveConservato) ? &j[chiaveConservato] : nullptr;
    if (!p || !p->is_object()) return v;
    if (p->value("righe", -1) != cv.griglia.nRighe || p->value("colonne", -1) != cv.griglia.nColonne)
        return v;
    const auto s = p->find("sezioni");
    if (s == p->end() || !s->is_array()) return v;
    for (const json& e : *s) {
        if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string()) continue;
        const std::string nome = e[0].get<std::string>();
        const auto dati = daEsadecimale(e[1].get<std::string>());
        if (nome.size() != 4 || !dati || dati->size() > 0xFFFF) continue;
        v.emplace_back(nome, *dati);
    }
    return v;
}

std::string casella(int r, int c) {
    return std::to_string(r + 1) + "," + std::to_string(c + 1);
}

// ---- reading ----

struct Rifiuto {
    std::string messaggio;
};

[[noreturn]] void rifiuta(std::string messaggio) {
    throw Rifiuto{std::move(messaggio)};
}

// The NUL-ended texts after the grids, one at a time.
class Testi {
  public:
    Testi(std::string_view b, std::size_t da) : b_(b), i_(da) {}
    std::optional<std::string_view> prossimo() {
        if (i_ >= b_.size()) return std::nullopt;
        const auto fine = b_.find('\0', i_);
        if (fine == std::string_view::npos) return std::nullopt;
        const std::string_view t = b_.substr(i_, fine - i_);
        i_ = fine + 1;
        return t;
    }
    // The last text may end with the file itself, as some tools leave it.
    std::string_view ultimo() {
        if (const auto t = prossimo()) return *t;
        const std::string_view t = i_ < b_.size() ? b_.substr(i_) : std::string_view();
        i_ = b_.size();
        return t;
    }
    std::size_t posizione() const { return i_; }

  private:
    std::string_view b_;
    std::size_t i_;
};

Cruciverba leggiPuz(std::string_view b) {
    if (b.size() > dimensioneMassima) rifiuta("Il file è troppo grande per un cruciverba .puz.");
    const auto trovata = b.find(magia);
    if (trovata == std::string_view::npos || trovata < 2)
        rifiuta("Il file non è un cruciverba .puz: manca la firma «ACROSS&DOWN».");
    b.remove_prefix(trovata - 2);
    if (b.size() < intestazione) rifiuta("Il file .puz finisce dentro l'intestazione.");
    const int colonne = static_cast<unsigned char>(b[0x2C]);
    const int righe = static_cast<unsigned char>(b[0x2D]);
    const std::size_t numeroVoci = parola(b, 0x2E);
    if (righe < 2 || righe > Schema::maxRighe || colonne < 2 || colonne > Schema::maxColonne)
        rifiuta("Lo schema del file .puz ha " + std::to_string(righe) + " x " + std::to_string(colonne) +
                " caselle (righe per colonne): uno schema ha da 2 a 25 righe e da 2 a 35 colonne.");
    if (parola(b, 0x32) != 0)
        rifiuta("La soluzione del file .puz è cifrata (il file è bloccato con un codice): Selvra non "
                "legge le soluzioni cifrate. Sbloccarla col programma che l'ha scritto e riprovare.");
    const std::size_t celle = static_cast<std::size_t>(righe * colonne);
    if (b.size() < intestazione + 2 * celle) rifiuta("Il file .puz finisce dentro lo schema.");
    const std::string_view soluzione = b.substr(intestazione, celle);

    Cruciverba cv;
    Schema& g = cv.griglia;
    g.nuovo(righe, colonne);
    g.schema.back().clear(); // the spare row of an opened grid stays empty, as with a grid file
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            const char x = soluzione[static_cast<std::size_t>(r * colonne + c)];
            const auto u = static_cast<unsigned char>(x);
            if (x == neraPuz || x == neraSenzaSchema)
                g.scrivi(r, c, Schema::nera);
            else if (x == daRiempire)
                g.scrivi(r, c, Schema::vuota);
            else if (u > 0x20 && u != 0x7F && x != Schema::vuota && x != Schema::neraVecchia)
                g.scrivi(r, c, x);
            else
                rifiuta("La casella " + casella(r, c) + " della soluzione del file .puz contiene il byte " +
                        std::to_string(u) + ", che non è una lettera.");
        }

    Testi testi(b, intestazione + 2 * celle);
    auto dettaglio = [&](std::string& dove) {
        const auto t = testi.prossimo();
        if (!t) rifiuta("Il file .puz finisce prima delle definizioni.");
        dove = latino1::utf8(*t);
    };
    dettaglio(cv.titolo);
    dettaglio(cv.autore);
    dettaglio(cv.copyright);
    const std::vector<Spazio> spazi = Spazio::di(g); // the clues' order: by number, across first
    if (numeroVoci != spazi.size())
        rifiuta("Il file .puz ha " + std::to_string(numeroVoci) + " definizioni, ma il suo schema ha " +
                std::to_string(spazi.size()) + " parole: ogni parola vuole la sua.");
    for (const Spazio& s : spazi) {
        const auto t = testi.prossimo();
        if (!t) rifiuta("Il file .puz finisce prima dell'ultima definizione.");
        const int inizio = s.caselle.front();
        if (!t->empty())
            cv.definizioni.imposta({inizio / colonne, inizio % colonne, s.verticale}, latino1::utf8(*t));
    }
    cv.note = latino1::utf8(testi.ultimo());

    json conservate = json::array();
    for (std::size_t i = testi.posizione(); i + 8 <= b.size();) {
        const std::string_view nome = b.substr(i, 4);
        for (const char x : nome)
            if (x < 0x20 || x > 0x7E) rifiuta("Il file .puz ha dati illeggibili dopo le definizioni.");
        const std::size_t lunghezza = parola(b, i + 4);
        if (i + 8 + lunghezza > b.size())
            rifiuta("La sezione «" + std::string(nome) + "» del file .puz finisce prima del file.");
        const std::string_view dati = b.substr(i + 8, lunghezza);
        i += 8 + lunghezza + 1; // the NUL after the data
        if (nome == "GRBS" || nome == "RTBL")
            rifiuta("Il file .puz ha caselle con più lettere (sezione «" + std::string(nome) +
                    "», il rebus): una casella di Selvra tiene una sola lettera.");
        if (nome == "GEXT") {
            if (dati.size() != celle) continue; // not this grid's marks
            for (std::size_t k = 0; k < celle; ++k)
                if (static_cast<unsigned char>(dati[k]) & cerchioPuz &&
                    !Schema::eNera(g.cella(static_cast<int>(k) / colonne, static_cast<int>(k) % colonne)))
                    cv.segni.imposta(static_cast<int>(k) / colonne, static_cast<int>(k) % colonne,
                                     Segni::cerchio);
            continue;
        }
        if (nome == "RUSR") continue; // the player's rebus entries go with the player's grid
        conservate.push_back(json::array({std::string(nome), esadecimale(dati)}));
    }
    if (!conservate.empty())
        cv.conservato = json{{chiaveConservato,
                              {{"righe", righe}, {"colonne", colonne}, {"sezioni", std::move(conservate)}}}}
                            .dump();
    return cv;
}

} // namespace

std::uint16_t somma(std::string_view dati, std::uint16_t s) {
    for (const char x : dati) {
        s = static_cast<std::uint16_t>((s & 1) ? (s >> 1) | 0x8000 : s >> 1);
        s = static_cast<std::uint16_t>(s + static_cast<unsigned char>(x));
    }
    return s;
}

std::optional<std::string> scrivi(const Cruciverba& cv, std::string* errore) {
    const Schema& g = cv.griglia;
    auto no = [&](std::string messaggio) -> std::optional<std::string> {
        if (errore) *errore = std::move(messaggio);
        return std::nullopt;
    };

    std::string soluzione, stato, segni;
    int vuote = 0;
    bool cerchi = false;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            const char x = g.cella(r, c);
            const auto u = static_cast<unsigned char>(x);
            const bool nera = Schema::eNera(x);
            const bool cerchio = !nera && cv.segni.cerchiata(r, c);
            cerchi = cerchi || cerchio;
            segni += static_cast<char>(cerchio ? cerchioPuz : 0);
            stato += nera ? neraPuz : daRiempire;
            if (nera) {
                soluzione += neraPuz;
            } else if (x == Schema::vuota || u < 0x20) {
                ++vuote;
                soluzione += daRiempire;
            } else if (x == neraPuz || x == neraSenzaSchema || x == daRiempire || x == ' ' || u == 0x7F) {
                return no("La casella " + casella(r, c) + " contiene «" + latino1::utf8(std::string(1, x)) +
                          "», che in un file .puz non è una lettera.");
            } else {
                soluzione += x;
            }
        }
    if (vuote > 0)
        return no(std::string("Lo schema ha ") +
                  (vuote == 1 ? "una casella vuota" : std::to_string(vuote) + " caselle vuote") +
                  ": un file .puz vuole una lettera in ogni casella bianca. Riempire lo schema e riprovare.");

    std::string perche;
    auto testo = [&](const std::string& t, const std::string& dove) -> std::optional<std::string> {
        auto b = latino1::byte(t, ".puz", &perche);
        if (!b) perche = dove + ": " + perche + ".";
        return b;
    };
    std::array<std::string, 4> dettagli;
    const std::array<std::pair<const std::string*, const char*>, 4> campi = {{{&cv.titolo, "Il titolo"},
                                                                              {&cv.autore, "L'autore"},
                                                                              {&cv.copyright, "Il copyright"},
                                                                              {&cv.note, "Le note"}}};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        auto b = testo(*campi[i].first, campi[i].second);
        if (!b) return no(perche);
        dettagli[i] = std::move(*b);
    }
    std::vector<std::string> voci;
    const std::vector<Spazio> spazi = Spazio::di(g); // the clues' order: by number, across first
    for (const Spazio& s : spazi) {
        const int inizio = s.caselle.front();
        const Definizioni::Chiave k{inizio / g.nColonne, inizio % g.nColonne, s.verticale};
        // A draft is no clue: the file would give it to every solver as one.
        auto b = testo(cv.definizioni.bozza(k) ? std::string() : cv.definizioni.testo(k),
                       "La definizione " + s.nome());
        if (!b) return no(perche);
        voci.push_back(std::move(*b));
    }

    std::string t(intestazione, '\0');
    t.replace(0x02, magia.size(), magia);
    t.replace(0x18, versione.size(), versione);
    t[0x2C] = static_cast<char>(g.nColonne);
    t[0x2D] = static_cast<char>(g.nRighe);
    metti(t, 0x2E, static_cast<std::uint16_t>(voci.size()));
    metti(t, 0x30, 1);
    const std::uint16_t cib = somma(std::string_view(t).substr(0x2C, 8));
    const std::uint16_t sommaSoluzione = somma(soluzione), sommaStato = somma(stato);
    const std::uint16_t sommaParziale = sommaTesti(dettagli, voci, 0);
    metti(t, 0x0E, cib);
    metti(t, 0x00, sommaTesti(dettagli, voci, somma(stato, somma(soluzione, cib))));
    const std::array<std::uint16_t, 4> somme = {cib, sommaSoluzione, sommaStato, sommaParziale};
    for (std::size_t i = 0; i < 4; ++i) {
        t[0x10 + i] = static_cast<char>(mascheraSomme[i] ^ (somme[i] & 0xFF));
        t[0x14 + i] = static_cast<char>(mascheraSomme[i + 4] ^ (somme[i] >> 8));
    }
    t += soluzione;
    t += stato;
    for (std::size_t i = 0; i < 3; ++i)
        t.append(dettagli[i]).push_back('\0');
    for (const auto& v : voci)
        t.append(v).push_back('\0');
    t.append(dettagli[3]).push_back('\0');
    if (cerchi) t += sezione("GEXT", segni);
    for (const auto& [nome, dati] : sezioniConservate(cv))
        if (nome != "GEXT") t += sezione(nome, dati);
    return t;
}

std::optional<Cruciverba> leggi(std::string_view byte, std::string* errore) {
    std::string messaggio;
    try {
        return leggiPuz(byte);
    } catch (const Rifiuto& r) {
        messaggio = r.messaggio;
    } catch (const std::bad_alloc&) {
        messaggio = "Memoria insufficiente per leggere il file .puz.";
    } catch (const std::exception&) {
        messaggio = "Il file non è un cruciverba .puz valido.";
    }
    if (errore) *errore = messaggio;
    return std::nullopt;
}

} // namespace selvra::puz
