#include "publish/Ipuz.h"

#include "grid/Numerazione.h"
#include "publish/IpuzFormato.h"
#include "publish/StileCasella.h"
#include "publish/TestoRicco.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Writing an ipuz file: the grid, its clues and details, and what a file read kept.
namespace selvra::ipuz {

namespace {

using namespace formato;

// A grid byte (Latin-1) as UTF-8.
std::string utf8(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return std::string(1, byte);
    return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
}

// A JSON string; text that is not UTF-8 gets the replacement character.
std::string stringa(const std::string& testo) {
    return json(testo).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A cell byte that the reading of other tools' files would not give back as it is: anything
// the grid shows but an upper-case letter (a digit, a sign, a blank, a lower-case or a
// Latin-1 letter).
bool byteProprio(char x) {
    const auto b = static_cast<unsigned char>(x);
    return b >= 0x20 && !(x >= 'A' && x <= 'Z') && x != Schema::vuota && x != Schema::neraVecchia;
}

bool contiene(const Schema& g, bool (*quale)(char)) {
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (!Schema::eNera(g.cella(r, c)) && quale(g.cella(r, c))) return true;
    return false;
}

std::string cellaSchema(const Schema& g, const std::vector<int>& numeri, const std::string& nera, int r,
                        int c) {
    if (Schema::eNera(g.cella(r, c))) return nera;
    return std::to_string(numeri[static_cast<std::size_t>(r * g.nColonne + c)]);
}

std::string cellaSoluzione(const Schema& g, const std::string& nera, int r, int c) {
    const char x = g.cella(r, c);
    if (Schema::eNera(x)) return nera;
    if (x == Schema::vuota || static_cast<unsigned char>(x) < 0x20) return "null";
    return stringa(utf8(x));
}

template <typename Cella> std::string righe(const Schema& g, Cella cella) {
    std::string t = "[\n";
    for (int r = 0; r < g.nRighe; ++r) {
        t += "    [";
        for (int c = 0; c < g.nColonne; ++c)
            t += (c > 0 ? ", " : "") + cella(r, c);
        t += r + 1 < g.nRighe ? "],\n" : "]\n";
    }
    return t + "  ]";
}

// What a file read held that the program does not use, as `leggi` kept it (see there).
struct Conservato {
    json campi = json::object();
    std::map<std::pair<int, int>, json> stili;                // by cell
    std::map<Definizioni::Chiave, std::pair<int, json>> voci; // by slot: its length then, the members
    json direzioni = json::object();
    std::string letto;
    std::map<std::pair<int, int>, json> celle, soluzioni;     // by cell: its other members
    json tipo;                                                // the file's own kind
    json altre = json::array({json::array(), json::array()}); // by direction: clues of no slot here
    std::set<std::pair<int, int>> omesse;                     // the cells the file left out (null)

    explicit Conservato(const std::string& testo) {
        if (testo.empty()) return;
        const json j = json::parse(testo, nullptr, false);
        if (!j.is_object()) return; // not this program's own: nothing to give back
        if (const auto c = j.find("campi"); c != j.end() && c->is_object()) campi = *c;
        if (const auto s = j.find("stili"); s != j.end() && s->is_array())
            for (const json& v : *s)
                if (v.is_array() && v.size() == 3 && v[0].is_number_integer() && v[1].is_number_integer())
                    stili[{v[0].get<int>(), v[1].get<int>()}] = v[2];
        if (const auto e = j.find("voci"); e != j.end() && e->is_array())
            for (const json& v : *e)
                if (v.is_array() && v.size() == 5 && (v[4].is_object() || v[4].is_array()) &&
                    v[0].is_number_integer() && v[1].is_number_integer() && v[2].is_number_integer() &&
                    v[3].is_number_integer())
                    voci[{v[1].get<int>(), v[2].get<int>(), v[0].get<int>() == 1}] = {v[3].get<int>(), v[4]};
        for (auto [nome, dove] : {std::pair{"celle", &celle}, std::pair{"soluzioni", &soluzioni}})
            if (const auto e = j.find(nome); e != j.end() && e->is_array())
                for (const json& v : *e)
                    if (v.is_array() && v.size() == 3 && v[0].is_number_integer() &&
                        v[1].is_number_integer() && v[2].is_object())
                        (*dove)[{v[0].get<int>(), v[1].get<int>()}] = v[2];
        if (const auto k = j.find("tipo"); k != j.end()) tipo = *k;
        if (const auto o = j.find("omesse"); o != j.end() && o->is_array())
            for (const json& v : *o)
                if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer())
                    omesse.insert({v[0].get<int>(), v[1].get<int>()});
        if (const auto d = j.find("direzioni"); d != j.end() && d->is_object()) direzioni = *d;
        if (const auto a = j.find("altre"); a != j.end() && a->is_array() && a->size() == 2) altre = *a;
        if (const auto l = j.find("letto"); l != j.end() && l->is_string()) letto = l->get<std::string>();
    }
};

// A clue's "cells" list when its slot has changed: the slot's cells as they are now, [column,
// row] counted as the file counted them (from 0 or from 1, as its first cell tells); left out
// when the list tells neither.
void celleDaCapo(json& o, const Definizioni::Voce& v) {
    const auto celle = o.find("cells");
    if (celle == o.end()) return;
    const json& prima = celle->is_array() && !celle->empty() ? (*celle)[0] : json();
    int base = -1;
    for (const int b : {0, 1})
        if (prima == json::array({v.chiave.colonna + b, v.chiave.riga + b})) base = b;
    if (base < 0) {
        o.erase(celle);
        return;
    }
    json nuove = json::array();
    for (int i = 0; i < v.lunghezza; ++i)
        nuove.push_back(json::array({v.chiave.colonna + (v.chiave.verticale ? 0 : i) + base,
                                     v.chiave.riga + (v.chiave.verticale ? i : 0) + base}));
    *celle = std::move(nuove);
}

std::string definizioni(const std::vector<Definizioni::Voce>& voci, bool verticale, const Conservato& k) {
    std::string t = "[";
    bool prima = true;
    for (const auto& v : voci) {
        if (v.chiave.verticale != verticale) continue;
        t += prima ? "\n      " : ",\n      ";
        prima = false;
        const auto extra = k.voci.find(v.chiave);
        const std::string testo = v.bozza ? std::string() : v.testo;
        if (extra == k.voci.end()) {
            t += "[" + std::to_string(v.numero) + ", " + stringa(testo_ricco::perIpuz(testo)) + "]";
            continue;
        }
        // An array with more than a number and a text, written as an array again.
        if (extra->second.second.is_array()) {
            t += "[" + std::to_string(v.numero) + ", " + stringa(testo_ricco::perIpuz(testo));
            for (const json& x : extra->second.second)
                t += ", " + x.dump(-1, ' ', false, json::error_handler_t::replace);
            t += "]";
            continue;
        }
        // An object as the file had it, its number and text brought up to date; an enumeration
        // that no longer matches the slot's length is left out.
        json o = extra->second.second;
        o.erase("number");
        o.erase("clue");
        if (extra->second.first != v.lunghezza) {
            o.erase("enumeration");
            celleDaCapo(o, v);
        }
        t += "{\"number\": " + std::to_string(v.numero) +
             ", \"clue\": " + stringa(testo_ricco::perIpuz(testo));
        for (const auto& [nome, valore] : o.items())
            t += ", " + stringa(nome) + ": " + valore.dump(-1, ' ', false, json::error_handler_t::replace);
        t += "}";
    }
    for (const json& x : k.altre[verticale ? 1 : 0]) {
        t += prima ? "\n      " : ",\n      ";
        prima = false;
        t += x.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return t + (prima ? "]" : "\n    ]");
}

} // namespace

std::string scrivi(const Cruciverba& cv) {
    const Schema& g = cv.griglia;
    const std::vector<int> numeri = numeriDefinizioni(g);
    const auto voci = cv.definizioni.voci(g);
    const Conservato conservato(cv.conservato);
    auto valore = [](const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); };
    const bool cancelletto = contiene(g, [](char x) { return x == '#'; });
    const std::string nera = cancelletto ? "\"" + std::string(neraAlternativa) + "\"" : "\"#\"";
    std::string t = "{\n";
    t += "  \"version\": " + stringa(versione) + ",\n";
    t += "  \"kind\": " + (conservato.tipo.is_null() ? "[" + stringa(tipo) + "]" : valore(conservato.tipo)) +
         ",\n";
    t += "  \"dimensions\": {\"width\": " + std::to_string(g.nColonne) +
         ", \"height\": " + std::to_string(g.nRighe) + "},\n";
    if (contiene(g, byteProprio)) t += "  " + stringa(campoCelle) + ": " + stringa(celleLatino1) + ",\n";
    if (cancelletto) t += "  \"block\": " + nera + ",\n";
    const json* stiliFile = campo(conservato.campi, "styles");
    // A cell the file left out (null) stays out while it is black.
    auto omessa = [&](int r, int c) {
        return Schema::eNera(g.cella(r, c)) && conservato.omesse.count({r, c});
    };
    auto cellaPuzzle = [&](int r, int c) {
        if (omessa(r, c)) return std::string("null");
        std::string cella = cellaSchema(g, numeri, nera, r, c);
        if (Schema::eNera(g.cella(r, c))) return cella;
        const auto tenuto = conservato.stili.find({r, c});
        const auto stile = stile_casella::scrivibile(
            tenuto == conservato.stili.end() ? nullptr : &tenuto->second, stiliFile, cv.segni.segno(r, c));
        // The members the file gave the cell beside them (a given letter, another program's).
        std::string altri;
        if (const auto a = conservato.celle.find({r, c}); a != conservato.celle.end())
            for (const auto& [nome, v] : a->second.items())
                altri += ", " + stringa(nome) + ": " + valore(v);
        if (!stile && altri.empty()) return cella;
        return "{\"cell\": " + cella + (stile ? ", \"style\": " + valore(*stile) : std::string()) + altri +
               "}";
    };
    auto cellaRisolta = [&](int r, int c) {
        if (omessa(r, c)) return std::string("null");
        std::string cella = cellaSoluzione(g, nera, r, c);
        const auto a = conservato.soluzioni.find({r, c});
        if (Schema::eNera(g.cella(r, c)) || a == conservato.soluzioni.end()) return cella;
        for (const auto& [nome, v] : a->second.items())
            cella += ", " + stringa(nome) + ": " + valore(v);
        return "{\"value\": " + cella + "}";
    };
    t += "  \"puzzle\": " + righe(g, cellaPuzzle) + ",\n";
    t += "  \"solution\": " + righe(g, cellaRisolta) + ",\n";
    t += "  \"clues\": {\n";
    t += "    " + stringa(etichettaOrizzontali) + ": " + definizioni(voci, false, conservato) + ",\n";
    t += "    " + stringa(etichettaVerticali) + ": " + definizioni(voci, true, conservato);
    for (const auto& [etichetta, elenco] : conservato.direzioni.items())
        if (etichetta != etichettaOrizzontali && etichetta != etichettaVerticali)
            t += ",\n    " + stringa(etichetta) + ": " + valore(elenco);
    t += "\n  }";
    if (!cv.titolo.empty()) t += ",\n  \"title\": " + stringa(cv.titolo);
    if (!cv.autore.empty()) t += ",\n  \"author\": " + stringa(cv.autore);
    if (!cv.copyright.empty()) t += ",\n  \"copyright\": " + stringa(cv.copyright);
    if (!cv.note.empty()) t += ",\n  \"notes\": " + stringa(cv.note);
    std::string bozze[2];
    for (const auto& v : voci)
        if (v.bozza)
            bozze[v.chiave.verticale] += (bozze[v.chiave.verticale].empty() ? "[" : ", [") +
                                         std::to_string(v.numero) + ", " + stringa(v.testo) + "]";
    if (!bozze[0].empty() || !bozze[1].empty())
        t += ",\n  " + stringa(campoBozze) + ": {\"Across\": [" + bozze[0] + "], \"Down\": [" + bozze[1] +
             "]}";
    if (cv.pagine) t += ",\n  " + stringa(campoPagine) + ": " + impostazioni_pagine::json(*cv.pagine);
    // Everything else the file held, as it held it; a checksum only for the letters it was made for.
    for (const auto& [nome, v] : conservato.campi.items()) {
        if (membroProprio(nome) || nome == "version") continue;
        if (nome == "checksum" && conservato.letto != impronta(g)) continue;
        t += ",\n  " + stringa(nome) + ": " + valore(v);
    }
    return t + "\n}\n";
}

} // namespace selvra::ipuz
