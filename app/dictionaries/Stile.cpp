#include "dictionaries/Stile.h"

#include "sistema/FileUscita.h"
#include "sistema/LetturaFile.h"

#include <algorithm>

namespace selvra {

namespace {

constexpr std::string_view marcaUtf8 = "\xEF\xBB\xBF";

std::string_view senzaBianchi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A piece of the setter's text inside a message: short, whatever the line holds.
std::string citato(std::string_view s) {
    constexpr std::size_t massimo = 40;
    return "'" + std::string(s.substr(0, massimo)) + (s.size() > massimo ? "...'" : "'");
}

std::string_view siNo(bool si) {
    return si ? "si" : "no";
}

} // namespace

std::uint8_t Stile::classe(char lettera) {
    switch (lettera) {
    case 'V':
        return verbo;
    case 'R':
        return rara;
    case 'S':
        return straniera;
    case 'O':
        return volgare;
    case 'A':
        return arcaica;
    default:
        return 0;
    }
}

std::uint8_t Stile::rifiutate() const {
    std::uint8_t r = 0;
    if (verbi == Verbi::SenzaRare) r |= rara;
    if (verbi == Verbi::Essenziali) r |= verbo | rara;
    if (!straniere) r |= straniera;
    if (!volgari) r |= volgare;
    if (!arcaiche) r |= arcaica;
    return r;
}

std::string Stile::valore(std::string_view chiave) const {
    if (chiave == "verbi")
        return verbi == Verbi::Tutte ? "tutte" : verbi == Verbi::SenzaRare ? "senza-rare" : "essenziali";
    if (chiave == "straniere") return std::string(siNo(straniere));
    if (chiave == "volgari") return std::string(siNo(volgari));
    if (chiave == "arcaiche") return std::string(siNo(arcaiche));
    if (chiave == "coppie") return soloElenco ? "elenco" : "tutte";
    if (chiave == "nere-vicine") return std::string(siNo(nereVicine));
    return {};
}

std::string Stile::imposta(std::string_view chiave, std::string_view v) {
    if (chiave == "verbi") {
        if (v == "tutte")
            verbi = Verbi::Tutte;
        else if (v == "senza-rare")
            verbi = Verbi::SenzaRare;
        else if (v == "essenziali")
            verbi = Verbi::Essenziali;
        else
            return "valore " + citato(v) + " non valido per verbi (vale tutte, senza-rare o essenziali)";
        return {};
    }
    for (auto [nome, campo] : {std::pair{"straniere", &straniere},
                               {"volgari", &volgari},
                               {"arcaiche", &arcaiche},
                               {"nere-vicine", &nereVicine}}) {
        if (chiave != nome) continue;
        if (v != "si" && v != "no")
            return "valore " + citato(v) + " non valido per " + nome + " (vale si o no)";
        *campo = v == "si";
        return {};
    }
    if (chiave == "coppie") {
        if (v != "tutte" && v != "elenco")
            return "valore " + citato(v) + " non valido per coppie (vale tutte o elenco)";
        soloElenco = v == "elenco";
        return {};
    }
    return "chiave sconosciuta " + citato(chiave) +
           " (valgono verbi, straniere, volgari, arcaiche, coppie e nere-vicine)";
}

std::string Stile::leggi(std::string_view testo, Stile& stile) {
    if (testo.substr(0, marcaUtf8.size()) == marcaUtf8) testo.remove_prefix(marcaUtf8.size());
    Stile letto = stile;
    int date[std::size(chiavi)] = {}; // the line each key came on
    for (int numero = 1; !testo.empty(); ++numero) {
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        const std::string_view riga = senzaBianchi(testo.substr(0, fine));
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        if (riga.empty() || riga.front() == '#') continue;
        const std::string dove = "riga " + std::to_string(numero) + ": ";
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string_view::npos) return dove + citato(riga) + " non è chiave=valore";
        const std::string_view chiave = senzaBianchi(riga.substr(0, uguale));
        if (std::string no = letto.imposta(chiave, senzaBianchi(riga.substr(uguale + 1))); !no.empty())
            return dove + no;
        const auto k = static_cast<std::size_t>(std::find(std::begin(chiavi), std::end(chiavi), chiave) -
                                                std::begin(chiavi));
        if (date[k] != 0)
            return dove + std::string(chiave) + " è già data alla riga " + std::to_string(date[k]);
        date[k] = numero;
    }
    stile = letto;
    return {};
}

std::string Stile::testo() const {
    std::string t =
        "# Stile della rivista, scritto da Selvra: quali parole un riempimento accetta.\n"
        "# verbi = tutte | senza-rare | essenziali; straniere, volgari, arcaiche = si | no;\n"
        "# coppie = tutte | elenco (solo le coppie di coppie.txt nelle caselle di due lettere)\n"
        "# nere-vicine = si | no (no: il controllo prima dell'invio segnala due caselle nere accanto)\n";
    for (const std::string_view k : chiavi)
        t.append(k).append("=").append(valore(k)).append("\n");
    return t;
}

std::string Stile::leggiFile(const std::string& percorso, Stile& stile) {
    std::string testo;
    bool manca = false;
    if (std::string no = selvra::leggiFile(percorso, massimoFile, testo, manca); !no.empty())
        return manca ? "non esiste" : no;
    return leggi(testo, stile);
}

std::string Stile::scriviFile(const std::string& percorso) const {
    const FileUscita f = fileUscita(percorso);
    if (std::string no = rifiutoUscita(f); !no.empty()) return no;
    return selvra::scriviFile(f, testo());
}

} // namespace selvra
