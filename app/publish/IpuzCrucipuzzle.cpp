#include "publish/IpuzCrucipuzzle.h"

#include "publish/IpuzFormato.h"

#include <algorithm>

namespace selvra::ipuz_crucipuzzle {

namespace {

using ipuz::formato::campo;
using ipuz::formato::json;
using Scritto = nlohmann::ordered_json;

struct Rifiuto {
    std::string messaggio;
};

[[noreturn]] void rifiuta(std::string messaggio) {
    throw Rifiuto{std::move(messaggio)};
}

// The text's JSON: a byte-order mark and the "ipuz(...)" wrapper taken off, text nested deeper
// than the crosswords' limit refused in one pass before the parser builds anything.
json analizza(std::string_view testo) {
    if (testo.substr(0, 3) == "\xEF\xBB\xBF") testo.remove_prefix(3);
    const auto inizio = testo.find_first_not_of(" \t\r\n");
    if (inizio != std::string_view::npos && testo.substr(inizio, 5) == "ipuz(") {
        const auto fine = testo.find_last_of(')');
        if (fine != std::string_view::npos && fine > inizio + 5)
            testo = testo.substr(inizio + 5, fine - inizio - 5);
    }
    int livello = 0;
    bool inStringa = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char x = testo[i];
        if (x == '\0') rifiuta("Il file non è un crucipuzzle ipuz: il testo non è JSON valido.");
        if (inStringa) {
            if (x == '\\')
                ++i;
            else if (x == '"')
                inStringa = false;
        } else if (x == '"') {
            inStringa = true;
        } else if (x == '[' || x == '{') {
            if (++livello > ipuz::formato::annidamentoMassimo)
                rifiuta("Il file non è un crucipuzzle ipuz: il testo JSON ha troppi livelli annidati.");
        } else if ((x == ']' || x == '}') && livello > 0) {
            --livello;
        }
    }
    json j = json::parse(testo.begin(), testo.end(), nullptr, false);
    if (j.is_discarded()) rifiuta("Il file non è un crucipuzzle ipuz: il testo non è JSON valido.");
    return j;
}

bool diTipo(const json& j) {
    const json* k = campo(j, "kind");
    if (!k) return false;
    auto cerca = [](const json& v) {
        return v.is_string() &&
               v.get_ref<const std::string&>().find("ipuz.org/wordsearch") != std::string::npos;
    };
    if (cerca(*k)) return true;
    return k->is_array() && std::any_of(k->begin(), k->end(), cerca);
}

int intero(const json& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number_unsigned()) return v.get<unsigned>() > 1000 ? 1000 : static_cast<int>(v.get<unsigned>());
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (!s.empty() && s.size() < 6 &&
            std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(s);
    }
    return -1;
}

std::string testoDi(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (const json* valore = campo(v, "value"); valore && valore->is_string())
        return valore->get<std::string>();
    if (const json* cella = campo(v, "cell"); cella && cella->is_string()) return cella->get<std::string>();
    return {};
}

// The place of `testo` given by `celle`, [column, row] from `base`: a straight line of the eight
// directions, one cell a letter.
PostoParola postoDa(const std::string& testo, const json& celle, int base) {
    const std::string nome = "«" + testo + "»";
    if (!celle.is_array() || celle.size() != testo.size())
        rifiuta("Le caselle di " + nome + " nel file ipuz non sono una per lettera.");
    std::vector<std::pair<int, int>> rc;
    for (const json& x : celle) {
        if (!x.is_array() || x.size() < 2)
            rifiuta("Le caselle di " + nome + " nel file ipuz non sono coppie.");
        rc.emplace_back(intero(x[1]) - base, intero(x[0]) - base);
    }
    PostoParola p{rc[0].first, rc[0].second, 0, 1, static_cast<int>(rc.size())};
    if (rc.size() > 1) {
        p.dRiga = rc[1].first - rc[0].first;
        p.dColonna = rc[1].second - rc[0].second;
    }
    bool dritta = p.dRiga >= -1 && p.dRiga <= 1 && p.dColonna >= -1 && p.dColonna <= 1 &&
                  (p.dRiga != 0 || p.dColonna != 0);
    for (std::size_t i = 0; dritta && i < rc.size(); ++i)
        dritta =
            rc[i].first == p.rigaDi(static_cast<int>(i)) && rc[i].second == p.colonnaDi(static_cast<int>(i));
    if (!dritta) rifiuta("Le caselle di " + nome + " nel file ipuz non sono in fila.");
    return p;
}

