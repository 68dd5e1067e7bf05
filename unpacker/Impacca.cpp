/*
 * Packs text line by line: the line ending is cut off, bytes above 96 are refused, and the rest
 * becomes literals and pair codes closed by a line-end code. One routine does the encoding and
 * also serves to count codes without writing them, so a predicted size cannot differ from the
 * packed one. The limits are checked once, after the whole list is encoded.
 */
#include "Impacca.h"

#include "TabellaCoppie.h"

#include <array>
#include <vector>

namespace selvra {

namespace {

constexpr char riempitivo = ' ';

// Pair code for two letters, 0 when the pair is not in the table.
const std::array<std::array<unsigned char, 26>, 26>& codiciCoppie() {
    // Built on the first call and then shared; entries left at 0 mean no pair, which is
    // unambiguous because pair codes start at 97.
    static const auto tabella = [] {
        std::array<std::array<unsigned char, 26>, 26> t{};
        for (int i = 0; i < numeroCoppie; ++i)
            t[static_cast<std::size_t>(tabellaCoppie[i][0] - 'A')]
             [static_cast<std::size_t>(tabellaCoppie[i][1] - 'A')] =
                 static_cast<unsigned char>(primoCodiceCoppia + i);
        return t;
    }();
    return tabella;
}

// The range test keeps the table indexes within 0-25; digits, signs and negative chars give 0.
unsigned char coppia(char a, char b) {
    if (a < 'A' || a > 'Z' || b < 'A' || b > 'Z') return 0;
    return codiciCoppie()[static_cast<std::size_t>(a - 'A')][static_cast<std::size_t>(b - 'A')];
}

// Fewest codes for a line: costo[i] is the best for the text from i on.
void codifica(std::string_view riga, std::string* uscita, std::size_t* conteggio) {
    // Costs are filled from the end because costo[i] needs costo[i + 1] and costo[i + 2]. "ERE"
    // gives 2, 1, 1, 0, written as the code for ER, then a literal E.
    const std::size_t n = riga.size();
    std::vector<std::size_t> costo(n + 1, 0);
    for (std::size_t i = n; i-- > 0;) {
        costo[i] = 1 + costo[i + 1];
        if (i + 1 < n && coppia(riga[i], riga[i + 1]) && 1 + costo[i + 2] < costo[i])
            costo[i] = 1 + costo[i + 2];
    }
    if (conteggio) *conteggio = costo[0] + 1;
    if (!uscita) return;
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = i + 1 < n ? coppia(riga[i], riga[i + 1]) : 0;
        // On a tie the pair wins.
        if (c && 1 + costo[i + 2] == costo[i]) {
            uscita->push_back(static_cast<char>(c));
            i += 2;
        } else {
            uscita->push_back(riga[i]);
            i += 1;
        }
    }
    uscita->push_back(static_cast<char>(codiceFineRiga));
}

} // namespace

std::size_t codiciRiga(std::string_view riga) {
    std::size_t n = 0;
    codifica(riga, nullptr, &n);
    return n;
}

Impaccato impacca(std::string_view lista) {
    Impaccato r;
    std::size_t inizio = 0;
    while (inizio < lista.size()) {
        std::size_t fine = lista.find('\n', inizio);
        if (fine == std::string_view::npos) fine = lista.size();
        std::string_view riga = lista.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        ++r.righe;
        for (const char c : riga) {
            // Higher values would be read back as pair codes or line ends.
            if (static_cast<unsigned char>(c) > 96) {
                r.errore = "riga " + std::to_string(r.righe) + ": il carattere di codice " +
                           std::to_string(static_cast<unsigned char>(c)) +
                           " non si può comprimere (solo maiuscole senza accenti, cifre e segni)";
                r.codici.clear();
                return r;
            }
        }
        codifica(riga, &r.codici, nullptr);
        // Two more for the CR LF that the line-end code expands to.
        r.decodificati += riga.size() + 2;
        inizio = fine + 1;
    }
    // The unpacker drops the last byte of its text, so this space is lost instead of the final LF.
    // "ER\nA" packs to 5 codes and counts 4 + 3 + 1 = 8 bytes.
    r.codici.push_back(riempitivo);
    r.decodificati += 1;
    if (r.codici.size() > massimoCompresso || r.decodificati > massimoDecodificato) {
        r.errore = "la lista è troppo lunga: " + std::to_string(r.codici.size()) +
                   " byte compressi (massimo " + std::to_string(massimoCompresso) + "), " +
                   std::to_string(r.decodificati) + " byte espansi (massimo " +
                   std::to_string(massimoDecodificato) + ")";
        r.codici.clear();
    }
    return r;
}

} // namespace selvra
