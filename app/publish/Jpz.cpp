#include "publish/Jpz.h"

#include "fill/Spazio.h"
#include "grid/Numerazione.h"
#include "publish/ArchivioZip.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace selvra::jpz {

namespace {

constexpr const char* spazioApplet = "http://crossword.info/xml/crossword-compiler-applet";
constexpr const char* spazioPuzzle = "http://crossword.info/xml/rectangular-puzzle";
constexpr const char* nomeDentro = "cruciverba.xml";
constexpr const char* grigio = "#C0C0C0";
// Clue and detail texts may carry inline markup (<i>, <b>, <span>...): a few levels at most.
constexpr int annidamentoMassimo = 32;

// A grid byte (Latin-1) as UTF-8.
std::string utf8(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) return std::string(1, byte);
    return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
}

// ---- writing ----

std::string scriviDocumento(const Cruciverba& cv) {
    const Schema& g = cv.griglia;
    const std::vector<int> numeri = numeriDefinizioni(g);
    pugi::xml_document doc;
    auto dichiarazione = doc.append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    dichiarazione.append_attribute("encoding") = "UTF-8";
    auto applet = doc.append_child("crossword-compiler-applet");
    applet.append_attribute("xmlns") = spazioApplet;
    auto puzzle = applet.append_child("rectangular-puzzle");
    puzzle.append_attribute("xmlns") = spazioPuzzle;
    // The letters a solver may type: A-Z and whatever else the grid holds (È, a digit).
    std::string alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (const char x = g.cella(r, c); !Schema::eNera(x) && x != Schema::vuota &&
                                              static_cast<unsigned char>(x) > 0x20 &&
                                              alfabeto.find(utf8(x)) == std::string::npos)
                alfabeto += utf8(x);
    puzzle.append_attribute("alphabet") = alfabeto.c_str();
    auto metadati = puzzle.append_child("metadata");
    const std::pair<const char*, const std::string*> dettagli[] = {{"title", &cv.titolo},
                                                                   {"creator", &cv.autore},
                                                                   {"copyright", &cv.copyright},
                                                                   {"description", &cv.note}};
    for (const auto& [nome, testo] : dettagli)
        if (!testo->empty()) metadati.append_child(nome).text() = testo->c_str();
    auto crossword = puzzle.append_child("crossword");
    auto griglia = crossword.append_child("grid");
    griglia.append_attribute("width") = g.nColonne;
    griglia.append_attribute("height") = g.nRighe;
    griglia.append_child("grid-look").append_attribute("numbering-scheme") = "normal";
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            auto cella = griglia.append_child("cell");
            cella.append_attribute("x") = c + 1;
            cella.append_attribute("y") = r + 1;
            const char x = g.cella(r, c);
            if (Schema::eNera(x)) {
                cella.append_attribute("type") = "block";
                continue;
            }
            if (x != Schema::vuota && static_cast<unsigned char>(x) >= 0x20)
                cella.append_attribute("solution") = utf8(x).c_str();
            if (const int n = numeri[static_cast<std::size_t>(r * g.nColonne + c)]; n > 0)
                cella.append_attribute("number") = n;
            if (cv.segni.cerchiata(r, c)) cella.append_attribute("background-shape") = "circle";
            if (cv.segni.ombreggiata(r, c)) cella.append_attribute("background-color") = grigio;
        }
    const std::vector<Spazio> spazi = Spazio::di(g);
    auto intervallo = [](int a, int b) {
        return a == b ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(b);
    };
    for (std::size_t i = 0; i < spazi.size(); ++i) {
        const Spazio& s = spazi[i];
        const int primo = s.caselle.front(), ultimo = s.caselle.back();
        auto parola = crossword.append_child("word");
        parola.append_attribute("id") = static_cast<unsigned>(i + 1);
        parola.append_attribute("x") = intervallo(primo % g.nColonne + 1, ultimo % g.nColonne + 1).c_str();
        parola.append_attribute("y") = intervallo(primo / g.nColonne + 1, ultimo / g.nColonne + 1).c_str();
    }
    for (const bool verticale : {false, true}) {
        auto elenco = crossword.append_child("clues");
        elenco.append_attribute("ordering") = "normal";
        elenco.append_child("title").append_child("b").text() = verticale ? "Verticali" : "Orizzontali";
        for (std::size_t i = 0; i < spazi.size(); ++i) {
            const Spazio& s = spazi[i];
            if (s.verticale != verticale) continue;
            auto voce = elenco.append_child("clue");
            voce.append_attribute("word") = static_cast<unsigned>(i + 1);
            voce.append_attribute("number") = s.numero;
            const int inizio = s.caselle.front();
            const Definizioni::Chiave k{inizio / g.nColonne, inizio % g.nColonne, verticale};
            // A draft is no clue: the file would give it to every solver as one.
            if (!cv.definizioni.bozza(k)) voce.text() = cv.definizioni.testo(k).c_str();
        }
    }
    std::ostringstream t;
    doc.save(t, "  ", pugi::format_default, pugi::encoding_utf8);
    return t.str();
}

