/*
 * Keeps two linked views of a grid, a bitset of candidate words per slot and a mask of letters per
 * cell, and narrows each from the other. Narrowing a cell (`metti`) filters the crossing slots
 * (`filtra`); a slot that loses words is queued by `cambiato`; `propaga` empties the queue, and
 * `rivedi` turns the words left in a slot back into cell masks. `restringi`, `togli`, `escludi`
 * and `occupa` only queue work, so `propaga` has to follow them. Inside a level, old bits and
 * masks are logged before they change, and `scendi` undoes that log backwards.
 */
#include "fill/Rete.h"

#include "fill/ContaBit.h"
#include "grid/Schema.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace selvra {

namespace {

// Clearing the lowest set bit leaves zero only when there was one: 8 & 7 is 0, 12 & 11 is 8. Zero
// needs its own test.
inline bool unica(std::uint32_t m) {
    return m != 0 && (m & (m - 1)) == 0;
}

} // namespace

// Builds masks and candidates and queues the active slots, but does not propagate: the first call
// of `propaga` does that.
Rete::Rete(const Lessico& lessico, const Schema& griglia, bool finoAlPrimo, const std::vector<bool>& attivi,
           bool radici)
    : lessico_(lessico), righe_(griglia.nRighe), colonne_(griglia.nColonne), finoAlPrimo_(finoAlPrimo),
      radici_(radici && lessico.radici() > 0), spazi_(Spazio::di(griglia)) {
    const auto celle = static_cast<std::size_t>(std::max(righe_ * colonne_, 0));
    bianca_.assign(celle, false);
    scritta_.assign(celle, false);
    maschere_.assign(celle, 0);
    attraverso_.assign(celle, {-1, -1});
    posizioni_.assign(celle, {-1, -1});
    std::vector<int> lettera(celle, -1);
    for (int r = 0; r < righe_; ++r) {
        for (int c = 0; c < colonne_; ++c) {
            const auto i = static_cast<std::size_t>(r * colonne_ + c);
            const char b = griglia.cella(r, c);
            if (Schema::eNera(b)) continue;
            bianca_[i] = true;
            if (b == Schema::vuota || b == ' ') {
                maschere_[i] = tutte;
                continue;
            }
            // A byte that is no letter counts as written but keeps mask 0 and `lettera` -1, which
            // later empties the candidates of the slots through it.
            scritta_[i] = true;
            if (const auto x = Lessico::codice(static_cast<unsigned char>(b))) {
                lettera[i] = *x;
                maschere_[i] = 1u << *x;
            }
        }
    }

    stato_.resize(spazi_.size());
    perLunghezza_.resize(Lessico::massimaLunghezza + 1);
    intera_.assign(spazi_.size(), false);
    std::size_t da = 0, vivi = 0, residui = 0;
    for (std::size_t s = 0; s < spazi_.size(); ++s) {
        const Spazio& sp = spazi_[s];
        StatoSpazio& st = stato_[s];
        st.gruppo = &lessico.perSpazio(sp.lunghezza());
        st.attivo = attivi.empty() || attivi[s];
        // Free runs and lengths without words stay out of this table, so the removals of `occupa`
        // and `occupaComuni` never reach them.
        if (!st.gruppo->libero && st.gruppo->quante > 0)
            perLunghezza_[static_cast<std::size_t>(sp.lunghezza())].push_back(static_cast<int>(s));
        intera_[s] = std::all_of(sp.caselle.begin(), sp.caselle.end(),
                                 [&](int c) { return scritta_[static_cast<std::size_t>(c)]; });
        // Each slot owns a slice of the flat vectors, starting at these offsets. The slices are
        // sized here once and never move relative to each other.
        st.da = da;
        st.vivi = vivi;
        da += static_cast<std::size_t>(st.gruppo->blocchi);
        vivi += static_cast<std::size_t>(st.gruppo->blocchi);
        st.residui = residui;
        residui += static_cast<std::size_t>(sp.lunghezza()) * Lessico::lettere;
        for (int p = 0; p < sp.lunghezza(); ++p) {
            const auto c = static_cast<std::size_t>(sp.caselle[static_cast<std::size_t>(p)]);
            attraverso_[c][sp.verticale] = static_cast<int>(s);
            posizioni_[c][sp.verticale] = p;
        }
    }
    cand_.assign(da, 0);
    vivi_.assign(vivi, 0);
    residui_.assign(residui, 0);
    inCoda_.assign(spazi_.size(), false);

    // Every word of the group, less those the written letters rule out.
    for (std::size_t s = 0; s < spazi_.size(); ++s) {
        const Spazio& sp = spazi_[s];
        StatoSpazio& st = stato_[s];
        const Lessico::Gruppo& g = *st.gruppo;
        std::uint64_t* b = cand_.data() + st.da;
        if (g.quante > 0) {
            std::fill(b, b + g.blocchi, ~std::uint64_t{0});
            // The last block has bits for words that do not exist. With 70 words it keeps (1 << 6)
            // - 1, the bits of words 64 to 69. A multiple of 64 must skip this, or the mask would
            // be 0 and wipe a full block.
            if (g.quante % 64) b[g.blocchi - 1] = (std::uint64_t{1} << (g.quante % 64)) - 1;
        }
        for (int p = 0; p < sp.lunghezza(); ++p) {
            const auto c = static_cast<std::size_t>(sp.caselle[static_cast<std::size_t>(p)]);
            if (!scritta_[c]) continue;
            if (lettera[c] < 0) {
                std::fill(b, b + g.blocchi, 0);
                continue;
            }
            const std::uint64_t* con = g.con(p, lettera[c]);
            for (int k = 0; k < g.blocchi; ++k)
                b[k] &= con[k];
        }
        // All blocks start as live; `riconta` then drops the empty ones and sets the count.
        std::iota(vivi_.begin() + static_cast<std::ptrdiff_t>(st.vivi),
                  vivi_.begin() + static_cast<std::ptrdiff_t>(st.vivi) + g.blocchi, 0);
        st.nVivi = g.blocchi;
        riconta(static_cast<int>(s));
    }
    // Needs the candidates of all slots in place: done inside the loop above, a removal from a
    // later slot would be undone when its bits are filled.
    for (std::size_t s = 0; s < spazi_.size(); ++s)
        escludiScritta(static_cast<int>(s));
    // The removals above may have noted any slot that ran out. Starting over makes it the first
    // active slot without candidates.
    esaurito_ = -1;
    for (std::size_t s = 0; s < spazi_.size(); ++s) {
        if (!stato_[s].attivo) continue;
        if (stato_[s].conta == 0 && esaurito_ < 0) esaurito_ = static_cast<int>(s);
        accoda(static_cast<int>(s));
    }
}

