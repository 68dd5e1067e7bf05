/*
 * Reads the prefix and suffix rules of a hunspell affix file and expands a dictionary entry into
 * its inflected forms. leggi has to run first: it fills the flag type, the aliases and two rule
 * maps keyed by flag, then lets segnaClitiche mark the suffix rules that attach pronouns. After
 * that forme decodes an entry's flags, applies the suffix rules recursively and then the prefix
 * rules, both to the root and to the suffixed forms kept for the cross product. Words are built as
 * UTF-8 bytes but matched as code points.
 */
#include "Affissi.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <tuple>

namespace selvra::vocabolario {

namespace {

// Decodes UTF-8 without validating it. The lead byte tells how many continuation bytes follow, and
// each adds six bits: C3 A8 gives 3, then 3 * 64 + 0x28 = 0xE8, the letter è. A sequence cut off
// by the end of the string yields what was gathered so far.
std::u32string codici(std::string_view s) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int seguenti = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t v = seguenti == 3 ? c & 0x07u : seguenti == 2 ? c & 0x0Fu : seguenti == 1 ? c & 0x1Fu : c;
        ++i;
        for (; seguenti > 0 && i < s.size(); --seguenti, ++i)
            v = (v << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
        r += v;
    }
    return r;
}

// A blank line gives an empty vector, which leggi must test before it looks at c[0][0].
std::vector<std::string> campi(const std::string& riga) {
    std::istringstream in(riga);
    std::vector<std::string> r;
    for (std::string c; in >> c;)
        r.push_back(c);
    return r;
}

bool finisceCon(std::string_view s, std::string_view fine) {
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

// Pronouns that end a clitic group, and those that may stand before one.
constexpr std::array<std::string_view, 11> ultimi = {"mi", "ti", "ci", "vi",  "si", "lo",
                                                     "la", "li", "le", "gli", "ne"};
// The empty last entry covers a single pronoun: it fits whatever stands before the final one, so
// divisioni needs no separate case for it.
constexpr std::array<std::string_view, 18> primi = {"mi",  "ti", "ci", "vi", "si", "lo", "la", "li",   "le",
                                                    "gli", "ne", "me", "te", "se", "ce", "ve", "glie", ""};

// Every way `aggiungi` splits into a host and a clitic group of one or two pronouns.
std::vector<std::pair<std::string, std::string>> divisioni(std::string_view aggiungi) {
    // Overlapping pronouns give several splits. "andoglielo" ends in "lo" and leaves "andoglie",
    // which yields the host "ando" with "glielo" and the host "andoglie" with "lo"; segnaClitiche
    // decides later which host has a series.
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto u : ultimi) {
        if (!finisceCon(aggiungi, u)) continue;
        const std::string_view resto = aggiungi.substr(0, aggiungi.size() - u.size());
        for (const auto p : primi)
            if (finisceCon(resto, p))
                r.emplace_back(std::string(resto.substr(0, resto.size() - p.size())),
                               std::string(p) + std::string(u));
    }
    return r;
}

} // namespace

// find != npos says whether c is in the set, and comparing that with negato flips the answer for a
// negated set.
bool Affissi::Posizione::ammette(char32_t c) const {
    if (insieme.empty() && !negato) return true;
    return (insieme.find(c) != std::u32string::npos) != negato;
}

// Tests the unstripped word, in code points, so that an accented letter fills one position of the
// condition and not two.
bool Affissi::Regola::vale(const std::u32string& parola) const {
    const std::u32string& t = togliCodici;
    // A word no longer than the strip part is refused, so at least one letter of it remains. The
    // second test keeps the subtraction for inizio from going below zero.
    if (parola.size() <= t.size() || parola.size() < posizioni.size()) return false;
    if (prefisso ? parola.compare(0, t.size(), t) != 0
                 : parola.compare(parola.size() - t.size(), t.size(), t) != 0)
        return false;
    // The condition is anchored at the end the rule changes: for a suffix rule with three
    // positions and a word of seven letters, matching starts at index 4.
    const std::size_t inizio = prefisso ? 0 : parola.size() - posizioni.size();
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        if (!posizioni[i].ammette(parola[inizio + i])) return false;
    return true;
}

// Cuts by byte count and checks nothing itself, so vale must have accepted the word before.
// "amare" with strip "are" and add "ando" becomes "amando".
std::string Affissi::Regola::applica(const std::string& parola) const {
    return prefisso ? aggiungi + parola.substr(togli.size())
                    : parola.substr(0, parola.size() - togli.size()) + aggiungi;
}

// Turns the condition into one Posizione per letter. "[^ac]o" gives two: a negated set of a and c,
// then the single letter o. A bracket left open returns false, which makes leggi fail.
bool Affissi::leggiCondizione(std::string_view testo, std::vector<Posizione>& posizioni) const {
    const std::u32string c = codici(testo);
    posizioni.clear();
    // No positions at all means no restriction; only the strip part then has to match.
    if (c == U".") return true;
    for (std::size_t i = 0; i < c.size(); ++i) {
        Posizione p;
        if (c[i] == U'[') {
            const std::size_t chiusa = c.find(U']', i);
            if (chiusa == std::u32string::npos) return false;
            p.insieme = c.substr(i + 1, chiusa - i - 1);
            if (!p.insieme.empty() && p.insieme[0] == U'^') {
                p.negato = true;
                p.insieme.erase(0, 1);
            }
            i = chiusa;
        } else if (c[i] != U'.') {
            p.insieme = c.substr(i, 1);
        }
        posizioni.push_back(p);
    }
    return true;
}

