/*
 * Matches a request against each active dictionary in turn and hands every fitting line to the
 * caller as text ending in the dictionary's number. A '*' at either end frees the length on that
 * side; with a free head, cells are compared from the end backwards. In the main dictionary the
 * last byte may stand for several vowels and is settled after the other cells. The row count runs
 * across all dictionaries, so the limits apply to the whole search.
 */
#include "search/RicercaParole.h"

#include "dictionaries/Dizionari.h"
#include "search/Richiesta.h"
#include "search/Ritmo.h"

#include <array>

namespace selvra {

namespace {

// A pattern cell fits a line byte.
inline bool calza(char a, char t) {
    // Line bytes up to '@' fit any cell, which lets vowel marks through; for the main dictionary
    // the last letter is checked later.
    return a == '*' || a == '?' || static_cast<unsigned char>(t) <= '@' || t == a;
}

} // namespace

std::string_view vocaliMostrate(char marca) {
    static constexpr std::array<std::string_view, 11> testi{
        "(AE)", "(AI)", "(EI)", "(AEI)", "(AO)", "(EO)", "(AEO)", "(IO)", "(AIO)", "(EIO)", "(AEIO)"};
    // Texts and marks are paired by position, so both tables must keep the same order.
    for (std::size_t i = 0; i < marcheVocali.size(); ++i)
        if (marcheVocali[i].first == marca) return testi[i];
    return {};
}

RicercaParole::Esito RicercaParole::esegui(const Dizionari& d, Ritmo& ritmo,
                                           const std::function<void(std::string)>& aggiungi) const {
    Esito esito;
    const std::string_view q = richiesta;
    if (q.empty()) return esito;
    const bool testaLibera = q.front() == '*';
    const bool estremoLibero = testaLibera || q.back() == '*';
    const int posJolly = posizioneJolly(std::string(q));
    // The number of known characters before the first wildcard; 0 turns off the early end of the
    // scan.
    const std::size_t prefisso = posJolly > 0 ? static_cast<std::size_t>(posJolly - 1) : 0;
    const std::string_view notoPrima = q.substr(0, std::min(prefisso, q.size()));
    const char ultimaRichiesta = q.back();

    for (int ndi = 1; ndi <= 6; ++ndi) {
        if (!ritmo.attivo(ndi)) continue;
        const std::string_view testo = d.testo(ndi);
        const std::int32_t lunDiz = d.lunDiz[static_cast<std::size_t>(ndi)];
        const char* const base = testo.data();
        const char* const fine = base + testo.size();
        const std::int32_t pos = d.inizio(ndi, q.front());
        // Pointers from here: this loop runs once per line. The last line counts too,
        // however short.
        const char* inizio = base + std::min<std::ptrdiff_t>(pos - 1, fine - base);
        const char* const ultimo = base + std::max(lunDiz, 0); // one past the last line start
        while (inizio < ultimo) {
            // Rows already handed over stay with the caller after a stop.
            if (ritmo.cediEFerma()) {
                esito.interrotta = true;
                return esito;
            }
            const char* const e = fineRiga(inizio, fine);
            // The '*' counts as one character: "CA*" takes words from 3 letters up to
            // `lunghezzaMax`, while "CA?" takes exactly 3.
            const std::size_t n = static_cast<std::size_t>(e - inizio);
            // Length first: it rules out most lines at once.
            if (n >= q.size() && n <= lunghezzaMax && (n == q.size() || estremoLibero) && *inizio != '\'' &&
                *inizio != '#') {
                const std::string_view riga(inizio, n);
                bool buono = true;
                std::size_t spazi = 0;
                char a = 0;
                if (!testaLibera) {
                    // Only the request's own length is compared, so whatever follows a final '*'
                    // is free.
                    for (std::size_t i = 0; i < q.size(); ++i) {
                        a = q[i];
                        if (!calza(a, riga[i])) {
                            buono = false;
                            break;
                        }
                    }
                } else {
                    for (std::size_t i = 1; i <= q.size(); ++i) {
                        a = q[q.size() - i];
                        if (!calza(a, riga[n - i])) {
                            buono = false;
                            break;
                        }
                    }
                    if (buono) {
                        // Leading blanks line the words up on their known ending. With 3 head
                        // cells and "*SA", CASA gets 3 - 1 - 1 = 1 blank and a five-letter word
                        // none. Signed numbers let a longer word go below 0 without wrapping.
                        const long k =
                            static_cast<long>(lunghezzaTesta) - static_cast<long>(n - q.size()) - 1;
                        spazi = k > 0 ? static_cast<std::size_t>(k) : 0;
                        // The backward loop ended on the leading '*'; the check on the last letter
                        // needs the request's last cell.
                        a = ultimaRichiesta;
                    }
                }
                if (buono) {
                    std::string linea(spazi, ' ');
                    linea.append(riga);
                    if (ndi > 1) {
                        aggiungi(linea + " -" + std::to_string(ndi));
                        ++esito.righe;
                    } else {
                        // The main dictionary: a final mark stands for the letter the grid asks for.
                        std::string genu(1, linea.back());
                        if (const std::string_view v = vocaliMostrate(linea.back()); !v.empty()) genu = v;
                        // If the request ends in E, a line for "BELL(AE)" is shown as BELLE; if it
                        // ends in O the line is dropped. A wildcard keeps the whole set.
                        if (a != '*' && a != '?') {
                            if (genu.find(a) == std::string::npos)
                                buono = false;
                            else
                                genu = std::string(1, a);
                        }
                        if (buono) {
                            linea.pop_back();
                            aggiungi(linea + genu + " -1");
                            ++esito.righe;
                        }
                    }
                }
            }
            // The normal limit ends the search without setting `troncata`; only the upper limit
            // reports a cut list.
            if (esito.righe == limiteNormale && !estesa) return esito;
            if (esito.righe >= massimeRighe) {
                esito.troncata = true;
                return esito;
            }
            // Sorted lists: once the known prefix is passed, nothing later can fit.
            if (prefisso > 0 && !testaLibera && std::string_view(inizio, std::min(prefisso, n)) > notoPrima)
                break;
            // Steps over the two bytes that end each line.
            inizio = e + 2;
        }
    }
    return esito;
}

} // namespace selvra
