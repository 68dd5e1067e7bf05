/*
 * Gathers the words of the active lists by length, filters and sorts each length into arrays with
 * a bitset per position and letter, and answers pattern queries by intersecting those bitsets. The
 * constructor's order is fixed: gathering, one `costruisci` per length on two threads, `raggruppa`
 * over all lengths for the shared lemmas, views of the words, then the free runs cut from the
 * words that were kept. The arrays live in one `Costruito`, which `p_.tenuta` keeps alive while
 * the groups in `p_` only view it. The queries read `p_` alone, whether its views come from this
 * build or from ready-made `Parti`.
 */
#include "fill/Lessico.h"

#include "dictionaries/Dizionari.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <numeric>
#include <thread>

namespace selvra {

namespace {

// Words of one length while they are gathered: letters back to back, and their lists.
struct Raccolta {
    // Word i takes the bytes from i * length, as letters 0-25, and its list is `lista[i]`: the two
    // must grow together, since `lista.size()` is what gives the number of words.
    std::vector<std::uint8_t> testo;
    std::vector<std::uint8_t> lista;
};

// A group as it is built, owning its arrays; the `Lessico` keeps it and its views point here.
struct Pezzi {
    int lunghezza = 0;
    bool libero = false;
    int quante = 0;
    int blocchi = 0;
    std::vector<std::uint8_t> testo, lista, punteggio, sottoTesto, sottoPunti;
    std::vector<std::uint64_t> bit;
    std::vector<std::uint32_t> usate, radiciDa, radiciDi;

