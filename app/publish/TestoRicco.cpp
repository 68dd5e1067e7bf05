#include "publish/TestoRicco.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace selvra::testo_ricco {

namespace {

constexpr std::array<std::string_view, 11> nomi = {"i",   "em",  "b",   "strong", "u", "s",
                                                   "sub", "sup", "big", "small",  "br"};

std::string minuscole(std::string_view t) {
    std::string m(t);
    for (char& c : m)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

// The tag at `da` (its length known to be `n`): its name, and whether it closes.
std::string nomeDi(std::string_view testo, std::size_t da, std::size_t n, bool& chiude) {
    std::string_view dentro = testo.substr(da + 1, n - 2);
    chiude = !dentro.empty() && dentro.front() == '/';
    if (chiude) dentro.remove_prefix(1);
    if (!dentro.empty() && dentro.back() == '/') dentro.remove_suffix(1);
    return minuscole(dentro);
}

void utf8(std::string& t, std::uint32_t c) {
    if (c < 0x80) {
        t += static_cast<char>(c);
    } else if (c < 0x800) {
        t += static_cast<char>(0xC0 | (c >> 6));
        t += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        t += static_cast<char>(0xE0 | (c >> 12));
        t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        t += static_cast<char>(0xF0 | (c >> 18));
        t += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character of the entity at `da` (the '&'), appended to `t`; its length, 0 for none.
std::size_t entita(std::string_view testo, std::size_t da, std::string& t) {
    const std::size_t fine = testo.find(';', da);
    if (fine == std::string_view::npos || fine - da > 10 || fine == da + 1) return 0;
    const std::string nome(testo.substr(da + 1, fine - da - 1));
    static constexpr std::pair<std::string_view, std::string_view> nominate[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    for (const auto& [n, c] : nominate)
        if (nome == n) {
            t += c;
            return fine - da + 1;
        }
    if (nome[0] != '#' || nome.size() < 2) return 0;
    const bool esa = nome[1] == 'x' || nome[1] == 'X';
    const std::size_t cifre = esa ? 2 : 1;
    if (nome.size() <= cifre) return 0;
    std::uint32_t c = 0;
    for (std::size_t k = cifre; k < nome.size(); ++k) {
        const auto x = static_cast<unsigned char>(nome[k]);
        int v = -1;
        if (std::isdigit(x))
            v = x - '0';
        else if (esa && std::isxdigit(x))
            v = std::tolower(x) - 'a' + 10;
        if (v < 0) return 0;
        c = c * (esa ? 16 : 10) + static_cast<std::uint32_t>(v);
        if (c > 0x10FFFF) return 0;
    }
    // No control character, no half of a surrogate pair.
    if (c == 0 || (c < 0x20 && c != '\t' && c != '\n') || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    utf8(t, c);
    return fine - da + 1;
}

} // namespace

std::size_t marcatura(std::string_view testo, std::size_t da) {
    if (da >= testo.size() || testo[da] != '<') return 0;
    const std::size_t fine = testo.find('>', da);
    if (fine == std::string_view::npos || fine - da > 9) return 0;
    bool chiude = false;
    const std::string nome = nomeDi(testo, da, fine - da + 1, chiude);
    const std::string_view dentro = testo.substr(da + 1, fine - da - 1);
    // "</br/>" and "<i/>" are no tags of the subset; "<br/>" is.
    if (dentro.size() >= 2 && dentro.back() == '/' && (chiude || nome != "br")) return 0;
    for (const std::string_view n : nomi)
        if (nome == n) return fine - da + 1;
    return 0;
}

std::string perIpuz(std::string_view testo) {
    std::string t;
    t.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        if (const std::size_t n = marcatura(testo, i); n > 0) {
            t += testo.substr(i, n);
            i += n;
            continue;
        }
        switch (testo[i]) {
        case '&':
            t += "&amp;";
            break;
        case '<':
            t += "&lt;";
            break;
        case '>':
            t += "&gt;";
            break;
        default:
            t += testo[i];
        }
        ++i;
    }
    return t;
}

std::string daIpuz(std::string_view html) {
    std::string t;
    t.reserve(html.size());
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '&')
            if (const std::size_t n = entita(html, i, t); n > 0) {
                i += n;
                continue;
            }
        t += html[i++];
    }
    return t;
}

std::vector<Tratto> tratti(std::string_view testo) {
    std::vector<Tratto> v;
    // How deep each style is open: "<i>a<i>b</i>c</i>" is italic throughout.
    int corsivo = 0, grassetto = 0, sottolineato = 0, barrato = 0, pedice = 0, apice = 0;
    Tratto corrente;
    auto chiudi = [&] {
        if (corrente.testo.empty()) return;
        if (!v.empty()) {
            Tratto stile = v.back();
            stile.testo = corrente.testo;
            if (stile == corrente) {
                v.back().testo += corrente.testo;
                corrente.testo.clear();
                return;
            }
        }
        v.push_back(corrente);
        corrente.testo.clear();
    };
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t n = marcatura(testo, i);
        if (n == 0) {
            corrente.testo += testo[i++];
            continue;
        }
        bool chiude = false;
        const std::string nome = nomeDi(testo, i, n, chiude);
        i += n;
        if (nome == "br") {
            corrente.testo += ' ';
            continue;
        }
        int* livello = nome == "i" || nome == "em"       ? &corsivo
                       : nome == "b" || nome == "strong" ? &grassetto
                       : nome == "u"                     ? &sottolineato
                       : nome == "s"                     ? &barrato
                       : nome == "sub"                   ? &pedice
                       : nome == "sup"                   ? &apice
                                                         : nullptr;
        if (!livello) continue; // <big>, <small>: drawn plain
        chiudi();
        *livello = chiude ? std::max(0, *livello - 1) : *livello + 1;
        corrente.corsivo = corsivo > 0;
        corrente.grassetto = grassetto > 0;
        corrente.sottolineato = sottolineato > 0;
        corrente.barrato = barrato > 0;
        corrente.pedice = pedice > 0;
        corrente.apice = apice > 0 && pedice == 0;
    }
    chiudi();
    return v;
}

std::string semplice(std::string_view testo) {
    std::string t;
    for (const Tratto& r : tratti(testo))
        t += r.testo;
    return t;
}

} // namespace selvra::testo_ricco
