#include "publish/Ipuz.h"

#include "fill/Spazio.h"
#include "grid/Numerazione.h"
#include "publish/IpuzAnalisi.h"
#include "publish/IpuzFormato.h"
#include "publish/StileCasella.h"
#include "publish/TestoRicco.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Reading an ipuz file as other tools write it.
namespace selvra::ipuz {

namespace {

using namespace formato;

// A whole number, written as a number or as a string of digits; out of range values are
// clamped to +-limite, which no grid or clue number reaches.
constexpr long long limite = 1'000'000'000;

std::optional<long long> intero(const json& v) {
    if (v.is_number_unsigned())
        return static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), limite));
    if (v.is_number_integer()) return std::clamp<long long>(v.get<std::int64_t>(), -limite, limite);
    if (v.is_number_float()) {
        const double x = v.get<double>();
        if (!std::isfinite(x) || std::floor(x) != x) return std::nullopt;
        return static_cast<long long>(std::clamp<double>(x, -limite, limite));
    }
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    std::size_t i = 0, fine = s.size();
    while (i < fine && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    while (fine > i && (s[fine - 1] == ' ' || s[fine - 1] == '\t'))
        --fine;
    const bool meno = i < fine && s[i] == '-';
    if (i < fine && (s[i] == '-' || s[i] == '+')) ++i;
    if (i == fine) return std::nullopt;
    long long n = 0;
    for (; i < fine; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = std::min(n * 10 + (s[i] - '0'), limite);
    }
    return meno ? -n : n;
}

// The code points of a UTF-8 string (the JSON reader has checked it).
std::vector<char32_t> codici(const std::string& s) {
    std::vector<char32_t> v;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int segue = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t cp = segue == 0 ? b : b & (0x3F >> segue);
        for (int k = 1; k <= segue && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        v.push_back(cp);
        i += static_cast<std::size_t>(segue) + 1;
    }
    return v;
}

// The grid letter of one character: A-Z in either case, an accented vowel as its plain one.
char lettera(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
    if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
    const char32_t m = cp >= 0xE0 && cp <= 0xFE ? cp - 0x20 : cp; // Latin-1 lower to upper
    if (m >= 0xC0 && m <= 0xC5) return 'A';
    if (m >= 0xC8 && m <= 0xCB) return 'E';
    if (m >= 0xCC && m <= 0xCF) return 'I';
    if (m >= 0xD2 && m <= 0xD6) return 'O';
    if (m >= 0xD9 && m <= 0xDC) return 'U';
    return 0;
}

std::string casella(int r, int c) {
    return "La casella " + std::to_string(r + 1) + "," + std::to_string(c + 1) + " del file ipuz";
}

// The markers of a black and of an empty cell, "#" and 0 unless the file names others.
struct Segni {
    std::string nera = "#";
    std::string vuota = "0";
};

std::string comeTesto(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    return {};
}

// A cell of "puzzle": black, or white with its clue number (0 for none).
struct CasellaSchema {
    bool nera = false;
    long long numero = 0;
};

CasellaSchema casellaSchema(const json& dato, const Segni& segni, int r, int c) {
    const json* v = &dato;
    if (v->is_object()) {
        const auto cella = v->find("cell");
        if (cella == v->end()) return {};
        v = &*cella;
    }
    if (v->is_null()) return {true, 0};
    if (v->is_string() && v->get_ref<const std::string&>() == segni.nera) return {true, 0};
    if (v->is_string() || v->is_number()) {
        if (comeTesto(*v) == segni.vuota) return {};
        return {false, std::max(0LL, intero(*v).value_or(0))};
    }
    rifiuta(casella(r, c) + " non è una casella valida.");
}

// The grid byte of a cell this program wrote as one Latin-1 character; 0 for other text.
char byteLatino1(const std::string& s) {
    const std::vector<char32_t> cp = codici(s);
    if (cp.size() != 1 || cp.front() < 0x20 || cp.front() > 0xFF) return 0;
    const char x = static_cast<char>(static_cast<unsigned char>(cp.front()));
    return x == Schema::vuota || x == Schema::neraVecchia ? 0 : x;
}