    // The spans point at the vectors' own buffers, so a view is taken only once the arrays have
    // their final size: growing or swapping one afterwards would leave the view on the wrong
    // memory.
    Lessico::Gruppo vista() const {
        Lessico::Gruppo g;
        g.lunghezza = lunghezza;
        g.libero = libero;
        g.quante = quante;
        g.blocchi = blocchi;
        g.testo = testo;
        g.lista = lista;
        g.punteggio = punteggio;
        g.bit = bit;
        g.usate = usate;
        g.sottoTesto = sottoTesto;
        g.sottoPunti = sottoPunti;
        g.radiciDa = radiciDa;
        g.radiciDi = radiciDi;
        return g;
    }
};

// What a built `Lessico` keeps: its groups and the lemmas' words.
struct Costruito {
    std::vector<Pezzi> parole, libere;
    // Starts with one 0 so that lemma id's words lie between entries id and id + 1 for the first
    // lemma too, and the size is one more than the lemmas.
    std::vector<std::uint32_t> parentiDa{0};
    std::vector<Lessico::Parente> parenti;
};

// The lemma ids of `Radici` in the groups become ids of the lemmas two words of the index share
// at least, each with its words; a lemma of one word alone is dropped, as it keeps nothing out.
void raggruppa(Costruito& c, std::size_t lemmi) {
    // A first pass over every length counts the words of each lemma, so that the second can write
    // each lemma's words straight to their final place.
    std::vector<std::uint32_t> quanti(lemmi, 0);
    for (const Pezzi& g : c.parole)
        for (const std::uint32_t id : g.radiciDi)
            ++quanti[id];
    constexpr std::uint32_t nessuno = ~std::uint32_t{0};
    std::vector<std::uint32_t> nuovo(lemmi, nessuno);
    std::uint32_t n = 0;
    // Kept lemmas get dense new ids in the order of the old ones, with running starts: counts 3,
    // 1, 2 give the new ids 0, none, 1 and `parentiDa` 0, 3, 5.
    for (std::size_t id = 0; id < lemmi; ++id)
        if (quanti[id] >= 2) {
            nuovo[id] = n++;
            c.parentiDa.push_back(c.parentiDa.back() + quanti[id]);
        }
    c.parenti.resize(c.parentiDa.back());
    // The next free place of each kept lemma, beginning at its start; the last entry of
    // `parentiDa` is only the end, so it is left out.
    std::vector<std::uint32_t> pieni(c.parentiDa.begin(), c.parentiDa.end() - 1);
    // By length, then by index: the order the words are visited in.
    for (Pezzi& g : c.parole) {
        // Lengths 0 and 1 are never built and have no offsets at all; a built group without words
        // still has its single 0.
        if (g.radiciDa.empty()) continue;
        std::vector<std::uint32_t> da{0}, di;
        for (int w = 0; w < g.quante; ++w) {
            for (std::uint32_t k = g.radiciDa[static_cast<std::size_t>(w)];
                 k < g.radiciDa[static_cast<std::size_t>(w) + 1]; ++k)
                if (const std::uint32_t id = nuovo[g.radiciDi[k]]; id != nessuno) {
                    di.push_back(id);
                    c.parenti[pieni[id]++] = {g.lunghezza, w};
                }
            // Pushed for every word, even one whose lemmas were all dropped: its start then equals
            // the next one, which `Gruppo::radici` reads as an empty span.
            da.push_back(static_cast<std::uint32_t>(di.size()));
        }
        g.radiciDa.swap(da);
        g.radiciDi.swap(di);
    }
}

// Without `punteggi` (free runs, or no scores at all) every word scores `senza`. `stile` leaves
// out the words whose classes it refuses and, of two letters, what is no pair of its list.
// With `radici`, each word's lemmas go in `radiciDi` as the ids `Radici` gives them.
Pezzi costruisci(int lunghezza, bool libero, const Raccolta& r, const Punteggi* punteggi, int qualita,
                 int senza, const FiltroStile* stile, const Radici* radici = nullptr) {
    Pezzi g;
    g.lunghezza = lunghezza;
    g.libero = libero;
    const auto l = static_cast<std::size_t>(lunghezza);
    const std::size_t n = r.lista.size();
    // Takes an index into the gathered words `r`, not a position in the group: `ordine`, `punti`
    // and the lemma offsets all use these gathering indices until the final copy.
    auto testo = [&](std::size_t i) { return r.testo.data() + i * l; };

    // One word per spelling, from its lowest list; then by score, list and bytes.
    std::vector<std::uint32_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), 0u);
    // Equal spellings end up side by side with the lowest list first, and `unique` keeps the first
    // of each run: a word found in lists 5 and 2 stays as a word of list 2.
    std::sort(ordine.begin(), ordine.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = std::memcmp(testo(a), testo(b), l);
        return c != 0 ? c < 0 : r.lista[a] < r.lista[b];
    });
    ordine.erase(std::unique(ordine.begin(), ordine.end(),
                             [&](std::uint32_t a, std::uint32_t b) {
                                 return std::memcmp(testo(a), testo(b), l) == 0;
                             }),
                 ordine.end());
    // Per word, where its lemmas start in `radiciDi`, and how many.
    std::vector<std::uint32_t> radiciDa, radiciQuante, radiciDi;
    if (radici) {
        // Indexed by gathering index, so the offsets stay right when `ordine` is filtered and
        // re-sorted below. The lemmas are looked up here because `ordine` is still in byte order.
        radiciDa.assign(n, 0);
        radiciQuante.assign(n, 0);
        Radici::Scorrimento scorri(*radici, l);
        std::vector<std::uint32_t> ids;
        for (const std::uint32_t i : ordine) {
            scorri.di(testo(i), ids);
            radiciDa[i] = static_cast<std::uint32_t>(radiciDi.size());
            radiciQuante[i] = static_cast<std::uint32_t>(ids.size());
            radiciDi.insert(radiciDi.end(), ids.begin(), ids.end());
        }
    }
    // In byte order now: the scores and the classes come in one pass, and the words under the
    // least score or out of the style go.
    std::vector<std::uint8_t> punti(n, static_cast<std::uint8_t>(senza));
    // Classes concern whole words only, so free runs skip them; the list of pairs on the next line
    // holds for words and free runs alike.
    const bool perClassi = stile && stile->classi && !libero && stile->stile.rifiutate() != 0;
    const bool perCoppie = stile && lunghezza == 2 && stile->soloCoppie();
    if (punteggi || perClassi || perCoppie) {
        Punteggi::Scorrimento scorri(punteggi, l);
        Classi::Scorrimento classi(perClassi ? stile->classi.get() : nullptr, l);
        // `ordine` is compacted in place: `tenute` never passes the element being read, so no
        // entry is overwritten before its turn.
        std::size_t tenute = 0;
        for (const std::uint32_t i : ordine) {
            const std::uint8_t* w = testo(i);
            bool fuori = false; // refused by the style, kept for the fallback
            if (perCoppie && !stile->coppie->contiene(w[0], w[1])) continue;
            if (perClassi) {
                const std::uint8_t bit = classi.di(w);
                if (stile->rifiuta(bit)) {
                    // Only a fallback style keeps a refused word, and not one of a class it
                    // refuses in every case; the word still has to pass the scores below.
                    if (!stile->ripiego || stile->rifiutaSempre(bit)) continue;
                    fuori = true;
                }
            }
            if (punteggi) {
                const int p = scorri.punteggio(w);
                // A word the setter excluded leaves no trace, not even among those under the
                // minimum, so `sottoMinimo` cannot report it.
                if (p == Punteggi::escluso) continue;
                if (p < qualita) {
                    // Kept aside, plain, to tell the minimum's doing from a slot no word fits.
                    g.sottoTesto.insert(g.sottoTesto.end(), w, w + l);
                    g.sottoPunti.push_back(static_cast<std::uint8_t>(p));
                    continue;
                }
                punti[i] = static_cast<std::uint8_t>(p);
            }
            // Lowered only after the minimum was tested on the word's own score: with `qualita`
            // 50, a refused word of 70 is kept at 1, while one of 40 has already gone to
            // `sottoTesto`.
            if (fuori) punti[i] = std::min<std::uint8_t>(punti[i], 1);
            ordine[tenute++] = i;
        }
        ordine.resize(tenute);
    }
    // Best score first, then the main list first, byte order kept inside: a counting sort,
    // since both keys are small.
    {
        // Slots 1 to 6 fit in three bits, so the key is the distance from the top score times 8
        // plus the list: two points under `massimo` in list 3 gives 2 * 8 + 3 = 19. A score above
        // `massimo` would break the index.
        constexpr std::size_t liste = 8;
        auto chiave = [&](std::uint32_t i) {
            return static_cast<std::size_t>(Punteggi::massimo - punti[i]) * liste +
                   (r.lista[i] & (liste - 1));
        };
        // Counts go one place after their key, so that the running sum turns `inizi[k]` into the
        // first position of key k; hence the extra entry.
        std::vector<std::uint32_t> inizi((Punteggi::massimo + 1) * liste + 1, 0);
        for (const std::uint32_t i : ordine)
            ++inizi[chiave(i) + 1];
        for (std::size_t k = 1; k < inizi.size(); ++k)
            inizi[k] += inizi[k - 1];
        std::vector<std::uint32_t> ordinato(ordine.size());
        // Reading `ordine` in its byte order and filling each key's places upwards is what keeps
        // byte order among equal keys.
        for (const std::uint32_t i : ordine)
            ordinato[inizi[chiave(i)]++] = i;
        ordine.swap(ordinato);
    }

    g.quante = static_cast<int>(ordine.size());
    // Rounded up: 64 words take one block, 65 take two, none takes none.
    g.blocchi = (g.quante + 63) / 64;
    g.testo.resize(ordine.size() * l);
    g.lista.resize(ordine.size());
    g.punteggio.resize(ordine.size());
    // Must start at zero: the bits are only ever set below, and `indice` relies on those beyond
    // the last word staying clear.
    g.bit.assign(l * Lessico::lettere * static_cast<std::size_t>(g.blocchi), 0);
    g.usate.assign(l, 0);
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        std::memcpy(g.testo.data() + i * l, testo(ordine[i]), l);
        g.lista[i] = r.lista[ordine[i]];
        g.punteggio[i] = punti[ordine[i]];
        for (std::size_t p = 0; p < l; ++p) {
            // Word 70 with letter 3 at position 2, in a group of two blocks, sets bit 6 (70 % 64)
            // of element (2 * 26 + 3) * 2 + 1 = 111.
            const unsigned x = g.testo[i * l + p];
            g.bit[(p * Lessico::lettere + x) * static_cast<std::size_t>(g.blocchi) + i / 64] |=
                std::uint64_t{1} << (i % 64);
            g.usate[p] |= 1u << x;
        }
    }
    // The lemma lists are copied again in the final word order, so that word i's run lies between
    // entries i and i + 1. The ids are still those of `Radici` until `raggruppa` renumbers them.
    if (radici) {
        g.radiciDa.reserve(ordine.size() + 1);
        g.radiciDa.push_back(0);
        for (const std::uint32_t i : ordine) {
            const auto da = radiciDi.begin() + radiciDa[i];
            g.radiciDi.insert(g.radiciDi.end(), da, da + radiciQuante[i]);
            g.radiciDa.push_back(static_cast<std::uint32_t>(g.radiciDi.size()));
        }
    }
    return g;
}

} // namespace