Crucipuzzle leggiJson(const json& j) {
    if (!diTipo(j)) rifiuta("Il file ipuz non è un crucipuzzle (wordsearch).");
    Crucipuzzle c;
    const json* dim = campo(j, "dimensions");
    const int larghezza = dim ? intero(campo(*dim, "width") ? *campo(*dim, "width") : json()) : -1;
    const int altezza = dim ? intero(campo(*dim, "height") ? *campo(*dim, "height") : json()) : -1;
    if (larghezza < Crucipuzzle::minimoLato || larghezza > Crucipuzzle::maxColonne ||
        altezza < Crucipuzzle::minimoLato || altezza > Crucipuzzle::maxRighe)
        rifiuta("Il crucipuzzle del file ipuz deve avere da " + std::to_string(Crucipuzzle::minimoLato) +
                " a " + std::to_string(Crucipuzzle::maxRighe) + " righe e da " +
                std::to_string(Crucipuzzle::minimoLato) + " a " + std::to_string(Crucipuzzle::maxColonne) +
                " colonne.");
    c.nRighe = altezza;
    c.nColonne = larghezza;
    if (const json* t = campo(j, "title"); t && t->is_string()) c.titolo = t->get<std::string>();
    if (const json* p = campo(j, "puzzle"); p && !p->is_null()) {
        if (!p->is_array() || static_cast<int>(p->size()) != altezza)
            rifiuta("Lo schema del file ipuz non ha " + std::to_string(altezza) + " righe.");
        for (int r = 0; r < altezza; ++r) {
            const json& riga = (*p)[static_cast<std::size_t>(r)];
            if (!riga.is_array() || static_cast<int>(riga.size()) != larghezza)
                rifiuta("La riga " + std::to_string(r + 1) + " dello schema del file ipuz non ha " +
                        std::to_string(larghezza) + " caselle.");
            std::string lettere;
            for (int col = 0; col < larghezza; ++col) {
                const std::string t = testoDi(riga[static_cast<std::size_t>(col)]);
                const std::string l = Crucipuzzle::piega(t);
                if (l.size() != 1)
                    rifiuta(Crucipuzzle::casella(r, col) + " del file ipuz contiene «" + t.substr(0, 12) +
                            "», non una lettera.");
                lettere += l;
            }
            c.righe.push_back(std::move(lettere));
        }
    }
    // The words, with their cells when given.
    std::vector<std::pair<std::string, const json*>> voci;
    const json* soluzione = campo(j, "solution");
    if (soluzione && soluzione->is_string()) voci.emplace_back(soluzione->get<std::string>(), nullptr);
    if (soluzione && soluzione->is_array())
        for (const json& v : *soluzione)
            if (v.is_string()) voci.emplace_back(v.get<std::string>(), nullptr);
    if (soluzione && soluzione->is_object())
        for (const auto& [parola, gruppo] : soluzione->items())
            voci.emplace_back(parola, campo(gruppo, "cells"));
    int base = 1;
    for (const auto& [parola, celle] : voci)
        if (celle && celle->is_array())
            for (const json& x : *celle)
                if (x.is_array())
                    for (const json& n : x)
                        if (intero(n) == 0) base = 0;
    for (const auto& [parola, celle] : voci) {
        std::string errore;
        const std::string t = Crucipuzzle::piega(parola, &errore);
        if (!errore.empty()) rifiuta("Nel file ipuz, la parola " + errore);
        if (t.empty()) continue;
        if (std::any_of(c.parole.begin(), c.parole.end(),
                        [&](const Crucipuzzle::Parola& p) { return p.testo == t; }))
            rifiuta("«" + t + "» è due volte fra le parole del file ipuz.");
        c.parole.push_back({t, celle && c.composto() ? postoDa(t, *celle, base) : PostoParola{}});
    }
    if (!c.composto()) {
        if (const json* k = campo(j, campoChiave); k && k->is_string()) c.chiave = k->get<std::string>();
        return c;
    }
    for (auto& p : c.parole) {
        if (p.posto.lunghezza == 0) {
            // Its first reading that no other word's place holds.
            for (const PostoParola& o : c.occorrenze(p.testo)) {
                const bool altrui =
                    std::any_of(c.parole.begin(), c.parole.end(), [&](const Crucipuzzle::Parola& q) {
                        return &q != &p && q.posto.lunghezza > 0 && q.posto.contiene(o);
                    });
                if (!altrui) {
                    p.posto = o;
                    break;
                }
            }
            if (p.posto.lunghezza == 0) rifiuta("«" + p.testo + "» non è nello schema del file ipuz.");
        }
        for (int i = 0; i < p.posto.lunghezza; ++i)
            if (c.cella(p.posto.rigaDi(i), p.posto.colonnaDi(i)) != p.testo[static_cast<std::size_t>(i)])
                rifiuta("«" + p.testo + "» non si legge nelle caselle che il file ipuz le dà.");
    }
    const json* k = campo(j, campoChiave);
    c.chiave = k && k->is_string() ? k->get<std::string>() : c.chiaveLetta();
    return c;
}

} // namespace

