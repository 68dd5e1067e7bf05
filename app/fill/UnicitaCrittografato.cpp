/*
 * Counts the letter assignments that solve a numbered crossword, and from that count decides which
 * givens make the solution unique. The UnicitaCrittografato constructor prepares, for each slot,
 * the words that fit its number pattern and its links to other slots; after that the object is
 * only read. Each count builds a fresh RicercaCrittografato, which narrows letter masks and word
 * lists against each other until nothing changes, then branches and takes its changes back from
 * two trails. verifica asks for two solutions, while scegli asks for a handful, adds the given
 * that rules out most of them, and finally tries to drop givens through verifica.
 */
#include "fill/UnicitaCrittografato.h"

#include "fill/Spazio.h"

#include <algorithm>
#include <bit>
#include <set>

namespace selvra {

// One count: the working state of candidates and letters, and the levels to take it back.
class RicercaCrittografato {
  public:
    // The word lists are copied because the search reorders them, while the shared object stays as
    // it is for other counts.
    RicercaCrittografato(const UnicitaCrittografato& u, int limite,
                         const UnicitaCrittografato::Limiti& limiti)
        : u_(u), limite_(limite), limiti_(limiti) {
        const std::size_t n = u.fessure_.size();
        cand_.resize(n);
        conte_.resize(n);
        for (std::size_t s = 0; s < n; ++s) {
            cand_[s] = u.fessure_[s].base;
            conte_[s] = static_cast<int>(cand_[s].size());
        }
        // Bit x of a mask means letter x is still possible, so each number starts with the lowest
        // Lessico::lettere bits set. Index 0 stands for no number; the loops over numbers start
        // from 1.
        maschere_.assign(static_cast<std::size_t>(u.puzzle_.quanti() + 1), (1u << Lessico::lettere) - 1);
        inCoda_.assign(n, false);
    }

    // Givens outside 1 to quanti() are ignored. A contradiction among the givens or in the first
    // propagation skips the search, leaves no solutions and so gives Nessuna.
    UnicitaCrittografato::Conto conta(const std::vector<int>& date) {
        bool vivo = true;
        for (const int k : date)
            if (k >= 1 && k <= u_.puzzle_.quanti())
                vivo = vivo && metti(k, 1u << u_.puzzle_.lettere[static_cast<std::size_t>(k)]);
        // metti queues only the slots of numbers whose mask changed, so the rest must be queued
        // here to have their words checked at least once before branching.
        for (std::size_t s = 0; s < cand_.size(); ++s)
            accoda(static_cast<int>(s));
        if (vivo && propaga()) cerca();
        conto_.esito = fermato_                       ? UnicitaCrittografato::Esito::NonProvata
                       : conto_.soluzioni.empty()     ? UnicitaCrittografato::Esito::Nessuna
                       : conto_.soluzioni.size() == 1 ? UnicitaCrittografato::Esito::Unica
                                                      : UnicitaCrittografato::Esito::Multipla;
        // Two solutions in hand are proof even if the search was stopped, so this overrides the
        // NonProvata chosen above.
        if (conto_.soluzioni.size() >= 2) conto_.esito = UnicitaCrittografato::Esito::Multipla;
        return conto_;
    }

  private:
    // Keeps in number k only the letters of m; a number left one letter takes it from the rest.
    bool metti(int k, std::uint32_t m) {
        // An explicit stack instead of recursion: fixing one number can fix another, and so on. On
        // false the masks already changed stay changed, and the caller goes back with scendi.
        std::vector<std::pair<int, std::uint32_t>> lavoro{{k, m}};
        while (!lavoro.empty()) {
            const auto [j, tieni] = lavoro.back();
            lavoro.pop_back();
            std::uint32_t& mj = maschere_[static_cast<std::size_t>(j)];
            const std::uint32_t nuova = mj & tieni;
            // Masks only shrink, and an unchanged one is neither recorded nor queued again; this
            // is what makes the propagation end.
            if (nuova == mj) continue;
            if (nuova == 0) return false;
            traccia_.push_back({j, mj});
            mj = nuova;
            for (const int s : u_.spaziDi_[static_cast<std::size_t>(j)])
                accoda(s);
            // One letter left, so the other numbers lose it: 0b101 kept to 0b001 sends ~0b001 to
            // each number that still has bit 0. Two numbers forced to the same letter end with an
            // empty mask and fail.
            if (std::popcount(nuova) == 1)
                for (int i = 1; i < static_cast<int>(maschere_.size()); ++i)
                    if (i != j && (maschere_[static_cast<std::size_t>(i)] & nuova))
                        lavoro.push_back({i, ~nuova});
        }
        return true;
    }

