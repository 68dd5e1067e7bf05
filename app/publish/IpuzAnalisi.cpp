#include "publish/IpuzAnalisi.h"

#include "grid/Schema.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The ipuz file's text as JSON, built for the reader: what it looks at, kept in linear time and
// small memory whatever else the file carries.
namespace selvra::ipuz::formato {

namespace {

[[noreturn]] void nonJson() {
    rifiuta("Il file non è un cruciverba ipuz: il testo non è JSON valido.");
}

// One pass over the brackets outside strings: refuses text nested deeper than the limit
// before the parser builds anything (the parser's own per-value callback would cost
// quadratic time on long runs of small values). A NUL byte, which the parser takes for the end of the
// text, is refused as any other trailing content is.
void controllaAnnidamento(std::string_view testo) {
    int livello = 0;
    bool inStringa = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char x = testo[i];
        if (x == '\0') nonJson();
        if (inStringa) {
            if (x == '\\')
                ++i; // the escaped character never ends the string
            else if (x == '"')
                inStringa = false;
        } else if (x == '"') {
            inStringa = true;
        } else if (x == '[' || x == '{') {
            if (livello >= annidamentoMassimo)
                rifiuta("Il file non è un cruciverba ipuz: il testo JSON ha troppi livelli annidati.");
            ++livello;
        } else if ((x == ']' || x == '}') && livello > 0) {
            --livello;
        }
    }
}

// What a container of the text is to the reader, which decides what of its content is kept.
enum class Ruolo {
    radice,      // the file's object: the members the reader uses
    genere,      // "kind": its strings
    dimensioni,  // "dimensions": "width" and "height"
    griglia,     // "puzzle", "solution": the rows a grid can have
    riga,        // a row: the cells a grid can have
    cella,       // a cell object: "cell" and "value"
    definizioni, // "clues": the lists of a direction
    elenco,      // a list of clues: the entries that can be clues
    voce,        // a clue: its number and text
    soloTipo,    // a value the reader only tells the type of: nothing inside is kept
    tutto,       // a value kept whole, to be written back: an unknown member, a style
};

// Builds the text's value as the plain parser does, but keeps only what the reader looks at,
// so that a file of the largest size is read in linear time and small memory whatever else it
// carries (other members, styles, cells past any grid, lists of empty objects).
class Costruttore : public nlohmann::json_sax<json> {
  public:
    json radice;

