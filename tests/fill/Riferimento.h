#pragma once

// A slow, plain reading of the fill rules, for checking the engine on small grids: slots as
// runs of cells, the fixed point of letters and candidates by repeating both steps until
// nothing changes, the check that a filled grid keeps the rules, and a search of every fill.
#include "SchemaProva.h"
#include "grid/Schema.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace selvra::test {

struct RunRiferimento {
    std::string nome;
    std::vector<std::pair<int, int>> celle;
};

inline std::vector<RunRiferimento> runs(const Schema& g) {
    auto bianca = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < g.nRighe && c < g.nColonne && !Schema::eNera(g.cella(r, c));
    };
    std::vector<RunRiferimento> v;
    int numero = 0;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            if (!bianca(r, c)) continue;
            const bool o = !bianca(r, c - 1) && bianca(r, c + 1), ve = !bianca(r - 1, c) && bianca(r + 1, c);
            if (!o && !ve) continue;
            ++numero;
            if (o) {
                RunRiferimento run{std::to_string(numero) + " Orizzontale", {}};
                for (int k = c; bianca(r, k); ++k)
                    run.celle.push_back({r, k});
                v.push_back(run);
            }
            if (ve) {
                RunRiferimento run{std::to_string(numero) + " Verticale", {}};
                for (int k = r; bianca(k, c); ++k)
                    run.celle.push_back({k, c});
                v.push_back(run);
            }
        }
    return v;
}

inline bool vuotaRif(char b) {
    return b == '?' || b == ' ';
}

/// What a slot of length `n` accepts: the words, or with n <= sigle every run of n letters
/// inside a word.
inline std::set<std::string> accettate(const std::set<std::string>& parole, std::size_t n, int sigle) {
    std::set<std::string> a;
    for (const std::string& w : parole) {
        if (static_cast<int>(n) <= sigle) {
            for (std::size_t p = 0; p + n <= w.size(); ++p)
                a.insert(w.substr(p, n));
        } else if (w.size() == n) {
            a.insert(w);
        }
    }
    return a;
}

struct LettereRiferimento {
    std::vector<std::vector<std::uint32_t>> maschere; // per cell; meaningful for empty ones
    std::set<std::string> bloccati;                   // slot names, those left out apart
    std::set<std::string> daSoli;                     // slots with no word before the fixed point
};