// A slot written whole with a word of the lists: that word is no one else's.
void Rete::escludiScritta(int s) {
    const Spazio& sp = spazi_[static_cast<std::size_t>(s)];
    const Lessico::Gruppo& g = *stato_[static_cast<std::size_t>(s)].gruppo;
    if (g.libero) return;
    std::vector<int> lettere;
    for (const int c : sp.caselle) {
        const std::uint32_t m = maschere_[static_cast<std::size_t>(c)];
        // A cell still open, or one without a letter, means there is no whole word to take away
        // from the others. Past this test each mask has one bit, so its index is the letter: D is
        // 8, bit 3.
        if (!scritta_[static_cast<std::size_t>(c)] || m == 0) return;
        lettere.push_back(std::countr_zero(m));
    }
    const int w = g.indice(lettere);
    // A word that is not in the lists has no index and rules nothing out.
    if (w >= 0) occupa(s, w);
}

bool Rete::occupaComuni(int s, bool* tolte) {
    const StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    const Lessico::Gruppo& g = *st.gruppo;
    if (!radici_ || g.libero || st.conta < 1 || st.conta > poche) return true;
    std::uint32_t comuni[Lessico::massimaLunghezza];
    // -1 means no candidate has been read yet; 0 means the lemmas read so far have nothing in
    // common, which ends both loops.
    int n = -1;
    const std::uint64_t* b = cand_.data() + st.da;
    for (int i = 0; i < st.nVivi && n != 0; ++i) {
        const int k = vivi_[st.vivi + static_cast<std::size_t>(i)];
        for (std::uint64_t v = b[k]; v && n != 0; v &= v - 1) {
            const auto r = g.radici(k * 64 + std::countr_zero(v));
            if (n < 0) {
                // Lemmas beyond the size of the buffer are dropped, which can only make this
                // remove fewer words, never a wrong one.
                n = static_cast<int>(std::min<std::size_t>(r.size(), std::size(comuni)));
                std::copy(r.begin(), r.begin() + n, comuni);
                continue;
            }
            int m = 0; // both sorted: what the word shares of what is left
            for (int j = 0; j < n; ++j)
                if (std::binary_search(r.begin(), r.end(), comuni[j])) comuni[m++] = comuni[j];
            n = m;
        }
    }
    // The shared lemmas are settled before the first removal, and slot `s` itself is skipped, so
    // its candidates do not change here.
    for (int j = 0; j < n; ++j)
        for (const Lessico::Parente& p : lessico_.parenti(comuni[j]))
            for (const int t : perLunghezza_[static_cast<std::size_t>(p.lunghezza)]) {
                if (t == s || intera_[static_cast<std::size_t>(t)]) continue;
                const StatoSpazio& su = stato_[static_cast<std::size_t>(t)];
                // Tests the word's bit first, so that `tolte` reports only real removals: word 130
                // is bit 2 of block 2.
                if (!su.attivo ||
                    !(cand_[su.da + static_cast<std::size_t>(p.parola / 64)] >> (p.parola % 64) & 1))
                    continue;
                if (tolte) *tolte = true;
                if (!escludi(t, p.parola)) return false;
            }
    return true;
}

