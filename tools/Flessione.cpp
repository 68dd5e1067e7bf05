#include "Flessione.h"

#include <algorithm>
#include <array>
#include <string>

namespace selvra::vocabolario {

namespace {

struct Desinenza {
    std::string_view testo;
    bool comune;
};

bool finisceCon(std::string_view s, std::string_view fine) {
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

// The regular endings after the stem, with the accents dropped (AMÒ -> AM + O).
constexpr Desinenza prima[] = {
    {"ARE", true},     {"ANDO", true},    {"ANTE", true},   {"ANTI", true},    {"ATO", true},
    {"ATA", true},     {"ATI", true},     {"ATE", true},    {"O", true},       {"I", true},
    {"A", true},       {"IAMO", true},    {"ANO", true},    {"AVO", true},     {"AVI", true},
    {"AVA", true},     {"AVAMO", true},   {"AVANO", true},  {"AVATE", false},  {"AI", false},
    {"ASTI", false},   {"AMMO", false},   {"ASTE", false},  {"ARONO", false},  {"ASSI", false},
    {"ASSE", false},   {"ASSIMO", false}, {"ASSERO", false}, {"ERO", false},   {"ERAI", false},
    {"ERA", false},    {"EREMO", false},  {"ERETE", false}, {"ERANNO", false}, {"EREI", false},
    {"ERESTI", false}, {"EREBBE", false}, {"EREMMO", false}, {"ERESTE", false}, {"EREBBERO", false},
    {"IATE", false},   {"INO", false},
};
constexpr Desinenza seconda[] = {
    {"ERE", true},     {"ENDO", true},    {"ENTE", true},    {"ENTI", true},    {"UTO", true},
    {"UTA", true},     {"UTI", true},     {"UTE", true},     {"O", true},       {"I", true},
    {"E", true},       {"IAMO", true},    {"ONO", true},     {"EVO", true},     {"EVI", true},
    {"EVA", true},     {"EVAMO", true},   {"EVANO", true},   {"ETE", false},    {"EVATE", false},
    {"EI", false},     {"ETTI", false},   {"ESTI", false},   {"ETTE", false},   {"EMMO", false},
    {"ESTE", false},   {"ERONO", false},  {"ETTERO", false}, {"ESSI", false},   {"ESSE", false},
    {"ESSIMO", false}, {"ESSERO", false}, {"ERO", false},    {"ERAI", false},   {"ERA", false},
    {"EREMO", false},  {"ERETE", false},  {"ERANNO", false}, {"EREI", false},   {"ERESTI", false},
    {"EREBBE", false}, {"EREMMO", false}, {"ERESTE", false}, {"EREBBERO", false}, {"A", false},
    {"IATE", false},   {"ANO", false},
};
constexpr Desinenza terza[] = {
    {"IRE", true},     {"ENDO", true},    {"ENTE", true},    {"ENTI", true},    {"ITO", true},
    {"ITA", true},     {"ITI", true},     {"ITE", true},     {"O", true},       {"I", true},
    {"E", true},       {"IAMO", true},    {"ONO", true},     {"ISCO", true},    {"ISCI", true},
    {"ISCE", true},    {"ISCONO", true},  {"IVO", true},     {"IVI", true},     {"IVA", true},
    {"IVAMO", true},   {"IVANO", true},   {"IVATE", false},  {"II", false},     {"ISTI", false},
    {"IMMO", false},   {"ISTE", false},   {"IRONO", false},  {"ISSI", false},   {"ISSE", false},
    {"ISSIMO", false}, {"ISSERO", false}, {"IRO", false},    {"IRAI", false},   {"IRA", false},
    {"IREMO", false},  {"IRETE", false},  {"IRANNO", false}, {"IREI", false},   {"IRESTI", false},
    {"IREBBE", false}, {"IREMMO", false}, {"IRESTE", false}, {"IREBBERO", false}, {"A", false},
    {"IATE", false},   {"ANO", false},    {"ISCA", false},   {"ISCANO", false},
};
// Future and conditional of the -RRE verbs, after the lemma without its final E (PORR-).
constexpr Desinenza futuroRre[] = {
    {"O", false},   {"AI", false},   {"A", false},    {"EMO", false},  {"ETE", false},  {"ANNO", false},
    {"EI", false},  {"ESTI", false}, {"EBBE", false}, {"EMMO", false}, {"ESTE", false}, {"EBBERO", false},
};

// A prefix may stand before the stem: PRE + COMPIL + AVI, RI + SOLV + EVANO.
template <std::size_t N>
void prova(std::string_view tema, std::string_view forma, const Desinenza (&tabella)[N], std::optional<Modo>& r) {
    if (tema.empty()) return;
    for (const auto& d : tabella) {
        if (forma.size() < tema.size() + d.testo.size() || !finisceCon(forma, d.testo)) continue;
        if (!finisceCon(forma.substr(0, forma.size() - d.testo.size()), tema)) continue;
        const Modo m = d.comune ? Modo::VerboComune : Modo::VerboRaro;
        if (!r || m < *r) r = m;
    }
}

} // namespace

bool verbo(std::string_view lemma) {
    return lemma.size() >= 4 && (finisceCon(lemma, "ARE") || finisceCon(lemma, "ERE") ||
                                 finisceCon(lemma, "IRE") || finisceCon(lemma, "RRE"));
}

std::optional<Modo> modoVerbale(std::string_view lemma, std::string_view forma) {
    if (!verbo(lemma)) return std::nullopt;
    std::optional<Modo> r;
    const std::string_view tema = lemma.substr(0, lemma.size() - 3);
    if (finisceCon(lemma, "RRE")) {
        for (const std::string_view aggiunta : {"", "N", "C", "G", "E"})
            prova(std::string(tema) + std::string(aggiunta), forma, seconda, r);
        prova(lemma.substr(0, lemma.size() - 1), forma, futuroRre, r);
        return r;
    }
    if (finisceCon(lemma, "ARE")) {
        prova(tema, forma, prima, r);
        if (finisceCon(tema, "C") || finisceCon(tema, "G")) prova(std::string(tema) + "H", forma, prima, r);
        if (finisceCon(tema, "I") && tema.size() > 1) prova(tema.substr(0, tema.size() - 1), forma, prima, r);
    } else if (finisceCon(lemma, "ERE")) {
        prova(tema, forma, seconda, r);
        // The future and conditional of AVERE, VEDERE, POTERE drop the E: AVR-O, AVR-EI.
        prova(std::string(tema) + "R", forma, futuroRre, r);
    } else {
        prova(tema, forma, terza, r);
        prova(std::string(tema) + "R", forma, futuroRre, r);
    }
    return r;
}

bool numeroRomano(std::string_view p) {
    if (p.size() < 3) return false;
    std::size_t i = 0;
    const auto ripeti = [&](char c, std::size_t massimo) {
        std::size_t n = 0;
        while (i < p.size() && p[i] == c && n < massimo)
            ++i, ++n;
    };
    // One decimal place: nine (unita+dieci), four (unita+cinque), or five? then up to three ones.
    const auto cifra = [&](char unita, char cinque, char dieci) {
        if (i + 1 < p.size() && p[i] == unita && (p[i + 1] == dieci || p[i + 1] == cinque)) {
            i += 2;
            return;
        }
        if (i < p.size() && p[i] == cinque) ++i;
        ripeti(unita, 3);
    };
    ripeti('M', 3);
    cifra('C', 'D', 'M');
    cifra('X', 'L', 'C');
    cifra('I', 'V', 'X');
    return i == p.size();
}

} // namespace selvra::vocabolario

namespace selvra::vocabolario {

namespace {

bool tra(const std::vector<std::string>& forme, const std::string& f) {
    return std::binary_search(forme.begin(), forme.end(), f);
}

bool vocale(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

} // namespace

Difetto difetto(std::string_view lemma, const std::vector<std::string>& forme, std::string_view forma) {
    if (forma == lemma || forma.size() < 3) return Difetto::Nessuno;
    const std::string f(forma);
    if (verbo(lemma)) {
        if ((finisceCon(f, "AR") || finisceCon(f, "ER") || finisceCon(f, "IR") || finisceCon(f, "RR")) &&
            tra(forme, f + "E"))
            return Difetto::Troncata;
        if (!modoVerbale(lemma, f)) {
            static constexpr std::array<std::string_view, 11> pronomi = {"SI", "MI", "TI", "CI", "VI", "LO",
                                                                         "LA", "LI", "LE", "NE", "GLI"};
            for (const auto p : pronomi)
                if (f.size() > p.size() + 1 && finisceCon(f, p) && tra(forme, f.substr(0, f.size() - p.size())))
                    return Difetto::Enclitica;
        }
    }
    const char ultima = f.back();
    if (!vocale(ultima) && ((ultima != 'L' && ultima != 'N' && ultima != 'R') || f[f.size() - 2] == ultima))
        for (const char v : std::string_view("AEIO"))
            if (tra(forme, f + v)) return Difetto::Elisa;
    return Difetto::Nessuno;
}

} // namespace selvra::vocabolario