// Once AF lines exist, a field made only of digits is an index into them, counted from 1; an index
// out of range gives no flags. A field such as "12,15" holds a comma and is therefore read as
// literal flags.
std::vector<Affissi::Bandiera> Affissi::bandiere(std::string_view campo) const {
    if (!alias_.empty() && !campo.empty() &&
        std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const auto n = static_cast<std::size_t>(std::stoul(std::string(campo)));
        return n >= 1 && n <= alias_.size() ? bandiereDichiarate(alias_[n - 1]) : std::vector<Bandiera>{};
    }
    return bandiereDichiarate(campo);
}

// Depends on tipo_, so the FLAG line has to come before the lines whose flags are decoded. Aliases
// are kept as text and decoded when used.
std::vector<Affissi::Bandiera> Affissi::bandiereDichiarate(std::string_view campo) const {
    std::vector<Bandiera> r;
    switch (tipo_) {
    case TipoBandiere::Byte:
        for (const char c : campo)
            r.push_back(static_cast<unsigned char>(c));
        break;
    // Two bytes make one flag, the first in the high byte: "AB" becomes 0x4142. An odd byte at the
    // end is dropped.
    case TipoBandiere::Lunghe:
        for (std::size_t i = 0; i + 1 < campo.size(); i += 2)
            r.push_back(static_cast<Bandiera>(static_cast<unsigned char>(campo[i])) << 8 |
                        static_cast<unsigned char>(campo[i + 1]));
        break;
    case TipoBandiere::Numeri: {
        std::string numero;
        // The added comma closes the last number, so "12,7" needs no extra step after the loop to
        // store the 7.
        for (const char c : std::string(campo) + ",") {
            if (c >= '0' && c <= '9') {
                numero += c;
            } else if (!numero.empty()) {
                r.push_back(static_cast<Bandiera>(std::stoul(numero)));
                numero.clear();
            }
        }
        break;
    }
    case TipoBandiere::Utf8:
        for (const char32_t c : codici(campo))
            r.push_back(static_cast<Bandiera>(c));
        break;
    }
    return r;
}

// Reads in one pass, so FLAG, AF and the rule headers must precede the lines that rely on them. On
// failure the rules read so far stay in the maps and no clitics are marked.
bool Affissi::leggi(std::istream& aff, std::string& errore) {
    std::string riga;
    int numero = 0;
    std::map<std::pair<bool, Bandiera>, bool> incroci;
    while (std::getline(aff, riga)) {
        ++numero;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::vector<std::string> c = campi(riga);
        if (c.empty() || c[0][0] == '#') continue;
        if (c[0] == "FLAG" && c.size() >= 2) {
            tipo_ = c[1] == "long"    ? TipoBandiere::Lunghe
                    : c[1] == "num"   ? TipoBandiere::Numeri
                    : c[1] == "UTF-8" ? TipoBandiere::Utf8
                                      : TipoBandiere::Byte;
        } else if (c[0] == "AF" && c.size() >= 2) {
            // The first AF line gives the count; the others one flag field each.
            if (!std::all_of(c[1].begin(), c[1].end(), [](char x) { return x >= '0' && x <= '9'; }))
                alias_.push_back(c[1]);
        } else if (c[0] == "NEEDAFFIX" && c.size() >= 2) {
            const auto b = bandiereDichiarate(c[1]);
            if (!b.empty()) serveAffisso_ = b[0], haServeAffisso_ = true;
        } else if ((c[0] == "PFX" || c[0] == "SFX") && c.size() >= 4) {
            const auto b = bandiereDichiarate(c[1]);
            if (b.empty()) {
                errore = "riga " + std::to_string(numero) + ": bandiera vuota";
                return false;
            }
            const bool prefisso = c[0] == "PFX";
            if (c.size() == 4 && (c[2] == "Y" || c[2] == "N")) { // the header: cross product, count
                incroci[{prefisso, b[0]}] = c[2] == "Y";
                continue;
            }
            Regola r;
            r.prefisso = prefisso;
            // A flag whose header has not been seen gets a default false here, which means no
            // cross product.
            r.incrocio = incroci[{prefisso, b[0]}];
            r.bandiera = b[0];
            r.togli = c[2] == "0" ? "" : c[2];
            r.togliCodici = codici(r.togli);
            std::string aggiungi = c[3];
            if (const auto barra = aggiungi.find('/'); barra != std::string::npos) {
                // Continuation flags may be alias numbers, hence bandiere and not
                // bandiereDichiarate. The slash part is cut off first so that "0/X" still reads as
                // an empty add part.
                r.seguito = bandiere(std::string_view(aggiungi).substr(barra + 1));
                aggiungi.erase(barra);
            }
            r.aggiungi = aggiungi == "0" ? "" : aggiungi;
            r.condizione = c.size() >= 5 ? c[4] : ".";
            if (!leggiCondizione(r.condizione, r.posizioni)) {
                errore = "riga " + std::to_string(numero) + ": condizione non valida";
                return false;
            }
            auto& insieme = r.prefisso ? prefissi_ : suffissi_;
            insieme[r.bandiera].push_back(std::move(r));
        }
    }
    // A pronoun series is spread over several rules, so it can be judged only when the last rule
    // has been read.
    segnaClitiche();
    return true;
}