bool Rete::occupa(int s, int parola, bool* tolte) {
    const Lessico::Gruppo& g = *stato_[static_cast<std::size_t>(s)].gruppo;
    if (g.libero) return true;
    auto via = [&](int t, int w) {
        const StatoSpazio& st = stato_[static_cast<std::size_t>(t)];
        if (!st.attivo || !(cand_[st.da + static_cast<std::size_t>(w / 64)] >> (w % 64) & 1)) return true;
        if (tolte) *tolte = true;
        return escludi(t, w);
    };
    // The word itself goes even from slots the setter wrote whole; the lemma loop below spares
    // those through `intera_`.
    for (const int t : perLunghezza_[static_cast<std::size_t>(g.lunghezza)])
        if (t != s && !via(t, parola)) return false;
    if (!radici_) return true;
    for (const std::uint32_t r : g.radici(parola))
        for (const Lessico::Parente& p : lessico_.parenti(r)) {
            // The word is listed among the relatives of its own lemmas, and the loop above has
            // already dealt with it.
            if (p.lunghezza == g.lunghezza && p.parola == parola) continue;
            for (const int t : perLunghezza_[static_cast<std::size_t>(p.lunghezza)])
                if (t != s && !intera_[static_cast<std::size_t>(t)] && !via(t, p.parola)) return false;
        }
    return true;
}

void Rete::scrivi(int cella, int lettera) {
    const auto c = static_cast<std::size_t>(cella);
    const std::uint32_t prima = maschere_[c], ora = lettera >= 0 ? 1u << lettera : 0;
    scritta_[c] = true;
    maschere_[c] = ora;
    // Both crossing slots get their new `intera_` before `escludiScritta` runs for either.
    // Otherwise a letter that completes two slots at once could let the first word's lemma empty
    // the second, which is now the setter's choice. The results of the calls are dropped, so a
    // slot that ran out is seen through `esaurito`.
    for (int v = 0; v < 2; ++v)
        if (const int t = attraverso_[c][static_cast<std::size_t>(v)]; t >= 0) {
            const auto& caselle = spazi_[static_cast<std::size_t>(t)].caselle;
            intera_[static_cast<std::size_t>(t)] = std::all_of(
                caselle.begin(), caselle.end(), [&](int k) { return scritta_[static_cast<std::size_t>(k)]; });
            filtra(t, posizioni_[c][static_cast<std::size_t>(v)], prima & ~ora, ora);
        }
    for (int v = 0; v < 2; ++v)
        if (const int t = attraverso_[c][static_cast<std::size_t>(v)]; t >= 0) escludiScritta(t);
    propaga();
}