// ---- reading ----

struct Rifiuto {
    std::string messaggio;
};

[[noreturn]] void rifiuta(std::string messaggio) {
    throw Rifiuto{std::move(messaggio)};
}

// The name of an element without its namespace prefix.
std::string_view nome(const pugi::xml_node& n) {
    const std::string_view t = n.name();
    const auto due = t.find(':');
    return due == std::string_view::npos ? t : t.substr(due + 1);
}

pugi::xml_node figlio(const pugi::xml_node& n, std::string_view quale) {
    for (const auto& f : n.children())
        if (f.type() == pugi::node_element && nome(f) == quale) return f;
    return {};
}

// The text of an element with its markup taken off.
void aggiungiTesto(const pugi::xml_node& n, std::string& t, int livello) {
    if (livello > annidamentoMassimo) rifiuta("Il file .jpz ha un testo con troppi livelli annidati.");
    for (const auto& f : n.children()) {
        if (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata)
            t += f.value();
        else if (f.type() == pugi::node_element)
            aggiungiTesto(f, t, livello + 1);
    }
}

std::string testo(const pugi::xml_node& n) {
    std::string t;
    if (n) aggiungiTesto(n, t, 0);
    return t;
}

std::optional<int> numero(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    int n = 0;
    const auto [fine, e] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (e != std::errc() || fine != s.data() + s.size()) return std::nullopt;
    return n;
}

// "3" or "1-5": the first and the last, from 1.
std::optional<std::pair<int, int>> intervallo(std::string_view s) {
    const auto trattino = s.find('-', 1);
    const auto a = numero(s.substr(0, trattino));
    const auto b = trattino == std::string_view::npos ? a : numero(s.substr(trattino + 1));
    if (!a || !b) return std::nullopt;
    return std::pair(*a, *b);
}

std::string casella(int r, int c) {
    return "La casella " + std::to_string(r + 1) + "," + std::to_string(c + 1) + " del file .jpz";
}

// The grid byte of a cell's solution; Schema::vuota for none.
char soluzione(std::string_view s, int r, int c) {
    if (s.empty()) return Schema::vuota;
    const auto b = static_cast<unsigned char>(s[0]);
    char32_t cp = 0;
    std::size_t lunghezza = 1;
    if (b < 0x80) {
        cp = b;
    } else if (b >= 0xC2 && b < 0xE0 && s.size() >= 2) {
        cp = static_cast<char32_t>(((b & 0x1F) << 6) | (static_cast<unsigned char>(s[1]) & 0x3F));
        lunghezza = cp <= 0xFF ? 2 : 0;
    } else {
        lunghezza = 0; // beyond Latin-1
    }
    if (lunghezza == 0 || s.size() > lunghezza) {
        const std::string mostrato = s.size() <= 24 ? std::string(s) : "...";
        rifiuta(casella(r, c) + " contiene «" + mostrato +
                "»: una casella tiene una sola lettera, dell'alfabeto latino.");
    }
    const char x = static_cast<char>(cp);
    if (cp <= 0x20 || cp == 0x7F || x == Schema::vuota || x == Schema::neraVecchia)
        rifiuta(casella(r, c) + " contiene «" + std::string(s) + "», che non è una lettera.");
    return x;
}

