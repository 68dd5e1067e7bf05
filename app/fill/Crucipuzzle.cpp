/*
 * Checks a word search grid and folds the text that goes with it. `piega` reduces words and keys
 * to plain capitals, the form the comparisons with grid cells expect. `occorrenze` looks for a
 * word along the eight steps, and `PostoParola::canonico` gives a stretch read from either end one
 * form, so that places can be compared. `problemi` joins these parts: it tests each word's marked
 * place, then looks for stray copies, and last compares the cells outside the words with the
 * folded key. The methods here change neither the grid nor the word list.
 */
#include "fill/Crucipuzzle.h"

#include <algorithm>
#include <initializer_list>

namespace selvra {

namespace {

// The eight steps, across and down first.
constexpr int passi[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};

// The next code point of UTF-8 text at `i`, moving `i` past it; -1 for a byte that starts none.
long prossimo(std::string_view t, std::size_t& i) {
    // The lead byte tells how many continuation bytes follow, and each of those adds six bits: for
    // è, bytes C3 A8, the lead leaves 3 and the result is 3 * 64 + 40 = 232.
    const auto b = static_cast<unsigned char>(t[i]);
    int resto = 0;
    long cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        resto = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        resto = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        resto = 3;
        cp = b & 0x07;
    } else {
        ++i;
        return -1;
    }
    // A sequence cut off by the end of the text uses up what is left, so a caller's loop ends.
    if (i + static_cast<std::size_t>(resto) >= t.size()) {
        i = t.size();
        return -1;
    }
    for (int k = 1; k <= resto; ++k) {
        const auto c = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh as
            // a possible start.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<std::size_t>(resto) + 1;
    return cp;
}

// What separates the words of a key, and is left out of a word.
bool separatore(long cp) {
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == 0xA0 || cp == '\'' || cp == '`' || cp == '-' ||
           cp == 0xB4 || cp == 0x2018 || cp == 0x2019 || cp == 0x02BC;
}

// What a phrase may hold besides its words.
bool punteggiatura(long cp) {
    for (const long p : std::initializer_list<long>{',', '.', ';', ':', '!', '?', '"', '(', ')', 0xAB, 0xBB,
                                                    0x201C, 0x201D, 0x2026})
        if (cp == p) return true;
    return false;
}

// The plain letter of a code point, or 0.
char lettera(long cp) {
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
    if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
    if (cp >= 0xE0 && cp <= 0xFF) cp -= 0x20; // Latin-1 lower case to upper (but ÷ and ÿ)
    if (cp >= 0xC0 && cp <= 0xC5) return 'A';
    if (cp == 0xC7) return 'C';
    if (cp >= 0xC8 && cp <= 0xCB) return 'E';
    if (cp >= 0xCC && cp <= 0xCF) return 'I';
    if (cp == 0xD1) return 'N';
    if (cp >= 0xD2 && cp <= 0xD6) return 'O';
    if (cp >= 0xD9 && cp <= 0xDC) return 'U';
    // ß is 0xDF itself and ÿ lands there after the subtraction above, so neither gives a letter; ÷
    // lands on 0xD7, which no range takes.
    if (cp == 0xDD || cp == 0xDF) return cp == 0xDD ? 'Y' : 0;
    return 0;
}

} // namespace

PostoParola PostoParola::rovescio() const {
    return {rigaDi(lunghezza - 1), colonnaDi(lunghezza - 1), -dRiga, -dColonna, lunghezza};
}

// Of the two ways to read a line, the one going down wins, or the one going right on a row. Three
// cells from row 4, column 0 going up and right become three from row 2, column 2 going down and
// left.
PostoParola PostoParola::canonico() const {
    if (dRiga > 0 || (dRiga == 0 && dColonna > 0)) return *this;
    return rovescio();
}

bool PostoParola::contiene(const PostoParola& altro) const {
    if (altro.lunghezza > lunghezza) return false;
    const PostoParola a = canonico(), b = altro.canonico();
    // Past this test both share one step, so a real direction in `altro` also keeps the divisors
    // below from being 0.
    if (a.dRiga != b.dRiga || a.dColonna != b.dColonna) return false;
    // b's first cell is on a's line, its offset k, and its last within a too.
    const int dr = b.riga - a.riga, dc = b.colonna - a.colonna;
    int k = 0;
    if (a.dRiga != 0) {
        k = dr / a.dRiga;
        if (dr % a.dRiga != 0) return false;
    } else {
        if (dr != 0) return false;
        k = dc / a.dColonna;
    }
    // The offset comes from one axis, so the other must confirm it: with step 1, 1, a start 2 rows
    // down and 3 columns right gives k = 2 but lies on a parallel line.
    if (dc != k * a.dColonna || dr != k * a.dRiga) return false;
    return k >= 0 && k + b.lunghezza <= a.lunghezza;
}

const char* PostoParola::freccia() const {
    if (dRiga == 0) return dColonna > 0 ? "→" : "←";
    if (dColonna == 0) return dRiga > 0 ? "↓" : "↑";
    if (dRiga > 0) return dColonna > 0 ? "↘" : "↙";
    return dColonna > 0 ? "↗" : "↖";
}

// Gives 0 outside the rows and past the end of a short one, which lets `occorrenze` and `problemi`
// walk along a direction without testing the edges, as no letter equals 0.
char Crucipuzzle::cella(int r, int c) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(righe.size())) return 0;
    const std::string& riga = righe[static_cast<std::size_t>(r)];
    return c < static_cast<int>(riga.size()) ? riga[static_cast<std::size_t>(c)] : '\0';
}