// The live blocks without the empty ones, and the count.
SELVRA_CONTA_BIT void Rete::riconta(int s) {
    StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    const std::uint64_t* b = cand_.data() + st.da;
    int* v = vivi_.data() + st.vivi;
    int n = 0, conta = 0;
    // Packs the list in place: `n` never passes `i`, so no entry is overwritten before it is read,
    // and the increasing order stays.
    for (int i = 0; i < st.nVivi; ++i)
        if (const int k = v[i]; b[k]) {
            v[n++] = k;
            conta += std::popcount(b[k]);
        }
    st.nVivi = n;
    st.conta = conta;
}

void Rete::accoda(int s) {
    if (inCoda_[static_cast<std::size_t>(s)]) return;
    inCoda_[static_cast<std::size_t>(s)] = true;
    coda_.push_back(s);
}

void Rete::salva(int s) {
    StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    const int l = livello();
    // One whole copy per level is enough, as it already holds the state at the level's first full
    // change. Level 0 cannot be taken back and logs nothing. Call this before touching the bits.
    if (l == 0 || st.salvato == l) return;
    // `bitCopie_` and `viviCopie_` grow together, so one offset serves both. The earlier `salvato`
    // is kept too, for `scendi` to put back.
    copie_.push_back({s, st.salvato, st.conta, st.nVivi, bitCopie_.size()});
    const std::uint64_t* b = cand_.data() + st.da;
    const int* v = vivi_.data() + st.vivi;
    for (int i = 0; i < st.nVivi; ++i) {
        viviCopie_.push_back(v[i]);
        bitCopie_.push_back(b[v[i]]);
    }
    st.salvato = l;
}

// After a slot lost words: wake it, and note when it ran out.
bool Rete::cambiato(int s, int prima) {
    const int ora = stato_[static_cast<std::size_t>(s)].conta;
    if (ora == prima) return true;
    accoda(s);
    if (ora > 0) return true;
    esaurito_ = s;
    // With `finoAlPrimo_` the failure goes up and stops the work. Without it the slot is already
    // queued, and `rivedi` will empty its open cells, which spreads the failure to the crossing
    // slots.
    return !finoAlPrimo_;
}