    // The flag keeps a slot in the queue at most once. propaga clears it before the review, so a
    // slot can queue itself again when its own review narrows one of its numbers.
    void accoda(int s) {
        if (inCoda_[static_cast<std::size_t>(s)]) return;
        inCoda_[static_cast<std::size_t>(s)] = true;
        coda_.push_back(s);
    }

    // The live words of a slot are the first conte_[s] entries of its list. Removing swaps the
    // word just past that boundary, so restoring the count brings it back: {4, 7, 9} without entry
    // 0 becomes {9, 7, 4} with count 2, and count 3 holds 4 again. The set comes back, not the
    // order.
    void togli(int s, int i) {
        auto& c = cand_[static_cast<std::size_t>(s)];
        int& n = conte_[static_cast<std::size_t>(s)];
        contate_.push_back({s, n});
        std::swap(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(n - 1)]);
        --n;
    }

    // The slot's words against its numbers' letters, then its numbers' letters against the
    // words left.
    bool rivedi(int s) {
        const auto& f = u_.fessure_[static_cast<std::size_t>(s)];
        const Lessico::Gruppo& g = *f.gruppo;
        const int lunghezza = g.lunghezza;
        auto& c = cand_[static_cast<std::size_t>(s)];
        // For each position, the union of the letters that the surviving words put there; the
        // number at that position can keep no others.
        std::uint32_t appoggi[Lessico::massimaLunghezza] = {};
        std::uint32_t m[Lessico::massimaLunghezza];
        for (int p = 0; p < lunghezza; ++p)
            m[p] = maschere_[static_cast<std::size_t>(f.numeri[static_cast<std::size_t>(p)])];
        for (int i = 0; i < conte_[static_cast<std::size_t>(s)]; ++i) {
            const std::uint8_t* w =
                g.testo.data() + static_cast<std::size_t>(c[static_cast<std::size_t>(i)]) *
                                     static_cast<std::size_t>(lunghezza);
            bool va = true;
            for (int p = 0; p < lunghezza && va; ++p)
                va = (m[p] >> w[p]) & 1u;
            if (!va) {
                // togli moves an unchecked word into place i, so the index steps back to test it
                // too.
                togli(s, i--);
                continue;
            }
            for (int p = 0; p < lunghezza; ++p)
                appoggi[p] |= 1u << w[p];
        }
        const int n = conte_[static_cast<std::size_t>(s)];
        if (n == 0) return false;
        for (int p = 0; p < lunghezza; ++p)
            if (!metti(f.numeri[static_cast<std::size_t>(p)], appoggi[p])) return false;
        // A word may stand once only, so the last word of this slot leaves the others of the same
        // group. Indices compare directly because stessi holds only slots sharing the group, and
        // it is empty for free groups.
        if (n == 1)
            for (const int t : f.stessi) {
                const int w = c[0];
                auto& ct = cand_[static_cast<std::size_t>(t)];
                for (int i = 0; i < conte_[static_cast<std::size_t>(t)]; ++i)
                    if (ct[static_cast<std::size_t>(i)] == w) {
                        togli(t, i);
                        if (conte_[static_cast<std::size_t>(t)] == 0) return false;
                        accoda(t);
                        break;
                    }
            }
        return true;
    }

    bool propaga() {
        bool vivo = true;
        // After a failure the queue is still emptied, without reviews, so that no flag stays set
        // for a slot no longer queued.
        while (!coda_.empty()) {
            const int s = coda_.back();
            coda_.pop_back();
            inCoda_[static_cast<std::size_t>(s)] = false;
            if (vivo && !rivedi(s)) vivo = false;
        }
        return vivo;
    }