std::string scrivi(const Crucipuzzle& c) {
    Scritto j;
    j["version"] = ipuz::formato::versione;
    j["kind"] = Scritto::array({tipo});
    j["dimensions"] = {{"width", c.nColonne}, {"height", c.nRighe}};
    if (!c.titolo.empty()) j["title"] = c.titolo;
    if (c.composto()) {
        Scritto righe = Scritto::array();
        for (const std::string& r : c.righe) {
            Scritto riga = Scritto::array();
            for (const char l : r)
                riga.push_back(std::string(1, l));
            righe.push_back(std::move(riga));
        }
        j["puzzle"] = std::move(righe);
        Scritto parole = Scritto::object();
        for (const auto& p : c.parole) {
            Scritto celle = Scritto::array();
            for (int i = 0; i < p.posto.lunghezza; ++i)
                celle.push_back(Scritto::array({p.posto.colonnaDi(i) + 1, p.posto.rigaDi(i) + 1}));
            parole[p.testo] = {{"cells", std::move(celle)}};
        }
        j["solution"] = std::move(parole);
    } else {
        Scritto parole = Scritto::array();
        for (const auto& p : c.parole)
            parole.push_back(p.testo);
        j["solution"] = std::move(parole);
    }
    j["dictionary"] = false;
    j[campoChiave] = c.chiave;
    return j.dump(1, '\t', false, Scritto::error_handler_t::replace) + "\n";
}

bool eCrucipuzzle(std::string_view testo) {
    if (testo.size() > dimensioneMassima) return false;
    try {
        return diTipo(analizza(testo));
    } catch (const Rifiuto&) {
        return false;
    }
}

std::optional<Crucipuzzle> leggi(std::string_view testo, std::string* errore) {
    try {
        if (testo.size() > dimensioneMassima) rifiuta("Il file ipuz è troppo grande per un crucipuzzle.");
        return leggiJson(analizza(testo));
    } catch (const Rifiuto& r) {
        if (errore) *errore = r.messaggio;
        return std::nullopt;
    }
}

} // namespace selvra::ipuz_crucipuzzle
