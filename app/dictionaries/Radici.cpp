#include "dictionaries/Radici.h"

#include "sistema/LetturaFile.h"

#include <algorithm>
#include <utility>

namespace selvra {

namespace {

constexpr std::string_view marcaUtf8 = "\xEF\xBB\xBF";

bool azeta(std::string_view w) {
    return !w.empty() && w.size() <= Radici::massimaLunghezza &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string unisci(const std::string& cartella, std::string_view nome) {
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + std::string(nome);
}

} // namespace

std::size_t Radici::aggiungi(std::string_view testo, bool lemmi, std::size_t* righe) {
    // What is known already, as pairs, with the new ones after it.
    std::vector<std::pair<std::string, std::string>> coppie;
    for (std::size_t i = 0; i < parole_.size(); ++i)
        for (std::uint32_t k = inizi_[i]; k < inizi_[i + 1]; ++k)
            coppie.emplace_back(parole_[i], lemmi_[ids_[k]]);
    std::size_t scartate = 0, lette = 0;
    if (testo.substr(0, marcaUtf8.size()) == marcaUtf8) testo.remove_prefix(marcaUtf8.size());
    while (!testo.empty()) {
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        std::string_view riga = testo.substr(0, fine);
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (riga.find_first_not_of(" \t") == std::string_view::npos || riga.front() == '#') continue;
        ++lette;
        const std::size_t tab = riga.find('\t');
        const std::string_view parola = riga.substr(0, tab);
        std::string_view resto = tab == std::string_view::npos ? std::string_view() : riga.substr(tab + 1);
        if (lemmi) resto = resto.substr(0, resto.find('\t')); // the note is no lemma
        std::vector<std::string_view> trovati;
        bool buona = azeta(parola);
        while (buona && !resto.empty()) {
            const std::size_t spazio = std::min(resto.find(' '), resto.size());
            const std::string_view lemma = resto.substr(0, spazio);
            resto.remove_prefix(std::min(spazio + 1, resto.size()));
            if (lemma.empty()) continue; // blanks in a row
            buona = azeta(lemma);
            trovati.push_back(lemma);
        }
        if (!buona || trovati.empty()) {
            ++scartate;
            continue;
        }
        for (const std::string_view lemma : trovati)
            if (lemma != parola) coppie.emplace_back(parola, lemma);
    }
    if (righe) *righe = lette;

    if (!std::is_sorted(coppie.begin(), coppie.end())) std::sort(coppie.begin(), coppie.end());
    coppie.erase(std::unique(coppie.begin(), coppie.end()), coppie.end());
    std::vector<std::string> nomi;
    nomi.reserve(coppie.size());
    for (const auto& c : coppie)
        nomi.push_back(c.second);
    std::sort(nomi.begin(), nomi.end());
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    lemmi_ = std::move(nomi);
    parole_.clear();
    inizi_.assign(1, 0);
    ids_.clear();
    for (auto& [parola, lemma] : coppie) {
        if (parole_.empty() || parole_.back() != parola) {
            if (!parole_.empty()) inizi_.push_back(static_cast<std::uint32_t>(ids_.size()));
            parole_.push_back(std::move(parola));
        }
        ids_.push_back(static_cast<std::uint32_t>(id(lemma)));
    }
    if (!parole_.empty()) inizi_.push_back(static_cast<std::uint32_t>(ids_.size()));
    return scartate;
}

std::int64_t Radici::id(std::string_view lemma) const {
    const auto i = std::lower_bound(lemmi_.begin(), lemmi_.end(), lemma,
                                    [](const std::string& a, std::string_view b) { return a < b; });
    return i != lemmi_.end() && *i == lemma ? i - lemmi_.begin() : -1;
}

std::vector<std::uint32_t> Radici::di(std::string_view parola) const {
    std::vector<std::uint32_t> v;
    const auto i = std::lower_bound(parole_.begin(), parole_.end(), parola,
                                    [](const std::string& a, std::string_view b) { return a < b; });
    if (i != parole_.end() && *i == parola) {
        const auto k = static_cast<std::size_t>(i - parole_.begin());
        v.assign(ids_.begin() + inizi_[k], ids_.begin() + inizi_[k + 1]);
    }
    if (const std::int64_t proprio = id(parola); proprio >= 0) {
        v.push_back(static_cast<std::uint32_t>(proprio));
        std::sort(v.begin(), v.end()); // its own id is none of its line's: a line lists no word itself
    }
    return v;
}

bool Radici::condividono(std::string_view a, std::string_view b) const {
    if (a == b) return true;
    const auto x = di(a), y = di(b);
    std::vector<std::uint32_t> comuni;
    std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(comuni));
    return !comuni.empty();
}

Radici Radici::leggi(const std::string& cartella, std::vector<std::string>* avvisi) {
    Radici r;
    for (const std::string_view nome : {fileRadici, fileLemmi}) {
        std::string testo;
        bool manca = false;
        const std::string motivo = leggiFile(unisci(cartella, nome), massimoFile, testo, manca);
        if (manca) continue;
        if (!motivo.empty()) {
            if (avvisi) avvisi->push_back(std::string(nome) + " non letto: " + motivo);
            continue;
        }
        std::size_t righe = 0;
        const std::size_t scartate = r.aggiungi(testo, nome == fileLemmi, &righe);
        if (righe > 0 && scartate == righe) {
            if (avvisi)
                avvisi->push_back(std::string(nome) + " danneggiato: nessuna riga valida su " +
                                  std::to_string(righe) + ", il file è ignorato");
            continue;
        }
        if (scartate > 0 && avvisi)
            avvisi->push_back(std::string(nome) + ": " + std::to_string(scartate) +
                              " righe non valide ignorate");
        if (r.quante() == 0) continue;
        r.fonte_ = nome == fileLemmi ? Fonte::Lemmi : Fonte::Radici;
        break;
    }
    return r;
}

} // namespace selvra