    bool fermo() {
        if (fermato_) return true;
        // The clock and the callback are consulted at nodes 0, 64, 128 and so on, to keep their
        // cost low. Node 0 is included, so a deadline already past stops the search at once.
        if ((conto_.nodi++ & 63) != 0) return false;
        if (std::chrono::steady_clock::now() >= limiti_.fine || (limiti_.ferma && limiti_.ferma()))
            fermato_ = true;
        return fermato_;
    }

    // The lengths of the two trails at a branch; scendi cuts them back to these.
    struct Livello {
        std::size_t maschere, conte;
    };
    Livello sali() const { return {traccia_.size(), contate_.size()}; }
    void scendi(const Livello& l) {
        // The newest entries are undone first, so the oldest value is written last: a count that
        // went 5, 4, 3 left 5 and 4 on the trail, and gets 4, then 5.
        while (traccia_.size() > l.maschere) {
            maschere_[static_cast<std::size_t>(traccia_.back().first)] = traccia_.back().second;
            traccia_.pop_back();
        }
        while (contate_.size() > l.conte) {
            conte_[static_cast<std::size_t>(contate_.back().first)] = contate_.back().second;
            contate_.pop_back();
        }
    }

    // Returns false once the count has what it needs (or was stopped).
    bool cerca() {
        if (fermo()) return false;
        // Fewest words first keeps the branching narrow. Slots with one word are settled, and none
        // has zero here because propagation would have failed.
        int scelto = -1;
        for (int s = 0; s < static_cast<int>(cand_.size()); ++s) {
            const int n = conte_[static_cast<std::size_t>(s)];
            if (n > 1 && (scelto < 0 || n < conte_[static_cast<std::size_t>(scelto)])) scelto = s;
        }
        if (scelto < 0) {
            // Every slot has its word; a number in no slot may still have several letters.
            for (int k = 1; k < static_cast<int>(maschere_.size()); ++k) {
                std::uint32_t m = maschere_[static_cast<std::size_t>(k)];
                if (std::popcount(m) == 1) continue;
                // Tries each remaining letter, lowest bit first: from 0b1010, m & -m gives 0b0010,
                // then m &= m - 1 leaves 0b1000. Only the first undecided number is branched on
                // here; the recursive call takes the next.
                for (; m; m &= m - 1) {
                    const Livello l = sali();
                    const bool vivo = metti(k, m & -m) && propaga();
                    coda_.clear();
                    std::fill(inCoda_.begin(), inCoda_.end(), false);
                    const bool avanti = !vivo || cerca();
                    scendi(l);
                    if (!avanti) return false;
                }
                return true;
            }
            std::vector<int> soluzione(maschere_.size(), 0);
            // Each mask has a single bit by now, and its position is the letter: 0b100 gives 2.
            for (std::size_t k = 1; k < maschere_.size(); ++k)
                soluzione[k] = std::countr_zero(maschere_[k]);
            conto_.soluzioni.push_back(std::move(soluzione));
            // False at the limit travels up through every level, and each one still undoes its
            // changes on the way.
            return static_cast<int>(conto_.soluzioni.size()) < limite_;
        }
        const auto& f = u_.fessure_[static_cast<std::size_t>(scelto)];
        const Lessico::Gruppo& g = *f.gruppo;
        const auto& c = cand_[static_cast<std::size_t>(scelto)];
        // A copy, because deeper levels swap entries in cand_ and scendi does not restore their
        // order; iterating over the live list could skip or repeat words.
        const std::vector<int> parole(c.begin(), c.begin() + conte_[static_cast<std::size_t>(scelto)]);
        for (const int w : parole) {
            const Livello l = sali();
            bool vivo = true;
            for (int p = 0; p < g.lunghezza && vivo; ++p)
                vivo = metti(f.numeri[static_cast<std::size_t>(p)], 1u << g.lettera(w, p));
            vivo = vivo && propaga();
            // metti can fail before propaga runs and leave slots queued. They belong to the
            // abandoned branch, so queue and flags are cleared together before the next word.
            coda_.clear();
            std::fill(inCoda_.begin(), inCoda_.end(), false);
            const bool avanti = !vivo || cerca();
            scendi(l);
            if (!avanti) return false;
        }
        return true;
    }

