#include "publish/Bozze.h"

#include "sistema/LetturaFile.h"

#include <algorithm>
#include <limits>
#include <set>

namespace selvra {

namespace {

bool lettera(char c) {
    return c >= 'A' && c <= 'Z';
}

bool soloAZ(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), lettera);
}

bool vocale(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// UTF-8 text as the grid spells its letters: capitals, accents dropped (perché: PERCHE); any
// other character kept as it is, so that words stay apart.
std::string piegata(std::string_view s) {
    // U+00C0..U+00FF without their accents; 0 keeps the character as it is.
    static constexpr const char* basi = "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0"
                                        "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0Y";
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            const char base = basi[static_cast<unsigned char>(s[i + 1]) & 0x3Fu];
            r += base ? base : ' ';
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

// The first letters a word of the same family shares with `parola`: the word without its final
// vowels, cut to three fifths of the word but no shorter than four letters (CASA: CAS; AMICO:
// AMIC; ABBACINAMENTO: ABBACINA); the whole word when less than three letters are left (ORA).
std::string radice(const std::string& parola) {
    std::size_t n = parola.size();
    while (n > 0 && vocale(parola[n - 1]))
        --n;
    if (n < 3) return parola;
    return parola.substr(0, std::min(n, std::max<std::size_t>(4, (parola.size() * 3 + 4) / 5)));
}

// Which texts may be drafts of an entry: see the class's contract.
struct Filtro {
    std::string parola;
    std::vector<std::string> radici;

    Filtro(const std::string& p, const std::string& lemma = {}) : parola(p), radici{radice(p)} {
        if (!lemma.empty()) radici.push_back(radice(lemma));
    }

    bool adatta(const std::string& testo, std::size_t massimo) const {
        if (testo.empty() || testo.size() > massimo) return false;
        const std::string p = piegata(testo);
        if (p == parola || (parola.size() >= 4 && p.find(parola) != std::string::npos)) return false;
        for (std::size_t i = 0; i < p.size();) {
            if (!lettera(p[i])) {
                ++i;
                continue;
            }
            std::size_t fine = i;
            while (fine < p.size() && lettera(p[fine]))
                ++fine;
            const std::string_view w(p.data() + i, fine - i);
            for (const std::string& r : radici)
                if (w.substr(0, r.size()) == r) return false;
            i = fine;
        }
        return true;
    }
    bool sinonimo(const std::string& testo) const {
        return adatta(testo, testo.find(' ') == std::string::npos ? std::string::npos : Bozze::massimaFrase);
    }
};

// The gloss the thesaurus gives some meanings after the part of speech: "(s.m. Martello di
// legno)" gives "Martello di legno". Nothing for a remark on grammar ("(v. transitivo?)",
// "(agg. e participio passato di annuvolare)"), which is no definition, nor for one that does
// not start with a capital.
std::string glossa(const std::string& categoria) {
    if (categoria.size() < 2 || categoria.front() != '(' || categoria.back() != ')') return {};
    std::string t = categoria.substr(1, categoria.size() - 2);
    const auto spazio = t.find(' ');
    if (spazio == std::string::npos) return {};
    t.erase(0, spazio + 1);
    for (const char* inutile : {"Sostantivo maschile.", "Sostantivo femminile."})
        if (t.rfind(inutile, 0) == 0) t.erase(0, std::string_view(inutile).size());
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    if (t.empty() || t.find('?') != std::string::npos) return {};
    const auto c = static_cast<unsigned char>(t[0]);
    const bool maiuscola =
        (c >= 'A' && c <= 'Z') || (c == 0xC3 && t.size() > 1 && static_cast<unsigned char>(t[1]) < 0x9F);
    if (!maiuscola) return {};
    const std::string p = piegata(t);
    for (const char* grammatica : {"VERBIO", "SOSTANTIVO", "AGGETTIVO", "TRANSITIVO"})
        if (p.find(grammatica) != std::string::npos) return {};
    // A gloss of one word is a synonym, written as the synonyms are: "(v. Spedire)" gives "spedire".
    if (t.find(' ') == std::string::npos) {
        if (c >= 'A' && c <= 'Z')
            t[0] = static_cast<char>(c - 'A' + 'a');
        else if (c == 0xC3)
            t[1] = static_cast<char>(static_cast<unsigned char>(t[1]) + 0x20);
    }
    return t;
}

// The fields of a line split at its tabs.
std::vector<std::string_view> campi(std::string_view riga) {
    std::vector<std::string_view> r;
    for (std::size_t p = 0;;) {
        const std::size_t tab = riga.find('\t', p);
        r.push_back(riga.substr(p, tab == std::string_view::npos ? tab : tab - p));
        if (tab == std::string_view::npos) return r;
        p = tab + 1;
    }
}

// A note or a kind: printable text of a few words, no control character.
bool testoBreve(std::string_view s) {
    return s.size() <= 64 &&
           std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

constexpr std::size_t massimaParola = 64;

} // namespace

std::size_t Bozze::Tabella::aggiungi(std::string_view t, bool conLemma) {
    std::size_t scartate = 0;
    const std::size_t prima = righe.size();
    testo.reserve(testo.size() + t.size() + 1);
    righe.reserve(righe.size() + static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
    while (!t.empty()) {
        const std::size_t fine = std::min(t.find('\n'), t.size());
        std::string_view riga = t.substr(0, fine);
        t.remove_prefix(std::min(fine + 1, t.size()));
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (riga.empty() || riga.front() == '#') continue;
        const auto c = campi(riga);
        const auto parola = [](std::string_view w) { return soloAZ(w) && w.size() <= massimaParola; };
        // FORMA LEMMA [NOTA], the note maybe empty; NOME TIPO.
        const bool buona = parola(c[0]) &&
                           testo.size() + riga.size() < std::numeric_limits<std::uint32_t>::max() &&
                           (conLemma ? (c.size() == 2 || (c.size() == 3 && testoBreve(c[2]))) && parola(c[1])
                                     : c.size() == 2 && !c[1].empty() && testoBreve(c[1]));
        if (!buona) {
            ++scartate;
            continue;
        }
        righe.push_back(static_cast<std::uint32_t>(testo.size()));
        testo.append(riga);
        testo += '\n';
    }
    // By key; of equal keys the last read is found first.
    const auto chiave = [this](std::uint32_t r) {
        const std::string_view v = std::string_view(testo).substr(r);
        return v.substr(0, v.find('\t'));
    };
    if (righe.size() > prima)
        std::stable_sort(righe.begin(), righe.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto x = chiave(a), y = chiave(b);
            return x != y ? x < y : a > b;
        });
    return scartate;
}

std::vector<std::string_view> Bozze::Tabella::trova(std::string_view k) const {
    const auto chiave = [this](std::uint32_t r) {
        const std::string_view v = std::string_view(testo).substr(r);
        return v.substr(0, v.find('\t'));
    };
    const auto i = std::lower_bound(righe.begin(), righe.end(), k,
                                    [&](std::uint32_t r, std::string_view x) { return chiave(r) < x; });
    if (i == righe.end() || chiave(*i) != k) return {};
    std::string_view riga = std::string_view(testo).substr(*i);
    riga = riga.substr(0, riga.find('\n'));
    auto c = campi(riga);
    c.erase(c.begin());
    return c;
}

std::size_t Bozze::aggiungiLemmi(std::string_view testo) {
    return lemmi_.aggiungi(testo, true);
}

std::size_t Bozze::aggiungiNomi(std::string_view testo) {
    return nomi_.aggiungi(testo, false);
}

Bozze Bozze::carica(const std::string& cartella, const word::FonteSignificati& fonte,
                    std::vector<std::string>* avvisi) {
    Bozze b(fonte);
    std::string base = cartella.empty() ? std::string(".") : cartella;
    if (base.back() != '/') base += '/';
    for (const std::string_view nome : {fileLemmi, fileNomi}) {
        std::string testo;
        bool manca = false;
        const std::string motivo = leggiFile(base + std::string(nome), massimoFile, testo, manca);
        if (manca) continue;
        if (!motivo.empty()) {
            if (avvisi) avvisi->push_back(std::string(nome) + " non letto: " + motivo);
            continue;
        }
        const std::size_t scartate = nome == fileLemmi ? b.aggiungiLemmi(testo) : b.aggiungiNomi(testo);
        if (scartate > 0 && avvisi)
            avvisi->push_back(std::string(nome) + ": " + std::to_string(scartate) +
                              " righe non valide ignorate");
    }
    return b;
}

std::pair<std::string, std::string> Bozze::lemma(const std::string& parolaAZ) const {
    const auto c = lemmi_.trova(parolaAZ);
    if (c.empty()) return {};
    return {std::string(c[0]), c.size() > 1 ? std::string(c[1]) : std::string()};
}

std::string Bozze::tipo(const std::string& nomeAZ) const {
    const auto c = nomi_.trova(nomeAZ);
    return c.empty() ? std::string() : std::string(c[0]);
}

std::vector<std::string> Bozze::di(const std::string& parolaAZ) const {
    std::vector<std::string> r;
    if (!soloAZ(parolaAZ)) return r;
    const std::string tipoNome = tipo(parolaAZ);
    const std::size_t limite = tipoNome.empty() ? massime : massime - 1; // the kind is always kept
    std::set<std::string> visti;
    const auto aggiungi = [&](const std::string& testo, const std::string& nota) {
        if (r.size() >= limite || !visti.insert(piegata(testo)).second) return;
        r.push_back(nota.empty() ? testo : testo + " (" + nota + ")");
    };
    // One fit synonym of each meaning, the glosses, then the other synonyms a round at a time.
    const auto daSignificati = [&](const std::vector<word::Significato>& significati, const Filtro& filtro,
                                   const std::string& nota) {
        std::vector<std::vector<const std::string*>> adatti(significati.size());
        for (std::size_t m = 0; m < significati.size(); ++m)
            for (const std::string& s : significati[m].sinonimi)
                if (filtro.sinonimo(s)) adatti[m].push_back(&s);
        for (const auto& a : adatti)
            for (const std::string* s : a)
                if (!visti.count(piegata(*s))) {
                    aggiungi(*s, nota);
                    break;
                }
        for (const auto& s : significati)
            if (const std::string g = glossa(s.categoria); !g.empty() && filtro.adatta(g, massimaGlossa))
                aggiungi(g, nota);
        for (std::size_t giro = 0, piu = 1; piu > 0 && r.size() < limite; ++giro) {
            piu = 0;
            for (const auto& a : adatti)
                if (giro < a.size()) {
                    ++piu;
                    aggiungi(*a[giro], nota);
                }
        }
    };
    const Filtro filtro(parolaAZ);
    daSignificati(fonte_->significati(parolaAZ), filtro, {});
    // The lemma stands in only for a form with no synonyms of its own, and with a sure note.
    const auto [lemma, nota] = this->lemma(parolaAZ);
    const bool conLemma = r.empty() && !lemma.empty() && !nota.empty();
    const Filtro filtroLemma(parolaAZ, lemma);
    if (conLemma) daSignificati(fonte_->significati(lemma), filtroLemma, nota);
    for (const std::string& v : fonte_->vociCon(parolaAZ))
        if (filtro.sinonimo(v)) aggiungi(v, {});
    if (conLemma)
        for (const std::string& v : fonte_->vociCon(lemma))
            if (filtroLemma.sinonimo(v)) aggiungi(v, nota);
    if (!tipoNome.empty() && visti.insert(piegata(tipoNome)).second) r.push_back(tipoNome);
    return r;
}

std::vector<Bozze::Voce> Bozze::perSchema(const Schema& griglia, const Definizioni& definizioni) const {
    std::vector<Voce> r;
    for (Definizioni::Voce& v : definizioni.voci(griglia)) {
        Voce b;
        std::string parola = v.risposta;
        for (char& c : parola)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        b.bozze = di(parola); // an empty cell ('?') is no letter: no drafts
        b.voce = std::move(v);
        r.push_back(std::move(b));
    }
    return r;
}

} // namespace selvra
