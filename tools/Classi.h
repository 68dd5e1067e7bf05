#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace selvra::vocabolario {

/// What one reading of a word as a form of a verb tells a house style.
enum class Lettura {
    Nessuna, // no regular form of the verb
    Base,    // infinitive, past participle, present indicative: kept by every style
    Verbale, // any other tense, the gerund: V
    Rara,    // V and R: a person or tense an editor strikes
};

/// The tense of `forma` as a regular form of the verb `lemma` (A-Z), as `tempoVerbale` tells
/// it, also under one of the prefixes the affix rules put before a verb (RI, PRE, STRA:
/// RIESTRAEVANO of ESTRARRE), and for the future and conditional that drop the A of an -ARE
/// verb (ANDRAI, ANDREBBE of ANDARE). Empty when none fits.
std::string_view tempo(std::string_view lemma, std::string_view forma);

/// `forma` without the prefix `tempo` found before the verb `lemma`, or empty when the verb
/// has none there (RIESTRAEVANO of ESTRARRE: RI).
std::string_view prefisso(std::string_view lemma, std::string_view forma);

/// The reading of `forma` as a form of the verb `lemma`. `raro`: the verb is one the
/// thesaurus does not know (RIESTRARRE). `nominale`: the thesaurus knows the form as a noun or
/// adjective. The rule, by the tense `tempo` tells:
///   - infinitive, past participle, present: Base;
///   - present participle: Rara, unless `nominale` (AMANTE, CANTANTE): then Base;
///   - gerund: Verbale;
///   - imperfect, passato remoto, future, conditional, subjunctive of a `raro` verb: Rara;
///   - of any other verb: Rara for the persons an editor never prints, Verbale for the rest:
///       passato remoto: all but the third persons (AMAI, AMASTI, AMAMMO, AMASTE; not AMARONO,
///                       TEMETTE, TEMETTERO);
///       future: the second person plural (AMERETE);
///       conditional: all but the first and third person singular (AMEREI, AMEREBBE);
///       subjunctive: the imperfect but its third person singular (AMASSI, AMASSIMO,
///                    AMASSERO; not AMASSE), and the second person plural (AMIATE);
///       imperfect: the second person plural (AMAVATE).
Lettura lettura(std::string_view lemma, std::string_view forma, bool raro, bool nominale);

/// True for a word spelt with Italian letters only: none of J, K, W, X, Y.
bool lettereItaliane(std::string_view parola);

/// True for a word spelt as an Italian word is: Italian letters, ending in a vowel, or in L,
/// N or R after a vowel (CON, PER, AMOR).
bool grafiaItaliana(std::string_view parola);

/// What tells a word of a foreign list (see `straniera`) from an Italian word.
struct Italianita {
    bool tesauro = false;         // a head word or a synonym of the Italian thesaurus: FILM, BAR
    bool elenco = false;          // witalian lists it
    bool flessa = false;          // a form of a verb, of a noun or adjective of the thesaurus, or of
                                  // an entry it does not know (INCLINERAI, AMOR of AMORE), or an
                                  // entry the affix rules inflect
    bool grafia = false;          // spelt more like the thesaurus's words than like the foreign
                                  // lists' (see Grafia.h): SOMATOLOGIA, not RELEASE
    bool bandiere = false;        // a hunspell-it entry with affix flags: it takes Italian articles or
                                  // endings (EURO, HAREM)
    bool nome = false;            // only a proper name in the Italian lists
    bool comuneStraniera = false; // the foreign list has it in lower case (a common word there)
    double zipf = 0;              // how often Italian text uses it (wordfreq's Zipf value)
};

/// True when a word of a foreign list (Debian's English, French, Spanish, German lists) is a
/// foreign word that is no established Italian loanword: the thesaurus does not know it, and
///   - for a common word: neither witalian lists it nor hunspell-it gives it affix flags, with
///     Italian letters (UNIX has an X), and it is not spelt the Italian way (see
///     `grafiaItaliana`) with an inflection or the letters of Italian words that vouch for it
///     (DOPING ends in a G; RELEASE has no flags, is no form of anything and is spelt the
///     English way; SIE is the plural of SIA, a conjunction, and spelt the German way);
///   - for a proper name: it is a common word of the foreign list not spelt the Italian way
///     (LOS, from Los Angeles), while foreign names stay (WASHINGTON, MARIO).
/// FILM, SPORT, BAR, GAS, COMPUTER are no foreign words: the thesaurus knows them; nor is a
/// common word of four letters or more that Italian text uses often (Zipf 4 or more: TENNIS),
/// an established loanword whatever its spelling. A common word of three letters or fewer that
/// no Italian list or inflection vouches for is foreign whatever its letters (SIE, GEV): so few
/// letters tell no spelling.
bool straniera(std::string_view parola, const Italianita& i);

} // namespace selvra::vocabolario
