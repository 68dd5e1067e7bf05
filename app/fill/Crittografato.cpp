/*
 * Turns a filled grid into a number puzzle and back, and checks a puzzle built elsewhere. `da`
 * reads the grid once, gives each new letter the next number and may then shuffle the numbers;
 * `soluzione` goes the other way. The numbers in `numeri` index `lettere`, so the two must agree.
 * `valido` tests that agreement, and also the increasing order of `date` on which `data` and
 * `alterna` rely, so data of unknown origin should pass it before the other methods are used.
 */
#include "fill/Crittografato.h"

#include "fill/Lessico.h"

#include <algorithm>
#include <random>

namespace selvra {

bool Crittografato::data(int numero) const {
    return std::binary_search(date.begin(), date.end(), numero);
}

// One search serves both cases: `lower_bound` finds the number itself or the place where it keeps
// `date` increasing. With givens 2, 5, 9, toggling 7 inserts it before 9, and toggling it again
// erases it.
void Crittografato::alterna(int numero) {
    if (numero < 1 || numero > quanti()) return;
    const auto dove = std::lower_bound(date.begin(), date.end(), numero);
    if (dove != date.end() && *dove == numero)
        date.erase(dove);
    else
        date.insert(dove, numero);
}

int Crittografato::celle(int numero) const {
    return static_cast<int>(std::count(numeri.begin(), numeri.end(), numero));
}

Schema Crittografato::soluzione() const {
    Schema g;
    g.nuovo(righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            // Zero must be caught before `carattere`, because index 0 of `lettere` is a filler
            // that would come out as a letter.
            const int n = numero(r, c);
            g.scrivi(r, c, n == 0 ? Schema::nera : carattere(n));
        }
    return g;
}

std::optional<Crittografato> Crittografato::da(const Schema& griglia, Ordine ordine, std::uint64_t seme,
                                               std::string* errore) {
    auto rifiuta = [&](const std::string& t) -> std::optional<Crittografato> {
        if (errore) *errore = t;
        return std::nullopt;
    };
    Crittografato k;
    k.righe = griglia.nRighe;
    k.colonne = griglia.nColonne;
    k.numeri.assign(static_cast<std::size_t>(k.righe * k.colonne), 0);
    std::vector<int> numeroDi(Lessico::lettere, 0);
    for (int r = 0; r < k.righe; ++r)
        for (int c = 0; c < k.colonne; ++c) {
            const char b = griglia.cella(r, c);
            if (Schema::eNera(b)) continue;
            const std::string dove = "la casella " + std::to_string(r + 1) + "," + std::to_string(c + 1);
            if (b == Schema::vuota) return rifiuta("Lo schema non è riempito: " + dove + " è vuota.");
            const auto l = Lessico::codice(static_cast<unsigned char>(b));
            if (!l) return rifiuta("Lo schema ha in " + dove + " un segno che non è una lettera.");
            // A reference into the table, so the assignment below also records the number for
            // later cells with this letter. As `lettere` starts with its unused entry, `quanti()`
            // after the push is the new number: the first letter makes two entries and gets 1.
            int& n = numeroDi[static_cast<std::size_t>(*l)];
            if (n == 0) {
                k.lettere.push_back(*l);
                n = k.quanti();
            }
            k.numeri[static_cast<std::size_t>(r * k.colonne + c)] = n;
        }
    if (k.quanti() == 0) return rifiuta("Lo schema non ha caselle bianche.");
    if (ordine == Ordine::Caso) {
        // Fisher-Yates over the numbers with the engine the standard fixes, so that a seed
        // gives the same numbers everywhere.
        std::mt19937_64 caso(seme);
        // Old number to new. Entry 0 maps to itself and the swaps touch only 1 to `quanti()`, so
        // black cells stay 0 when the cells are renumbered.
        std::vector<int> nuovo(static_cast<std::size_t>(k.quanti() + 1));
        for (int i = 0; i <= k.quanti(); ++i)
            nuovo[static_cast<std::size_t>(i)] = i;
        for (int i = k.quanti(); i > 1; --i)
            std::swap(nuovo[static_cast<std::size_t>(i)],
                      nuovo[static_cast<std::size_t>(1 + caso() % static_cast<std::uint64_t>(i))]);
        std::vector<int> lettere(k.lettere.size());
        // Letters and cells must move by the same table: if `nuovo[1]` is 3, the letter at 1 goes
        // to index 3 and the cells holding 1 become 3.
        for (int i = 1; i <= k.quanti(); ++i)
            lettere[static_cast<std::size_t>(nuovo[static_cast<std::size_t>(i)])] =
                k.lettere[static_cast<std::size_t>(i)];
        k.lettere = lettere;
        for (int& n : k.numeri)
            n = nuovo[static_cast<std::size_t>(n)];
    }
    return k;
}

bool Crittografato::valido(std::string* errore) const {
    auto rifiuta = [&](const std::string& t) {
        if (errore) *errore = t;
        return false;
    };
    if (righe < 2 || righe > Schema::maxRighe || colonne < 2 || colonne > Schema::maxColonne)
        return rifiuta("Il crittografato ha una misura fuori dai limiti (da 2 a " +
                       std::to_string(Schema::maxRighe) + " righe, da 2 a " +
                       std::to_string(Schema::maxColonne) + " colonne).");
    if (numeri.size() != static_cast<std::size_t>(righe * colonne))
        return rifiuta("Il crittografato non ha un numero per ogni casella.");
    // This must come before the tables below, which are sized by `quanti() + 1`; an empty
    // `lettere` makes `quanti()` -1 and stops here.
    if (quanti() < 1 || quanti() > Lessico::lettere)
        return rifiuta("Il crittografato ha " + std::to_string(quanti()) + " numeri: vanno da 1 a 26.");
    std::vector<bool> vista(Lessico::lettere, false), usato(static_cast<std::size_t>(quanti() + 1), false);
    for (int i = 1; i <= quanti(); ++i) {
        const int l = lettere[static_cast<std::size_t>(i)];
        if (l < 0 || l >= Lessico::lettere || vista[static_cast<std::size_t>(l)])
            return rifiuta("Nel crittografato il numero " + std::to_string(i) + " non ha una lettera sua.");
        vista[static_cast<std::size_t>(l)] = true;
    }
    for (const int n : numeri) {
        if (n < 0 || n > quanti()) return rifiuta("Una casella ha un numero che la chiave non ha.");
        usato[static_cast<std::size_t>(n)] = true;
    }
    for (int i = 1; i <= quanti(); ++i)
        if (!usato[static_cast<std::size_t>(i)])
            return rifiuta("Il numero " + std::to_string(i) + " non è in nessuna casella.");
    // Strictly increasing rules out repeats as well as disorder, and the binary searches need it.
    for (std::size_t i = 0; i < date.size(); ++i)
        if (date[i] < 1 || date[i] > quanti() || (i > 0 && date[i] <= date[i - 1]))
            return rifiuta("Le lettere date non sono numeri distinti della chiave.");
    return true;
}

} // namespace selvra