/// The letters as the rules define them, computed the slow way. Written letters are A-Z.
/// The slots named in `fuori` take no part (as though free), though a word written whole in
/// one of them is still taken.
inline LettereRiferimento lettereRiferimento(const Schema& g, const std::set<std::string>& parole, int sigle,
                                             const std::set<std::string>& fuori = {}) {
    const auto spazi = runs(g);
    LettereRiferimento r;
    r.maschere.assign(static_cast<std::size_t>(g.nRighe),
                      std::vector<std::uint32_t>(static_cast<std::size_t>(g.nColonne), (1u << 26) - 1));
    auto testo = [&](const RunRiferimento& s) {
        std::string t;
        for (auto [i, j] : s.celle)
            t += g.cella(i, j);
        return t;
    };
    std::vector<std::set<std::string>> cand;
    for (const auto& s : spazi) {
        std::set<std::string> c;
        for (const std::string& w : accettate(parole, s.celle.size(), sigle)) {
            bool va = true;
            const std::string t = testo(s);
            for (std::size_t p = 0; p < w.size(); ++p)
                va = va && (vuotaRif(t[p]) || t[p] == w[p]);
            if (va) c.insert(w);
        }
        cand.push_back(c);
    }
    // Words written whole are nobody else's.
    for (std::size_t s = 0; s < spazi.size(); ++s) {
        const std::string t = testo(spazi[s]);
        if (static_cast<int>(t.size()) <= sigle || t.find_first_of("? ") != std::string::npos) continue;
        for (std::size_t u = 0; u < spazi.size(); ++u)
            if (u != s) cand[u].erase(t);
    }
    for (std::size_t s = 0; s < spazi.size(); ++s)
        if (cand[s].empty()) r.daSoli.insert(spazi[s].nome);
    std::vector<bool> dentro;
    for (const auto& s : spazi)
        dentro.push_back(!fuori.count(s.nome));
    for (bool cambia = true; cambia;) {
        cambia = false;
        for (std::size_t s = 0; s < spazi.size(); ++s)
            for (auto it = cand[s].begin(); dentro[s] && it != cand[s].end();) {
                bool va = true;
                for (std::size_t p = 0; p < it->size(); ++p) {
                    auto [i, j] = spazi[s].celle[p];
                    if (vuotaRif(g.cella(i, j)))
                        va = va && (r.maschere[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] >>
                                        ((*it)[p] - 'A') &
                                    1);
                }
                if (va) {
                    ++it;
                } else {
                    it = cand[s].erase(it);
                    cambia = true;
                }
            }
        for (std::size_t s = 0; s < spazi.size(); ++s)
            for (std::size_t p = 0; dentro[s] && p < spazi[s].celle.size(); ++p) {
                auto [i, j] = spazi[s].celle[p];
                std::uint32_t& m = r.maschere[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                std::uint32_t sostenute = 0;
                for (const std::string& w : cand[s])
                    sostenute |= 1u << (w[p] - 'A');
                if (vuotaRif(g.cella(i, j)) && (m & sostenute) != m) {
                    m &= sostenute;
                    cambia = true;
                }
            }
    }
    for (std::size_t s = 0; s < spazi.size(); ++s)
        if (dentro[s] && cand[s].empty()) r.bloccati.insert(spazi[s].nome);
    return r;
}

/// The letters shown with the slots `bloccati` left out: the fixed point without them, and no
/// letter in their cells. Per cell; meaningful for empty ones.
inline std::vector<std::vector<std::uint32_t>> maschereMostrate(const Schema& g,
                                                                const std::set<std::string>& parole,
                                                                int sigle,
                                                                const std::set<std::string>& bloccati) {
    auto m = lettereRiferimento(g, parole, sigle, bloccati).maschere;
    for (const auto& s : runs(g))
        if (bloccati.count(s.nome))
            for (auto [i, j] : s.celle)
                m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0;
    return m;
}

/// Why the letters shown for a grid break the rules, or empty when they keep them. The blocked
/// slots (`bloccati`) are every slot with no word before the fixed point, and, when the fixed
/// point without those still empties slots, some of the slots it empties (which of them
/// depends on the order of the work); the fixed point without all of them empties none. A
/// blocked slot's empty cells take no letter; every other empty cell takes the letters of
/// that last fixed point.
inline std::string difettiLettere(const Schema& g, const std::set<std::string>& parole, int sigle,
                                  const std::set<std::string>& bloccati,
                                  const std::function<std::uint32_t(int, int)>& possibili) {
    const auto prima = lettereRiferimento(g, parole, sigle);
    for (const std::string& s : prima.daSoli)
        if (!bloccati.count(s)) return s + " has no word but is not blocked";
    const auto senzaDaSoli = lettereRiferimento(g, parole, sigle, prima.daSoli);
    for (const std::string& s : bloccati)
        if (!prima.daSoli.count(s) && !senzaDaSoli.bloccati.count(s))
            return s + " is blocked but its crossings leave it words";
    if (!senzaDaSoli.bloccati.empty() && bloccati == prima.daSoli)
        return *senzaDaSoli.bloccati.begin() + " runs out but nothing more is blocked";
    const auto l = lettereRiferimento(g, parole, sigle, bloccati);
    if (!l.bloccati.empty()) return *l.bloccati.begin() + " still runs out";
    const auto attese = maschereMostrate(g, parole, sigle, bloccati);
    for (int i = 0; i < g.nRighe; ++i)
        for (int j = 0; j < g.nColonne; ++j) {
            if (!vuotaRif(g.cella(i, j))) continue;
            if (possibili(i, j) != attese[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                return "cell " + std::to_string(i + 1) + "," + std::to_string(j + 1) +
                       " has the wrong letters";
        }
    return {};
}

/// Why a fill breaks the rules, or empty when it keeps them: the zone's empty cells filled with
/// letters, every other cell as it was, every slot written whole a word (or a free run), no
/// word twice, and no empty cell left dead.
inline std::string difetti(const Schema& prima, const Schema& dopo, const std::set<std::string>& parole,
                           int sigle, int r1, int c1, int r2, int c2) {
    if (dopo.nRighe != prima.nRighe || dopo.nColonne != prima.nColonne) return "size";
    for (int i = 0; i < prima.nRighe; ++i)
        for (int j = 0; j < prima.nColonne; ++j) {
            const char a = prima.cella(i, j), b = dopo.cella(i, j);
            const bool dentro = i >= r1 && i <= r2 && j >= c1 && j <= c2;
            if (dentro && vuotaRif(a)) {
                if (b < 'A' || b > 'Z')
                    return "cell " + std::to_string(i + 1) + "," + std::to_string(j + 1) + " unfilled";
            } else if (a != b) {
                return "cell " + std::to_string(i + 1) + "," + std::to_string(j + 1) + " changed";
            }
        }
    std::set<std::string> usate;
    for (const auto& s : runs(dopo)) {
        std::string t;
        for (auto [i, j] : s.celle)
            t += dopo.cella(i, j);
        if (t.find_first_of("? ") != std::string::npos) continue;
        if (!accettate(parole, t.size(), sigle).count(t)) return s.nome + " " + t + " is no word";
        if (static_cast<int>(t.size()) > sigle && !usate.insert(t).second) return t + " twice";
    }
    const auto l = lettereRiferimento(dopo, parole, sigle);
    if (!l.bloccati.empty()) return *l.bloccati.begin() + " blocked";
    for (int i = 0; i < dopo.nRighe; ++i)
        for (int j = 0; j < dopo.nColonne; ++j)
            if (vuotaRif(dopo.cella(i, j)) &&
                l.maschere[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 0)
                return "cell " + std::to_string(i + 1) + "," + std::to_string(j + 1) + " dead";
    return {};
}

/// Whether the grid has a fill that keeps the rules (as `difetti` reads them), found by trying
/// every word in every slot; nothing when more than `nodi` placements would be needed.
inline std::optional<bool> esisteRiempimento(const Schema& g, const std::set<std::string>& parole, int sigle,
                                             int nodi = 5000) {
    const auto spazi = runs(g);
    std::vector<std::set<std::string>> accetta;
    for (const auto& s : spazi)
        accetta.push_back(accettate(parole, s.celle.size(), sigle));
    Schema lavoro = g;
    // Cells in no slot take any letter.
    for (int i = 0; i < g.nRighe; ++i)
        for (int j = 0; j < g.nColonne; ++j)
            if (vuotaRif(g.cella(i, j))) {
                bool inUnoSpazio = false;
                for (const auto& s : spazi)
                    for (auto [a, b] : s.celle)
                        inUnoSpazio = inUnoSpazio || (a == i && b == j);
                if (!inUnoSpazio) lavoro.scrivi(i, j, 'A');
            }
    int usati = 0;
    const std::function<std::optional<bool>()> prova = [&]() -> std::optional<bool> {
        if (++usati > nodi) return std::nullopt;
        // The open slot with the fewest words that fit, as a person would fill it.
        int scelto = -1;
        std::vector<std::string> migliori;
        for (std::size_t s = 0; s < spazi.size(); ++s) {
            std::string t;
            for (auto [i, j] : spazi[s].celle)
                t += lavoro.cella(i, j);
            if (t.find_first_of("? ") == std::string::npos) continue;
            std::vector<std::string> stanno;
            for (const std::string& w : accetta[s]) {
                bool va = true;
                for (std::size_t p = 0; p < w.size() && va; ++p)
                    va = vuotaRif(t[p]) || t[p] == w[p];
                if (va) stanno.push_back(w);
            }
            if (scelto < 0 || stanno.size() < migliori.size())
                scelto = static_cast<int>(s), migliori = stanno;
        }
        if (scelto < 0) return difetti(g, lavoro, parole, sigle, 0, 0, g.nRighe - 1, g.nColonne - 1).empty();
        const auto& celle = spazi[static_cast<std::size_t>(scelto)].celle;
        std::string prima;
        for (auto [i, j] : celle)
            prima += lavoro.cella(i, j);
        bool incerto = false;
        for (const std::string& w : migliori) {
            for (std::size_t p = 0; p < celle.size(); ++p)
                lavoro.scrivi(celle[p].first, celle[p].second, w[p]);
            const auto esito = prova();
            if (esito == true) return true;
            incerto = incerto || !esito;
            if (usati > nodi) break;
        }
        for (std::size_t p = 0; p < celle.size(); ++p)
            lavoro.scrivi(celle[p].first, celle[p].second, prima[p]);
        if (incerto || usati > nodi) return std::nullopt;
        return false;
    };
    return prova();
}

} // namespace selvra::test