std::string Lessico::Gruppo::parola(int i) const {
    std::string s(static_cast<std::size_t>(lunghezza), ' ');
    for (int p = 0; p < lunghezza; ++p)
        s[static_cast<std::size_t>(p)] = static_cast<char>('A' + lettera(i, p));
    return s;
}

// Every letter must be 0-25: unlike `migliore`, this has no test for a free cell, and -1 would
// address another row. As spellings are unique, at most one bit survives the intersection of all
// positions.
int Lessico::Gruppo::indice(const std::vector<int>& l) const {
    if (static_cast<int>(l.size()) != lunghezza || quante == 0) return -1;
    for (int b = 0; b < blocchi; ++b) {
        std::uint64_t v = ~std::uint64_t{0};
        for (int p = 0; p < lunghezza && v; ++p)
            v &= con(p, l[static_cast<std::size_t>(p)])[b];
        if (v) return b * 64 + std::countr_zero(v);
    }
    return -1;
}

// Words are sorted best first, so the lowest bit left in the first block with any is the answer,
// and the search stops there.
int Lessico::Gruppo::migliore(const std::vector<int>& l) const {
    if (static_cast<int>(l.size()) != lunghezza || quante == 0) return -1;
    for (int b = 0; b < blocchi; ++b) {
        // With every cell free nothing else clears the bits past the last word, so the last block
        // is masked: 70 words leave its low 6 bits. A multiple of 64 needs the full mask, as the
        // shift by 0 would give an empty one.
        std::uint64_t v =
            b + 1 < blocchi || quante % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (quante % 64)) - 1;
        for (int p = 0; p < lunghezza && v; ++p)
            if (l[static_cast<std::size_t>(p)] >= 0) v &= con(p, l[static_cast<std::size_t>(p)])[b];
        if (v) return b * 64 + std::countr_zero(v);
    }
    return -1;
}

