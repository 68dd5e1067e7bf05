#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvra::vocabolario {

/// How an inflected form came from its lemma, from the most to the least telling for a grid.
enum class Modo {
    Voce,        // the lemma itself, an entry of the dictionary
    Nominale,    // any other form of a lemma that is no verb: plurals, feminines, adverbs...
    VerboComune, // infinitive, gerund, participles, present and imperfect indicative (not the
                 // second person plural), and the irregular forms the endings below miss
    VerboRaro,   // passato remoto, future, conditional, subjunctive, second person plural
};

/// True when the lemma (A-Z) ends as an infinitive does: -ARE, -ERE, -IRE, -RRE.
bool verbo(std::string_view lemma);

/// The tense class of `forma` as a regular form of the verb `lemma` (both A-Z, accents
/// dropped, so AMÒ reads AMO): `VerboComune` or `VerboRaro`, the commoner one when the ending
/// fits both (AMO is present and passato remoto). The stem is the lemma without -ARE/-ERE/-IRE
/// (-CARE/-GARE also with an H, -IARE also without its I; -RRE verbs on the stems PO, PON,
/// TRA, CONDUC...). Nothing when the lemma is no verb or the form has none of the regular
/// endings (FECE, DISSE, SCADEVASI).
std::optional<Modo> modoVerbale(std::string_view lemma, std::string_view forma);

/// True for a Roman numeral of three or more letters in its strict form (M{0,3}, then
/// hundreds CM, CD or D?C{0,3}, tens XC, XL or L?X{0,3}, units IX, IV or V?I{0,3}):
/// MDCCLIII, CLXIV, XII; not IIII, IC, VX.
bool numeroRomano(std::string_view parola);

} // namespace selvra::vocabolario

namespace selvra::vocabolario {

/// Why a form the affix rules made is no word for a grid, or `Nessuno`.
enum class Difetto {
    Nessuno,
    Enclitica, // a form of the lemma with a pronoun attached: SCADEVA + SI, DICE + SI
    Elisa,     // a form cut before an apostrophe: QUELL (QUELLO), SANT (SANTO)
    Troncata,  // an infinitive without its final E: RIGAR (RIGARE), SONDAR
};

/// The fault of `forma` among the forms one entry gives (`forme`: byte-sorted, distinct, A-Z;
/// `lemma` is the entry). Enclitica: a verb form ending in SI, MI, TI, CI, VI, LO, LA, LI,
/// LE, NE or GLI whose other part is another of `forme`, and that is not itself a regular
/// form of the verb (AMAVI is AMA + VI but also the imperfect of AMARE; PONE is a form of
/// PORRE). Troncata: a form ending in AR, ER, IR or RR whose form + E is among `forme`
/// (the verb's infinitive). Elisa: a form ending in a consonant other than L, N, R (those end truncated
/// words: BUON, QUAL, AMOR), or in a doubled consonant, whose form + a vowel is among `forme`.
Difetto difetto(std::string_view lemma, const std::vector<std::string>& forme, std::string_view forma);

} // namespace selvra::vocabolario