// A cell of "solution": black (Schema::nera), empty (Schema::vuota) or a letter; with
// `latino1`, the one character this program wrote for a byte of its grid.
char casellaSoluzione(const json& dato, const Segni& segni, bool latino1, int r, int c) {
    const json* v = &dato;
    if (v->is_object()) {
        const auto valore = v->find("value");
        if (valore == v->end()) return Schema::vuota;
        v = &*valore;
    }
    if (v->is_null()) return Schema::vuota;
    if (v->is_number() && intero(*v) == 0) return Schema::vuota;
    if (v->is_array()) rifiuta(casella(r, c) + " contiene più lettere: una casella ne tiene una sola.");
    if (!v->is_string()) rifiuta(casella(r, c) + " non contiene una lettera.");
    const std::string& grezzo = v->get_ref<const std::string&>();
    if (grezzo == segni.nera) return Schema::nera;
    if (latino1)
        if (const char x = byteLatino1(grezzo); x != 0) return x;
    const std::string s = senzaBlank(grezzo);
    if (s.empty() || s == "0" || s == segni.vuota) return Schema::vuota;
    const std::vector<char32_t> cp = codici(s);
    const std::string mostrato = cp.size() <= 12 ? s : "...";
    if (cp.size() > 1)
        rifiuta(casella(r, c) + " contiene «" + mostrato + "»: una casella tiene una sola lettera.");
    const char l = lettera(cp.front());
    if (l == 0) rifiuta(casella(r, c) + " contiene «" + s + "», che non è una lettera.");
    return l;
}

bool eCruciverba(const json& j) {
    const json* k = campo(j, "kind");
    if (!k) return false;
    auto crossword = [](const json& v) {
        return v.is_string() &&
               v.get_ref<const std::string&>().find("ipuz.org/crossword") != std::string::npos;
    };
    if (crossword(*k)) return true;
    if (!k->is_array()) return false;
    for (const json& v : *k)
        if (crossword(v)) return true;
    return false;
}

// A word search, which the crucipuzzle's own reader takes (`ipuz_crucipuzzle`).
bool eCrucipuzzle(const json& j) {
    const json* k = campo(j, "kind");
    auto parole = [](const json& v) {
        return v.is_string() &&
               v.get_ref<const std::string&>().find("ipuz.org/wordsearch") != std::string::npos;
    };
    return k && (parole(*k) || (k->is_array() && std::any_of(k->begin(), k->end(), parole)));
}

// A barred grid's words are not the runs its black cells make: read as a plain grid, its clues
// would land on the wrong entries.
void controllaBarre(const json& stile, const json* stili) {
    const json* s = &stile;
    if (stile.is_string() && stili && stili->is_object())
        if (const auto nome = stili->find(stile.get<std::string>()); nome != stili->end()) s = &*nome;
    if (const json* barre = campo(*s, "barred");
        barre && barre->is_string() && !barre->get<std::string>().empty())
        rifiuta("Lo schema del file ipuz è a barre (le caselle separate da tratti): Selvra compone schemi a "
                "caselle nere.");
}

std::string testoBreve(const std::string& t) {
    constexpr std::size_t massimo = 40;
    if (t.size() <= massimo) return t;
    std::size_t fine = massimo;
    while (fine > 0 && ((static_cast<unsigned char>(t[fine]) & 0xC0) == 0x80 || t[fine - 1] == ' '))
        --fine; // not inside a character, nor after a blank
    return t.substr(0, fine) + "...";
}

