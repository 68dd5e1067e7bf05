#include "Classi.h"

#include "Flessione.h"

#include <algorithm>
#include <array>
#include <string>

namespace selvra::vocabolario {

namespace {

bool finisceCon(std::string_view s, std::string_view fine) {
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

bool iniziaCon(std::string_view s, std::string_view inizio) {
    return s.substr(0, inizio.size()) == inizio;
}

// The prefixes of hunspell-it's rules that stand before a verb.
constexpr std::array<std::string_view, 3> prefissi = {"RI", "PRE", "STRA"};

// The future and conditional of an -ARE verb that drop its A (ANDARE: ANDR-AI).
std::string_view sincopato(std::string_view lemma, std::string_view forma) {
    struct Desinenza {
        std::string_view testo, tempo;
    };
    static constexpr Desinenza desinenze[] = {
        {"O", "futuro"},          {"AI", "futuro"},         {"A", "futuro"},
        {"EMO", "futuro"},        {"ETE", "futuro"},        {"ANNO", "futuro"},
        {"EI", "condizionale"},   {"ESTI", "condizionale"}, {"EBBE", "condizionale"},
        {"EMMO", "condizionale"}, {"ESTE", "condizionale"}, {"EBBERO", "condizionale"},
    };
    if (lemma.size() < 6 || !finisceCon(lemma, "ARE")) return {};
    const std::string tema = std::string(lemma.substr(0, lemma.size() - 3)) + "R";
    for (const auto& d : desinenze)
        if (forma.size() == tema.size() + d.testo.size() && iniziaCon(forma, tema) &&
            finisceCon(forma, d.testo))
            return d.tempo;
    return {};
}

} // namespace

std::string_view prefisso(std::string_view lemma, std::string_view forma) {
    if (!tempoVerbale(lemma, forma).empty() || !sincopato(lemma, forma).empty()) return {};
    for (const std::string_view p : prefissi)
        if (iniziaCon(forma, p) && !iniziaCon(lemma, p)) {
            const std::string_view resto = forma.substr(p.size());
            if (!tempoVerbale(lemma, resto).empty() || !sincopato(lemma, resto).empty()) return p;
        }
    return {};
}

std::string_view tempo(std::string_view lemma, std::string_view forma) {
    const std::string_view resto = forma.substr(prefisso(lemma, forma).size());
    const std::string_view t = tempoVerbale(lemma, resto);
    return t.empty() ? sincopato(lemma, resto) : t;
}

Lettura lettura(std::string_view lemma, std::string_view forma, bool raro, bool nominale) {
    const std::string_view t = tempo(lemma, forma);
    if (t.empty()) return Lettura::Nessuna;
    if (t == "infinito" || t == "participio" || t == "presente") return Lettura::Base;
    if (t == "participio presente") return nominale ? Lettura::Base : Lettura::Rara;
    if (t == "gerundio") return Lettura::Verbale;
    if (raro) return Lettura::Rara;
    const auto fine = [&](std::initializer_list<std::string_view> finali) {
        return std::any_of(finali.begin(), finali.end(),
                           [&](std::string_view f) { return finisceCon(forma, f); });
    };
    bool rara = false;
    if (t == "passato remoto")
        rara = !fine({"ARONO", "ERONO", "ETTERO", "IRONO", "ETTE"});
    else if (t == "futuro")
        rara = fine({"ETE"});
    else if (t == "condizionale")
        rara = !fine({"EI", "EBBE"});
    else if (t == "congiuntivo")
        rara = fine({"SSI", "SSIMO", "SSERO", "IATE"});
    else if (t == "imperfetto")
        rara = fine({"ATE"});
    return rara ? Lettura::Rara : Lettura::Verbale;
}

} // namespace selvra::vocabolario