// These words have no bitsets and are in byte order, not by score, so each one is compared.
// `quante` is not tested: a length can have words under the minimum and none kept.
int Lessico::Gruppo::sottoMinimo(const std::vector<int>& l) const {
    if (static_cast<int>(l.size()) != lunghezza) return 0;
    const auto n = static_cast<std::size_t>(lunghezza);
    int meglio = 0;
    for (std::size_t i = 0; i < sottoPunti.size(); ++i) {
        bool calza = true;
        for (std::size_t p = 0; p < n && calza; ++p)
            calza = l[p] < 0 || sottoTesto[i * n + p] == l[p];
        if (calza) meglio = std::max<int>(meglio, sottoPunti[i]);
    }
    return meglio;
}

std::optional<int> Lessico::codice(unsigned char b) {
    return codiceLettera(b);
}

Lessico::Lessico(const Dizionari& d, const std::function<bool(int)>& attivo, int sigle, std::size_t massimo,
                 const Punteggi* punteggi, int qualita, const FiltroStile* stile, const Radici* radici) {
    p_.sigle = std::clamp(sigle, 0, massimeSigle);
    p_.qualita = std::clamp(qualita, 0, Punteggi::massimo);
    auto fatto = std::make_shared<Costruito>();
    std::vector<Raccolta> raccolte(massimaLunghezza + 1);
    std::size_t lettereRaccolte = 0;
    // The `break` at the limit leaves only the loop over lines; testing `ridotto` here stops the
    // later lists too, so a shorter word further on cannot slip in.
    for (int k = 1; k <= 6 && !p_.ridotto; ++k) {
        if (!attivo(k)) continue;
        const std::string_view testo = d.testo(k);
        const char* const fine = testo.data() + testo.size();
        for (const char* inizio = testo.data(); inizio < fine;) {
            const char* const e = fineRiga(inizio, fine);
            std::string_view riga =
                senzaSpazi(std::string_view(inizio, static_cast<std::size_t>(e - inizio)));
            inizio = e + 2;
            if (riga.empty() || riga.front() == '\'' || riga.front() == '#') continue;
            // `riga` is not empty here, so `back()` is valid. The mark is taken off before the
            // letters are read, or the loop below would refuse the line for it.
            const std::string_view vocali = vocaliDiMarca(riga.back());
            if (!vocali.empty()) riga.remove_suffix(1);
            // Letters straight into a small buffer: this loop runs once per line.
            std::uint8_t radice[massimaLunghezza + 1];
            std::size_t n = 0;
            bool buona = true;
            for (const char c : riga) {
                if (c == ' ' || c == '\'') continue;
                const auto x = codice(static_cast<unsigned char>(c));
                // The length is tested before storing, so `radice` cannot overflow; one letter too
                // many refuses the whole line instead of cutting it.
                if (!x || n == massimaLunghezza) {
                    buona = false;
                    break;
                }
                radice[n++] = static_cast<std::uint8_t>(*x);
            }
            if (!buona) continue;
            // Counts the vowel the mark adds: a stem of 35 letters fits the buffer, but with a
            // mark it would make words of 36 and is left out.
            const std::size_t l = n + (vocali.empty() ? 0 : 1);
            if (l < minimaLunghezza || l > massimaLunghezza) continue;
            const std::size_t voci = std::max<std::size_t>(vocali.size(), 1);
            // All the words of a marked line are taken or none: five letters with two vowels count
            // 10. Repeated words count as well, since they are merged only in `costruisci`.
            if (lettereRaccolte + voci * l > massimo) {
                p_.ridotto = true;
                break;
            }
            lettereRaccolte += voci * l;
            Raccolta& r = raccolte[l];
            for (std::size_t v = 0; v < voci; ++v) {
                r.testo.insert(r.testo.end(), radice, radice + n);
                if (!vocali.empty()) r.testo.push_back(static_cast<std::uint8_t>(vocali[v] - 'A'));
                r.lista.push_back(static_cast<std::uint8_t>(k));
            }
        }
    }
    // The lengths are independent: two threads share them, the largest first, each taking the
    // next length as it finishes one.
    fatto->parole.resize(massimaLunghezza + 1);
    std::vector<int> lunghezze;
    for (int l = minimaLunghezza; l <= massimaLunghezza; ++l)
        lunghezze.push_back(l);
    std::sort(lunghezze.begin(), lunghezze.end(), [&](int a, int b) {
        return raccolte[static_cast<std::size_t>(a)].lista.size() >
               raccolte[static_cast<std::size_t>(b)].lista.size();
    });
    std::atomic<std::size_t> prossima{0};
    auto lavora = [&] {
        // The atomic increment hands each position to one thread only.
        for (std::size_t i; (i = prossima++) < lunghezze.size();) {
            const auto l = static_cast<std::size_t>(lunghezze[i]);
            fatto->parole[l] = costruisci(lunghezze[i], false, raccolte[l], punteggi, p_.qualita,
                                          Punteggi::predefinito, stile, radici);
        }
    };
    std::thread altro(lavora);
    lavora();
    // Both the lemma grouping and the free runs read every length, so the other thread must have
    // finished.
    altro.join();
    // Has to come before the views are taken, because it swaps `radiciDa` and `radiciDi` for new
    // arrays.
    if (radici) raggruppa(*fatto, radici->lemmi());
    for (const Pezzi& g : fatto->parole)
        p_.parole.push_back(g.vista());

    // Free runs: every stretch of the words, from the lowest list that has it.
    fatto->libere.resize(static_cast<std::size_t>(p_.sigle) + 1);
    for (int l = minimaLunghezza; l <= p_.sigle; ++l) {
        // Short runs: one entry per possible run, holding the lowest list that has it.
        // Longer ones: packed five bits a letter with their list, sorted and merged.
        Raccolta r;
        std::size_t posti = 1;
        for (int q = 0; q < l; ++q)
            posti *= lettere;
        // A table of 26^l bytes is used up to about a million entries: 26^4 = 456,976 fits, 26^5 =
        // 11,881,376 does not, so runs of five letters or more are packed and sorted.
        if (posti <= (std::size_t{1} << 20)) {
            // 0 can mean "no word has this run" because the slots start at 1.
            std::vector<std::uint8_t> lista(posti, 0);
            for (int lw = l; lw <= massimaLunghezza; ++lw) {
                // Reads the finished groups, so a run found only in words refused or under the
                // minimum is not accepted.
                const Gruppo& g = p_.parole[static_cast<std::size_t>(lw)];
                for (int i = 0; i < g.quante; ++i)
                    for (int p = 0; p + l <= lw; ++p) {
                        std::size_t v = 0;
                        // The run read as a number in base 26: C A B gives (2 * 26 + 0) * 26 + 1 =
                        // 1353. The loop below takes it apart from the last letter back.
                        for (int q = 0; q < l; ++q)
                            v = v * lettere + g.lettera(i, p + q);
                        std::uint8_t& m = lista[v];
                        if (m == 0 || m > g.lista[static_cast<std::size_t>(i)])
                            m = g.lista[static_cast<std::size_t>(i)];
                    }
            }
            for (std::size_t v = 0; v < posti; ++v) {
                if (!lista[v]) continue;
                const std::size_t da = r.testo.size();
                r.testo.resize(da + static_cast<std::size_t>(l));
                std::size_t resto = v;
                for (std::size_t q = static_cast<std::size_t>(l); q-- > 0; resto /= lettere)
                    r.testo[da + q] = static_cast<std::uint8_t>(resto % lettere);
                r.lista.push_back(lista[v]);
            }
        } else {
            std::vector<std::uint64_t> codici;
            for (int lw = l; lw <= massimaLunghezza; ++lw) {
                const Gruppo& g = p_.parole[static_cast<std::size_t>(lw)];
                for (int i = 0; i < g.quante; ++i) {
                    for (int p = 0; p + l <= lw; ++p) {
                        std::uint64_t v = 0;
                        for (int q = 0; q < l; ++q)
                            v = v << 5 | static_cast<std::uint64_t>(g.lettera(i, p + q));
                        // The list takes the low three bits, so after sorting a run's copies are
                        // adjacent with the lowest list first, and the first is the one to keep.
                        // Nine letters need 45 + 3 bits, well within 64.
                        codici.push_back(v << 3 | g.lista[static_cast<std::size_t>(i)]);
                    }
                }
            }
            std::sort(codici.begin(), codici.end());
            // No packed run can equal this value, as `v >> 3` has its top bits clear, so the first
            // run is not taken for a repeat.
            std::uint64_t prima = ~std::uint64_t{0};
            for (const std::uint64_t v : codici) {
                if (v >> 3 == prima) continue;
                prima = v >> 3;
                for (int q = l - 1; q >= 0; --q)
                    r.testo.push_back(static_cast<std::uint8_t>(prima >> (5 * q) & 31));
                r.lista.push_back(static_cast<std::uint8_t>(v & 7));
            }
        }
        // No scores and a default of 0: free runs are ordered by list, then bytes. Of the style
        // only the pairs can act, and only on runs of two letters.
        fatto->libere[static_cast<std::size_t>(l)] = costruisci(l, true, r, nullptr, 0, 0, stile);
    }
    for (const Pezzi& g : fatto->libere)
        p_.libere.push_back(g.vista());
    p_.parentiDa = fatto->parentiDa;
    p_.parenti = fatto->parenti;
    // Moving the pointer leaves the `Costruito` where it is, so the views taken above stay valid,
    // and every copy of this `Lessico` keeps it alive.
    p_.tenuta = std::move(fatto);
}