Cruciverba leggiCruciverba(std::string_view testo, std::vector<std::string>* avvisi) {
    if (testo.size() > dimensioneMassima) rifiuta("Il file è troppo grande per un cruciverba ipuz.");
    json j = analizza(testo); // its unused members are moved out at the end
    if (!j.is_object() || !eCruciverba(j))
        rifiuta(
            eCrucipuzzle(j)
                ? "Il file ipuz è un crucipuzzle (wordsearch), non un cruciverba: nella finestra si apre con "
                  "File → Apri File... o Strumenti → Crucipuzzle..."
                : "Il file ipuz non contiene un cruciverba.");

    const json* dimensioni = campo(j, "dimensions");
    const json* larghezza = dimensioni ? campo(*dimensioni, "width") : nullptr;
    const json* altezza = dimensioni ? campo(*dimensioni, "height") : nullptr;
    const auto w = larghezza ? intero(*larghezza) : std::nullopt;
    const auto h = altezza ? intero(*altezza) : std::nullopt;
    if (!w || !h) rifiuta("Il file ipuz non indica le dimensioni dello schema.");
    // Read through value_or: an optimising build cannot follow the refusal above.
    const long long alto = h.value_or(0), largo = w.value_or(0);
    if (alto < 2 || alto > Schema::maxRighe || largo < 2 || largo > Schema::maxColonne) {
        const bool misura = alto > -1000 && alto < 1000 && largo > -1000 && largo < 1000;
        rifiuta((misura ? "Lo schema del file ipuz ha " + std::to_string(alto) + " x " +
                              std::to_string(largo) + " caselle (righe per colonne)"
                        : std::string("Lo schema del file ipuz è fuori misura")) +
                ": uno schema ha da 2 a 25 righe e da 2 a 35 colonne.");
    }
    const int righe = static_cast<int>(alto), colonne = static_cast<int>(largo);

    Segni segni;
    if (const json* b = campo(j, "block"); b && !comeTesto(*b).empty()) segni.nera = comeTesto(*b);
    if (const json* e = campo(j, "empty"); e && !comeTesto(*e).empty()) segni.vuota = comeTesto(*e);

    // Both grids must hold every row and every cell.
    auto righeDi = [&](const json* g, const char* nome) {
        const std::string quale = std::string("«") + nome + "»";
        if (!g || !g->is_array()) rifiuta("Il file ipuz non contiene lo schema " + quale + ".");
        if (g->size() < static_cast<std::size_t>(righe))
            rifiuta("Lo schema " + quale + " del file ipuz ha meno di " + std::to_string(righe) + " righe.");
        for (int r = 0; r < righe; ++r) {
            const json& riga = (*g)[static_cast<std::size_t>(r)];
            if (!riga.is_array() || riga.size() < static_cast<std::size_t>(colonne))
                rifiuta("La riga " + std::to_string(r + 1) + " dello schema " + quale +
                        " del file ipuz non ha " + std::to_string(colonne) + " caselle.");
        }
    };
    const json* puzzle = campo(j, "puzzle");
    righeDi(puzzle, "puzzle");
    const json* soluzione = campo(j, "solution");
    if (soluzione && soluzione->is_null()) soluzione = nullptr;
    if (soluzione) righeDi(soluzione, "solution");
    const json* celle = campo(j, campoCelle);
    const bool latino1 = celle && celle->is_string() && celle->get_ref<const std::string&>() == celleLatino1;

    Cruciverba cv;
    Schema& g = cv.griglia;
    g.nuovo(righe, colonne);
    g.schema.back().clear();             // the spare row of an opened grid stays empty, as with a grid file
    std::map<long long, int> etichette;  // the file's clue numbers: the first cell of each
    json stili = json::array();          // [row, column, style] of the white cells with one
    json altriCampi = json::array();     // [row, column, members] of white cells: their other members
    json altreSoluzioni = json::array(); // the same for the solution's cells
    json omesse = json::array();         // [row, column] of the cells the file leaves out (null)
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < colonne; ++c) {
            const auto ur = static_cast<std::size_t>(r), uc = static_cast<std::size_t>(c);
            const json& datoSchema = (*puzzle)[ur][uc];
            const CasellaSchema s = casellaSchema(datoSchema, segni, r, c);
            if (datoSchema.is_null()) omesse.push_back(json::array({r, c})); // a black cell here, kept apart
            char x = s.nera ? Schema::nera : Schema::vuota;
            if (soluzione) {
                const char l = casellaSoluzione((*soluzione)[ur][uc], segni, latino1, r, c);
                if (!s.nera) x = l;
            }
            g.scrivi(r, c, x);
            // Only a white cell keeps its style: the solution may blacken a cell the puzzle left white.
            if (const json* stile = campo(datoSchema, "style")) controllaBarre(*stile, campo(j, "styles"));
            if (!Schema::eNera(x)) {
                auto altri = [&](const json& dato, std::initializer_list<const char*> noti, json& dove) {
                    if (!dato.is_object()) return;
                    json resto = dato;
                    for (const char* n : noti)
                        resto.erase(n);
                    if (!resto.empty()) dove.push_back(json::array({r, c, std::move(resto)}));
                };
                altri(datoSchema, {"cell", "style"}, altriCampi);
                if (soluzione) altri((*soluzione)[ur][uc], {"value"}, altreSoluzioni);
            }
            if (const json* stile = campo(datoSchema, "style"); stile && !Schema::eNera(x)) {
                stili.push_back(json::array({r, c, *stile}));
                cv.segni.imposta(r, c, stile_casella::segno(*stile, campo(j, "styles")));
            }
            if (s.numero > 0 && !s.nera) etichette.emplace(s.numero, r * colonne + c);
        }
    }

    // Clues go to the slot that starts at the cell carrying their number in the file, or else
    // to the slot with that number here.
    std::map<std::pair<long long, bool>, int> perNumero;
    std::map<std::pair<int, bool>, std::size_t> inizi; // a slot's first cell: its length
    for (const Spazio& s : Spazio::di(g)) {
        perNumero.emplace(std::pair<long long, bool>(s.numero, s.verticale), s.caselle.front());
        inizi.emplace(std::pair(s.caselle.front(), s.verticale), s.caselle.size());
    }
    // What a clue object carries besides its number and text (an enumeration, references...),
    // by slot, with the slot's length.
    std::map<Definizioni::Chiave, json> extraVoci;
    json direzioni = json::object(); // clue lists of other directions, and second lists, kept whole
    json altre = json::array({json::array(), json::array()}); // by direction: clues no slot here takes
    // The slots a draft of the program's own member holds (its clue in "clues" is empty): taken
    // too, as they are once the drafts are read.
    std::set<Definizioni::Chiave> conBozza;
    if (const json* bozze = campo(j, campoBozze); bozze && bozze->is_object())
        for (const auto& [etichetta, numeri] : bozze->items()) {
            const int d = direzione(etichetta);
            if (d < 0 || !numeri.is_array()) continue;
            for (const json& voce : numeri)
                if (voce.is_array() && voce.size() >= 2 && voce[1].is_string() &&
                    !voce[1].get<std::string>().empty())
                    if (const auto n = intero(voce[0]))
                        if (const auto p = perNumero.find({*n, d == 1}); p != perNumero.end())
                            conBozza.insert({p->second / colonne, p->second % colonne, d == 1});
        }
    std::set<Definizioni::Chiave> raggiunte; // the slots an entry of the lists went to
    auto occupata = [&](const Definizioni::Chiave& k) {
        return !cv.definizioni.testo(k).empty() || (conBozza.count(k) > 0 && raggiunte.count(k) > 0);
    };
    if (const json* clues = campo(j, "clues"); clues && clues->is_object()) {
        bool viste[2] = {false, false};
        for (const auto& [etichetta, elenco] : clues->items()) {
            const int d = direzione(etichetta);
            // Another direction, or a second list of one: kept whole, for the save.
            if (d < 0 || (viste[d] && etichetta != etichettaOrizzontali && etichetta != etichettaVerticali)) {
                direzioni[etichetta] = elenco;
                continue;
            }
            if (!elenco.is_array()) continue;
            viste[d] = true;
            const bool verticale = d == 1;
            // A clue the grid gives no slot of its own (a second one for a slot, one for several
            // slots as "1-4", one given by its cells) goes back where it was.
            auto tieni = [&](const json& voce) {
                if (voce.is_array() || voce.is_object()) altre[d].push_back(voce);
            };
            for (const json& voce : elenco) {
                const json* numero = nullptr;
                const json* testoVoce = nullptr;
                if (voce.is_array() && voce.size() >= 2) {
                    numero = &voce[0];
                    testoVoce = &voce[1];
                } else if (voce.is_object()) {
                    numero = campo(voce, "number");
                    testoVoce = campo(voce, "clue");
                }
                if (!testoVoce || !testoVoce->is_string()) continue;
                const auto n = numero ? intero(*numero) : std::nullopt;
                if (!n) {
                    if (numero || campo(voce, "cells")) tieni(voce);
                    continue;
                }
                int inizio = -1;
                if (const auto e = etichette.find(*n);
                    e != etichette.end() && inizi.count({e->second, verticale}))
                    inizio = e->second;
                else if (const auto p = perNumero.find({*n, verticale}); p != perNumero.end())
                    inizio = p->second;
                auto tralascia = [&] {
                    if (avvisi)
                        avvisi->push_back("La definizione " + std::to_string(*n) +
                                          (verticale ? " Verticale" : " Orizzontale") + " (\"" +
                                          testoBreve(testoVoce->get<std::string>()) +
                                          "\") non ha una parola nello schema: tralasciata.");
                };
                if (inizio < 0) {
                    tralascia();
                    continue;
                }
                Definizioni::Chiave chiave{inizio / colonne, inizio % colonne, verticale};
                if (testoVoce->get_ref<const std::string&>().empty()) {
                    raggiunte.insert(chiave);
                    if (!cv.definizioni.testo(chiave).empty()) continue; // nothing to add to it
                } else if (occupata(chiave)) {
                    // Its slot by the file's numbers has a clue: the slot of that number here, when
                    // free, is where a file written now would put it; else it is kept aside.
                    const auto p = perNumero.find({*n, verticale});
                    if (p == perNumero.end()) { // no slot of that number here: a file written now has none
                        tralascia();
                        continue;
                    }
                    const Definizioni::Chiave qui{p->second / colonne, p->second % colonne, verticale};
                    if (qui == chiave || occupata(qui)) {
                        tieni(voce);
                        continue;
                    }
                    chiave = qui;
                    inizio = p->second;
                }
                raggiunte.insert(chiave);
                cv.definizioni.imposta(chiave, testo_ricco::daIpuz(testoVoce->get<std::string>()));
                extraVoci.erase(chiave);
                if (voce.size() <= 2) continue;
                // An object's other members; an array's further elements, as an array.
                json extra = voce.is_array() ? json(voce.begin() + 2, voce.end()) : voce;
                if (extra.is_object()) {
                    extra.erase("number");
                    extra.erase("clue");
                }
                extraVoci[chiave] = json::array({verticale ? 1 : 0, chiave.riga, chiave.colonna,
                                                 inizi.at({inizio, verticale}), std::move(extra)});
            }
        }
    }
    if (const json* bozze = campo(j, campoBozze); bozze && bozze->is_object())
        for (const auto& [etichetta, numeri] : bozze->items()) {
            const int d = direzione(etichetta);
            if (d < 0 || !numeri.is_array()) continue;
            for (const json& voce : numeri) {
                // [number, text]: a draft of its own, for a slot no clue was written for; a bare
                // number: the clue under "clues" is a draft.
                const bool propria = voce.is_array() && voce.size() >= 2 && voce[1].is_string();
                const auto n = intero(propria ? voce[0] : voce);
                const auto p = n ? perNumero.find({*n, d == 1}) : perNumero.end();
                if (p == perNumero.end()) continue;
                const Definizioni::Chiave chiave{p->second / colonne, p->second % colonne, d == 1};
                std::string t = cv.definizioni.testo(chiave);
                if (propria) {
                    if (!t.empty()) continue; // a clue written since, by another tool: it stands
                    t = voce[1].get<std::string>();
                }
                if (!t.empty()) cv.definizioni.imposta(chiave, std::move(t), true);
            }
        }
    auto leggiTesto = [&](const char* nome, std::string& dove) {
        if (const json* t = campo(j, nome); t && t->is_string()) dove = t->get<std::string>();
    };
    leggiTesto("title", cv.titolo);
    leggiTesto("author", cv.autore);
    leggiTesto("copyright", cv.copyright);
    leggiTesto("notes", cv.note);
    if (const json* p = campo(j, campoPagine); p && p->is_object())
        cv.pagine = impostazioni_pagine::daJson(p->dump());

    // What the program does not use, for the writer to give back.
    json conservato = json::object();
    json campi = json::object();
    for (auto membro = j.begin(); membro != j.end(); ++membro)
        if (!membroProprio(membro.key()) && membro.key() != "version")
            campi[membro.key()] = std::move(*membro);
    if (!campi.empty()) conservato["campi"] = std::move(campi);
    if (!stili.empty()) conservato["stili"] = std::move(stili);
    if (!altriCampi.empty()) conservato["celle"] = std::move(altriCampi);
    if (!altreSoluzioni.empty()) conservato["soluzioni"] = std::move(altreSoluzioni);
    if (!omesse.empty()) conservato["omesse"] = std::move(omesse);
    // A kind of its own (a cryptic crossword, a version of the format) is written back as it was.
    if (const json* k = campo(j, "kind"); k && *k != json::array({tipo})) conservato["tipo"] = *k;
    if (!extraVoci.empty()) {
        json voci = json::array();
        for (auto& [chiave, v] : extraVoci)
            voci.push_back(std::move(v));
        conservato["voci"] = std::move(voci);
    }
    if (!direzioni.empty()) conservato["direzioni"] = std::move(direzioni);
    if (!altre[0].empty() || !altre[1].empty()) conservato["altre"] = std::move(altre);
    // A checksum vouches for the solution as read: it is written back only for the same letters.
    if (conservato.contains("campi") && conservato["campi"].contains("checksum"))
        conservato["letto"] = impronta(g);
    if (!conservato.empty()) cv.conservato = conservato.dump();
    return cv;
}

} // namespace

std::optional<Cruciverba> leggi(std::string_view testo, std::string* errore) {
    return leggi(testo, errore, nullptr);
}

std::optional<Cruciverba> leggi(std::string_view testo, std::string* errore,
                                std::vector<std::string>* avvisi) {
    std::string messaggio;
    try {
        std::vector<std::string> detti;
        Cruciverba c = leggiCruciverba(testo, &detti);
        if (avvisi) avvisi->insert(avvisi->end(), detti.begin(), detti.end());
        return c;
    } catch (const Rifiuto& r) {
        messaggio = r.messaggio;
    } catch (const std::bad_alloc&) {
        messaggio = "Memoria insufficiente per leggere il file ipuz.";
    } catch (const std::exception&) {
        messaggio = "Il file non è un cruciverba ipuz valido.";
    }
    if (errore) *errore = messaggio;
    return std::nullopt;
}

} // namespace selvra::ipuz
