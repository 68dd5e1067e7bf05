/*
 * Tries letters in the crossing cell and keeps those for which both runs can be filled from the
 * active dictionaries. `esegui` puts each letter in place of '#', and `sugginc` looks for the
 * longest line that fits, first for the row and then for the column. The lengths found become the
 * shortening shown by `riga`. A stop travels back through the `interrotta` flag, because a length
 * of 0 alone also means that nothing fitted.
 */
#include "search/Incrocio.h"

#include "dictionaries/Dizionari.h"
#include "search/RicercaParole.h"
#include "search/Ritmo.h"

namespace selvra {

std::string Incrocio::riga(char lettera, std::size_t menoRiga, std::size_t menoColonna) {
    std::string r(1, lettera);
    if (menoRiga == 0 && menoColonna == 0) return r;
    r += " (";
    if (menoRiga > 0) r += "Oriz.-" + std::to_string(menoRiga);
    if (menoRiga > 0 && menoColonna > 0) r += " / ";
    if (menoColonna > 0) r += "Vert.-" + std::to_string(menoColonna);
    return r + ")";
}

std::size_t Incrocio::sugginc(const Dizionari& d, std::string modProva, bool libera, Ritmo& ritmo,
                              bool& interrotta) {
    const std::size_t intera = modProva.size();
    const auto jolly = modProva.find('?');
    const std::size_t posJolly = jolly == std::string::npos ? 0 : jolly + 1;
    // The shortest word still covers the last known cell.
    std::size_t minima = 1;
    for (std::size_t p = intera; p >= 2; --p)
        if (modProva[p - 1] != '?') {
            minima = p;
            break;
        }
    if (!libera) minima = intera;

    // Longest first, so the first fit is also the least shortened. The test against 0 keeps an
    // empty pattern out and the unsigned counter from wrapping.
    for (std::size_t lunProva = intera; lunProva >= minima && lunProva > 0; --lunProva) {
        if (ritmo.cediEFerma()) {
            interrotta = true;
            return 0;
        }
        const std::string_view prova(modProva.data(), lunProva);
        const std::size_t prefisso = posJolly == 0 ? lunProva : std::min(posJolly - 1, lunProva);
        const std::string_view notoPrima = prova.substr(0, prefisso);
        for (int ndi = 1; ndi <= 6; ++ndi) {
            if (!ritmo.attivo(ndi)) continue;
            const std::string_view testo = d.testo(ndi);
            const std::int32_t lunDiz = d.lunDiz[static_cast<std::size_t>(ndi)];
            const char* const base = testo.data();
            const char* const fine = base + testo.size();
            std::int32_t pos = d.inizio(ndi, prova.front());
            do {
                if (ritmo.cediEFerma()) {
                    interrotta = true;
                    break;
                }
                if (pos == 0) pos = 1;
                const char* inizio = base + std::min<std::ptrdiff_t>(pos - 1, fine - base);
                const char* const e = fineRiga(inizio, fine);
                const std::string_view riga(inizio, static_cast<std::size_t>(e - inizio));
                // Only "'" marks a comment here.
                if (riga.size() == lunProva && riga.front() != '\'') {
                    bool buono = true;
                    for (std::size_t i = 0; i < lunProva && buono; ++i) {
                        const char a = prova[i], t = riga[i];
                        // In the main dictionary a byte up to '@' passes here against any letter,
                        // since it may be a vowel mark; the last cell is then checked on its own.
                        buono = a == '?' || a == '*' || t == a ||
                                (ndi == 1 && static_cast<unsigned char>(t) <= '@');
                    }
                    if (buono && ndi == 1) {
                        const char a = prova.back();
                        const std::string_view v = vocaliMostrate(riga.back());
                        const std::string genu = v.empty() ? std::string(1, riga.back()) : std::string(v);
                        // A final mark shown as "(AE)" accepts A or E in the last cell but not O;
                        // an ordinary last letter must be the same.
                        if (a != '?' && a != '*' && genu.find(a) == std::string::npos) buono = false;
                    }
                    if (buono) return lunProva;
                }
                // Relies on sorted lines: once a line's start is past the known prefix, the rest
                // of this dictionary cannot fit. An empty prefix never stops the scan.
                if (riga.substr(0, std::min(prefisso, riga.size())) > notoPrima) break;
                pos = static_cast<std::int32_t>(e - base) + 3;
            } while (pos <= lunDiz); // the last line counts too, however short
            if (interrotta) break;
        }
        if (interrotta) return 0;
    }
    return 0;
}

Incrocio::Esito Incrocio::esegui(const Dizionari& d, Ritmo& ritmo, const std::function<void(char)>& primaDi,
                                 const std::function<void(std::string)>& aggiungi) const {
    Esito esito;
    for (char lettera = 'A'; lettera <= 'Z'; ++lettera) {
        if (soloVocali && std::string_view("AEIOU").find(lettera) == std::string_view::npos) continue;
        primaDi(lettera);
        if (ritmo.cediEFerma()) {
            esito.interrotta = true;
            break;
        }
        std::string provaRiga = incRiga, provaCol = incCol;
        // A known letter from here on, like the others in the run.
        if (const auto p = provaRiga.find('#'); p != std::string::npos) provaRiga[p] = lettera;
        if (const auto p = provaCol.find('#'); p != std::string::npos) provaCol[p] = lettera;
        const std::size_t lunOriz = sugginc(d, provaRiga, libera, ritmo, esito.interrotta);
        // The column is scanned only when the row fits. After a stop one of the two lengths is 0,
        // so a half-tested letter is not listed.
        const std::size_t lunVert = lunOriz > 0 ? sugginc(d, provaCol, libera, ritmo, esito.interrotta) : 0;
        if (lunOriz > 0 && lunVert > 0) {
            // The cells left out are the run less the length that fitted: a row of 6 filled by 4
            // letters gives "Oriz.-2".
            aggiungi(riga(lettera, provaRiga.size() - lunOriz, provaCol.size() - lunVert));
            ++esito.numSugg;
        }
        if (esito.interrotta) break;
    }
    return esito;
}

} // namespace selvra
