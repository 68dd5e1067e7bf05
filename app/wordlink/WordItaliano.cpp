// The word-processor layer on Hunspell and MyThes.
#include "wordlink/ElaboratoreTesti.h"
#include "wordlink/Tesauro.h"

#include <cstdio> // mythes.hxx needs FILE
#include <hunspell/hunspell.hxx>
#include <mythes.hxx>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace selvra::word {

namespace {

namespace fs = std::filesystem;

std::string cartella(const char* variabile, const char* predefinita) {
    const char* v = std::getenv(variabile);
    return v && *v ? v : predefinita;
}

// The engines, loaded once per object that needs them.
struct Motori {
    std::unique_ptr<Hunspell> ortografia;
    std::unique_ptr<MyThes> sinonimi;

    static std::unique_ptr<Motori> carica() {
        const fs::path hun = cartella("SELVRA_HUNSPELL_DIR", "/usr/share/hunspell");
        const Tesauro::File tesauro = Tesauro::file();
        const fs::path aff = hun / "it_IT.aff", dic = hun / "it_IT.dic";
        const fs::path idx = tesauro.indice, dat = tesauro.dati;
        for (const fs::path& p : {aff, dic, idx, dat}) {
            std::error_code e;
            if (!fs::is_regular_file(p, e)) throw ErroreAutomazione("manca " + p.string());
        }
        auto m = std::make_unique<Motori>();
        m->ortografia = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
        m->sinonimi = std::make_unique<MyThes>(idx.c_str(), dat.c_str());
        return m;
    }
};

// Lower case for the thesaurus, whose entries are lower case: ASCII and the accented
// letters of Latin-1 written in UTF-8.
std::string minuscolo(const std::string& s) {
    std::string r = s;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return r;
}

// The first letter in capitals: ASCII, or a Latin-1 letter written in UTF-8.
std::string iniziale(std::string s) {
    if (s.empty()) return s;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c >= 'a' && c <= 'z') {
        s[0] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && s.size() > 1) {
        const auto d = static_cast<unsigned char>(s[1]);
        if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[1] = static_cast<char>(d - 0x20);
    }
    return s;
}

std::string senzaBlank(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

class GlobaleItaliano : public Globale {
  public:
    InfoSinonimi SynonymInfo(const std::string& parola, int) override {
        motori();
        InfoSinonimi info;
        const std::string p = senzaBlank(parola);
        for (const std::string& prova : {minuscolo(p), p}) {
            mentry* significati = nullptr;
            const int n =
                motori_->sinonimi->Lookup(prova.c_str(), static_cast<int>(prova.size()), &significati);
            if (n > 0 && significati) {
                for (int i = 0; i < n; ++i) {
                    std::vector<std::string> sinonimi;
                    for (int j = 0; j < significati[i].count; ++j)
                        if (significati[i].psyns[j]) sinonimi.push_back(inMaiuscolo(significati[i].psyns[j]));
                    info.significati.push_back(std::move(sinonimi));
                }
                info.MeaningCount = n;
            }
            motori_->sinonimi->CleanUpAfterLookup(&significati, n);
            if (info.MeaningCount > 0) break;
        }
        return info; // the Italian thesaurus has no antonyms
    }

    Suggerimenti GetSpellingSuggestions(const std::string& parola, bool, int) override {
        motori();
        // The spelling tool asks twice for the same word: suggestions are the slow part.
        if (parola == ultimaParola_) return ultime_;
        Suggerimenti s;
        const std::string p = senzaBlank(parola);
        ultimaParola_ = parola;
        ultime_ = s;
        if (motori_->ortografia->spell(p)) return s;
        // Only the capitals are wrong ("roma"): a capitalisation error, which counts as correct.
        const std::string minuscola = minuscolo(p);
        if (motori_->ortografia->spell(minuscola) || motori_->ortografia->spell(iniziale(minuscola))) {
            s.SpellingErrorType = 2;
            ultime_ = s;
            return s;
        }
        s.SpellingErrorType = 1;
        std::set<std::string> visti;
        for (const std::string& proposta : motori_->ortografia->suggest(p)) {
            std::string m = inMaiuscolo(proposta);
            if (visti.insert(m).second) s.voci.push_back({std::move(m)});
        }
        ultime_ = s;
        return s;
    }

  private:
    void motori() {
        if (!motori_) motori_ = Motori::carica();
    }
    std::unique_ptr<Motori> motori_;
    std::string ultimaParola_;
    Suggerimenti ultime_;
};

class ApplicazioneItaliana : public Applicazione {
  public:
    ApplicazioneItaliana() : motori_(Motori::carica()) {}
    void setVisible(bool) override {}
    void DocumentsAdd() override { ++documenti_; }
    void SaveAs(int indice, const std::string& percorso) override {
        if (indice < 1 || indice > documenti_) throw ErroreAutomazione("nessun documento");
        // The scratch document is empty: only its name matters.
        std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
        if (!f) throw ErroreAutomazione("impossibile salvare " + percorso);
        salvato_ = percorso;
    }
    void Close(const std::string& nome, int) override {
        if (nome != salvato_) throw ErroreAutomazione("documento sconosciuto " + nome);
        salvato_.clear();
    }
    void Quit() override { motori_.reset(); }

  private:
    std::unique_ptr<Motori> motori_;
    int documenti_ = 0;
    std::string salvato_;
};

class FabbricaItaliana : public Fabbrica {
  public:
    std::unique_ptr<Applicazione> creaApplicazione() override {
        return std::make_unique<ApplicazioneItaliana>();
    }
    std::unique_ptr<Globale> creaGlobale() override { return std::make_unique<GlobaleItaliano>(); }
};

} // namespace

std::unique_ptr<Fabbrica> fabbricaItaliana() {
    return std::make_unique<FabbricaItaliana>();
}

std::string inMaiuscolo(const std::string& s) {
    // U+00C0..U+00FF without their accents; 0 keeps the letter as it is.
    static constexpr const char* basi = "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0"
                                        "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0Y";
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned codice = 0xC0u + (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            const char base = basi[codice - 0xC0u];
            if (base) {
                r += base;
            } else {
                r += s[i];
                r += s[i + 1];
            }
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

} // namespace selvra::word