bool Crucipuzzle::inParola(int r, int c) const {
    for (const Parola& p : parole)
        for (int i = 0; i < p.posto.lunghezza; ++i)
            if (p.posto.rigaDi(i) == r && p.posto.colonnaDi(i) == c) return true;
    return false;
}

std::string Crucipuzzle::chiaveLetta() const {
    std::vector<char> coperta(static_cast<std::size_t>(nRighe * nColonne), 0);
    for (const Parola& p : parole)
        for (int i = 0; i < p.posto.lunghezza; ++i) {
            const int r = p.posto.rigaDi(i), c = p.posto.colonnaDi(i);
            // `problemi` calls this even when a word failed its place test, so a place may point
            // off the grid and the range is checked before indexing.
            if (r >= 0 && r < nRighe && c >= 0 && c < nColonne)
                coperta[static_cast<std::size_t>(r * nColonne + c)] = 1;
        }
    std::string t;
    for (int r = 0; r < nRighe; ++r)
        for (int c = 0; c < nColonne; ++c)
            if (!coperta[static_cast<std::size_t>(r * nColonne + c)]) t += cella(r, c);
    return t;
}

std::vector<PostoParola> Crucipuzzle::occorrenze(std::string_view parola) const {
    std::vector<PostoParola> trovate;
    const int n = static_cast<int>(parola.size());
    if (n == 0) return trovate;
    for (int r = 0; r < nRighe; ++r)
        for (int c = 0; c < nColonne; ++c) {
            if (cella(r, c) != parola[0]) continue;
            for (const auto& [dr, dc] : passi) {
                const PostoParola p{r, c, dr, dc, n};
                int i = 1;
                while (i < n && cella(p.rigaDi(i), p.colonnaDi(i)) == parola[static_cast<std::size_t>(i)])
                    ++i;
                if (i < n) continue;
                // A palindrome such as ANNA matches from both ends; the canonical form makes the
                // two one place, so it is not taken for a second copy.
                const bool vista = std::any_of(trovate.begin(), trovate.end(), [&](const PostoParola& t) {
                    return t.canonico() == p.canonico();
                });
                if (!vista) trovate.push_back(p);
            }
        }
    return trovate;
}

std::vector<std::string> Crucipuzzle::righeElenco(std::string_view testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    // With `<=` a text ending in a newline yields one last empty piece, which the blank test
    // drops; `fine + 1` then passes the size and ends the loop.
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view riga = testo.substr(inizio, fine - inizio);
        const auto primo = riga.find_first_not_of(" \t\r");
        if (primo != std::string_view::npos) {
            riga = riga.substr(primo, riga.find_last_not_of(" \t\r") - primo + 1);
            if (riga.front() != '#') righe.emplace_back(riga);
        }
        inizio = fine + 1;
    }
    return righe;
}

std::string Crucipuzzle::casella(int r, int c) {
    return "riga " + std::to_string(r + 1) + ", colonna " + std::to_string(c + 1);
}