    const UnicitaCrittografato& u_;
    const int limite_;
    const UnicitaCrittografato::Limiti& limiti_;
    // Per slot, word indices in its group; only the first conte_[s] are still possible.
    std::vector<std::vector<int>> cand_;
    std::vector<int> conte_;
    std::vector<std::uint32_t> maschere_;
    std::vector<int> coda_;
    std::vector<bool> inCoda_;
    // Undo trail of the masks: the number and its mask before the change. contate_ does the same
    // for the word counts.
    std::vector<std::pair<int, std::uint32_t>> traccia_;
    std::vector<std::pair<int, int>> contate_;
    UnicitaCrittografato::Conto conto_;
    bool fermato_ = false;
};

UnicitaCrittografato::UnicitaCrittografato(const Lessico& lessico, const Crittografato& puzzle)
    : puzzle_(puzzle) {
    spaziDi_.resize(static_cast<std::size_t>(puzzle.quanti() + 1));
    const Schema griglia = puzzle.soluzione();
    std::set<std::pair<const Lessico::Gruppo*, int>> usate;
    for (const Spazio& sp : Spazio::di(griglia)) {
        Fessura f;
        f.gruppo = &lessico.perSpazio(sp.lunghezza());
        for (const int cella : sp.caselle)
            f.numeri.push_back(puzzle.numeri[static_cast<std::size_t>(cella)]);
        const int s = static_cast<int>(fessure_.size());
        for (const int k : f.numeri) {
            auto& di = spaziDi_[static_cast<std::size_t>(k)];
            // Slots come in increasing order, so looking at the last entry is enough to list a
            // slot once: numbers 7, 3, 7 in slot 4 add 4 to number 7 a single time.
            if (di.empty() || di.back() != s) di.push_back(s);
        }
        // The pattern: each position the first one of its number, or a new number whose
        // letter no earlier number of the slot has.
        const int l = sp.lunghezza();
        // Numbers 7, 3, 7 give 0, 1, 0. ABA then fits; ABC fails because position 2 must repeat
        // position 0, and AAA fails because position 1 is a new number with a letter already seen.
        std::vector<int> primo(static_cast<std::size_t>(l));
        for (int p = 0; p < l; ++p) {
            primo[static_cast<std::size_t>(p)] = p;
            for (int q = 0; q < p; ++q)
                if (f.numeri[static_cast<std::size_t>(q)] == f.numeri[static_cast<std::size_t>(p)]) {
                    primo[static_cast<std::size_t>(p)] = q;
                    break;
                }
        }
        const Lessico::Gruppo& g = *f.gruppo;
        for (int w = 0; w < g.quante; ++w) {
            std::uint32_t viste = 0;
            bool va = true;
            for (int p = 0; p < l && va; ++p) {
                const int x = g.lettera(w, p);
                if (primo[static_cast<std::size_t>(p)] == p) {
                    va = !((viste >> x) & 1u);
                    viste |= 1u << x;
                } else
                    va = x == g.lettera(w, primo[static_cast<std::size_t>(p)]);
            }
            if (va) f.base.push_back(w);
        }
        std::vector<int> proprie;
        for (const int k : f.numeri)
            proprie.push_back(puzzle.lettere[static_cast<std::size_t>(k)]);
        const int propria = g.indice(proprie);
        std::string parola;
        for (const int x : proprie)
            parola += static_cast<char>('A' + x);
        // The puzzle's own word is looked up in the same group the search uses. A repeat counts
        // only in non-free groups, where insert fails the second time the same group and index
        // arrive.
        if (propria < 0)
            fuori_.push_back(sp.nome() + ": " + parola);
        else if (!g.libero && !usate.insert({&g, propria}).second)
            fuori_.push_back(sp.nome() + ": " + parola + " (due volte)");
        fessure_.push_back(std::move(f));
    }
    for (std::size_t s = 0; s < fessure_.size(); ++s)
        for (std::size_t t = 0; t < fessure_.size(); ++t)
            if (s != t && !fessure_[s].gruppo->libero && fessure_[s].gruppo == fessure_[t].gruppo)
                fessure_[s].stessi.push_back(static_cast<int>(t));
}

