#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace selvra::vocabolario {

/// The affix rules of a hunspell `.aff` file, and the inflected forms they give a `.dic` entry.
///
/// Read: `FLAG` (single bytes by default, `long`, `num`, `UTF-8`), `AF` flag aliases,
/// `NEEDAFFIX`, and every `PFX` / `SFX` rule with its strip part, add part (with continuation
/// flags after "/"), condition and cross-product mark. Everything else in the file is ignored.
///
/// Clitics: a suffix rule adds a clitic when its add part is a host followed by a pronoun
/// ("mi", "ti", "ci", "vi", "si", "lo", "la", "li", "le", "gli", "ne", or a pair such as
/// "melo", "glielo", "tene", "mici") and the same flag attaches a series of pronouns to that
/// host with the same strip part and condition: at least three different ones (farlo / farla /
/// farne, prendilo / prendila ...), or two when the host is itself a form of the flag (the
/// same strip with the host as add part: "andandovi", "andandone" beside "andando") or the
/// infinitive without its last vowel ("andarvi", "andarne"). A single ending that merely looks
/// like a pronoun ("amavi" beside "ama", "pone", "posi") is no series and stays a plain form.
class Affissi {
  public:
    using Bandiera = std::uint32_t;

    /// Reads the rules; false with `errore` set when the file is malformed.
    bool leggi(std::istream& aff, std::string& errore);

    /// The flags of a `.dic` entry's flag field (what follows "/"), as the file declares them.
    std::vector<Bandiera> bandiere(std::string_view campo) const;

    /// Calls `forma(parola, clitica)` for the entry itself (unless it needs an affix) and for
    /// every form its flags give: suffixes, their continuation suffixes, prefixes, and prefixes
    /// on suffixed forms where both rules allow the cross product. Forms may repeat.
    void forme(std::string_view radice, std::string_view campo,
               const std::function<void(const std::string&, bool)>& forma) const;

    /// True when the rule set holds a suffix rule of flag `bandiera` that adds a clitic.
    bool haClitiche(Bandiera bandiera) const;

  private:
    enum class TipoBandiere { Byte, Lunghe, Numeri, Utf8 };

    // One position of a condition: a set of characters (code points), negated or not; empty
    // and not negated stands for ".".
    struct Posizione {
        std::u32string insieme;
        bool negato = false;
        bool ammette(char32_t c) const;
    };

    struct Regola {
        bool prefisso = false;
        bool incrocio = false;
        Bandiera bandiera = 0;
        std::string togli, aggiungi, condizione;
        std::u32string togliCodici;
        std::vector<Posizione> posizioni;
        std::vector<Bandiera> seguito;
        bool clitica = false;
        bool vale(const std::u32string& parola) const;
        std::string applica(const std::string& parola) const;
    };

    std::vector<Bandiera> bandiereDichiarate(std::string_view campo) const;
    bool leggiCondizione(std::string_view testo, std::vector<Posizione>& posizioni) const;
    void segnaClitiche();
    void suffissi(const std::string& parola, const std::vector<Bandiera>& bandiere, bool clitica,
                  bool soloIncrocio, int profondita,
                  const std::function<void(const std::string&, bool, bool)>& forma) const;

    TipoBandiere tipo_ = TipoBandiere::Byte;
    std::vector<std::string> alias_; // AF lines, 1-based in the .dic
    Bandiera serveAffisso_ = 0;
    bool haServeAffisso_ = false;
    std::map<Bandiera, std::vector<Regola>> prefissi_, suffissi_;
};

} // namespace selvra::vocabolario