// Drops the candidates whose letter at `pos` is not in `restano`. The letter of each candidate
// there lies in `tolte` or `restano`, so removing the first or keeping the second gives the same
// result, and the cheaper way is taken.
SELVRA_CONTA_BIT bool Rete::filtra(int s, int pos, std::uint32_t tolte, std::uint32_t restano) {
    StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    if (!st.attivo) return true;
    if (st.conta == 0) return cambiato(s, 0);
    salva(s);
    const int prima = st.conta;
    const Lessico::Gruppo& g = *st.gruppo;
    std::uint64_t* b = cand_.data() + st.da;
    int* v = vivi_.data() + st.vivi;
    const int nv = st.nVivi;
    int n = 0, conta = 0;
    // Writes a block back and lists it again only if words remain. It reuses the list being read,
    // which works because `n` never gets ahead of `i`.
    auto tieni = [&](int k, std::uint64_t x) {
        b[k] = x;
        if (x) {
            v[n++] = k;
            conta += std::popcount(x);
        }
    };
    const int nt = std::popcount(tolte), nr = std::popcount(restano);
    if (restano == 0) {
        for (int i = 0; i < nv; ++i)
            b[v[i]] = 0;
    } else if (st.conta * 4 < nv * std::min(nt, nr)) {
        // Few words left: look at each.
        for (int i = 0; i < nv; ++i) {
            const int k = v[i];
            std::uint64_t x = b[k];
            for (std::uint64_t r = x; r; r &= r - 1) {
                const int w = k * 64 + std::countr_zero(r);
                if (!(restano >> g.lettera(w, pos) & 1)) x &= ~(std::uint64_t{1} << (w % 64));
            }
            tieni(k, x);
        }
    } else if (nt <= nr) {
        const std::uint64_t* via[Lessico::lettere];
        int q = 0;
        for (std::uint32_t m = tolte; m; m &= m - 1)
            via[q++] = g.con(pos, std::countr_zero(m));
        for (int i = 0; i < nv; ++i) {
            const int k = v[i];
            std::uint64_t x = b[k];
            for (int j = 0; j < q && x; ++j)
                x &= ~via[j][k];
            tieni(k, x);
        }
    } else {
        const std::uint64_t* con[Lessico::lettere];
        int q = 0;
        for (std::uint32_t m = restano; m; m &= m - 1)
            con[q++] = g.con(pos, std::countr_zero(m));
        for (int i = 0; i < nv; ++i) {
            const int k = v[i];
            if (!b[k]) continue;
            std::uint64_t a = 0;
            for (int j = 0; j < q; ++j)
                a |= con[j][k];
            tieni(k, b[k] & a);
        }
    }
    st.nVivi = n;
    st.conta = conta;
    return cambiato(s, prima);
}

bool Rete::metti(int cella, std::uint32_t m, int daSpazio) {
    const auto c = static_cast<std::size_t>(cella);
    const std::uint32_t prima = maschere_[c];
    // Masks only shrink: a letter already ruled out cannot come back through `m`.
    m &= prima;
    if (m == prima) return true;
    if (livello() > 0) celleCambiate_.emplace_back(cella, prima);
    maschere_[c] = m;
    for (int v = 0; v < 2; ++v) {
        const int t = attraverso_[c][static_cast<std::size_t>(v)];
        // `daSpazio` is skipped because the new mask comes from its own candidates, so none of
        // them has a lost letter. On false the other slot may be left unfiltered, and the level
        // has to be taken back.
        if (t >= 0 && t != daSpazio && !filtra(t, posizioni_[c][static_cast<std::size_t>(v)], prima & ~m, m))
            return false;
    }
    return true;
}

bool Rete::restringi(int cella, std::uint32_t m) {
    // -1 matches no slot, so both crossing slots are filtered.
    if (!metti(cella, m, -1)) return false;
    return true;
}

bool Rete::togli(int s, const std::uint64_t* parole) {
    StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    if (!st.attivo) return true;
    std::uint64_t* b = cand_.data() + st.da;
    const int* v = vivi_.data() + st.vivi;
    bool tocca = false;
    // Looks for a real loss first, so that a call that changes nothing costs no copy and wakes no
    // slot.
    for (int i = 0; i < st.nVivi && !tocca; ++i)
        tocca = (b[v[i]] & parole[v[i]]) != 0;
    if (!tocca) return true;
    salva(s);
    const int prima = st.conta;
    for (int i = 0; i < st.nVivi; ++i)
        b[v[i]] &= ~parole[v[i]];
    riconta(s);
    return cambiato(s, prima);
}

bool Rete::escludi(int s, int parola) {
    StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    if (!st.attivo) return true;
    std::uint64_t& blocco = cand_[st.da + static_cast<std::size_t>(parola / 64)];
    if (!(blocco >> (parola % 64) & 1)) return true;
    // Logs one block and leaves `salvato` alone, so a later `salva` in this level still takes its
    // whole copy. That copy is then newer than this entry, and undoing from the back restores it
    // first and this block after it.
    if (const int l = livello(); l > 0 && st.salvato != l) {
        copie_.push_back({s, st.salvato, st.conta, st.nVivi, bitCopie_.size(), parola / 64});
        bitCopie_.push_back(blocco);
        viviCopie_.push_back(parola / 64);
    }
    const int prima = st.conta;
    blocco &= ~(std::uint64_t{1} << (parola % 64));
    --st.conta; // an emptied block stays listed until the next count
    return cambiato(s, prima);
}

