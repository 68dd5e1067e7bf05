/*
 * Judges from spelling and a few word lists how an Italian form relates to its lemma, working on
 * capitals without accents. desinenzaVerbale finds the ending of a verb form in the conjugation
 * tables; modoVerbale and tempoVerbale read the result, and nota, femminileDiVocale and difetto
 * build on them. pronome and enclitica take a word apart instead, into a host and an attached
 * pronoun, and ask the lists in Ospiti whether the host is a verb form. Nothing is remembered
 * between calls, and the tables are constant.
 */
#include "Flessione.h"

#include <algorithm>
#include <array>
#include <string>

namespace selvra::vocabolario {

namespace {

// comune decides between VerboComune and VerboRaro in modoVerbale, and also which ending wins when
// several fit.
struct Desinenza {
    std::string_view testo;
    bool comune;
    std::string_view tempo; // the note of the tense class: "imperfetto", "participio"...
};

bool finisceCon(std::string_view s, std::string_view fine) {
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

// The regular endings after the stem, with the accents dropped (AMÒ -> AM + O).
constexpr Desinenza prima[] = {
    {"ARE", true, "infinito"},
    {"ANDO", true, "gerundio"},
    {"ANTE", true, "participio presente"},
    {"ANTI", true, "participio presente"},
    {"ATO", true, "participio"},
    {"ATA", true, "participio"},
    {"ATI", true, "participio"},
    {"ATE", true, "participio"},
    {"O", true, "presente"},
    {"I", true, "presente"},
    {"A", true, "presente"},
    {"IAMO", true, "presente"},
    {"ANO", true, "presente"},
    {"AVO", true, "imperfetto"},
    {"AVI", true, "imperfetto"},
    {"AVA", true, "imperfetto"},
    {"AVAMO", true, "imperfetto"},
    {"AVANO", true, "imperfetto"},
    {"AVATE", false, "imperfetto"},
    {"AI", false, "passato remoto"},
    {"ASTI", false, "passato remoto"},
    {"AMMO", false, "passato remoto"},
    {"ASTE", false, "passato remoto"},
    {"ARONO", false, "passato remoto"},
    {"ASSI", false, "congiuntivo"},
    {"ASSE", false, "congiuntivo"},
    {"ASSIMO", false, "congiuntivo"},
    {"ASSERO", false, "congiuntivo"},
    {"ERO", false, "futuro"},
    {"ERAI", false, "futuro"},
    {"ERA", false, "futuro"},
    {"EREMO", false, "futuro"},
    {"ERETE", false, "futuro"},
    {"ERANNO", false, "futuro"},
    {"EREI", false, "condizionale"},
    {"ERESTI", false, "condizionale"},
    {"EREBBE", false, "condizionale"},
    {"EREMMO", false, "condizionale"},
    {"ERESTE", false, "condizionale"},
    {"EREBBERO", false, "condizionale"},
    {"IATE", false, "congiuntivo"},
    {"INO", false, "congiuntivo"},
};
// Serves the verbs in -ERE and, with other stems, those in -RRE. Between endings of the same class
// the order of the entries decides, so moving a row can change the tense reported.
constexpr Desinenza seconda[] = {
    {"ERE", true, "infinito"},
    {"ENDO", true, "gerundio"},
    {"ENTE", true, "participio presente"},
    {"ENTI", true, "participio presente"},
    {"UTO", true, "participio"},
    {"UTA", true, "participio"},
    {"UTI", true, "participio"},
    {"UTE", true, "participio"},
    {"O", true, "presente"},
    {"I", true, "presente"},
    {"E", true, "presente"},
    {"IAMO", true, "presente"},
    {"ONO", true, "presente"},
    {"EVO", true, "imperfetto"},
    {"EVI", true, "imperfetto"},
    {"EVA", true, "imperfetto"},
    {"EVAMO", true, "imperfetto"},
    {"EVANO", true, "imperfetto"},
    {"ETE", false, "presente"},
    {"EVATE", false, "imperfetto"},
    {"EI", false, "passato remoto"},
    {"ETTI", false, "passato remoto"},
    {"ESTI", false, "passato remoto"},
    {"ETTE", false, "passato remoto"},
    {"EMMO", false, "passato remoto"},
    {"ESTE", false, "passato remoto"},
    {"ERONO", false, "passato remoto"},
    {"ETTERO", false, "passato remoto"},
    {"ESSI", false, "congiuntivo"},
    {"ESSE", false, "congiuntivo"},
    {"ESSIMO", false, "congiuntivo"},
    {"ESSERO", false, "congiuntivo"},
    {"ERO", false, "futuro"},
    {"ERAI", false, "futuro"},
    {"ERA", false, "futuro"},
    {"EREMO", false, "futuro"},
    {"ERETE", false, "futuro"},
    {"ERANNO", false, "futuro"},
    {"EREI", false, "condizionale"},
    {"ERESTI", false, "condizionale"},
    {"EREBBE", false, "condizionale"},
    {"EREMMO", false, "condizionale"},
    {"ERESTE", false, "condizionale"},
    {"EREBBERO", false, "condizionale"},
    {"A", false, "congiuntivo"},
    {"IATE", false, "congiuntivo"},
    {"ANO", false, "congiuntivo"},
};
// Holds both patterns of the verbs in -IRE, with and without ISC: FIN + ISCO and SENT + O. It does
// not check which one a given verb follows.
constexpr Desinenza terza[] = {
    {"IRE", true, "infinito"},
    {"ENDO", true, "gerundio"},
    {"ENTE", true, "participio presente"},
    {"ENTI", true, "participio presente"},
    {"ITO", true, "participio"},
    {"ITA", true, "participio"},
    {"ITI", true, "participio"},
    {"ITE", true, "participio"},
    {"O", true, "presente"},
    {"I", true, "presente"},
    {"E", true, "presente"},
    {"IAMO", true, "presente"},
    {"ONO", true, "presente"},
    {"ISCO", true, "presente"},
    {"ISCI", true, "presente"},
    {"ISCE", true, "presente"},
    {"ISCONO", true, "presente"},
    {"IVO", true, "imperfetto"},
    {"IVI", true, "imperfetto"},
    {"IVA", true, "imperfetto"},
    {"IVAMO", true, "imperfetto"},
    {"IVANO", true, "imperfetto"},
    {"IVATE", false, "imperfetto"},
    {"II", false, "passato remoto"},
    {"ISTI", false, "passato remoto"},
    {"IMMO", false, "passato remoto"},
    {"ISTE", false, "passato remoto"},
    {"IRONO", false, "passato remoto"},
    {"ISSI", false, "congiuntivo"},
    {"ISSE", false, "congiuntivo"},
    {"ISSIMO", false, "congiuntivo"},
    {"ISSERO", false, "congiuntivo"},
    {"IRO", false, "futuro"},
    {"IRAI", false, "futuro"},
    {"IRA", false, "futuro"},
    {"IREMO", false, "futuro"},
    {"IRETE", false, "futuro"},
    {"IRANNO", false, "futuro"},
    {"IREI", false, "condizionale"},
    {"IRESTI", false, "condizionale"},
    {"IREBBE", false, "condizionale"},
    {"IREMMO", false, "condizionale"},
    {"IRESTE", false, "condizionale"},
    {"IREBBERO", false, "condizionale"},
    {"A", false, "congiuntivo"},
    {"IATE", false, "congiuntivo"},
    {"ANO", false, "congiuntivo"},
    {"ISCA", false, "congiuntivo"},
    {"ISCANO", false, "congiuntivo"},
};
// Future and conditional of the -RRE verbs, after the lemma without its final E (PORR-).
constexpr Desinenza futuroRre[] = {
    {"O", false, "futuro"},          {"AI", false, "futuro"},         {"A", false, "futuro"},
    {"EMO", false, "futuro"},        {"ETE", false, "futuro"},        {"ANNO", false, "futuro"},
    {"EI", false, "condizionale"},   {"ESTI", false, "condizionale"}, {"EBBE", false, "condizionale"},
    {"EMMO", false, "condizionale"}, {"ESTE", false, "condizionale"}, {"EBBERO", false, "condizionale"},
};

// The ending found for a form: the commoner class first, then the first in table order.
struct Trovata {
    const Desinenza* desinenza = nullptr;
    bool esatta = false; // the stem alone before the ending, no prefix
    // A kept ending gives way only to a common one when it is itself rare. For STUDIARE the form
    // STUDIATE first fits STUDI + ATE, a common participle, so the later STUD + IATE, a rare
    // subjunctive, does not replace it.
    void offri(const Desinenza& d) {
        if (!desinenza || (d.comune && !desinenza->comune)) desinenza = &d;
    }
};

// A prefix may stand before the stem: PRE + COMPIL + AVI, RI + SOLV + EVANO.
template <std::size_t N>
void prova(std::string_view tema, std::string_view forma, const Desinenza (&tabella)[N], Trovata& r) {
    // An empty stem would fit any form with a listed ending.
    if (tema.empty()) return;
    for (const auto& d : tabella) {
        // The length test comes first, so that stem and ending cannot share letters.
        if (forma.size() < tema.size() + d.testo.size() || !finisceCon(forma, d.testo)) continue;
        if (!finisceCon(forma.substr(0, forma.size() - d.testo.size()), tema)) continue;
        // In exact mode letters before the stem disqualify the form: COMPILAVI passes for
        // COMPILARE, PRECOMPILAVI does not.
        if (r.esatta && forma.size() != tema.size() + d.testo.size()) continue;
        r.offri(d);
    }
}

// Tries the stems the verb class allows, all against the same Trovata, so the best ending over all
// of them is kept. desinenza stays null when nothing fits or the lemma is no verb.
Trovata desinenzaVerbale(std::string_view lemma, std::string_view forma, bool esatta) {
    Trovata r;
    r.esatta = esatta;
    // verbo also guarantees four letters, so taking three off leaves a stem of at least one.
    if (!verbo(lemma)) return r;
    const std::string_view tema = lemma.substr(0, lemma.size() - 3);
    if (finisceCon(lemma, "RRE")) {
        // The added consonant restores what the infinitive lost: CONDURRE gives CONDU, and CONDU +
        // C + EVA is CONDUCEVA. The joined string is a temporary, which is enough because Trovata
        // points into the table and not at the stem.
        for (const std::string_view aggiunta : {"", "N", "C", "G", "E"})
            prova(std::string(tema) + std::string(aggiunta), forma, seconda, r);
        // The future keeps the double R: PORRE gives PORR + A for PORRA.
        prova(lemma.substr(0, lemma.size() - 1), forma, futuroRre, r);
        return r;
    }
    if (finisceCon(lemma, "ARE")) {
        prova(tema, forma, prima, r);
        // The H that keeps the hard sound belongs to the stem here: CERCARE has CERC + O but CERCH
        // + IAMO.
        if (finisceCon(tema, "C") || finisceCon(tema, "G")) prova(std::string(tema) + "H", forma, prima, r);
        if (finisceCon(tema, "I") && tema.size() > 1) prova(tema.substr(0, tema.size() - 1), forma, prima, r);
    } else if (finisceCon(lemma, "ERE")) {
        prova(tema, forma, seconda, r);
        // The future and conditional of AVERE, VEDERE, POTERE drop the E: AVR-O, AVR-EI.
        prova(std::string(tema) + "R", forma, futuroRre, r);
    } else {
        prova(tema, forma, terza, r);
        // Covers futures without the I, such as MORRA for MORIRE: MOR + R + A.
        prova(std::string(tema) + "R", forma, futuroRre, r);
    }
    return r;
}

} // namespace

// Goes by the ending alone, so REGOLARE counts as a verb too. Callers must cope with nouns and
// adjectives that look like infinitives.
bool verbo(std::string_view lemma) {
    return lemma.size() >= 4 && (finisceCon(lemma, "ARE") || finisceCon(lemma, "ERE") ||
                                 finisceCon(lemma, "IRE") || finisceCon(lemma, "RRE"));
}

// Accepts a prefix before the stem. No value means that the lemma has no verb ending or that no
// ending fits, and callers such as difetto rely on that difference.
std::optional<Modo> modoVerbale(std::string_view lemma, std::string_view forma) {
    const Trovata t = desinenzaVerbale(lemma, forma, false);
    if (!t.desinenza) return std::nullopt;
    return t.desinenza->comune ? Modo::VerboComune : Modo::VerboRaro;
}

// Requires the bare stem, unlike modoVerbale: for SOLVERE the form RISOLVEVANO has a mode but an
// empty tense. The returned text belongs to the constant table and stays valid.
std::string_view tempoVerbale(std::string_view lemma, std::string_view forma) {
    const Trovata t = desinenzaVerbale(lemma, forma, true);
    return t.desinenza ? t.desinenza->tempo : std::string_view();
}

namespace {

// How a noun or an adjective ends in its forms: the lemma's ending, the form's, the note.
struct Cambio {
    std::string_view lemma, forma, nota;
};
constexpr Cambio cambi[] = {
    {"TORE", "TRICE", "femminile"},
    {"TORE", "TRICI", "femminile plurale"},
    {"CIA", "CE", "plurale"},
    {"GIA", "GE", "plurale"},
    {"IO", "I", "plurale"},
    {"CO", "CHI", "plurale"},
    {"GO", "GHI", "plurale"},
    {"CO", "CHE", "femminile plurale"},
    {"GO", "GHE", "femminile plurale"},
    {"CA", "CHE", "plurale"},
    {"GA", "GHE", "plurale"},
    {"CA", "CHI", "plurale"},
    {"GA", "GHI", "plurale"},
    {"CA", "CHESSA", "femminile"},
    {"CA", "CHESSE", "femminile plurale"},
    {"CO", "CHISSIMO", "superlativo"},
    {"CO", "CHISSIMA", "superlativo femminile"},
    {"CO", "CHISSIMI", "superlativo plurale"},
    {"CO", "CHISSIME", "superlativo femminile plurale"},
    {"GO", "GHISSIMO", "superlativo"},
    {"GO", "GHISSIMA", "superlativo femminile"},
    {"GO", "GHISSIMI", "superlativo plurale"},
    {"GO", "GHISSIME", "superlativo femminile plurale"},
    {"O", "I", "plurale"},
    {"O", "A", "femminile"},
    {"O", "E", "femminile plurale"},
    {"O", "ISSIMO", "superlativo"},
    {"O", "ISSIMA", "superlativo femminile"},
    {"O", "ISSIMI", "superlativo plurale"},
    {"O", "ISSIME", "superlativo femminile plurale"},
    {"O", "AMENTE", "avverbio"},
    {"A", "E", "plurale"},
    {"A", "I", "plurale"},
    {"A", "ESSA", "femminile"},
    {"A", "ESSE", "femminile plurale"},
    {"E", "I", "plurale"},
    {"E", "ESSA", "femminile"},
    {"E", "ESSE", "femminile plurale"},
    {"E", "ISSIMO", "superlativo"},
    {"E", "ISSIMA", "superlativo femminile"},
    {"E", "ISSIMI", "superlativo plurale"},
    {"E", "ISSIME", "superlativo femminile plurale"},
    {"LE", "LMENTE", "avverbio"},
    {"RE", "RMENTE", "avverbio"},
    {"E", "EMENTE", "avverbio"},
};

} // namespace

// The result has three cases: no value when the form does not look like an inflection of the
// lemma, an empty text when it may be one but there is nothing definite to say, and otherwise the
// note.
std::optional<std::string> nota(std::string_view lemma, std::string_view forma) {
    // The form keeps the lemma's stem: all of it but an ending of at most four letters.
    const std::size_t tenuto = std::max<std::size_t>(1, lemma.size() > 4 ? lemma.size() - 4 : 0);
    // TEDESCO has seven letters, so the form must begin with its first three, TED. An empty form
    // fails here as well, which makes the calls to back() below valid.
    if (forma == lemma || lemma.size() < 2 || forma.substr(0, tenuto) != lemma.substr(0, tenuto))
        return std::nullopt;
    // ESSER, CAPITAN, RIGOR: the final vowel dropped after L, N or R.
    if (forma.size() + 1 == lemma.size() && lemma.substr(0, forma.size()) == forma &&
        (lemma.back() == 'E' || lemma.back() == 'O') &&
        (forma.back() == 'L' || forma.back() == 'N' || forma.back() == 'R'))
        return std::string("forma tronca");
    // A stem of one letter fits too many forms to be sure (DIRE: D-ISSE is no subjunctive).
    if (const std::string_view t = tempoVerbale(lemma, forma); !t.empty())
        return lemma.size() > 4 ? std::string(t) : std::string();
    // Reached by verbs too when no exact verb ending fits. REGOLARE has no form REGOL + ARI, so
    // REGOLARI gets its plural note from the pair E and I.
    for (const Cambio& c : cambi) {
        if (!finisceCon(lemma, c.lemma) || !finisceCon(forma, c.forma)) continue;
        const std::size_t l = lemma.size() - c.lemma.size(), f = forma.size() - c.forma.size();
        // l > 0 demands at least one letter of stem, so a lemma that consists only of the listed
        // ending matches nothing.
        if (l == f && l > 0 && lemma.substr(0, l) == forma.substr(0, f)) return std::string(c.nota);
    }
    // An ending that tells nothing may still be an inflection (ABDUSSERO, ABBELLITISSIMI), but
    // not a long one: CENTO + DICIASSETTESIMA is another number.
    std::size_t comune = 0;
    while (comune < lemma.size() && comune < forma.size() && lemma[comune] == forma[comune])
        ++comune;
    // Counts the letters after the shared beginning. ABDURRE and ABDUSSERO share ABDU and leave
    // five, which is accepted; CENTO leaves the fifteen letters of DICIASSETTESIMA and is refused.
    if (forma.size() - comune > 8) return std::nullopt;
    return std::string();
}

// GATTA for GATTO qualifies. ATTRICE does not, as its lemma ends in E, nor does BELLISSIMA, whose
// note is that of a superlative and not one of the two compared here.
bool femminileDiVocale(std::string_view lemma, std::string_view forma) {
    if (!finisceCon(lemma, "O")) return false;
    const auto n = nota(lemma, forma);
    return n && (*n == "femminile" || *n == "femminile plurale");
}

// Reads the places from thousands to ones, each of them optional, and accepts only if nothing is
// left over. MCMXC is consumed as M, CM, XC. IIII stops after three and is refused. One or two
// letters are refused outright, however valid as a numeral.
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
        // The pairs must be tried first: otherwise the X of XC would be taken as a plain ten and
        // the C left over.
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

// Binary search, so the list given to difetto must be sorted in ascending string order; in another
// order words that are present can be missed.
bool tra(const std::vector<std::string>& forme, const std::string& f) {
    return std::binary_search(forme.begin(), forme.end(), f);
}

bool vocale(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

} // namespace

// Names the first defect found: for verbs a dropped final E, then an attached pronoun, and for any
// lemma an elided vowel. A defect is reported only when the fuller form, or the form without the
// pronoun, is itself in the list.
Difetto difetto(std::string_view lemma, const std::vector<std::string>& forme, std::string_view forma) {
    // The minimum of three letters also makes the look at the second last letter below valid.
    if (forma == lemma || forma.size() < 3) return Difetto::Nessuno;
    const std::string f(forma);
    if (verbo(lemma)) {
        if ((finisceCon(f, "AR") || finisceCon(f, "ER") || finisceCon(f, "IR") || finisceCon(f, "RR")) &&
            tra(forme, f + "E"))
            return Difetto::Troncata;
        // A form the conjugation tables explain is not tested for pronouns. AMAVI is AM + AVI,
        // although AMA may be listed and VI is a pronoun.
        if (!modoVerbale(lemma, f)) {
            static constexpr std::array<std::string_view, 11> pronomi = {"SI", "MI", "TI", "CI", "VI", "LO",
                                                                         "LA", "LI", "LE", "NE", "GLI"};
            // The host must keep at least two letters. AMANDOLO ends in LO and counts as enclitic
            // when AMANDO is listed.
            for (const auto p : pronomi)
                if (f.size() > p.size() + 1 && finisceCon(f, p) &&
                    tra(forme, f.substr(0, f.size() - p.size())))
                    return Difetto::Enclitica;
        }
    }
    const char ultima = f.back();
    // A single final L, N or R is an ordinary truncation, as in BEL, and no elision. A doubled one
    // is tested, so BELL is reported when BELLA or BELLO is listed, and so is QUEST beside QUESTA.
    if (!vocale(ultima) && ((ultima != 'L' && ultima != 'N' && ultima != 'R') || f[f.size() - 2] == ultima))
        for (const char v : std::string_view("AEIO"))
            if (tra(forme, f + v)) return Difetto::Elisa;
    return Difetto::Nessuno;
}

} // namespace selvra::vocabolario

namespace selvra::vocabolario {

namespace {

// The pronouns a verb form may take, alone or in pairs: the first of a pair ends in E.
constexpr std::string_view pronomiSoli[] = {"MI", "TI", "CI", "VI", "SI", "LO",
                                            "LA", "LI", "LE", "NE", "GLI"};
constexpr std::string_view primiDiCoppia[] = {"ME", "TE", "CE", "VE", "SE", "GLIE"};
constexpr std::string_view secondiDiCoppia[] = {"LO", "LA", "LI", "LE", "NE"};

// The imperatives of one syllable that double the pronoun's consonant: DAMMI, DILLO.
constexpr std::string_view monosillabi[] = {"DA", "DI", "FA", "STA", "VA"};

// Listed words that are a verb form and a pronoun but have a life of their own.
constexpr std::string_view lessicalizzate[] = {"APRILE", "APRILI"};

// Syllables, roughly: the runs of vowels (DIE, PUO one; AMA two).
std::size_t sillabe(std::string_view s) {
    // Counts a vowel only where a run begins: GUARDA has the runs UA and A, hence two.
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
    // A word outside o.infiniti needs more proof: at least six letters, a verb ending, and its
    // gerund or participle among the words. PARLARE passes with PARLANDO or PARLATO beside it. The
    // length limit keeps out short words such as MARE.
    if (infinito.size() < 6 || !verbo(infinito) || !contiene(o.parole, infinito)) return false;
    const std::string tema = infinito.substr(0, infinito.size() - 3);
    const char c = infinito[infinito.size() - 3];
    const std::string_view gerundio = c == 'A' ? "ANDO" : "ENDO", participio = c == 'A'   ? "ATO"
                                                                               : c == 'I' ? "ITO"
                                                                                          : "UTO";
    return contiene(o.parole, tema + std::string(gerundio)) ||
           contiene(o.parole, tema + std::string(participio));
}

// How surely `ospite` + `pronome` is a verb form with the pronoun attached.
Pronome conPronome(std::string_view ospite, std::string_view pronome, const Ospiti& o) {
    // The tests run from the surest kind of host to the weakest: doubling monosyllables,
    // infinitives, gerunds, then other listed verb forms. The monosyllable and gerund tests let a
    // host that fails them go on to the next.
    if (ospite.size() < 2) return Pronome::Nessuno;
    // DAMMI, DIMMELO, VATTENE; DIGLI, DAGLIELO.
    const bool gli = pronome.substr(0, 3) == "GLI";
    // A doubled consonant falls to the host when the word is split: DAMMI arrives as DAM and MI,
    // so the base is DAM without its last letter. GLI doubles nothing, and DIGLI arrives with DI
    // as it stands.
    const std::string_view base = gli ? ospite : ospite.substr(0, ospite.size() - 1);
    if (std::find(std::begin(monosillabi), std::end(monosillabi), base) != std::end(monosillabi)) {
        // DAGLI alone is refused because it is also an article with a preposition, while DAGLIELO
        // passes. For the same kind of reason a doubled L is accepted only after DI: DILLO is
        // certain, DALLA and STALLA are not.
        if (gli ? !(base == "DA" && pronome == "GLI")
                : ospite.back() == pronome.front() && pronome.front() != 'S' &&
                      (pronome.front() != 'L' || base == "DI"))
            return Pronome::Certo;
    }
    // The answer for a host in R is final and does not reach the tests below. The guess with RE
    // added must be in o.infiniti itself; the weaker proof of infinitoNoto is not enough for it.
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
        // The stem of MANDO is the single letter M, too short for o.verbali to vouch, and MARE is
        // too short for infinitoNoto unless o.infiniti lists it. The host then goes on to the
        // tests below, where its final O rules out LA.
        const std::string tema(ospite.substr(0, ospite.size() - 4));
        if (!tema.empty() && ((tema.size() >= 3 && contiene(o.verbali, ospite)) ||
                              (ospite[ospite.size() - 4] == 'A'
                                   ? infinitoNoto(tema + "ARE", o)
                                   : infinitoNoto(tema + "ERE", o) || infinitoNoto(tema + "IRE", o))))
            return Pronome::Certo;
    }
    // From here on the host needs a final vowel, two runs of vowels and a place in o.verbali.
    if (!vocale(ospite.back()) || sillabe(ospite) < 2 || !contiene(o.verbali, ospite))
        return Pronome::Nessuno;
    // GLI, the longest single pronoun, has three letters, so four or more mean a pair.
    const bool coppia = pronome.size() > 3; // MELO, SENE, GLIELO
    // These hosts leave little doubt: GUARDATE-LO, a pair such as MELO on a listed form, or SI
    // after an imperfect as in AMAVA-SI.
    if (finisceCon(ospite, "ATE") || finisceCon(ospite, "ETE") || finisceCon(ospite, "ITE") ||
        finisceCon(ospite, "IAMO") || coppia ||
        (pronome == "SI" &&
         (finisceCon(ospite, "AVA") || finisceCon(ospite, "EVA") || finisceCon(ospite, "IVA"))))
        return Pronome::Certo;
    // AMA-VI, UNI-VI are far more often the imperfect AMAVI, UNIVI.
    if ((ospite.back() != 'A' && ospite.back() != 'I' && pronome != "SI") || pronome == "VI")
        return Pronome::Nessuno;
    // The same host with a pronoun no noun or adjective ends in: GUARDA-LO beside GUARDA-MI,
    // where DECIMA-LE has no DECIMA-MI.
    const auto serie = [&](std::string_view altro) {
        // The word under test must not vouch for itself: GUARDAMI needs another member of the
        // series.
        return altro != pronome && contiene(o.parole, std::string(ospite) + std::string(altro));
    };
    for (const auto altro : {"MI", "GLI"}) // not CI: SPINA-CI are SPINACI
        if (serie(altro)) return Pronome::Forse;
    // A pair is evidence as well: GUARDAMELO supports GUARDALO.
    for (const auto primo : primiDiCoppia)
        for (const auto secondo : secondiDiCoppia)
            if (serie(std::string(primo) + std::string(secondo))) return Pronome::Forse;
    return Pronome::Nessuno;
}

} // namespace

// Tries each pronoun and pair that ends the word and keeps the surest verdict, because the splits
// overlap: DIGLIELO is DIGLIE + LO as well as DI + GLIELO, and only the second is certain.
// std::max compares the enumerators, so Pronome must list them from least to most sure.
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

// Turns the verdict of pronome into yes or no. o.sane and the short exception list overrule even a
// certain verdict, while o.lemmi is consulted only for a possible one.
bool enclitica(std::string_view parola, const Ospiti& o) {
    const Pronome p = pronome(parola, o);
    if (p == Pronome::Nessuno || contiene(o.sane, parola) ||
        std::find(std::begin(lessicalizzate), std::end(lessicalizzate), parola) != std::end(lessicalizzate))
        return false;
    if (p == Pronome::Certo) return true;
    if (contiene(o.lemmi, parola)) return false;
    std::string altra(parola);
    // Only the final vowel is exchanged, to find the lemma of an inflected noun or adjective:
    // DECIMALI could be DECIMA + LI, but with E at the end it is DECIMALE, and if that is a lemma
    // the word is not taken as enclitic.
    for (const char v : std::string_view("AEIO")) {
        altra.back() = v;
        if (contiene(o.lemmi, altra)) return false;
    }
    return true;
}

} // namespace selvra::vocabolario
