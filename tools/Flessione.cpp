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

namespace selvra::vocabolario {

namespace {

// The pronouns a verb form may take, alone or in pairs: the first of a pair ends in E.
constexpr std::string_view pronomiSoli[] = {"MI", "TI", "CI", "VI", "SI", "LO", "LA", "LI", "LE", "NE", "GLI"};
constexpr std::string_view primiDiCoppia[] = {"ME", "TE", "CE", "VE", "SE", "GLIE"};
constexpr std::string_view secondiDiCoppia[] = {"LO", "LA", "LI", "LE", "NE"};

// The imperatives of one syllable that double the pronoun's consonant: DAMMI, DILLO.
constexpr std::string_view monosillabi[] = {"DA", "DI", "FA", "STA", "VA"};

// Listed words that are a verb form and a pronoun but have a life of their own.
constexpr std::string_view lessicalizzate[] = {"APRILE", "APRILI"};

// Syllables, roughly: the runs of vowels (DIE, PUO one; AMA two).
std::size_t sillabe(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        n += vocale(s[i]) && (i == 0 || !vocale(s[i - 1]));
    return n;
}

bool contiene(const std::unordered_set<std::string>& insieme, std::string_view s) {
    return insieme.count(std::string(s)) > 0;
}

// Whether the lists know `infinito` as a verb.
bool infinitoNoto(const std::string& infinito, const Ospiti& o) {
    if (contiene(o.infiniti, infinito)) return true;
    if (infinito.size() < 6 || !verbo(infinito) || !contiene(o.parole, infinito)) return false;
    const std::string tema = infinito.substr(0, infinito.size() - 3);
    const char c = infinito[infinito.size() - 3];
    const std::string_view gerundio = c == 'A' ? "ANDO" : "ENDO",
                           participio = c == 'A' ? "ATO" : c == 'I' ? "ITO" : "UTO";
    return contiene(o.parole, tema + std::string(gerundio)) || contiene(o.parole, tema + std::string(participio));
}

// How surely `ospite` + `pronome` is a verb form with the pronoun attached.
Pronome conPronome(std::string_view ospite, std::string_view pronome, const Ospiti& o) {
    if (ospite.size() < 2) return Pronome::Nessuno;
    // DAMMI, DIMMELO, VATTENE; DIGLI, DAGLIELO.
    const bool gli = pronome.substr(0, 3) == "GLI";
    const std::string_view base = gli ? ospite : ospite.substr(0, ospite.size() - 1);
    if (std::find(std::begin(monosillabi), std::end(monosillabi), base) != std::end(monosillabi)) {
        if (gli ? !(base == "DA" && pronome == "GLI")
                : ospite.back() == pronome.front() && pronome.front() != 'S' &&
                      (pronome.front() != 'L' || base == "DI"))
            return Pronome::Certo;
    }
    if (ospite.back() == 'R') {
        // CHIEDER-MI for CHIEDERE; POR-LO for PORRE.
        return infinitoNoto(std::string(ospite) + "E", o) ||
                       (!finisceCon(ospite, "RR") && contiene(o.infiniti, std::string(ospite) + "RE"))
                   ? Pronome::Certo
                   : Pronome::Nessuno;
    }
    // PRENDENDO-LO, COMPIACENDO-MI (COMPIACERE makes no gerund of its own); FACENDO-LO. Not
    // MANDO-LA, TENDO-NE: a present on a short stem is no gerund, and MANDOLA, TENDONE are nouns.
    if (finisceCon(ospite, "ANDO") || finisceCon(ospite, "ENDO")) {
        const std::string tema(ospite.substr(0, ospite.size() - 4));
        if (!tema.empty() && ((tema.size() >= 3 && contiene(o.verbali, ospite)) ||
                              (ospite[ospite.size() - 4] == 'A' ? infinitoNoto(tema + "ARE", o)
                                                                : infinitoNoto(tema + "ERE", o) ||
                                                                      infinitoNoto(tema + "IRE", o))))
            return Pronome::Certo;
    }
    if (!vocale(ospite.back()) || sillabe(ospite) < 2 || !contiene(o.verbali, ospite)) return Pronome::Nessuno;
    const bool coppia = pronome.size() > 3; // MELO, SENE, GLIELO
    if (finisceCon(ospite, "ATE") ||
        finisceCon(ospite, "ETE") || finisceCon(ospite, "ITE") || finisceCon(ospite, "IAMO") || coppia ||
        (pronome == "SI" && (finisceCon(ospite, "AVA") || finisceCon(ospite, "EVA") || finisceCon(ospite, "IVA"))))
        return Pronome::Certo;
    // AMA-VI, UNI-VI are far more often the imperfect AMAVI, UNIVI.
    if ((ospite.back() != 'A' && ospite.back() != 'I' && pronome != "SI") || pronome == "VI") return Pronome::Nessuno;
    // The same host with a pronoun no noun or adjective ends in: GUARDA-LO beside GUARDA-MI,
    // where DECIMA-LE has no DECIMA-MI.
    const auto serie = [&](std::string_view altro) {
        return altro != pronome && contiene(o.parole, std::string(ospite) + std::string(altro));
    };
    for (const auto altro : {"MI", "GLI"}) // not CI: SPINA-CI are SPINACI
        if (serie(altro)) return Pronome::Forse;
    for (const auto primo : primiDiCoppia)
        for (const auto secondo : secondiDiCoppia)
            if (serie(std::string(primo) + std::string(secondo))) return Pronome::Forse;
    return Pronome::Nessuno;
}

} // namespace

Pronome pronome(std::string_view parola, const Ospiti& o) {
    Pronome r = Pronome::Nessuno;
    const auto prova = [&](std::string_view p) {
        if (parola.size() > p.size() && finisceCon(parola, p))
            r = std::max(r, conPronome(parola.substr(0, parola.size() - p.size()), p, o));
    };
    for (const auto p : pronomiSoli)
        prova(p);
    for (const auto primo : primiDiCoppia)
        for (const auto secondo : secondiDiCoppia)
            prova(std::string(primo) + std::string(secondo));
    return r;
}

bool enclitica(std::string_view parola, const Ospiti& o) {
    const Pronome p = pronome(parola, o);
    if (p == Pronome::Nessuno || contiene(o.sane, parola) ||
        std::find(std::begin(lessicalizzate), std::end(lessicalizzate), parola) != std::end(lessicalizzate))
        return false;
    if (p == Pronome::Certo) return true;
    if (contiene(o.lemmi, parola)) return false;
    std::string altra(parola);
    for (const char v : std::string_view("AEIO")) {
        altra.back() = v;
        if (contiene(o.lemmi, altra)) return false;
    }
    return true;
}

} // namespace selvra::vocabolario