Lessico::Lessico(Parti parti) : p_(std::move(parti)) {
    // `parole()` indexes by length without looking at the size, so missing lengths are filled with
    // empty groups.
    p_.parole.resize(massimaLunghezza + 1);
    // Keeps `perSpazio` within `libere`: three groups (lengths 0 to 2) bring a `sigle` of 9 down
    // to 2. The inner `max` gives a valid range when there are no groups at all.
    p_.sigle = std::clamp(p_.sigle, 0, std::max(static_cast<int>(p_.libere.size()) - 1, 0));
}

const Lessico::Gruppo& Lessico::parole(int lunghezza) const {
    // The empty group is a member, so the reference lasts as long as this `Lessico`; with no words
    // in it, the searches find nothing.
    if (lunghezza < minimaLunghezza || lunghezza > massimaLunghezza) return vuoto_;
    return p_.parole[static_cast<std::size_t>(lunghezza)];
}

const Lessico::Gruppo& Lessico::perSpazio(int lunghezza) const {
    // With `sigle` 0 or 1 no length passes, and each slot takes words; lengths out of range are
    // left to `parole`.
    if (lunghezza >= minimaLunghezza && lunghezza <= p_.sigle)
        return p_.libere[static_cast<std::size_t>(lunghezza)];
    return parole(lunghezza);
}