UnicitaCrittografato::Conto UnicitaCrittografato::conta(const std::vector<int>& date, int limite,
                                                        const Limiti& limiti) const {
    return RicercaCrittografato(*this, std::max(limite, 1), limiti).conta(date);
}

UnicitaCrittografato::Scelta UnicitaCrittografato::verifica(const std::vector<int>& date,
                                                            const Limiti& limiti) const {
    // Two are enough: the solutions found differ from one another, so at least one of them is not
    // the puzzle's.
    const Conto c = conta(date, 2, limiti);
    Scelta s;
    s.esito = c.esito;
    s.date = date;
    std::sort(s.date.begin(), s.date.end());
    s.nodi = c.nodi;
    for (const auto& soluzione : c.soluzioni)
        if (soluzione != puzzle_.lettere) {
            s.altra = soluzione;
            break;
        }
    // The puzzle's letters were not among what was found: only another solution is.
    if (s.esito == Esito::Unica && !s.altra.empty()) s.esito = Esito::Multipla;
    return s;
}

UnicitaCrittografato::Scelta UnicitaCrittografato::scegli(const Limiti& limiti,
                                                          const std::vector<int>& iniziali) const {
    // The handful of other solutions a step looks at to choose its given.
    constexpr int altre = 12;
    Scelta s;
    // Kept sorted and without duplicates from here on, as binary_search and lower_bound below rely
    // on it.
    std::vector<int> date = iniziali;
    std::sort(date.begin(), date.end());
    date.erase(std::unique(date.begin(), date.end()), date.end());
    const auto& mie = puzzle_.lettere;
    for (;;) {
        // One more than altre, since the puzzle's own letters may be among those found. Even a
        // stopped count is useful here, because each solution it found is a real one to rule out.
        const Conto c = conta(date, altre + 1, limiti);
        s.nodi += c.nodi;
        std::vector<const std::vector<int>*> diverse;
        for (const auto& soluzione : c.soluzioni)
            if (soluzione != mie) diverse.push_back(&soluzione);
        // With nothing else found, only Unica lets the choice go on to the dropping pass; Nessuna
        // and NonProvata are returned with the givens reached.
        if (diverse.empty()) {
            s.esito = c.esito == Esito::Unica ? Esito::Unica : c.esito;
            s.date = date;
            if (s.esito != Esito::Unica) return s;
            break;
        }
        int meglio = -1, quanteMeglio = -1, celleMeglio = 0;
        for (int k = 1; k <= puzzle_.quanti(); ++k) {
            if (std::binary_search(date.begin(), date.end(), k)) continue;
            int quante = 0;
            for (const auto* d : diverse)
                quante += (*d)[static_cast<std::size_t>(k)] != mie[static_cast<std::size_t>(k)];
            const int celle = puzzle_.celle(k);
            // A given rules out the solutions that have another letter for that number, so
            // differing in 9 of 12 beats differing in 7. On a tie the number with more cells wins.
            if (quante > quanteMeglio || (quante == quanteMeglio && celle > celleMeglio)) {
                meglio = k;
                quanteMeglio = quante;
                celleMeglio = celle;
            }
        }
        if (meglio < 0 || quanteMeglio == 0) {
            // Every number given and still another solution: the lists' words do not hold it.
            s.esito = Esito::Multipla;
            s.date = date;
            s.altra = *diverse.front();
            return s;
        }
        // The chosen number differs in at least one solution found, so each round excludes
        // something, and the rounds cannot outnumber the numbers.
        date.insert(std::lower_bound(date.begin(), date.end(), meglio), meglio);
    }
    // Each given again, the last chosen first: the earlier ones were chosen knowing less.
    for (std::size_t i = date.size(); i-- > 0;) {
        std::vector<int> senza;
        for (std::size_t j = 0; j < date.size(); ++j)
            if (j != i) senza.push_back(date[j]);
        const Scelta v = verifica(senza, limiti);
        s.nodi += v.nodi;
        // A stop here loses nothing proved: date changes only after a verifica that gave Unica, so
        // the set in hand still makes the puzzle unique.
        if (v.esito == Esito::NonProvata) break;
        if (v.esito == Esito::Unica) date = senza;
    }
    s.date = date;
    s.esito = Esito::Unica;
    return s;
}

} // namespace selvra
