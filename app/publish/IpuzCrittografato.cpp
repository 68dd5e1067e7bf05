#include "publish/IpuzCrittografato.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace selvra::ipuz_crittografato {

namespace {

using nlohmann::ordered_json;

// The program's member as the reader kept it among the file's other members; null when absent.
nlohmann::json membro(const Cruciverba& c) {
    if (c.conservato.empty()) return nullptr;
    const nlohmann::json letto = nlohmann::json::parse(c.conservato, nullptr, false);
    if (!letto.is_object() || !letto.contains("campi") || !letto["campi"].is_object()) return nullptr;
    const auto trovato = letto["campi"].find(campo);
    return trovato == letto["campi"].end() ? nlohmann::json(nullptr) : *trovato;
}

// The JSON with one member a line and the rows of a grid one a line, as the crossword's own
// files are laid out.
std::string testo(const ordered_json& j, int livello) {
    const std::string rientro(static_cast<std::size_t>(2 * livello), ' ');
    const auto righe = [](const ordered_json& v) {
        return v.is_array() && !v.empty() &&
               std::all_of(v.begin(), v.end(), [](const ordered_json& r) { return r.is_array(); });
    };
    if (j.is_object() && !j.empty()) {
        std::string t = "{\n";
        bool primo = true;
        for (const auto& [nome, valore] : j.items()) {
            t += (primo ? "" : ",\n") + rientro + ordered_json(nome).dump() + ": " +
                 testo(valore, livello + 1);
            primo = false;
        }
        return t + "\n" + std::string(rientro.size() - 2, ' ') + "}";
    }
    if (righe(j)) {
        std::string t = "[\n";
        for (std::size_t i = 0; i < j.size(); ++i)
            t += rientro + j[i].dump(-1, ' ', false, ordered_json::error_handler_t::replace) +
                 (i + 1 < j.size() ? ",\n" : "\n");
        return t + std::string(rientro.size() - 2, ' ') + "]";
    }
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<Crittografato> rifiuta(std::string* errore, const std::string& t) {
    if (errore) *errore = t;
    return std::nullopt;
}

} // namespace

std::string scrivi(const Crittografato& k, const std::string& titolo, const std::string& autore) {
    Cruciverba c;
    c.griglia = k.soluzione();
    c.titolo = titolo;
    c.autore = autore;
    ordered_json j = ordered_json::parse(ipuz::scrivi(c));
    ordered_json puzzle = ordered_json::array(), numeri = ordered_json::array();
    for (int r = 0; r < k.righe; ++r) {
        ordered_json riga = ordered_json::array(), righeNumeri = ordered_json::array();
        for (int col = 0; col < k.colonne; ++col) {
            const int n = k.numero(r, col);
            righeNumeri.push_back(n);
            if (n == 0)
                riga.push_back("#");
            else if (k.data(n))
                riga.push_back({{"cell", n}, {"value", std::string(1, k.carattere(n))}});
            else
                riga.push_back(n);
        }
        puzzle.push_back(std::move(riga));
        numeri.push_back(std::move(righeNumeri));
    }
    j["puzzle"] = std::move(puzzle);
    j["clues"] = {{"Across", ordered_json::array()}, {"Down", ordered_json::array()}};
    j[campo] = {{"numbers", std::move(numeri)}, {"given", k.date}};
    return testo(j, 1) + "\n";
}

bool di(const Cruciverba& c) {
    return !membro(c).is_null();
}

std::optional<Crittografato> da(const Cruciverba& c, std::string* errore) {
    const nlohmann::json tenuto = membro(c);
    const nlohmann::json* m = &tenuto;
    if (m->is_null())
        return rifiuta(errore, "Il file non è un cruciverba crittografato (manca il campo " +
                                   std::string(campo) + ").");
    const std::string guasto = "Il campo " + std::string(campo) + " del file è guasto: ";
    const Schema& g = c.griglia;
    if (!m->is_object()) return rifiuta(errore, guasto + "non è un oggetto.");
    const auto numeri = m->find("numbers");
    if (numeri == m->end() || !numeri->is_array() || numeri->size() != static_cast<std::size_t>(g.nRighe))
        return rifiuta(errore, guasto + "i numeri non hanno le righe dello schema.");
    Crittografato k;
    k.righe = g.nRighe;
    k.colonne = g.nColonne;
    for (int r = 0; r < g.nRighe; ++r) {
        const auto& riga = (*numeri)[static_cast<std::size_t>(r)];
        if (!riga.is_array() || riga.size() != static_cast<std::size_t>(g.nColonne))
            return rifiuta(errore,
                           guasto + "la riga " + std::to_string(r + 1) + " non ha le colonne dello schema.");
        for (int col = 0; col < g.nColonne; ++col) {
            const auto& x = riga[static_cast<std::size_t>(col)];
            if (!x.is_number_integer() || x.get<long long>() < 0 || x.get<long long>() > 26)
                return rifiuta(errore, guasto + "la casella " + std::to_string(r + 1) + "," +
                                           std::to_string(col + 1) + " non ha un numero da 0 a 26.");
            const int n = x.get<int>();
            const char b = g.cella(r, col);
            if ((n == 0) != Schema::eNera(b))
                return rifiuta(errore, guasto + "la casella " + std::to_string(r + 1) + "," +
                                           std::to_string(col + 1) +
                                           (n == 0 ? " è bianca senza numero." : " è nera con un numero."));
            k.numeri.push_back(n);
            if (n == 0) continue;
            if (b < 'A' || b > 'Z')
                return rifiuta(errore, guasto + "la casella " + std::to_string(r + 1) + "," +
                                           std::to_string(col + 1) + " non ha una lettera nella soluzione.");
            if (k.lettere.size() <= static_cast<std::size_t>(n))
                k.lettere.resize(static_cast<std::size_t>(n + 1), -1);
            int& l = k.lettere[static_cast<std::size_t>(n)];
            if (l >= 0 && l != b - 'A')
                return rifiuta(errore, guasto + "il numero " + std::to_string(n) + " ha due lettere.");
            l = b - 'A';
        }
    }
    if (const auto date = m->find("given"); date != m->end()) {
        if (!date->is_array()) return rifiuta(errore, guasto + "le lettere date non sono un elenco.");
        for (const auto& x : *date) {
            if (!x.is_number_integer() || x.get<long long>() < 1 || x.get<long long>() > 26)
                return rifiuta(errore, guasto + "le lettere date non sono numeri da 1 a 26.");
            k.date.push_back(x.get<int>());
        }
    }
    if (!k.valido(errore)) return std::nullopt;
    return k;
}

std::optional<Crittografato> leggi(std::string_view testo, std::string* errore, Cruciverba* c) {
    auto letto = ipuz::leggi(testo, errore);
    if (!letto) return std::nullopt;
    auto k = da(*letto, errore);
    if (k && c) *c = std::move(*letto);
    return k;
}

} // namespace selvra::ipuz_crittografato
