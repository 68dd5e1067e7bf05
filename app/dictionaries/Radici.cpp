/*
 * Turns lines of a word and its lemmas into sorted tables that tell which words share a lemma.
 * leggi tries radici.txt, then lemmi.txt, and hands the text to aggiungi, which pairs words with
 * lemmas, numbers the lemmas in byte order and rebuilds the tables. Lookups bisect them (di,
 * condividono) or walk one length with two cursors (Scorrimento). Words and lemmas are views into
 * the texts held by testi_. Adding a text renumbers the lemmas, so ids and cursors obtained
 * earlier no longer hold.
 */
#include "dictionaries/Radici.h"

#include "sistema/LetturaFile.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace selvra {

namespace {

constexpr std::string_view marcaUtf8 = "\xEF\xBB\xBF";

// The length limit also keeps a word's size a valid index into the tables per length, which have
// massimaLunghezza + 1 entries.
bool azeta(std::string_view w) {
    return !w.empty() && w.size() <= Radici::massimaLunghezza &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string unisci(const std::string& cartella, std::string_view nome) {
    // An empty folder becomes ".", which also makes back() valid below: "" gives "./radici.txt",
    // "dati/" gives "dati/radici.txt".
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + std::string(nome);
}

} // namespace

std::size_t Radici::aggiungi(std::string_view testo, bool lemmi, std::size_t* righe) {
    // The text is copied to the heap and read from there: the views stay valid when the caller's
    // buffer goes and when testi_ grows, since only the pointers move.
    testi_->push_back(std::make_unique<const std::string>(testo));
    testo = *testi_->back();
    // What is known already, as pairs, with the new ones after it.
    std::vector<std::pair<std::string_view, std::string_view>> coppie;
    coppie.reserve(ids_.size() + testo.size() / 16);
    // These views point into testi_, not into the tables, so clearing the tables further down
    // leaves the pairs intact.
    for (std::size_t i = 0; i < parole_.size(); ++i)
        for (std::uint32_t k = inizi_[i]; k < inizi_[i + 1]; ++k)
            coppie.emplace_back(parole_[i], lemmi_[ids_[k]]);
    std::size_t scartate = 0, lette = 0;
    if (testo.substr(0, marcaUtf8.size()) == marcaUtf8) testo.remove_prefix(marcaUtf8.size());
    std::vector<std::string_view> trovati;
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
        trovati.clear();
        bool buona = azeta(parola);
        // One bad lemma condemns the line: the loop stops, and the good lemmas found before it are
        // dropped too.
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

    // The file comes sorted by word: only the lemmas of a word need sorting then.
    const auto perParola = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(coppie.begin(), coppie.end(), perParola))
        std::stable_sort(coppie.begin(), coppie.end(), perParola);
    // Each lemma once, numbered as met, then in byte order.
    std::unordered_map<std::string_view, std::uint32_t> numeri;
    numeri.reserve(coppie.size() / 4 + 16);
    std::vector<std::string_view> nomi;
    std::vector<std::uint32_t> numero(coppie.size());
    for (std::size_t i = 0; i < coppie.size(); ++i) {
        const auto [dove, nuovo] =
            numeri.try_emplace(coppie[i].second, static_cast<std::uint32_t>(nomi.size()));
        if (nuovo) nomi.push_back(coppie[i].second);
        numero[i] = dove->second;
    }
    // numero holds the order of meeting, and posto turns it into the final id. With STARE met
    // first (0) and CASA second (1), ordine and posto are both {1, 0}: CASA gets id 0, STARE id 1.
    std::vector<std::uint32_t> ordine(nomi.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = static_cast<std::uint32_t>(i);
    std::sort(ordine.begin(), ordine.end(),
              [&](std::uint32_t a, std::uint32_t b) { return nomi[a] < nomi[b]; });
    std::vector<std::uint32_t> posto(nomi.size());
    lemmi_.clear();
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        posto[ordine[i]] = static_cast<std::uint32_t>(i);
        lemmi_.push_back(nomi[ordine[i]]);
    }
    parole_.clear();
    inizi_.assign(1, 0);
    ids_.clear();
    // Each run of pairs with the same word becomes one entry. Its ids are sorted and made unique
    // from primo on, which leaves those of earlier words alone.
    for (std::size_t da = 0; da < coppie.size();) {
        std::size_t a = da;
        while (a < coppie.size() && coppie[a].first == coppie[da].first)
            ++a;
        parole_.push_back(coppie[da].first);
        const std::size_t primo = ids_.size();
        for (std::size_t i = da; i < a; ++i)
            ids_.push_back(posto[numero[i]]);
        std::sort(ids_.begin() + static_cast<std::ptrdiff_t>(primo), ids_.end());
        ids_.erase(std::unique(ids_.begin() + static_cast<std::ptrdiff_t>(primo), ids_.end()), ids_.end());
        inizi_.push_back(static_cast<std::uint32_t>(ids_.size()));
        da = a;
    }
    // Positions are pushed in rising order over sorted tables, so each length's list is in byte
    // order too, as the cursors of Scorrimento need.
    paroleDi_.assign(massimaLunghezza + 1, {});
    lemmiDi_.assign(massimaLunghezza + 1, {});
    for (std::size_t i = 0; i < parole_.size(); ++i)
        paroleDi_[parole_[i].size()].push_back(static_cast<std::uint32_t>(i));
    for (std::size_t i = 0; i < lemmi_.size(); ++i)
        lemmiDi_[lemmi_[i].size()].push_back(static_cast<std::uint32_t>(i));
    return scartate;
}

