/*
 * Turns a compiled gettext catalogue into a map from original to translated text, and turns two
 * iso-codes lists into a map from place name to kind. The first map is what the second step takes
 * to put country names into Italian, so the catalogue is read first. The byte readers check each
 * position against the data before touching it, and the JSON loops skip malformed entries one at a
 * time. Failures are reported through `errore` with an empty map, not by exceptions from the JSON
 * parser.
 */
#include "NomiIso.h"

#include "Vocabolario.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

namespace selvra::vocabolario {

namespace {

// A 32-bit number of the catalogue at `pos`, in its byte order.
bool numero(std::string_view dati, std::size_t pos, bool grande, std::uint32_t& n) {
    // The first test must precede the subtraction, which is unsigned and would wrap; comparing
    // what is left also avoids an overflow in pos + 4.
    if (pos > dati.size() || dati.size() - pos < 4) return false;
    n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The most significant byte is taken first, so a little-endian number is read from its
        // last byte back. The cast to unsigned char keeps bytes from 0x80 up from being
        // sign-extended.
        const auto b =
            static_cast<std::uint32_t>(static_cast<unsigned char>(dati[pos + (grande ? i : 3 - i)]));
        n = (n << 8) | b;
    }
    return true;
}

// Entry `i` of the table at `tabella`: a length and an offset; the text up to its first NUL
// (a plural's first form).
bool testo(std::string_view dati, std::uint32_t tabella, std::uint32_t i, bool grande, std::string& t) {
    std::uint32_t lunghezza = 0, inizio = 0;
    // An entry takes eight bytes, length then offset: entry 2 of a table at 28 starts at 44.
    const std::size_t pos = static_cast<std::size_t>(tabella) + 8u * i;
    if (!numero(dati, pos, grande, lunghezza) || !numero(dati, pos + 4, grande, inizio)) return false;
    if (inizio > dati.size() || dati.size() - inizio < lunghezza) return false;
    t.assign(dati.substr(inizio, lunghezza));
    // Without a NUL, find gives npos, and erase would throw on it; the minimum makes it erase
    // nothing.
    t.erase(std::min(t.find('\0'), t.size()));
    return true;
}

// The name as the lists write it, if it is one word.
std::optional<std::string> parola(const nlohmann::json& voce, const char* campo,
                                  const std::map<std::string, std::string>* traduzioni) {
    const auto i = voce.find(campo);
    if (i == voce.end() || !i->is_string()) return std::nullopt;
    std::string nome = i->get<std::string>();
    if (traduzioni) {
        const auto t = traduzioni->find(nome);
        // A name without a translation is dropped, not kept in its original language.
        if (t == traduzioni->end()) return std::nullopt;
        nome = t->second;
    }
    return normalizza(nome);
}

// ISO 3166-2's kinds of Italian subdivisions, in Italian.
const char* tipoItaliano(const std::string& tipo) {
    static const std::map<std::string, const char*> tipi = {
        {"Region", "Regione italiana"},
        {"Autonomous region", "Regione autonoma"},
        {"Province", "Provincia italiana"},
        {"Autonomous province", "Provincia autonoma"},
        {"Metropolitan city", "Città metropolitana"},
        {"Free municipal consortium", "Libero consorzio comunale"},
        {"Decentralized regional entity", "Ente di decentramento regionale"},
    };
    const auto i = tipi.find(tipo);
    return i == tipi.end() ? nullptr : i->second;
}

} // namespace

std::map<std::string, std::string> leggiCatalogo(std::istream& mo, std::string& errore) {
    const std::string dati{std::istreambuf_iterator<char>(mo), std::istreambuf_iterator<char>()};
    std::map<std::string, std::string> r;
    std::uint32_t magia = 0, quanti = 0, originali = 0, traduzioni = 0;
    // A file too short for this leaves `magia` at 0, which fails the check below. The number is
    // read as little-endian, so a big-endian file shows it with its bytes reversed.
    numero(dati, 0, false, magia);
    const bool grande = magia == 0xde120495u;
    if (!grande && magia != 0x950412deu) {
        errore = "non è un catalogo gettext (.mo)";
        return r;
    }
    if (!numero(dati, 8, grande, quanti) || !numero(dati, 12, grande, originali) ||
        !numero(dati, 16, grande, traduzioni)) {
        errore = "catalogo troncato";
        return r;
    }
    std::string originale, tradotto;
    for (std::uint32_t i = 0; i < quanti; ++i) {
        if (!testo(dati, originali, i, grande, originale) || !testo(dati, traduzioni, i, grande, tradotto)) {
            errore = "catalogo troncato";
            // Drops the pairs already gathered, so a damaged catalogue never yields a partial map.
            return {};
        }
        if (!originale.empty() && !tradotto.empty()) r[originale] = tradotto;
    }
    return r;
}

std::map<std::string, std::string> tipiIso(std::istream& iso3166_1, std::istream& iso3166_2,
                                           const std::map<std::string, std::string>& traduzioni,
                                           std::string& errore) {
    std::map<std::string, std::string> r;
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    const auto paesi = nlohmann::json::parse(iso3166_1, nullptr, false);
    const auto suddivisioni = nlohmann::json::parse(iso3166_2, nullptr, false);
    if (paesi.is_discarded() || suddivisioni.is_discarded() || !paesi.contains("3166-1") ||
        !paesi["3166-1"].is_array() || !suddivisioni.contains("3166-2") ||
        !suddivisioni["3166-2"].is_array()) {
        errore = "non sono gli elenchi di iso-codes (iso_3166-1.json, iso_3166-2.json)";
        return r;
    }
    std::set<std::string> conSuddivisioni;
    // The country is the first two letters of a subdivision's code: IT-25 puts IT in the set.
    for (const auto& s : suddivisioni["3166-2"])
        if (s.is_object() && s.contains("code") && s["code"].is_string())
            conSuddivisioni.insert(s["code"].get<std::string>().substr(0, 2));
    // Countries go before subdivisions because emplace leaves an existing key alone: the first
    // kind stays.
    for (const auto& p : paesi["3166-1"]) {
        if (!p.is_object() || !p.contains("alpha_2") || !p["alpha_2"].is_string() ||
            !conSuddivisioni.count(p["alpha_2"].get<std::string>()))
            continue;
        for (const char* campo : {"name", "common_name", "official_name"})
            if (const auto nome = parola(p, campo, &traduzioni)) r.emplace(*nome, "Stato");
    }
    for (const auto& s : suddivisioni["3166-2"]) {
        if (!s.is_object() || !s.contains("code") || !s["code"].is_string() || !s.contains("type") ||
            !s["type"].is_string() || s["code"].get<std::string>().rfind("IT-", 0) != 0)
            continue;
        const char* tipo = tipoItaliano(s["type"].get<std::string>());
        if (!tipo) continue;
        if (const auto nome = parola(s, "name", nullptr)) r.emplace(*nome, tipo);
    }
    return r;
}

} // namespace selvra::vocabolario