// Two passes collect the pronouns per host and the known forms, and the third marks the rules.
// With strip "are" and adds "ando", "andolo" and "andola", the host "ando" has two pronouns and is
// itself a form, so the last two rules are marked. The set keeps a repeated rule from counting
// twice.
void Affissi::segnaClitiche() {
    // (flag, strip, condition, host) -> the pronoun groups attached to that host
    std::map<std::tuple<Bandiera, std::string, std::string, std::string>, std::set<std::string>> serie;
    for (const auto& [b, regole] : suffissi_)
        for (const auto& r : regole)
            for (const auto& [ospite, pronomi] : divisioni(r.aggiungi))
                serie[{b, r.togli, r.condizione, ospite}].insert(pronomi);
    // (flag, strip, add): the forms a host may be
    std::set<std::tuple<Bandiera, std::string, std::string>> forme;
    for (const auto& [b, regole] : suffissi_)
        for (const auto& r : regole)
            forme.insert({b, r.togli, r.aggiungi});
    for (auto& [b, regole] : suffissi_)
        for (auto& r : regole)
            for (const auto& [ospite, pronomi] : divisioni(r.aggiungi)) {
                const std::size_t n = serie[{b, r.togli, r.condizione, ospite}].size();
                // The host is a form of the same flag, or the infinitive without its last vowel.
                const bool forma =
                    forme.count({b, r.togli, ospite}) || (ospite.empty() && r.togli.size() == 1);
                // A rule with several splits is marked as soon as one of them qualifies; the mark
                // is not taken back by another split.
                if (n >= 3 || (n == 2 && forma)) r.clitica = true;
            }
}

bool Affissi::haClitiche(Bandiera bandiera) const {
    const auto i = suffissi_.find(bandiera);
    return i != suffissi_.end() &&
           std::any_of(i->second.begin(), i->second.end(), [](const Regola& r) { return r.clitica; });
}

// Reports each suffixed form, but not parola itself. The clitic mark is inherited by forms built
// on a clitic form, while the cross-product mark passed to forma is that of the last rule applied.
void Affissi::suffissi(const std::string& parola, const std::vector<Bandiera>& bandiere, bool clitica,
                       bool soloIncrocio, int profondita,
                       const std::function<void(const std::string&, bool, bool)>& forma) const {
    const std::u32string c = codici(parola);
    for (const Bandiera b : bandiere) {
        const auto i = suffissi_.find(b);
        if (i == suffissi_.end()) continue;
        for (const Regola& r : i->second) {
            if ((soloIncrocio && !r.incrocio) || !r.vale(c)) continue;
            const std::string nuova = r.applica(parola);
            forma(nuova, clitica || r.clitica, r.incrocio);
            // forme starts at depth 1, so a form carries at most two suffixes; the limit also ends
            // rules whose continuation flags lead back to themselves.
            if (!r.seguito.empty() && profondita < 2)
                suffissi(nuova, r.seguito, clitica || r.clitica, soloIncrocio, profondita + 1, forma);
        }
    }
}

void Affissi::forme(std::string_view radice, std::string_view campo,
                    const std::function<void(const std::string&, bool)>& forma) const {
    const std::vector<Bandiera> b = bandiere(campo);
    const std::string parola(radice);
    // An entry with the NEEDAFFIX flag is not reported itself, yet its affixed forms still are.
    if (!haServeAffisso_ || std::find(b.begin(), b.end(), serveAffisso_) == b.end()) forma(parola, false);
    std::vector<std::tuple<std::string, std::u32string, bool>> incrociabili;
    suffissi(parola, b, false, false, 1, [&](const std::string& f, bool clitica, bool incrocio) {
        forma(f, clitica);
        // The decoded form is kept beside the text, so the prefix rules below need not decode it
        // again for each rule.
        if (incrocio) incrociabili.emplace_back(f, codici(f), clitica);
    });
    const std::u32string c = codici(parola);
    for (const Bandiera x : b) {
        const auto i = prefissi_.find(x);
        if (i == prefissi_.end()) continue;
        for (const Regola& p : i->second) {
            if (p.vale(c)) forma(p.applica(parola), false);
            if (!p.incrocio) continue;
            // The prefix condition is tested on the suffixed form, not on the root, and the
            // prefixed result keeps the clitic mark of the form it came from.
            for (const auto& [f, c32, clitica] : incrociabili)
                if (p.vale(c32)) forma(p.applica(f), clitica);
        }
    }
}

} // namespace selvra::vocabolario