std::int64_t Radici::id(std::string_view lemma) const {
    const auto i = std::lower_bound(lemmi_.begin(), lemmi_.end(), lemma);
    return i != lemmi_.end() && *i == lemma ? i - lemmi_.begin() : -1;
}

std::vector<std::uint32_t> Radici::di(std::string_view parola) const {
    std::vector<std::uint32_t> v;
    const auto i = std::lower_bound(parole_.begin(), parole_.end(), parola);
    if (i != parole_.end() && *i == parola) {
        const auto k = static_cast<std::size_t>(i - parole_.begin());
        v.assign(ids_.begin() + inizi_[k], ids_.begin() + inizi_[k + 1]);
    }
    // With only the line CASE, tab, CASA, the word CASA has no line but is lemma 0: both words
    // give {0} and so meet. A word that is no other word's lemma needs no id, since no other set
    // could hold it.
    if (const std::int64_t proprio = id(parola); proprio >= 0) {
        v.push_back(static_cast<std::uint32_t>(proprio));
        std::sort(v.begin(), v.end()); // its own id is none of its line's: a line lists no word itself
    }
    return v;
}

Radici::Scorrimento::Scorrimento(const Radici& radici, std::size_t lunghezza)
    : radici_(radici), lunghezza_(lunghezza) {
    // Before a text is added the tables per length are empty, and they end at massimaLunghezza. In
    // both cases the pointers stay null and di gives no ids.
    if (lunghezza < radici.paroleDi_.size()) {
        parole_ = &radici.paroleDi_[lunghezza];
        lemmi_ = &radici.lemmiDi_[lunghezza];
    }
}

void Radici::Scorrimento::di(const std::uint8_t* lettere, std::vector<std::uint32_t>& ids) {
    ids.clear();
    if (!parole_) return;
    // Compares a stored word with the one asked: negative, zero or positive.
    auto confronta = [&](std::string_view w) {
        // Both words have lunghezza_ letters, so the first difference decides. Stored CASE against
        // 2, 0, 18, 0 (CASA) gives 'E' - 'A' = 4, and the cursor stops there.
        for (std::size_t k = 0; k < lunghezza_; ++k)
            if (const int d = static_cast<unsigned char>(w[k]) - ('A' + lettere[k]); d != 0) return d;
        return 0;
    };
    const auto& parole = radici_.parole_;
    // The cursor stays on a match, so the same word may be asked twice in a row. A word smaller
    // than the one before may already be passed and go unfound.
    while (p_ < parole_->size() && confronta(parole[(*parole_)[p_]]) < 0)
        ++p_;
    if (p_ < parole_->size() && confronta(parole[(*parole_)[p_]]) == 0) {
        const std::uint32_t k = (*parole_)[p_];
        ids.assign(radici_.ids_.begin() + radici_.inizi_[k], radici_.ids_.begin() + radici_.inizi_[k + 1]);
    }
    const auto& lemmi = radici_.lemmi_;
    while (l_ < lemmi_->size() && confronta(lemmi[(*lemmi_)[l_]]) < 0)
        ++l_;
    if (l_ < lemmi_->size() && confronta(lemmi[(*lemmi_)[l_]]) == 0) {
        ids.push_back((*lemmi_)[l_]);
        std::sort(ids.begin(), ids.end());
    }
}

bool Radici::condividono(std::string_view a, std::string_view b) const {
    // Needed for a word without ids, whose empty set would not meet even itself.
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
        // When every line was skipped r still has no words, so the next file starts afresh.
        // Testing righe keeps a file of comments alone from being called damaged.
        if (righe > 0 && scartate == righe) {
            if (avvisi)
                avvisi->push_back(std::string(nome) + " danneggiato: nessuna riga valida su " +
                                  std::to_string(righe) + ", il file è ignorato");
            continue;
        }
        if (scartate > 0 && avvisi)
            avvisi->push_back(std::string(nome) + ": " + std::to_string(scartate) +
                              " righe non valide ignorate");
        // A file of comments, or one whose lines list only the word itself, gives no words without
        // being at fault: the next file is tried and fonte_ stays as it was.
        if (r.quante() == 0) continue;
        r.fonte_ = nome == fileLemmi ? Fonte::Lemmi : Fonte::Radici;
        break;
    }
    return r;
}

} // namespace selvra