int Lessico::punteggio(std::string_view parola) const {
    std::vector<int> l;
    for (const char c : parola) {
        // Lower case is not raised here, so such a spelling gives 0. Only words are looked up: a
        // free run that is no word gives 0 too.
        if (c < 'A' || c > 'Z') return 0;
        l.push_back(c - 'A');
    }
    const Gruppo& g = parole(static_cast<int>(l.size()));
    const int i = g.indice(l);
    return i < 0 ? 0 : g.punteggio[static_cast<std::size_t>(i)];
}

std::vector<std::string> Lessico::elenco(int lunghezza) const {
    std::vector<std::string> tutte;
    for (int l = minimaLunghezza; l <= massimaLunghezza; ++l) {
        if (lunghezza != 0 && l != lunghezza) continue;
        const Gruppo& g = parole(l);
        const auto prima = tutte.size();
        for (int i = 0; i < g.quante; ++i)
            tutte.push_back(g.parola(i));
        // Only the length just added is sorted, from score order to spelling, so the lengths stay
        // in ascending order.
        std::sort(tutte.begin() + static_cast<std::ptrdiff_t>(prima), tutte.end());
    }
    return tutte;
}

std::size_t Lessico::memoria() const {
    std::size_t n = sizeof(*this);
    // Counts the bytes the views cover, so copies sharing the same arrays each report them in
    // full.
    for (const auto* gruppi : {&p_.parole, &p_.libere})
        for (const Gruppo& g : *gruppi)
            n += sizeof(g) + g.testo.size_bytes() + g.lista.size_bytes() + g.punteggio.size_bytes() +
                 g.bit.size_bytes() + g.usate.size_bytes() + g.sottoTesto.size_bytes() +
                 g.sottoPunti.size_bytes() + g.radiciDa.size_bytes() + g.radiciDi.size_bytes();
    return n + p_.parentiDa.size_bytes() + p_.parenti.size_bytes();
}

} // namespace selvra