    bool null() override { return valore(nullptr); }
    bool boolean(bool b) override { return valore(b); }
    bool number_integer(number_integer_t n) override { return valore(n); }
    bool number_unsigned(number_unsigned_t n) override { return valore(n); }
    bool number_float(number_float_t x, const string_t&) override { return valore(x); }
    bool string(string_t& s) override { return valore(std::move(s)); }
    bool binary(binary_t&) override { return false; } // JSON text has none
    bool start_object(std::size_t) override { return apri(json::value_t::object); }
    bool start_array(std::size_t) override { return apri(json::value_t::array); }
    bool end_object() override { return chiudi(); }
    bool end_array() override { return chiudi(); }
    bool key(string_t& k) override {
        if (saltati_ == 0) chiave_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    struct Aperto {
        json* valore;
        Ruolo ruolo;
    };
    std::vector<Aperto> pila_; // the open containers kept, innermost last
    std::string chiave_;
    std::size_t saltati_ = 0; // depth inside a value left out

    // The role of the next value in the innermost container; nothing when it is left out.
    std::optional<Ruolo> ruoloFiglio(bool contenitore) const {
        if (pila_.empty()) return Ruolo::radice;
        const json& c = *pila_.back().valore;
        const std::size_t n = c.is_array() ? c.size() : 0;
        switch (pila_.back().ruolo) {
        case Ruolo::radice:
            if (!c.is_object()) return std::nullopt;
            if (chiave_ == "kind") return Ruolo::genere;
            if (chiave_ == "dimensions") return Ruolo::dimensioni;
            if (chiave_ == "puzzle" || chiave_ == "solution") return Ruolo::griglia;
            if (chiave_ == "clues") return Ruolo::definizioni;
            if (chiave_ == "version") return std::nullopt;
            if (chiave_ == campoBozze || chiave_ == campoPagine) return Ruolo::tutto;
            return membroProprio(chiave_) ? Ruolo::soloTipo : Ruolo::tutto;
        case Ruolo::genere:
            return contenitore ? std::nullopt : std::optional(Ruolo::soloTipo);
        case Ruolo::dimensioni:
            if (c.is_object() && (chiave_ == "width" || chiave_ == "height")) return Ruolo::soloTipo;
            return std::nullopt;
        case Ruolo::griglia:
            if (c.is_array() && n < static_cast<std::size_t>(Schema::maxRighe)) return Ruolo::riga;
            return std::nullopt;
        case Ruolo::riga:
            if (c.is_array() && n < static_cast<std::size_t>(Schema::maxColonne)) return Ruolo::cella;
            return std::nullopt;
        case Ruolo::cella:
            // A cell's other members (a given letter, another program's) are kept for the save.
            if (c.is_object())
                return chiave_ == "cell" || chiave_ == "value" ? Ruolo::soloTipo : Ruolo::tutto;
            return std::nullopt;
        case Ruolo::definizioni:
            if (!c.is_object()) return std::nullopt;
            return direzione(chiave_) >= 0 ? Ruolo::elenco : Ruolo::tutto;
        case Ruolo::elenco:
            return contenitore && c.is_array() ? std::optional(Ruolo::voce) : std::nullopt;
        case Ruolo::voce:
            // A clue's number and text, then whatever else another program puts in its array.
            if (c.is_array()) return n < 2 ? Ruolo::soloTipo : Ruolo::tutto;
            return chiave_ == "number" || chiave_ == "clue" ? Ruolo::soloTipo : Ruolo::tutto;
        case Ruolo::soloTipo:
            return std::nullopt;
        case Ruolo::tutto:
            return Ruolo::tutto;
        }
        return std::nullopt;
    }
    // A parent's earlier children are never on the stack, so growing it moves none of them.
    json* metti(json&& v) {
        if (pila_.empty()) {
            radice = std::move(v);
            return &radice;
        }
        json& c = *pila_.back().valore;
        if (c.is_array()) {
            c.push_back(std::move(v));
            return &c.back();
        }
        return &(c[chiave_] = std::move(v));
    }
    template <typename T> bool valore(T&& v) {
        if (saltati_ == 0 && ruoloFiglio(false)) metti(json(std::forward<T>(v)));
        return true;
    }
    bool apri(json::value_t genere) {
        const auto ruolo = saltati_ == 0 ? ruoloFiglio(true) : std::nullopt;
        if (!ruolo) {
            ++saltati_;
            return true;
        }
        pila_.push_back({metti(json(genere)), *ruolo});
        return true;
    }
    // A clue without a text, or without a number or the cells it is given by, is never read:
    // it is let go at once.
    static bool eDefinizione(const json& v) {
        if (v.is_array()) return v.size() >= 2 && v[1].is_string();
        const auto clue = v.find("clue");
        return (v.contains("number") || v.contains("cells")) && clue != v.end() && clue->is_string();
    }
    bool chiudi() {
        if (saltati_ > 0) {
            --saltati_;
            return true;
        }
        const Aperto chiuso = pila_.back();
        pila_.pop_back();
        if (chiuso.ruolo == Ruolo::voce && !eDefinizione(*chiuso.valore)) {
            json& elenco = *pila_.back().valore;
            elenco.erase(elenco.size() - 1);
        }
        return true;
    }
};

} // namespace

json analizza(std::string_view testo) {
    // A byte-order mark, and then some tools wrap the object as "ipuz({...})".
    if (testo.substr(0, 3) == "\xEF\xBB\xBF") testo.remove_prefix(3);
    const auto inizio = testo.find_first_not_of(" \t\r\n");
    if (inizio != std::string_view::npos && testo.substr(inizio, 5) == "ipuz(") {
        const auto fine = testo.find_last_not_of(" \t\r\n;");
        if (testo[fine] == ')') testo = testo.substr(inizio + 5, fine - inizio - 5);
    }
    controllaAnnidamento(testo);
    Costruttore costruttore;
    if (!json::sax_parse(testo.begin(), testo.end(), &costruttore)) nonJson();
    return std::move(costruttore.radice);
}

} // namespace selvra::ipuz::formato
