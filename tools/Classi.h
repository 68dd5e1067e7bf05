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

} // namespace selvra::vocabolario
