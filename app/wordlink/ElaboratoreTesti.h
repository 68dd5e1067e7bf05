#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// The word-processor link: the calls the synonym and spelling tools and the link switch
/// make, answered here by the Italian Hunspell dictionary and MyThes thesaurus. Words go in
/// and come out as UTF-8.
namespace selvra::word {

/// Any failure of a call, as an automation error would be.
class ErroreAutomazione : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What SynonymInfo answers for a word.
struct InfoSinonimi {
    int MeaningCount = 0;
    std::vector<std::vector<std::string>> significati; ///< synonyms of each meaning
    std::vector<std::string> antonimi;

    /// The synonyms of meaning `n` (1-based); empty for a meaning that is not there.
    std::vector<std::string> SynonymList(int n) const {
        return n >= 1 && n <= static_cast<int>(significati.size())
                   ? significati[static_cast<std::size_t>(n - 1)]
                   : std::vector<std::string>{};
    }
    const std::vector<std::string>& AntonymList() const { return antonimi; }
};

/// What GetSpellingSuggestions answers: the error type (1 = not in the dictionary,
/// 2 = only the capitals are wrong, 0 = correct) and the suggestions, each with a name.
struct Suggerimenti {
    struct Voce {
        std::string Name;
    };
    int SpellingErrorType = 0;
    std::vector<Voce> voci;
    int Count() const { return static_cast<int>(voci.size()); }
};

/// The word processor's global object: the two look-ups.
class Globale {
  public:
    virtual ~Globale() = default;
    virtual InfoSinonimi SynonymInfo(const std::string& parola, int lingua) = 0;
    virtual Suggerimenti GetSpellingSuggestions(const std::string& parola, bool ignoraMaiuscole,
                                                int dizionario) = 0;
};

/// The word processor's application: started, made invisible, given a scratch document
/// saved under a path, that document closed, and quit.
class Applicazione {
  public:
    virtual ~Applicazione() = default;
    virtual void setVisible(bool visibile) = 0;
    virtual void DocumentsAdd() = 0;
    /// Saves document `indice` (1-based) under `percorso`.
    virtual void SaveAs(int indice, const std::string& percorso) = 0;
    /// Closes the document saved under `nome`.
    virtual void Close(const std::string& nome, int salvaModifiche) = 0;
    virtual void Quit() = 0;
};

/// Creates the two objects; each creation may fail with ErroreAutomazione.
class Fabbrica {
  public:
    virtual ~Fabbrica() = default;
    virtual std::unique_ptr<Applicazione> creaApplicazione() = 0;
    virtual std::unique_ptr<Globale> creaGlobale() = 0;
};

/// The real layer: Hunspell with Debian's it_IT and MyThes with th_it_IT_v2, found in
/// /usr/share/hunspell and /usr/share/mythes, or in the folders named by
/// SELVRA_HUNSPELL_DIR and SELVRA_MYTHES_DIR.
std::unique_ptr<Fabbrica> fabbricaItaliana();

/// A word as the grid writes it: capitals, accents dropped (PERCHÉ -> PERCHE); blanks,
/// apostrophes and other signs kept.
std::string inMaiuscolo(const std::string& utf8);

} // namespace selvra::word
