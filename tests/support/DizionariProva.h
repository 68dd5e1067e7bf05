#pragma once

#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/Dizionari.h"
#include "search/Ritmo.h"

#include <functional>
#include <string>
#include <vector>

namespace selvra::test {

/// A store filled by hand: each slot from its lines, joined with CR LF and indexed as the
/// loader does.
inline Dizionari dizionari(const std::vector<std::vector<std::string>>& slot) {
    struct Muto : CaricatoreDizionari::Ascolto {
        void fuoriSequenza(const std::string&) override {}
        void avviso(const std::string&) override {}
    } muto;
    Dizionari d;
    for (std::size_t k = 0; k < slot.size(); ++k) {
        const std::size_t s = k + 1;
        d.nomeDiz[s] = s == 1 ? "base.diz" : "d" + std::to_string(s) + ".dic";
        for (const auto& r : slot[k])
            d.testoDiz[s] += r + "\r\n";
        d.lunDiz[s] = static_cast<std::int32_t>(d.testoDiz[s].size());
        CaricatoreDizionari::indicizza(static_cast<int>(s), d, muto);
    }
    return d;
}

/// A scan's pace for tests: every slot active unless switched off, and a stop after a given
/// number of yields, or when `ferma` says so.
struct RitmoProva : Ritmo {
    std::vector<bool> spenti = std::vector<bool>(7, false);
    long cessioni = 0;
    long fermaDopo = -1;
    std::function<bool()> ferma;
    bool cedi() override {
        ++cessioni;
        if (ferma && ferma()) return true;
        return fermaDopo >= 0 && cessioni > fermaDopo;
    }
    bool attivo(int slot) override { return !spenti[static_cast<std::size_t>(slot)]; }
};

} // namespace selvra::test