std::vector<std::string> Crucipuzzle::problemi() const {
    std::vector<std::string> detti;
    // A puzzle not yet composed also gives an empty list, so the caller must ask `composto()` to
    // tell it from a grid that passed.
    if (!composto()) return detti;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const Parola& p = parole[i];
        const std::string nome = "«" + p.testo + "»";
        if (static_cast<int>(p.testo.size()) < minimoLettere)
            detti.push_back(nome + " ha meno di " + std::to_string(minimoLettere) + " lettere.");
        for (std::size_t j = 0; j < i; ++j)
            if (parole[j].testo == p.testo) detti.push_back(nome + " è due volte nell'elenco.");
        const PostoParola& q = p.posto;
        // The length must match before the letters are compared, since `k` runs over the place and
        // indexes the word.
        bool letta = q.lunghezza == static_cast<int>(p.testo.size()) && q.lunghezza > 0 &&
                     (q.dRiga != 0 || q.dColonna != 0) && q.dRiga >= -1 && q.dRiga <= 1 && q.dColonna >= -1 &&
                     q.dColonna <= 1;
        for (int k = 0; letta && k < q.lunghezza; ++k)
            letta = cella(q.rigaDi(k), q.colonnaDi(k)) == p.testo[static_cast<std::size_t>(k)];
        if (!letta) {
            detti.push_back(nome + " non si legge dove è segnata (" + casella(q.riga, q.colonna) + ").");
            continue;
        }
        // The shorter word is the one reported, and at equal length the later one, so ROMA and
        // AMOR on the same four cells give one message, not two.
        for (std::size_t j = 0; j < parole.size(); ++j)
            if (j != i && parole[j].posto.contiene(q) && (q.lunghezza < parole[j].posto.lunghezza || j < i))
                detti.push_back(nome + " sta dentro «" + parole[j].testo + "»: serve un posto suo.");
        for (const PostoParola& o : occorrenze(p.testo)) {
            if (o.canonico() == q.canonico()) continue;
            // A copy inside another word's place is let through: with ARCO placed elsewhere, the
            // one within BARCO counts as part of BARCO.
            const bool dentro = std::any_of(parole.begin(), parole.end(), [&](const Parola& altra) {
                return &altra != &p && altra.posto.contiene(o);
            });
            if (!dentro)
                detti.push_back(nome + " compare una seconda volta, da " + casella(o.riga, o.colonna) + " " +
                                o.freccia() + ".");
        }
    }
    const std::string attesa = piega(chiave, nullptr, true);
    const std::string letta = chiaveLetta();
    if (letta != attesa)
        detti.push_back("Le lettere rimaste sono «" + letta + "», non la chiave «" + attesa + "».");
    return detti;
}

std::vector<Crucipuzzle::Gruppo> Crucipuzzle::elenco(bool perLunghezza) const {
    std::vector<std::string> tutte;
    for (const Parola& p : parole)
        tutte.push_back(p.testo);
    std::sort(tutte.begin(), tutte.end());
    if (!perLunghezza) return {{"", tutte}};
    // Stability keeps the alphabetical order of the first sort within each length.
    std::stable_sort(tutte.begin(), tutte.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    std::vector<Gruppo> gruppi;
    for (const std::string& w : tutte) {
        if (gruppi.empty() || gruppi.back().parole.front().size() != w.size())
            gruppi.push_back({std::to_string(w.size()) + " lettere", {}});
        gruppi.back().parole.push_back(w);
    }
    return gruppi;
}

// Stops at the first character it can't fold and returns nothing. Text made only of separators
// also folds to nothing but clears `errore`, so the message tells the two apart. As an example,
// Perché no becomes PERCHENO.
std::string Crucipuzzle::piega(std::string_view testo, std::string* errore, bool chiave) {
    std::string t;
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t inizio = i;
        const long cp = prossimo(testo, i);
        if (separatore(cp) || (chiave && punteggiatura(cp))) continue;
        const char l = cp < 0 ? 0 : lettera(cp);
        if (l == 0) {
            if (errore) {
                const std::string_view quale = testo.substr(inizio, i - inizio);
                *errore = cp < 0 ? "«" + std::string(testo) + "» non è testo UTF-8."
                                 : "«" + std::string(testo) + "» contiene «" + std::string(quale) +
                                       "», che non è una lettera.";
            }
            return {};
        }
        t += l;
    }
    if (errore) errore->clear();
    return t;
}

// Counts the letters between separators by the same tests as `piega`, so for a key it accepts the
// groups add up to the folded length. Punctuation neither counts nor splits: SÌ, NO gives 2 and 2,
// while SÌ,NO without the space gives a single 4.
std::vector<int> Crucipuzzle::gruppiChiave(std::string_view chiave) {
    std::vector<int> gruppi;
    int corrente = 0;
    std::size_t i = 0;
    while (i < chiave.size()) {
        const long cp = prossimo(chiave, i);
        if (separatore(cp)) {
            if (corrente > 0) gruppi.push_back(corrente);
            corrente = 0;
        } else if (cp >= 0 && lettera(cp) != 0) {
            ++corrente;
        }
    }
    if (corrente > 0) gruppi.push_back(corrente);
    return gruppi;
}

} // namespace selvra
