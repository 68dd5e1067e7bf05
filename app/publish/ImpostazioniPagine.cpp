#include "publish/ImpostazioniPagine.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace selvra {

namespace {

bool dentro(double v, double da, double a) {
    return std::isfinite(v) && v >= da && v <= a;
}

// A number as the messages write it: "7.5", "15".
std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string minuscole(std::string_view t) {
    std::string m(t);
    for (char& c : m)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

std::optional<double> decimale(std::string_view t) {
    double v = 0;
    const auto [fine, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (e != std::errc() || fine != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

double ImpostazioniPagine::larghezzaCarta() const {
    switch (carta) {
    case Carta::A4:
        return 210;
    case Carta::A5:
        return 148;
    case Carta::Letter:
        return 215.9;
    case Carta::Misura:
        break;
    }
    return larghezza;
}

double ImpostazioniPagine::altezzaCarta() const {
    switch (carta) {
    case Carta::A4:
        return 297;
    case Carta::A5:
        return 210;
    case Carta::Letter:
        return 279.4;
    case Carta::Misura:
        break;
    }
    return altezza;
}

std::string ImpostazioniPagine::valide() const {
    if (carta == Carta::Misura &&
        (!dentro(larghezza, cartaMinima, cartaMassima) || !dentro(altezza, cartaMinima, cartaMassima)))
        return "il foglio deve misurare da " + numero(cartaMinima) + " a " + numero(cartaMassima) +
               " mm per lato";
    if (!dentro(margine, margineMinimo, margineMassimo))
        return "i margini devono essere da " + numero(margineMinimo) + " a " + numero(margineMassimo) + " mm";
    if (std::min(larghezzaCarta(), altezzaCarta()) - 2 * margine < 40)
        return "i margini lasciano troppo poco spazio sul foglio";
    if (lato != 0 && !dentro(lato, latoMinimo, latoMassimo))
        return "la casella deve misurare da " + numero(latoMinimo) + " a " + numero(latoMassimo) + " mm";
    if (!dentro(corpo, corpoMinimo, corpoMassimo))
        return "il corpo delle definizioni deve essere da " + numero(corpoMinimo) + " a " +
               numero(corpoMassimo) + " punti";
    return {};
}

namespace impostazioni_pagine {

std::optional<ImpostazioniPagine> conCarta(ImpostazioniPagine p, std::string_view nome) {
    const std::string n = minuscole(nome);
    if (n == "a4")
        p.carta = ImpostazioniPagine::Carta::A4;
    else if (n == "a5")
        p.carta = ImpostazioniPagine::Carta::A5;
    else if (n == "letter")
        p.carta = ImpostazioniPagine::Carta::Letter;
    else {
        const auto x = n.find('x');
        if (x == std::string::npos) return std::nullopt;
        const auto w = decimale(std::string_view(n).substr(0, x));
        const auto h = decimale(std::string_view(n).substr(x + 1));
        if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
        p.carta = ImpostazioniPagine::Carta::Misura;
        p.larghezza = *w;
        p.altezza = *h;
    }
    return p;
}

std::string nomeCarta(const ImpostazioniPagine& p) {
    switch (p.carta) {
    case ImpostazioniPagine::Carta::A4:
        return "A4";
    case ImpostazioniPagine::Carta::A5:
        return "A5";
    case ImpostazioniPagine::Carta::Letter:
        return "Letter";
    case ImpostazioniPagine::Carta::Misura:
        break;
    }
    return numero(p.larghezza) + "x" + numero(p.altezza);
}

std::optional<ImpostazioniPagine::Disposizione> disposizione(std::string_view nome) {
    const std::string n = minuscole(nome);
    if (n == "classica") return ImpostazioniPagine::Disposizione::classica;
    if (n == "continua") return ImpostazioniPagine::Disposizione::continua;
    return std::nullopt;
}

const char* nomeDisposizione(ImpostazioniPagine::Disposizione d) {
    return d == ImpostazioniPagine::Disposizione::continua ? "continua" : "classica";
}

std::string json(const ImpostazioniPagine& p) {
    const ImpostazioniPagine base;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (p.disposizione != base.disposizione) j["layout"] = nomeDisposizione(p.disposizione);
    if (p.carta != base.carta) j["paper"] = nomeCarta(p);
    if (p.margine != base.margine) j["margin"] = p.margine;
    if (p.lato != base.lato) j["cell"] = p.lato;
    if (p.carattere != base.carattere) j["font"] = p.carattere;
    if (p.corpo != base.corpo) j["size"] = p.corpo;
    if (p.grigio != base.grigio) j["gray"] = p.grigio;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ImpostazioniPagine daJson(std::string_view testo) {
    ImpostazioniPagine p;
    const auto j = nlohmann::json::parse(testo, nullptr, false);
    if (!j.is_object()) return p;
    // Each value is taken only when the whole stays valid with it.
    auto prova = [&p](ImpostazioniPagine altra) {
        if (altra.valide().empty()) p = std::move(altra);
    };
    auto numeroDi = [&j](const char* nome) -> std::optional<double> {
        const auto v = j.find(nome);
        if (v == j.end() || !v->is_number()) return std::nullopt;
        return v->get<double>();
    };
    if (const auto v = j.find("layout"); v != j.end() && v->is_string())
        if (const auto d = disposizione(v->get<std::string>())) p.disposizione = *d;
    if (const auto v = j.find("paper"); v != j.end() && v->is_string())
        if (const auto c = conCarta(p, v->get<std::string>())) prova(*c);
    if (const auto m = numeroDi("margin")) {
        ImpostazioniPagine a = p;
        a.margine = *m;
        prova(a);
    }
    if (const auto l = numeroDi("cell")) {
        ImpostazioniPagine a = p;
        a.lato = *l;
        prova(a);
    }
    if (const auto v = j.find("font"); v != j.end() && v->is_string() && v->get<std::string>().size() <= 200)
        p.carattere = v->get<std::string>();
    if (const auto c = numeroDi("size")) {
        ImpostazioniPagine a = p;
        a.corpo = *c;
        prova(a);
    }
    if (const auto v = j.find("gray"); v != j.end() && v->is_boolean()) p.grigio = v->get<bool>();
    return p;
}

} // namespace impostazioni_pagine
} // namespace selvra
