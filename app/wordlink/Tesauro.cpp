// The Italian thesaurus over MyThes, looked up by grid words.
#include "wordlink/Tesauro.h"

#include "sistema/LetturaFile.h"
#include "wordlink/ElaboratoreTesti.h"

#include <cstdio> // mythes.hxx needs FILE
#include <mythes.hxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>
#include <unordered_map>

namespace selvra::word {

namespace {

namespace fs = std::filesystem;

// The longest lines MyThes reads whole: an index line in a buffer of 200 bytes, a data line in
// one of 16 384 (with its line end and the final NUL), with room to spare.
constexpr std::size_t massimaRigaIndice = 190;
constexpr std::size_t massimaRigaDati = 16000;

// A word as the grid holds it, or nothing when the folded word is not A-Z alone ("in crisi").
bool soloAZ(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool cifre(std::string_view s) {
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Walks the lines of a text without their line ends, each with where it starts; stops where
// `fai` returns false. Nothing is gathered: the memory a file takes is the file's own.
template <typename Fai> void perRiga(std::string_view t, Fai fai) {
    for (std::size_t p = 0; p < t.size();) {
        const std::size_t fine = std::min(t.find('\n', p), t.size());
        std::string_view riga = t.substr(p, fine - p);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (!fai(p, riga)) return;
        p = fine + 1;
    }
}

// The part of speech MyThes joined to the first synonym: "(s.f.) abitazione" -> "(s.f.)".
std::string categoria(const char* definizione, const char* primo) {
    std::string d = definizione ? definizione : "";
    const std::string p = primo ? primo : "";
    if (!p.empty() && d.size() > p.size() && d.compare(d.size() - p.size(), p.size(), p) == 0 &&
        d[d.size() - p.size() - 1] == ' ')
        d.erase(d.size() - p.size() - 1);
    return d;
}

template <typename Coppie> void ordina(Coppie& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

template <typename Coppie> auto intervallo(const Coppie& v, const std::string& chiave) {
    return std::equal_range(v.begin(), v.end(), std::pair<std::string, std::uint32_t>(chiave, 0),
                            [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

struct Tesauro::Motore {
    std::unique_ptr<MyThes> mythes;
};

Tesauro::File Tesauro::file() {
    const char* v = std::getenv("SELVRA_MYTHES_DIR");
    const fs::path cartella = v && *v ? v : "/usr/share/mythes";
    return {(cartella / "th_it_IT_v2.idx").string(), (cartella / "th_it_IT_v2.dat").string()};
}

Tesauro::Tesauro() : Tesauro(file()) {}

Tesauro::Tesauro(const File& f) {
    std::string testi[2];
    const std::pair<const std::string*, std::uintmax_t> file[2] = {{&f.indice, massimoIndice},
                                                                   {&f.dati, massimoDati}};
    for (int i = 0; i < 2; ++i) {
        bool manca = false;
        const std::string& p = *file[i].first;
        if (const std::string perche = leggiFile(p, file[i].second, testi[i], manca); !perche.empty()) {
            errore_ = manca ? "Manca il thesaurus italiano (pacchetto mythes-it): " + p +
                                  " non è un file leggibile."
                            : "Il thesaurus italiano " + p + " non si può usare: " + perche + ".";
            return;
        }
    }
    // What the files hold decides how much memory the indexes take: a thesaurus the memory
    // cannot hold is refused like one that is not a thesaurus, never the end of the program.
    try {
        if (const std::string perche = leggi(testi[0], testi[1]); !perche.empty()) {
            errore_ = "Il thesaurus italiano " + f.indice + " non si può usare: " + perche + ".";
            svuota();
            return;
        }
        testi[0] = std::string();
        testi[1] = std::string();
        motore_ = std::make_unique<Motore>();
        motore_->mythes = std::make_unique<MyThes>(f.indice.c_str(), f.dati.c_str());
    } catch (const std::bad_alloc&) {
        svuota();
        errore_ =
            "Il thesaurus italiano " + f.indice + " non si può usare: la memoria non basta per leggerlo.";
    }
}

void Tesauro::svuota() noexcept {
    motore_.reset();
    std::vector<std::string>().swap(voci_);
    decltype(perParola_)().swap(perParola_);
    decltype(inverso_)().swap(inverso_);
}

Tesauro::~Tesauro() = default;

// The index: its encoding, its number of entries, then "voce|posizione" lines in byte order,
// each position that of the entry's "voce|n" line in the data file, which its n meaning lines
// "(categoria)|sinonimo|sinonimo..." follow. MyThes trusts all of this (a position past the end
// of the data file has it read memory it never wrote), so anything else refuses the thesaurus.
std::string Tesauro::leggi(std::string_view indice, std::string_view dati) {
    struct Voce {
        std::size_t posizione;
        std::size_t da, a; // its meaning lines in `significati`
    };
    std::unordered_map<std::string_view, Voce> voci;
    std::vector<std::string_view> significati;
    Voce* ultima = nullptr;
    std::size_t dichiarati = 0;
    const auto chiudi = [&]() { return !ultima || ultima->a - ultima->da == dichiarati; };
    std::string perche;
    perRiga(dati, [&](std::size_t posizione, std::string_view riga) {
        if (riga.size() > massimaRigaDati)
            perche = "una riga dei dati è troppo lunga";
        else if (!riga.empty() && riga[0] == '(') {
            if (!ultima) {
                perche = "i dati hanno significati senza voce";
                return false;
            }
            significati.push_back(riga);
            ultima->a = significati.size();
            return true;
        }
        if (!perche.empty()) return false;
        const auto barra = riga.rfind('|');
        if (barra == std::string_view::npos || barra == 0) return true; // the encoding
        if (!cifre(riga.substr(barra + 1)))
            perche = "una voce dei dati non dice quanti significati ha";
        else if (!chiudi())
            perche = "una voce dei dati non ha i significati che dice";
        if (!perche.empty()) return false;
        const auto [i, nuova] =
            voci.emplace(riga.substr(0, barra), Voce{posizione, significati.size(), significati.size()});
        if (!nuova) {
            perche = "una voce dei dati è ripetuta";
            return false;
        }
        ultima = &i->second;
        dichiarati = static_cast<std::size_t>(std::stoul(std::string(riga.substr(barra + 1))));
        return true;
    });
    if (!perche.empty()) return perche;
    if (!chiudi()) return "una voce dei dati non ha i significati che dice";

    // The index's first two lines, then its entries.
    std::string_view intestazione[2];
    std::size_t inizioVoci = indice.size();
    int letta = 0;
    perRiga(indice, [&](std::size_t posizione, std::string_view riga) {
        if (letta == 2) {
            inizioVoci = posizione;
            return false;
        }
        intestazione[letta++] = riga;
        return true;
    });
    if (letta < 2 || intestazione[0] != "UTF-8") return "l'indice non è nella codifica UTF-8";
    if (!cifre(intestazione[1])) return "l'indice non dice quante voci ha";
    perRiga(indice.substr(inizioVoci), [&](std::size_t, std::string_view riga) {
        if (riga.empty()) return true;
        const auto barra = riga.rfind('|');
        if (riga.size() > massimaRigaIndice || barra == std::string_view::npos || barra == 0 ||
            !cifre(riga.substr(barra + 1))) {
            perche = "una riga dell'indice non è voce|posizione";
            return false;
        }
        const std::string_view voce = riga.substr(0, barra);
        if (!voci_.empty() && !(voci_.back() < voce)) {
            perche = "le voci dell'indice non sono in ordine";
            return false;
        }
        const auto v = voci.find(voce);
        if (v == voci.end() || std::to_string(v->second.posizione) != riga.substr(barra + 1)) {
            perche = "una voce dell'indice non è nei dati alla sua posizione";
            return false;
        }
        const auto id = static_cast<std::uint32_t>(voci_.size());
        voci_.emplace_back(voce);
        if (const std::string chiave = inMaiuscolo(voci_.back()); soloAZ(chiave))
            perParola_.emplace_back(chiave, id);
        for (std::size_t m = v->second.da; m < v->second.a; ++m) {
            const std::string_view s = significati[m];
            for (std::size_t a = s.find('|'); a != std::string_view::npos;) {
                const std::size_t b = s.find('|', a + 1);
                const std::string chiave =
                    inMaiuscolo(std::string(s.substr(a + 1, b == std::string_view::npos ? b : b - a - 1)));
                if (soloAZ(chiave)) inverso_.emplace_back(chiave, id);
                a = b;
            }
        }
        return true;
    });
    if (!perche.empty()) return perche;
    if (voci_.empty()) return "l'indice non ha voci";
    if (std::to_string(voci_.size()) != intestazione[1]) return "l'indice non ha il numero di voci che dice";
    ordina(perParola_);
    ordina(inverso_);
    return {};
}

std::vector<Significato> Tesauro::significati(const std::string& parolaAZ) const {
    std::vector<Significato> r;
    if (!motore_) return r;
    const auto [da, a] = intervallo(perParola_, parolaAZ);
    for (auto i = da; i != a; ++i) {
        const std::string& voce = voci_[i->second];
        mentry* significati = nullptr;
        const int n = motore_->mythes->Lookup(voce.c_str(), static_cast<int>(voce.size()), &significati);
        for (int k = 0; k < n && significati; ++k) {
            const mentry& m = significati[k];
            Significato s;
            s.voce = voce;
            s.categoria = categoria(m.defn, m.count > 0 ? m.psyns[0] : nullptr);
            for (int j = 0; j < m.count; ++j)
                if (m.psyns[j] && *m.psyns[j]) s.sinonimi.emplace_back(m.psyns[j]);
            r.push_back(std::move(s));
        }
        motore_->mythes->CleanUpAfterLookup(&significati, n);
    }
    return r;
}

std::vector<std::string> Tesauro::vociCon(const std::string& parolaAZ) const {
    std::vector<std::string> r;
    const auto [da, a] = intervallo(inverso_, parolaAZ);
    for (auto i = da; i != a; ++i)
        if (inMaiuscolo(voci_[i->second]) != parolaAZ) r.push_back(voci_[i->second]);
    return r;
}

} // namespace selvra::word