Cruciverba leggiXml(std::string_view byte) {
    pugi::xml_document doc;
    // Line ends are kept as they are, so that notes written with CR LF read back the same, and
    // so is a text of blanks alone, as a clue may be.
    const unsigned opzioni = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    const auto esito = doc.load_buffer(byte.data(), byte.size(), opzioni, pugi::encoding_auto);
    if (!esito)
        rifiuta(std::string("Il file non è un cruciverba .jpz: il testo non è XML valido (") +
                esito.description() + ").");
    const pugi::xml_node radice = doc.document_element();
    // Some tools write the puzzle alone, without the program's root around it.
    const bool soloPuzzle = nome(radice) == "rectangular-puzzle";
    if (nome(radice) != "crossword-compiler-applet" && nome(radice) != "crossword-compiler" && !soloPuzzle)
        rifiuta("Il file non è un cruciverba .jpz di Crossword Compiler: manca <crossword-compiler-applet>.");
    const pugi::xml_node puzzle = soloPuzzle ? radice : figlio(radice, "rectangular-puzzle");
    const pugi::xml_node crossword = figlio(puzzle, "crossword");
    if (!crossword)
        rifiuta("Il file .jpz non contiene un cruciverba (forse un altro gioco di Crossword Compiler).");
    const pugi::xml_node griglia = figlio(crossword, "grid");
    const auto largo = numero(griglia.attribute("width").as_string());
    const auto alto = numero(griglia.attribute("height").as_string());
    if (!griglia || !largo || !alto) rifiuta("Il file .jpz non indica le dimensioni dello schema.");
    const int colonne = largo.value_or(0), righe = alto.value_or(0);
    if (righe < 2 || righe > Schema::maxRighe || colonne < 2 || colonne > Schema::maxColonne)
        rifiuta("Lo schema del file .jpz ha " + std::to_string(righe) + " x " + std::to_string(colonne) +
                " caselle (righe per colonne): uno schema ha da 2 a 25 righe e da 2 a 35 colonne.");

    Cruciverba cv;
    Schema& g = cv.griglia;
    g.nuovo(righe, colonne);
    g.schema.back().clear(); // the spare row of an opened grid stays empty, as with a grid file
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            g.scrivi(r, c, Schema::nera); // a cell the file does not list is none
    for (const auto& cella : griglia.children()) {
        if (cella.type() != pugi::node_element || nome(cella) != "cell") continue;
        const auto x = numero(cella.attribute("x").as_string());
        const auto y = numero(cella.attribute("y").as_string());
        if (!x || !y || *x < 1 || *x > colonne || *y < 1 || *y > righe)
            rifiuta("Il file .jpz ha una casella fuori dallo schema (x=\"" +
                    std::string(cella.attribute("x").as_string()).substr(0, 12) + "\", y=\"" +
                    std::string(cella.attribute("y").as_string()).substr(0, 12) + "\").");
        const int r = *y - 1, c = *x - 1;
        // Its words would be other than the slots the black cells make, and their clues lost.
        if (cella.attribute("left-bar").as_bool() || cella.attribute("top-bar").as_bool())
            rifiuta("Lo schema del file .jpz è a barre (le caselle separate da tratti): Selvra compone "
                    "schemi a caselle nere.");
        const std::string_view tipo = cella.attribute("type").as_string();
        if (tipo == "block" || tipo == "void" || tipo == "clue") {
            g.scrivi(r, c, Schema::nera);
            cv.segni.imposta(r, c, 0);
            continue;
        }
        g.scrivi(r, c, soluzione(cella.attribute("solution").as_string(), r, c));
        std::uint8_t segno = 0;
        if (std::string_view(cella.attribute("background-shape").as_string()) == "circle")
            segno |= Segni::cerchio;
        // Some tools give every cell its colour: a white one is no shade.
        std::string sfondo = cella.attribute("background-color").as_string();
        for (char& lettera : sfondo)
            lettera = static_cast<char>(lettera >= 'a' && lettera <= 'z' ? lettera - 32 : lettera);
        if (!sfondo.empty() && sfondo != "#FFFFFF" && sfondo != "#FFF" && sfondo != "WHITE")
            segno |= Segni::ombra;
        cv.segni.imposta(r, c, segno);
    }

    // A clue goes to the slot its word starts, in its word's direction.
    std::set<std::pair<int, bool>> inizi;
    for (const Spazio& s : Spazio::di(g))
        inizi.emplace(s.caselle.front(), s.verticale);
    std::map<std::string, Definizioni::Chiave> parole;
    for (const auto& parola : crossword.children()) {
        if (parola.type() != pugi::node_element || nome(parola) != "word") continue;
        std::vector<std::pair<int, int>> celle; // (column, row) from 1
        auto aggiungi = [&](const pugi::xml_node& n) {
            const auto xs = intervallo(n.attribute("x").as_string());
            const auto ys = intervallo(n.attribute("y").as_string());
            if (!xs || !ys) return;
            celle.emplace_back(xs->first, ys->first);
            if (xs->second != xs->first || ys->second != ys->first)
                celle.emplace_back(xs->second, ys->second);
        };
        aggiungi(parola);
        for (const auto& parte : parola.children())
            if (parte.type() == pugi::node_element && nome(parte) == "cells") aggiungi(parte);
        if (celle.size() < 2) continue;
        const bool verticale = celle[0].first == celle[1].first;
        const int r = celle[0].second - 1, c = celle[0].first - 1;
        if (r < 0 || r >= righe || c < 0 || c >= colonne || !inizi.count({r * colonne + c, verticale}))
            continue;
        parole[parola.attribute("id").as_string()] = {r, c, verticale};
    }
    for (const auto& elenco : crossword.children()) {
        if (elenco.type() != pugi::node_element || nome(elenco) != "clues") continue;
        for (const auto& voce : elenco.children()) {
            if (voce.type() != pugi::node_element || nome(voce) != "clue") continue;
            const auto p = parole.find(voce.attribute("word").as_string());
            if (p == parole.end() || !cv.definizioni.testo(p->second).empty()) continue;
            cv.definizioni.imposta(p->second, testo(voce));
        }
    }
    const pugi::xml_node metadati = figlio(puzzle, "metadata");
    cv.titolo = testo(figlio(metadati, "title"));
    cv.autore = testo(figlio(metadati, "creator"));
    cv.copyright = testo(figlio(metadati, "copyright"));
    cv.note = testo(figlio(metadati, "description"));
    return cv;
}