// The letters the slot's candidates still allow, cell by cell; what they do not is taken
// from the cells, which narrows the crossing slots.
SELVRA_CONTA_BIT bool Rete::rivedi(int s) {
    const StatoSpazio& st = stato_[static_cast<std::size_t>(s)];
    const Spazio& sp = spazi_[static_cast<std::size_t>(s)];
    const Lessico::Gruppo& g = *st.gruppo;
    int pos[Lessico::massimaLunghezza];
    std::uint32_t m[Lessico::massimaLunghezza], sup[Lessico::massimaLunghezza] = {};
    int n = 0, lettereDaProvare = 0;
    for (int p = 0; p < sp.lunghezza(); ++p) {
        const auto c = static_cast<std::size_t>(sp.caselle[static_cast<std::size_t>(p)]);
        const std::uint32_t mk = maschere_[c];
        // A written cell keeps its letter, and an empty mask has nothing to lose. A single letter
        // needs no test while candidates remain, since they all have it there; with none left it
        // must go as well.
        if (scritta_[c] || mk == 0 || (st.conta > 0 && unica(mk))) continue;
        pos[n] = p;
        m[n++] = mk;
        lettereDaProvare += std::popcount(mk);
    }
    if (n == 0) return true;
    const std::uint64_t* b = cand_.data() + st.da;
    const int* vivi = vivi_.data() + st.vivi;
    if (st.conta == 0) {
        // nothing is supported
    } else if (st.conta * n <= lettereDaProvare * st.nVivi / 16) {
        // So few words that reading them is cheaper than testing each letter over the bitset
        // (a letter that keeps its support costs one block there, see `residui_`). Only the cells still
        // missing a letter are read; they are looked over every few words.
        int aperte[Lessico::massimaLunghezza];
        int na = n;
        for (int i = 0; i < n; ++i)
            aperte[i] = i;
        const std::uint8_t* testo = g.testo.data();
        const auto l = static_cast<std::size_t>(g.lunghezza);
        int lette = 0;
        for (int i = 0; i < st.nVivi && na > 0; ++i)
            for (std::uint64_t v = b[vivi[i]]; v && na > 0; v &= v - 1) {
                const std::uint8_t* parola =
                    testo + static_cast<std::size_t>(vivi[i] * 64 + std::countr_zero(v)) * l;
                for (int j = 0; j < na; ++j)
                    sup[aperte[j]] |= 1u << parola[pos[aperte[j]]];
                // Every 16 words, cells whose letters have all been seen leave `aperte`. The last
                // entry takes the free place, so `j` stays to check it. Equality is enough,
                // because candidates never show a letter outside `m`.
                if ((++lette & 15) != 0) continue;
                for (int j = 0; j < na;) {
                    if (sup[aperte[j]] == m[aperte[j]])
                        aperte[j] = aperte[--na];
                    else
                        ++j;
                }
            }
    } else {
        for (int i = 0; i < n; ++i) {
            int* residuo = residui_.data() + st.residui + static_cast<std::size_t>(pos[i]) * Lessico::lettere;
            for (std::uint32_t r = m[i]; r; r &= r - 1) {
                const int x = std::countr_zero(r);
                const std::uint64_t* con = g.con(pos[i], x);
                // The hint is tested against the current bits, so an outdated one costs a search
                // but never gives a wrong yes.
                if (const int k = residuo[x]; b[k] & con[k]) {
                    sup[i] |= 1u << x;
                    continue;
                }
                for (int j = 0; j < st.nVivi; ++j)
                    if (const int k = vivi[j]; b[k] & con[k]) {
                        sup[i] |= 1u << x;
                        residuo[x] = k;
                        break;
                    }
            }
        }
    }
    // Letters without support leave the cell. With no candidates `sup` is all zero, and the open
    // cells lose everything.
    for (int i = 0; i < n; ++i)
        if (sup[i] != m[i] && !metti(sp.caselle[static_cast<std::size_t>(pos[i])], sup[i], s)) return false;
    return true;
}

