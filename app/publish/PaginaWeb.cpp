#include "publish/PaginaWeb.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>

namespace selvra::pagina_web {

/// The page, from web/modello.html, built in as it is (ModelloPaginaWeb.cpp, generated).
extern const std::string_view modello;

namespace {

using nlohmann::ordered_json;

// Where the page takes its data; it stands once in the page.
constexpr std::string_view segnaposto = "@@DATI_CRUCIVERBA@@";

// A grid byte (Latin-1) as UTF-8.
std::string utf8(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return std::string(1, byte);
    return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
}

std::string testo(const ordered_json& j) {
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// FNV-1a: the progress's name needs no more than to tell crosswords apart.
std::string impronta(std::string_view byte) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char b : byte) {
        h ^= static_cast<unsigned char>(b);
        h *= 0x100000001b3ULL;
    }
    char cifre[17];
    std::snprintf(cifre, sizeof cifre, "%016llx", static_cast<unsigned long long>(h));
    return cifre;
}

} // namespace

std::string dati(const Cruciverba& c) {
    const Schema& g = c.griglia;
    ordered_json j;
    j["titolo"] = c.titolo;
    j["autore"] = c.autore;
    j["copyright"] = c.copyright;
    j["note"] = c.note;
    j["righe"] = g.nRighe;
    j["colonne"] = g.nColonne;
    ordered_json celle = ordered_json::array();
    ordered_json segni = ordered_json::array();
    for (int r = 0; r < g.nRighe; ++r) {
        ordered_json riga = ordered_json::array();
        for (int k = 0; k < g.nColonne; ++k) {
            const char x = g.cella(r, k);
            if (Schema::eNera(x)) {
                riga.push_back(nullptr);
                continue;
            }
            // A byte below the blank is nothing a solver could type.
            riga.push_back(x == Schema::vuota || static_cast<unsigned char>(x) < 0x20 ? std::string()
                                                                                      : utf8(x));
            if (const auto s = c.segni.segno(r, k); s != 0) segni.push_back({r, k, s});
        }
        celle.push_back(std::move(riga));
    }
    j["celle"] = std::move(celle);
    j["segni"] = std::move(segni);
    ordered_json orizzontali = ordered_json::array();
    ordered_json verticali = ordered_json::array();
    for (const Definizioni::Voce& v : c.definizioni.voci(g)) {
        ordered_json voce{{"n", v.numero},
                          {"r", v.chiave.riga},
                          {"c", v.chiave.colonna},
                          {"l", v.lunghezza},
                          {"t", v.bozza ? std::string() : v.testo}};
        (v.chiave.verticale ? verticali : orizzontali).push_back(std::move(voce));
    }
    j["orizzontali"] = std::move(orizzontali);
    j["verticali"] = std::move(verticali);
    j["impronta"] = impronta(testo(j));
    return testo(j);
}

std::string perScript(std::string_view json) {
    std::string s;
    s.reserve(json.size() + json.size() / 8);
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char x = json[i];
        if (x == '<')
            s += "\\u003c";
        else if (x == '>')
            s += "\\u003e";
        else if (x == '&')
            s += "\\u0026";
        else if (x == '\xE2' && i + 2 < json.size() && json[i + 1] == '\x80' &&
                 (json[i + 2] == '\xA8' || json[i + 2] == '\xA9')) {
            s += json[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else
            s += x;
    }
    return s;
}

std::string scrivi(const Cruciverba& c) {
    const std::size_t dove = modello.find(segnaposto);
    std::string pagina(modello.substr(0, dove));
    pagina += perScript(dati(c));
    pagina += modello.substr(dove + segnaposto.size());
    return pagina;
}

} // namespace selvra::pagina_web
