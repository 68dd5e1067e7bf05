#include "Radici.h"

#include "Classi.h"
#include "Flessione.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace selvra::vocabolario {

namespace {

bool finisceCon(std::string_view s, std::string_view fine) {
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

// The endings a lemma may have, for the stems of `deduci`.
constexpr std::string_view finaliLemma[] = {"O",   "A",   "E",    "IO",  "CO",  "GO",  "CA",  "GA",
                                            "CIA", "GIA", "TORE", "ARE", "ERE", "IRE", "RRE", "IARE"};

} // namespace

void Radici::aggiungi(const std::string& forma, const std::string& lemma) {
    // Two letters are a code, a note or a small word of its own (LO, DI, RE); the affix rules'
    // clippings would make them forms of anything (BA of BERE, CI of CIO).
    if (forma.size() < 3 || lemma.size() < 3) return;
    if (lemma != forma) lemmi_[forma].insert(lemma);
}

void Radici::voce(const std::string& voce, const std::vector<std::string>& forme) {
    const bool verbale = verbo(voce);
    for (const std::string& f : forme) {
        if (f == voce) continue;
        if (verbale) {
            aggiungi(f, std::string(prefisso(voce, f)) + voce);
            continue;
        }
        if (femminileDiVocale(voce, f) && !lessico_.aggettivi.count(voce)) {
            // CASO makes CASA and CASE: CASE is CASA's plural, CASA a word of its own.
            if (lessico_.nominali.count(f)) continue;
            if (f.back() == 'E') {
                const std::string singolare = f.substr(0, f.size() - 1) + 'A';
                if (lessico_.nominali.count(singolare) &&
                    std::binary_search(forme.begin(), forme.end(), singolare)) {
                    aggiungi(f, singolare);
                    continue;
                }
            }
        }
        aggiungi(f, voce);
    }
}

void Radici::deduci(const std::vector<std::string>& parole, const std::vector<std::string>& noti) {
    std::unordered_map<std::string, std::vector<const std::string*>> temi;
    for (const std::string& p : noti)
        for (const std::string_view finale : finaliLemma)
            if (p.size() > finale.size() && finisceCon(p, finale))
                temi[p.substr(0, p.size() - finale.size())].push_back(&p);
    for (const std::string& parola : parole) {
        for (std::size_t via = 0; via <= std::min<std::size_t>(8, parola.size() - 1); ++via) {
            const auto t = temi.find(parola.substr(0, parola.size() - via));
            if (t == temi.end()) continue;
            for (const std::string* lemma : t->second) {
                const std::string& l = *lemma;
                if (l == parola) continue;
                if (verbo(l)) {
                    if (!lessico_.verbi.count(l)) continue;
                    const auto n = nota(l, parola);
                    const bool sincope = prefisso(l, parola).empty() && !tempo(l, parola).empty();
                    if ((n && !n->empty() && *n != "forma tronca") || sincope) {
                        aggiungi(parola, l);
                        continue;
                    }
                }
                const auto n = nota(l, parola);
                if (!n || n->empty()) continue;
                if (*n == "forma tronca") {
                    if (parola.size() >= 5 || l.back() == 'E') aggiungi(parola, l);
                    continue;
                }
                if (lessico_.verbi.count(l) && !lessico_.nominali.count(l)) continue;
                if (*n == "plurale" && l.back() == 'A' && parola.back() == 'I') continue;
                // CASE is CASA's plural, not CASO's.
                const std::string singolare =
                    parola.back() == 'E' ? parola.substr(0, parola.size() - 1) + 'A' : parola;
                if (femminileDiVocale(l, parola) && !lessico_.aggettivi.count(l) &&
                    (lessico_.nominali.count(parola) || lessico_.nominali.count(singolare)))
                    continue;
                aggiungi(parola, l);
            }
        }
    }
}

void Radici::chiudi() {
    diretti_ = lemmi_;
    std::vector<std::pair<std::string, std::string>> nuovi;
    for (const auto& [parola, lemmi] : lemmi_)
        for (const std::string& l : lemmi)
            if (const auto i = lemmi_.find(l); i != lemmi_.end() && !verbo(l))
                for (const std::string& ll : i->second)
                    nuovi.emplace_back(parola, ll);
    for (const auto& [parola, l] : nuovi)
        aggiungi(parola, l);
}

const std::set<std::string>& Radici::lemmi(const std::string& parola) const {
    static const std::set<std::string> nessuno;
    const auto i = lemmi_.find(parola);
    return i == lemmi_.end() ? nessuno : i->second;
}

const std::set<std::string>& Radici::diretti(const std::string& parola) const {
    const auto& fonte = diretti_.empty() ? lemmi_ : diretti_;
    static const std::set<std::string> nessuno;
    const auto i = fonte.find(parola);
    return i == fonte.end() ? nessuno : i->second;
}

std::string Radici::righe(const std::vector<std::string>& parole) const {
    std::string t;
    for (const std::string& p : parole) {
        const auto& l = lemmi(p);
        if (l.empty()) continue;
        t += p;
        char separatore = '\t';
        for (const std::string& x : l) {
            t += separatore;
            t += x;
            separatore = ' ';
        }
        t += '\n';
    }
    return t;
}

} // namespace selvra::vocabolario
