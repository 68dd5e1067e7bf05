#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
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

/// The tense class of `forma` as a regular form of the verb `lemma`, from the endings
/// `modoVerbale` reads but with nothing before the stem (STARESTI is no form of STARE):
/// "infinito", "gerundio", "participio" (past), "participio presente", "presente",
/// "imperfetto", "passato remoto", "futuro", "condizionale" or "congiuntivo"; the commoner
/// when the ending fits several (AMO is "presente"). Empty when there is no such ending.
std::string_view tempoVerbale(std::string_view lemma, std::string_view forma);

/// The short Italian note a list of clue drafts gives `forma` as an inflected form of `lemma`
/// (both A-Z): the tense class for a verb (see `tempoVerbale`), else what the endings tell of
/// a noun or adjective: "plurale" (CASA CASE, CANE CANI, AMICO AMICI), "femminile" (BELLO
/// BELLA, ATTORE ATTRICE, LEONE LEONESSA), "femminile plurale" (BELLO BELLE), "superlativo"
/// (BELLISSIMO, and BELLISSIMA "superlativo femminile"...), "avverbio" (LENTAMENTE); "forma
/// tronca" for the lemma without its final E or O after L, N or R (ESSER, CAPITAN). Empty when
/// the endings tell nothing sure (UOMO UOMINI, FARE FECE, any form of a verb of four letters:
/// DIRE DISSE). Nothing when the form is no inflection of the lemma's own stem: the same word,
/// the lemma under a prefix (COMPILARE RICOMPILAVI, BELLO STRABELLO), a form that keeps too
/// little of it (ESSERE ERA), or one whose endings tell nothing and that adds more than eight
/// letters (CENTO CENTODICIASSETTESIMA).
std::optional<std::string> nota(std::string_view lemma, std::string_view forma);

/// True when `nota` reads `forma` as a feminine of `lemma` by the final vowel alone (BELLO
/// BELLA, BELLO BELLE, BIANCO BIANCHE): sure for an adjective, not for a noun, whose form of
/// the other gender is often another word (CASO CASA, PORTO PORTA).
bool femminileDiVocale(std::string_view lemma, std::string_view forma);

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

namespace selvra::vocabolario {

/// What the lists say about the words a pronoun may follow, for `enclitica`.
struct Ospiti {
    std::unordered_set<std::string> infiniti; // the verbs: entries ending as infinitives that
                                              // conjugate (make a gerund) or take pronouns
    std::unordered_set<std::string> verbali;  // every sound form of those verbs, and of the
                                              // entries that take pronouns (PRENDENDO)
    std::unordered_set<std::string> sane;     // every sound form of an entry that is itself no
                                              // `Certo` verb with a pronoun: AMAVI, ANIMALI
    std::unordered_set<std::string> lemmi;    // the thesaurus head-words: CAPITALE, PORTALE
    std::unordered_set<std::string> parole;   // every common word and form of the lists
};

/// How surely a word (A-Z, accents dropped) is a verb form with one or two pronouns attached:
/// the host followed by MI, TI, CI, VI, SI, LO, LA, LI, LE, NE or GLI, or by a pair
/// ME/TE/CE/VE/SE/GLIE + LO/LA/LI/LE/NE (MELO, GLIENE, SENE).
enum class Pronome {
    Nessuno,
    Forse, // a form among `verbali` of two syllables or more, ending in A or I (an imperative
           // or a second person: PRENDI-LO, but also ANIMA-LE), with one pronoun but VI (AMAVI
           // is an imperfect); or ending otherwise, with SI (DICE-SI, but also PARENTE-SI); in
           // both cases only when `parole` holds the same host with MI, GLI or a pair as well
           // (GUARDA-LO beside GUARDA-MI; DECIMA-LE has no DECIMA-MI)
    Certo, // an infinitive without its final E whose infinitive is a verb: among `infiniti`, or
           // among `parole` with six letters or more and its gerund or past participle there
           // too (SECONDARE, SECONDATO: witalian only) (CHIEDER-MI, FAR-LO, ANDAR-SENE, SECONDAR-LA;
           // POR-LO for PORRE); a gerund among `verbali`, or of a verb
           // (PRENDENDO-LO); a form among `verbali` ending in -ATE, -ETE, -ITE or -IAMO
           // (ALZATE-VI), or any with a pair (AIUTATE-MELO), or an imperfect with SI
           // (SCADEVA-SI); DA, DI, FA, STA or VA with the pronoun's consonant doubled (DAMMI,
           // DIMMELO, VATTENE; the L only after DI, as DALLA, FALLO, VALLE, STALLA are words)
           // or with GLI (DIGLI, DAGLIELO; DAGLI is a preposition)
};

/// The most telling reading of `parola` as host + pronoun, going by the structure alone.
Pronome pronome(std::string_view parola, const Ospiti& ospiti);

/// True when `parola` is to be left out of a list as a verb form with a pronoun attached:
/// a `Certo` one that is not among `sane`, or a `Forse` one that is not among `sane` nor
/// `lemmi` and whose sibling with another final vowel is not among `lemmi` either (PORTALI
/// beside PORTALE). A few words of a life of their own are kept all the same (APRILE).
bool enclitica(std::string_view parola, const Ospiti& ospiti);

} // namespace selvra::vocabolario