Cruciverba leggiJpz(std::string_view byte) {
    if (byte.size() > dimensioneMassima) rifiuta("Il file è troppo grande per un cruciverba .jpz.");
    if (!archivio_zip::eZip(byte)) return leggiXml(byte);
    std::string perche;
    const auto xml = archivio_zip::leggi(byte, dimensioneMassima, &perche);
    if (!xml) rifiuta("Il file .jpz compresso non si può leggere: " + perche + ".");
    return leggiXml(*xml);
}

} // namespace

std::string scriviXml(const Cruciverba& c) {
    return scriviDocumento(c);
}

std::optional<std::string> scrivi(const Cruciverba& c, std::string* errore) {
    return archivio_zip::scrivi(nomeDentro, scriviDocumento(c), errore);
}

std::optional<Cruciverba> leggi(std::string_view byte, std::string* errore) {
    std::string messaggio;
    try {
        return leggiJpz(byte);
    } catch (const Rifiuto& r) {
        messaggio = r.messaggio;
    } catch (const std::bad_alloc&) {
        messaggio = "Memoria insufficiente per leggere il file .jpz.";
    } catch (const std::exception&) {
        messaggio = "Il file non è un cruciverba .jpz valido.";
    }
    if (errore) *errore = messaggio;
    return std::nullopt;
}

} // namespace selvra::jpz
