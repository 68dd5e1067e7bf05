/*
 * Turns UTF-8 words into the plain A-Z spelling of the dictionaries and arranges them into lines
 * that fit a packed file. Nothing is shared between calls: each function works on its arguments
 * alone. Raw spelling carries the facts that folding destroys, so `comune` and `scarto` must see a
 * word before `normalizza` has changed it. Later, `unisciFinali` merges words into marked lines,
 * `scegliEntroLimiti` divides those lines by size, and `espandi` turns either share back into
 * words.
 */
#include "Vocabolario.h"

#include "Impacca.h"
#include "dictionaries/Dizionari.h"

#include <algorithm>
#include <map>

namespace selvra::vocabolario {

namespace {

// Base letter of U+00C0..U+00FF, 0 for those without one.
char baseLatina(unsigned codice) {
    // Indexed by code point minus 0xC0, so each \0 holds the place of a character without a base
    // letter; dropping one would shift all that follow.
    static constexpr const char* tabella = "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0" // U+00C0..U+00DF
                                           "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0Y"; // U+00E0..U+00FF
    return codice >= 0xC0 && codice <= 0xFF ? tabella[codice - 0xC0] : 0;
}

} // namespace

std::optional<std::string> normalizza(std::string_view parola) {
    std::string r;
    r.reserve(parola.size());
    for (std::size_t i = 0; i < parola.size(); ++i) {
        const auto c = static_cast<unsigned char>(parola[i]);
        if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < parola.size()) {
            const auto seguito = static_cast<unsigned char>(parola[i + 1]);
            // The second byte must be a UTF-8 continuation byte; its low six bits are the offset
            // from U+00C0. For è, C3 A8 gives 0x28, hence U+00E8 and 'E'.
            const char base = (seguito & 0xC0) == 0x80 ? baseLatina(0xC0u + (seguito & 0x3Fu)) : 0;
            if (!base) return std::nullopt;
            r += base;
            // Skips the continuation byte, which read alone would reject the word.
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (r.empty()) return std::nullopt;
    return r;
}

bool comune(std::string_view parola) {
    if (parola.empty()) return false;
    const auto c = static_cast<unsigned char>(parola[0]);
    if (c >= 'a' && c <= 'z') return true;
    // à..ÿ are lower case in Latin-1, À..Þ upper case.
    return c == 0xC3 && parola.size() > 1 && static_cast<unsigned char>(parola[1]) >= 0xA0;
}

Scarto scarto(std::string_view forma, bool clitica) {
    if (forma.find('\'') != std::string_view::npos) return Scarto::Apostrofo;
    for (std::size_t i = 0; i < forma.size(); ++i) {
        const auto c = static_cast<unsigned char>(forma[i]);
        // Tested on the raw form, because `normalizza` would fold capitals and small letters
        // together.
        if (c >= 'A' && c <= 'Z') return Scarto::Maiuscola;
        // U+00C0..U+00DE: the upper-case Latin-1 letters
        if (c == 0xC3 && i + 1 < forma.size() && static_cast<unsigned char>(forma[i + 1]) < 0x9F)
            return Scarto::Maiuscola;
    }
    if (clitica) return Scarto::Clitica;
    const auto parola = normalizza(forma);
    // Length is counted after folding: "è" takes two bytes but is one letter, so it is left out.
    return parola && parola->size() >= 2 ? Scarto::Tenuta : Scarto::FuoriAZ;
}

std::vector<std::string> unisciFinali(const std::vector<std::string>& parole) {
    static constexpr std::string_view vocali = "AEIO";
    std::map<std::string, unsigned> finali; // stem -> bit set of final vowels
    std::vector<std::string> righe;
    for (const auto& p : parole) {
        // A one-letter word stays whole, since its stem would be empty.
        const auto v = p.size() >= 2 ? vocali.find(p.back()) : std::string_view::npos;
        if (v == std::string_view::npos)
            righe.push_back(p);
        else
            finali[p.substr(0, p.size() - 1)] |= 1u << v;
    }
    // BELLA and BELLE set bits 0 and 1 under BELL, which spells "AE". The loop writes vowels in
    // the order of `vocali`, and the sets in `marcheVocali` must use that same order to match.
    for (const auto& [radice, bit] : finali) {
        std::string insieme;
        for (std::size_t i = 0; i < vocali.size(); ++i)
            if (bit & (1u << i)) insieme += vocali[i];
        // A lone vowel needs no mark: the word is written back as it was.
        if (insieme.size() == 1) {
            righe.push_back(radice + insieme);
            continue;
        }
        for (const auto& [marca, vocaliMarca] : marcheVocali)
            if (vocaliMarca == insieme) righe.push_back(radice + marca);
    }
    std::sort(righe.begin(), righe.end());
    return righe;
}

std::vector<std::string> espandi(const std::string& riga) {
    if (riga.size() >= 2) {
        const std::string_view insieme = vocaliDiMarca(riga.back());
        if (!insieme.empty()) {
            std::vector<std::string> parole;
            for (const char v : insieme)
                parole.push_back(riga.substr(0, riga.size() - 1) + v);
            return parole;
        }
    }
    return {riga};
}

void scegliEntroLimiti(const std::vector<std::string>& righe, std::vector<std::string>& dentro,
                       std::vector<std::string>& fuori) {
    std::vector<const std::string*> ordine;
    for (const auto& r : righe)
        ordine.push_back(&r);
    // Sorts pointers, so `righe` keeps its order and no string is copied until it is placed.
    std::stable_sort(ordine.begin(), ordine.end(), [](const std::string* a, const std::string* b) {
        return a->size() != b->size() ? a->size() < b->size() : *a < *b;
    });
    std::size_t codici = 1, decodificati = 1; // the closing filler
    bool pieno = false;
    for (const std::string* r : ordine) {
        // The 2 counts the "\r\n" that ends each line in the unpacked text.
        const std::size_t c = codiciRiga(*r), d = r->size() + 2;
        if (!pieno && codici + c <= massimoCompresso && decodificati + d <= massimoDecodificato) {
            codici += c;
            decodificati += d;
            dentro.push_back(*r);
        } else {
            pieno = true; // longer lines never jump ahead of a shorter one left out
            fuori.push_back(*r);
        }
    }
    std::sort(dentro.begin(), dentro.end());
    std::sort(fuori.begin(), fuori.end());
}

} // namespace selvra::vocabolario
