#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace selvra::vocabolario {

/// The lemmas of the words of the lists (all A-Z), for radici.txt: a word's lemma set is the
/// word itself and the lemmas gathered here, so that two words share a lemma when their sets
/// meet (STA and STATO share STARE; CASE and CASA share CASA).
class Radici {
  public:
    /// What the thesaurus and the entries tell of the words.
    struct Lessico {
        const std::unordered_set<std::string>& nominali;  // the thesaurus's nouns and adjectives
        const std::unordered_set<std::string>& aggettivi; // its adjectives
        const std::unordered_set<std::string>& verbi;     // its verbs and the entries that conjugate
    };

    explicit Radici(const Lessico& lessico) : lessico_(lessico) {}

    /// The forms `forme` (distinct) the affix rules make of the entry `voce`: each other form
    /// gets the entry as a lemma (STATO, STAI of STARE; MIE of MIA), or the entry under the
    /// prefix the form has before a verb (RIESTRAEVANO: RIESTRARRE). A form that differs from
    /// a noun entry by the final vowel alone and that the thesaurus knows as a word of its own
    /// gets none (CASA is no form of CASO); its plural in E gets it instead (CASE: CASA).
    void voce(const std::string& voce, const std::vector<std::string>& forme);

    /// For each of `parole` (and first of all the plurals and conjugated forms hunspell-it lists
    /// as entries of their own: ANDAVO, ANDRAI, AMICI, MIA, STATO, LIBRI beside LIBRARE), the
    /// lemmas among `noti` of which the endings tell it is a regular form with a sure note
    /// (see `nota` in Flessione.h, and `tempo` in Classi.h for ANDRAI): a verb only among
    /// `verbi`, no plural in I of a lemma in A (COSI is no COSA), a noun's or adjective's note
    /// only for a lemma the thesaurus does not know as a verb alone, a feminine by the final
    /// vowel not for a noun the thesaurus knows unless its lemma is an adjective (MIA: MIO;
    /// CASA is no CASO), a clipped form of five letters or more, or of a lemma in E (AMOR,
    /// ESSER, BEN; SAN is no SANO).
    void deduci(const std::vector<std::string>& parole, const std::vector<std::string>& noti);

    /// Adds to each word the lemmas of its lemmas, once (MIE: MIA, and MIA's MIO), but not
    /// through a verb: an infinitive is its verb's lemma, whatever it may be the form of
    /// (STARE is no form of STARA for STO, RIESTRARRE none of ESTRARRE for RIESTRAEVANO).
    void chiudi();

    /// The lemmas of `parola` other than itself; empty when none, and for a word or lemma of
    /// two letters.
    const std::set<std::string>& lemmi(const std::string& parola) const;

    /// The lemmas of `parola` before `chiudi` added those of its lemmas.
    const std::set<std::string>& diretti(const std::string& parola) const;

    /// One "PAROLA<TAB>LEMMA[ LEMMA...]" line for each of `parole` (byte-sorted) that has a
    /// lemma other than itself, each ended by LF.
    std::string righe(const std::vector<std::string>& parole) const;

  private:
    void aggiungi(const std::string& forma, const std::string& lemma);

    const Lessico& lessico_;
    std::map<std::string, std::set<std::string>> lemmi_, diretti_;
};

} // namespace selvra::vocabolario
