/*
 * Counts the words of Italian text and leaves out lines that read as English. Corpus::leggi has
 * dividi cut a line into normalised words, weighs the function words of both languages, then adds
 * the whole line to conteggi and parole or only raises righeScartate. The totals grow over
 * repeated calls, so several texts can feed one Corpus.
 */
#include "Corpus.h"

#include "Vocabolario.h"

#include <array>
#include <string_view>
#include <vector>

namespace selvra::vocabolario {

namespace {

constexpr std::array<std::string_view, 24> italiane = {
    "DI", "IL", "LA", "CHE", "PER", "NON", "DEL", "DELLA", "UN", "UNA", "CON", "SONO",
    "LE", "GLI", "DA", "NEL", "NELLA", "ALLA", "DEI", "DELLE", "SI", "PIU", "COME", "ANCHE"};
constexpr std::array<std::string_view, 22> inglesi = {
    "THE", "OF", "AND", "TO", "IS", "FOR", "WITH", "THIS", "THAT", "ARE", "BE", "IT",
    "ON", "YOU", "NOT", "FROM", "BY", "OR", "AS", "AN", "WILL", "CAN"};

template <std::size_t N> bool tra(const std::array<std::string_view, N>& elenco, std::string_view p) {
    for (const auto e : elenco)
        if (e == p) return true;
    return false;
}

// Byte C3 counts only with a continuation byte after it, so the two-byte step in dividi cannot run
// past the end of the line.
bool lettera(const std::string& riga, std::size_t i) {
    const auto c = static_cast<unsigned char>(riga[i]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c == 0xC3 && i + 1 < riga.size() && static_cast<unsigned char>(riga[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(riga[i + 1]) <= 0xBF);
}

// The words of a line, normalised. The parts of a hyphenated compound (Saint-Exupéry,
// e-mail) are no words on their own; pieces that `normalizza` refuses are skipped.
void dividi(const std::string& riga, std::vector<std::string>& fuori) {
    fuori.clear();
    std::size_t i = 0;
    bool composto = false;
    while (i < riga.size()) {
        const std::size_t inizio = i;
        while (i < riga.size() && lettera(riga, i))
            i += static_cast<unsigned char>(riga[i]) == 0xC3 ? 2 : 1;
        if (i == inizio) {
            ++i;
            composto = false;
            continue;
        }
        // In "e-mail nuova" the hyphen drops "e" and sets composto, which drops "mail"; "nuova" is
        // counted.
        const bool trattino = i + 1 < riga.size() && riga[i] == '-' && lettera(riga, i + 1);
        if (!composto && !trattino)
            if (auto p = normalizza(std::string_view(riga).substr(inizio, i - inizio))) fuori.push_back(std::move(*p));
        composto = trattino;
        if (trattino) ++i;
    }
}

} // namespace

void Corpus::leggi(std::istream& testo) {
    std::string riga;
    std::vector<std::string> p;
    while (std::getline(testo, riga)) {
        dividi(riga, p);
        int it = 0, en = 0;
        for (const auto& x : p) {
            it += tra(italiane, x);
            en += tra(inglesi, x);
        }
        // A tie is kept, so a line without function words still counts.
        if (en > it) {
            ++righeScartate;
            continue;
        }
        for (auto& x : p)
            ++conteggi[std::move(x)];
        parole += p.size();
    }
}

// Looks the word up as given, so it must already be in normalised form.
std::uint32_t Corpus::quante(const std::string& parola) const {
    const auto i = conteggi.find(parola);
    return i == conteggi.end() ? 0 : i->second;
}

} // namespace selvra::vocabolario
