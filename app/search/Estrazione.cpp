// The patterns a click on the grid asks for.
#include "search/Estrazione.h"

#include <algorithm>

namespace selvra {

namespace {

// A blank or a missing character counts as an empty cell in a pattern.
char casella(const Schema& g, int r, int c) {
    const char ch = g.cella(r, c);
    return ch == ' ' || ch == 0 ? Schema::vuota : ch;
}

// Scans from `cor` out to the black cells on both sides; `primo` stops the backward scan
// before a band's first cell.
template <typename Cella>
std::string scansione(Cella cella, int cor, int ultimo, std::optional<int> primo, int& ini, int& fin) {
    // The clicked cell belongs to the forward scan. With black cells at 0 and 5 and CA?A between
    // them, a click on 3 collects "?A" and sets `fin` to 4; the backward scan then puts A and C in
    // front and sets `ini` to 1.
    std::string q;
    // These two values stand when the scan reaches the edge without meeting a black cell.
    ini = 0;
    fin = ultimo;
    for (int k = cor; k <= ultimo; ++k) {
        const char ch = cella(k);
        if (ch == Schema::nera) {
            fin = k - 1;
            break;
        }
        q += ch;
    }
    for (int k = cor - 1; k >= 0; --k) {
        // The band's first cell stays in the run: with `primo` 2, the scan stops at k = 1 and
        // `ini` becomes 2.
        if (primo && k < *primo) {
            ini = k + 1;
            break;
        }
        const char ch = cella(k);
        if (ch == Schema::nera) {
            ini = k + 1;
            break;
        }
        q.insert(q.begin(), ch);
    }
    return q;
}

} // namespace

Parola estraiParola(const Schema& g, bool orizzontale, int riga, int colonna, std::optional<Banda> banda) {
    const int cor = orizzontale ? colonna : riga;
    const int ultimo = (orizzontale ? g.nColonne : g.nRighe) - 1;
    auto cella = [&](int k) { return orizzontale ? casella(g, riga, k) : casella(g, k, colonna); };
    Parola p;
    std::string q =
        scansione(cella, cor, ultimo, banda ? std::optional<int>(banda->primo) : std::nullopt, p.ini, p.fin);
    // Copied before the band's cut below, which shortens only the request.
    p.testom = q;
    if (banda && banda->ultimo < p.fin) {
        // The band's end is an index on the line, not in the string: `ini` 1 and `ultimo` 3 keep 3
        // characters. A band ending before the run keeps none instead of giving a negative size.
        q.resize(static_cast<std::size_t>(std::max(0, banda->ultimo - p.ini + 1)));
        p.fin = banda->ultimo;
    }
    p.richiesta = std::move(q);
    return p;
}

PatternIncrocio estraiIncrocio(const Schema& g, int riga, int colonna) {
    auto lungo = [&](bool orizzontale, int& ini, int& fin) {
        const int cor = orizzontale ? colonna : riga;
        const int ultimo = (orizzontale ? g.nColonne : g.nRighe) - 1;
        auto cella = [&](int k) {
            // Answered before the grid is read, so the scan goes through this cell whatever it
            // holds.
            if (k == cor) return '#';
            return orizzontale ? casella(g, riga, k) : casella(g, k, colonna);
        };
        return scansione(cella, cor, ultimo, std::nullopt, ini, fin);
    };
    PatternIncrocio p;
    p.riga = lungo(true, p.colIni, p.colFin);
    p.colonna = lungo(false, p.rigaIni, p.rigaFin);
    auto senzaLettere = [](const std::string& s) { return s.find_first_not_of("?#") == std::string::npos; };
    p.valido =
        !senzaLettere(p.riga) && !senzaLettere(p.colonna) && p.riga.size() >= 2 && p.colonna.size() >= 2;
    return p;
}

} // namespace selvra