bool Rete::propaga() {
    // With `finoAlPrimo_`, a slot that ran out before the call ends the work at once, and only the
    // queue is cleared.
    bool buona = esaurito_ < 0 || !finoAlPrimo_;
    while (buona && testa_ < coda_.size()) {
        const int s = coda_[testa_++];
        // Cleared before the slot is looked at, so that a change made meanwhile can queue it
        // again.
        inCoda_[static_cast<std::size_t>(s)] = false;
        buona = rivedi(s);
        // Drops the part already read once it is more than half: at 1500 of 2800 entries, 1300
        // move to the front. This keeps a long run from growing the queue without end.
        if (testa_ > 1024 && testa_ * 2 > coda_.size()) {
            coda_.erase(coda_.begin(), coda_.begin() + static_cast<std::ptrdiff_t>(testa_));
            testa_ = 0;
        }
    }
    if (!buona) {
        // Slots left in the queue must lose their mark, or `accoda` would take them as waiting and
        // never queue them again.
        for (std::size_t i = testa_; i < coda_.size(); ++i)
            inCoda_[static_cast<std::size_t>(coda_[i])] = false;
        coda_.clear();
        testa_ = 0;
        return false;
    }
    coda_.clear();
    testa_ = 0;
    // Without `finoAlPrimo_` the answer is true even when a slot ran out; `esaurito` tells.
    return finoAlPrimo_ ? esaurito_ < 0 : true;
}

void Rete::sali() {
    // Notes only the log sizes, so opening a level is cheap. `viviCopie_` needs no mark, being as
    // long as `bitCopie_`.
    livelli_.push_back({copie_.size(), bitCopie_.size(), celleCambiate_.size()});
}

void Rete::scendi() {
    // Needs an open level. Entries are undone newest first, so a slot logged several times ends
    // with its oldest state.
    const Segno segno = livelli_.back();
    livelli_.pop_back();
    while (copie_.size() > segno.copie) {
        const Copia& k = copie_.back();
        StatoSpazio& st = stato_[static_cast<std::size_t>(k.spazio)];
        std::uint64_t* b = cand_.data() + st.da;
        int* v = vivi_.data() + st.vivi;
        // `escludi` does not touch the live list, so the block and the count are all there is to
        // put back.
        if (k.blocco >= 0) {
            b[k.blocco] = bitCopie_[k.da];
            st.conta = k.conta;
            copie_.pop_back();
            continue;
        }
        for (int i = 0; i < k.nVivi; ++i) {
            v[i] = viviCopie_[k.da + static_cast<std::size_t>(i)];
            b[v[i]] = bitCopie_[k.da + static_cast<std::size_t>(i)];
        }
        st.conta = k.conta;
        st.nVivi = k.nVivi;
        // Without this, the next level with the same number would believe its copy already taken
        // and could not be undone.
        st.salvato = k.salvato;
        copie_.pop_back();
    }
    bitCopie_.resize(segno.bit);
    viviCopie_.resize(segno.bit);
    while (celleCambiate_.size() > segno.celle) {
        maschere_[static_cast<std::size_t>(celleCambiate_.back().first)] = celleCambiate_.back().second;
        celleCambiate_.pop_back();
    }
    esaurito_ = -1;
}

std::size_t Rete::memoria() const {
    // Counts capacity, not size, because vectors keep their storage when the logs shrink. Smaller
    // tables such as `livelli_` are not counted, so the real figure is a little higher.
    return sizeof(*this) + cand_.capacity() * 8 + bitCopie_.capacity() * 8 +
           copie_.capacity() * sizeof(Copia) + stato_.capacity() * sizeof(StatoSpazio) +
           maschere_.capacity() * 4 + celleCambiate_.capacity() * sizeof(celleCambiate_[0]) +
           coda_.capacity() * 4 +
           (residui_.capacity() + vivi_.capacity() + viviCopie_.capacity()) * sizeof(int);
}

} // namespace selvra
