/*
 * Stores a `Lessico` with its sources and warnings as a fixed header and a body of 8-byte numbers
 * and counted arrays, and reads it back without copying the word arrays. `dati` and `leggi` walk
 * the body in the same order: sources, warnings, general numbers, groups by length, groups of free
 * runs, lemmas; a change to one needs the same change in the other and a new version. `leggi`
 * checks the header and checksum first, then each size and value, and only then builds the index.
 * `ridotto` works in memory alone, narrowing a lexicon while sharing its arrays.
 */
#include "fill/IndiceLessico.h"

#include "dictionaries/Dizionari.h"
#include "dictionaries/Punteggi.h"
#include "sistema/Impronta.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace selvra {

static_assert(std::endian::native == std::endian::little, "the index is stored little-endian, as mapped");
// `Parente` goes to the file and back as raw bytes, so its layout is part of the format.
static_assert(sizeof(Lessico::Parente) == 8 && std::is_trivially_copyable_v<Lessico::Parente>);

namespace {

// Enough for the widest elements stored, the 64-bit blocks of `bit`.
constexpr std::size_t allineamento = 8;
// The most groups of free runs a file may hold.
constexpr std::uint64_t massimeLibere = Lessico::massimeSigle + 1;

// Appends to the caller's string. If that starts at a multiple of 8, each call leaves it at one:
// numbers take 8 bytes and arrays are padded.
class Scrittore {
  public:
    explicit Scrittore(std::string& b) : b_(b) {}
    void numero(std::uint64_t v) {
        char x[8];
        std::memcpy(x, &v, 8);
        b_.append(x, 8);
    }
    template <typename T> void serie(std::span<const T> v) {
        numero(v.size());
        b_.append(reinterpret_cast<const char*>(v.data()), v.size_bytes());
        // Pads with zeros: a name of 5 letters takes 8 bytes of count, 5 of text and 3 of padding,
        // 16 in all.
        b_.resize((b_.size() + allineamento - 1) / allineamento * allineamento, '\0');
    }
    void testo(std::string_view s) { serie(std::span<const char>(s.data(), s.size())); }

  private:
    std::string& b_;
};

// Reads the body in order; the first fault stops it, with the reason, and every later read
// gives zeros and empty arrays.
class Lettore {
  public:
    Lettore(std::string_view b, std::size_t da) : b_(b), pos_(da) {}
    bool buono() const { return motivo_.empty(); }
    const std::string& motivo() const { return motivo_; }
    void rifiuta(std::string m) {
        // Later faults are mostly consequences of the first, so only that one is kept.
        if (motivo_.empty()) motivo_ = std::move(m);
    }
    std::uint64_t numero() {
        // The subtraction cannot wrap: `pos_` starts within the bytes and no read moves it past
        // their end.
        if (!buono() || b_.size() - pos_ < 8) {
            rifiuta("il file finisce prima del tempo");
            return 0;
        }
        std::uint64_t v;
        std::memcpy(&v, b_.data() + pos_, 8);
        pos_ += 8;
        return v;
    }
    // A number from 0 to `massimo`.
    std::uint64_t entro(std::uint64_t massimo, const char* cosa) {
        const std::uint64_t v = numero();
        if (v > massimo) rifiuta(std::string(cosa) + " fuori misura");
        // A refused number comes back as 0, so a loop bounded by it does not run and a cast of it
        // stays in range.
        return buono() ? v : 0;
    }
    template <typename T> std::span<const T> serie() {
        const std::uint64_t n = numero();
        if (!buono()) return {};
        const std::size_t resta = b_.size() - pos_;
        // Divides rather than multiplies: with 8-byte elements a count of 2^61 would multiply to
        // 2^64, wrap to 0 and pass.
        if (n > resta / sizeof(T)) {
            rifiuta("un elenco va oltre la fine del file");
            return {};
        }
        const std::size_t byte = static_cast<std::size_t>(n) * sizeof(T);
        // The body starts on a multiple of 8 and every array is padded to one: so aligned.
        const auto* p = reinterpret_cast<const T*>(b_.data() + pos_);
        // The limit keeps `pos_` inside the bytes when the last array ends without its padding.
        pos_ += std::min((byte + allineamento - 1) / allineamento * allineamento, resta);
        return {p, static_cast<std::size_t>(n)};
    }
    // Copies the text, unlike `serie`, so names and messages do not depend on the mapped bytes.
    std::string testo() {
        const auto s = serie<char>();
        return {s.data(), s.size()};
    }
    bool finito() const { return pos_ == b_.size(); }

  private:
    std::string_view b_;
    std::size_t pos_;
    std::string motivo_;
};

// The field order is that of `leggiGruppo`. The sizes are written although the arrays carry their
// own counts, so that the reader can check one against the other.
void scriviGruppo(Scrittore& s, const Lessico::Gruppo& g) {
    s.numero(static_cast<std::uint64_t>(g.lunghezza));
    s.numero(g.libero ? 1 : 0);
    s.numero(static_cast<std::uint64_t>(g.quante));
    s.numero(static_cast<std::uint64_t>(g.blocchi));
    s.serie(g.testo);
    s.serie(g.lista);
    s.serie(g.punteggio);
    s.serie(g.bit);
    s.serie(g.usate);
    s.serie(g.sottoTesto);
    s.serie(g.sottoPunti);
    s.serie(g.radiciDa);
    s.serie(g.radiciDi);
}

bool lettereBuone(std::span<const std::uint8_t> t) {
    return std::all_of(t.begin(), t.end(), [](std::uint8_t x) { return x < Lessico::lettere; });
}
bool puntiBuoni(std::span<const std::uint8_t> t) {
    return std::all_of(t.begin(), t.end(), [](std::uint8_t x) { return x <= Punteggi::massimo; });
}

// A group as the fill reads it: every size from its fields, every value in range. Its lemma ids
// are checked against the lemmas once those are read.
Lessico::Gruppo leggiGruppo(Lettore& l, int lunghezza, bool libero) {
    // The caller knows from the position in the file which length and kind are due; the stored
    // values only have to agree.
    Lessico::Gruppo g;
    const auto lun = l.entro(Lessico::massimaLunghezza, "una lunghezza");
    const auto lib = l.entro(1, "un gruppo");
    const auto quante = l.entro(Lessico::massimeLettere, "un numero di parole");
    const auto blocchi = l.numero();
    g.testo = l.serie<std::uint8_t>();
    g.lista = l.serie<std::uint8_t>();
    g.punteggio = l.serie<std::uint8_t>();
    g.bit = l.serie<std::uint64_t>();
    g.usate = l.serie<std::uint32_t>();
    g.sottoTesto = l.serie<std::uint8_t>();
    g.sottoPunti = l.serie<std::uint8_t>();
    g.radiciDa = l.serie<std::uint32_t>();
    g.radiciDi = l.serie<std::uint32_t>();
    // After a fault the arrays are empty, and comparing their sizes would say nothing more.
    if (!l.buono()) return {};
    // Below two letters a group is the empty one, of no length.
    const bool vuoto = lunghezza < Lessico::minimaLunghezza;
    const std::size_t n = static_cast<std::size_t>(quante),
                      lg = vuoto ? 0 : static_cast<std::size_t>(lunghezza);
    // One bit a word in blocks of 64: 130 words need (130 + 63) / 64 = 3 blocks, the last with 2
    // bits in use.
    const std::size_t blocchiGiusti = (n + 63) / 64;
    // With 130 words of 5 letters, `testo` holds 650 bytes, `lista` and `punteggio` 130 each, and
    // `bit` a row of 3 blocks for each of the 5 positions and each letter. `radiciDa` is either
    // missing along with `radiciDi` or has one entry more than the words.
    bool buono = lun == lg && (lib == 1) == (libero && !vuoto) && blocchi == blocchiGiusti &&
                 (!vuoto || n == 0) && g.testo.size() == n * lg && g.lista.size() == n &&
                 g.punteggio.size() == n && g.bit.size() == lg * Lessico::lettere * blocchiGiusti &&
                 g.usate.size() == lg && g.sottoTesto.size() == g.sottoPunti.size() * lg &&
                 (g.radiciDa.empty() ? g.radiciDi.empty() : g.radiciDa.size() == n + 1);
    // Values are looked at only once the sizes agree. Each entry of `usate` is a mask with one bit
    // a letter, so nothing may be set above the last letter.
    buono = buono && lettereBuone(g.testo) && lettereBuone(g.sottoTesto) && puntiBuoni(g.punteggio) &&
            puntiBuoni(g.sottoPunti) &&
            std::all_of(g.lista.begin(), g.lista.end(),
                        [](std::uint8_t k) { return k >= 1 && k <= Dizionari::slotMassimi; }) &&
            std::all_of(g.usate.begin(), g.usate.end(),
                        [](std::uint32_t m) { return m >> Lessico::lettere == 0; });
    // No bit past the last word: a search takes the first bit it finds as a word's index.
    if (buono && n % 64 != 0)
        for (std::size_t r = 0; r < lg * Lessico::lettere && buono; ++r)
            buono = g.bit[r * blocchiGiusti + blocchiGiusti - 1] >> (n % 64) == 0;
    if (buono && !g.radiciDa.empty()) {
        // `radiciDa` holds offsets into `radiciDi`: 0, 2, 2, 3 gives the first word two ids, the
        // second none, the third one. Starting at 0, never falling and ending at the size keeps
        // each range inside the array.
        buono = g.radiciDa.front() == 0 && g.radiciDa.back() == g.radiciDi.size();
        for (std::size_t i = 0; i + 1 < g.radiciDa.size() && buono; ++i)
            buono = g.radiciDa[i] <= g.radiciDa[i + 1];
    }
    if (!buono) {
        l.rifiuta("un gruppo di parole non torna");
        return {};
    }
    // Set from the checked values, so the narrowing to int cannot change them.
    g.lunghezza = static_cast<int>(lg);
    g.libero = libero && !vuoto;
    g.quante = static_cast<int>(n);
    g.blocchi = static_cast<int>(blocchiGiusti);
    return g;
}

} // namespace

std::string IndiceLessico::dati(const Lessico& lessico, const FontiIndice& fonti,
                                const std::vector<Avviso>& avvisi) {
    // The header is left as zeros for now: the size and checksum it holds are known only once the
    // body is complete.
    std::string b(testata, '\0');
    Scrittore s(b);
    s.numero(fonti.elenco.size());
    for (const std::string& nome : fonti.elenco)
        s.testo(nome);
    s.numero(fonti.file.size());
    for (const FontiIndice::Fonte& f : fonti.file) {
        s.testo(f.nome);
        s.numero(f.presente ? 1 : 0);
        s.numero(f.dimensione);
        s.numero(static_cast<std::uint64_t>(f.modifica));
        s.numero(f.impronta);
    }
    s.numero(fonti.slot.size());
    for (const FontiIndice::Slot& k : fonti.slot) {
        s.testo(k.nome);
        s.numero(k.impronta);
    }
    s.numero(avvisi.size());
    for (const Avviso& a : avvisi) {
        s.numero(static_cast<std::uint64_t>(a.chi));
        s.testo(a.testo);
    }
    const Lessico::Parti& p = lessico.parti();
    s.numero(static_cast<std::uint64_t>(p.sigle));
    s.numero(static_cast<std::uint64_t>(p.qualita));
    s.numero(p.ridotto ? 1 : 0);
    // Each length has its group, even an empty one, as the reader tells the length from the
    // position alone.
    for (int l = 0; l <= Lessico::massimaLunghezza; ++l)
        scriviGruppo(s, lessico.parole(l));
    // One group for each length from 0 to `sigle`, hence the + 1; those too short for a word are
    // written empty without asking `perSpazio`.
    s.numero(static_cast<std::uint64_t>(p.sigle) + 1);
    for (int l = 0; l <= p.sigle; ++l)
        scriviGruppo(s, l < Lessico::minimaLunghezza ? Lessico::Gruppo{} : lessico.perSpazio(l));
    s.serie(p.parentiDa);
    s.serie(p.parenti);

    // Header layout: the magic at 0, the version at 8, four zero bytes at 12, the file size at 16,
    // the checksum at 24. The checksum covers the body only, so it can be taken while the header
    // is being filled.
    std::memcpy(b.data(), magia.data(), magia.size());
    const std::uint32_t v = versione;
    std::memcpy(b.data() + 8, &v, 4);
    const std::uint64_t dimensione = b.size();
    std::memcpy(b.data() + 16, &dimensione, 8);
    const std::uint64_t corpo = impronta(b.data() + testata, b.size() - testata);
    std::memcpy(b.data() + 24, &corpo, 8);
    return b;
}

// `motivo` is written only on failure. The order of the checks gives the most telling reason: a
// file of another version or size is named as such before its checksum could call it damaged.
std::shared_ptr<const IndiceLessico>
IndiceLessico::leggi(std::string_view b, std::shared_ptr<const void> tenuta, std::string& motivo) {
    if (b.size() < testata || b.substr(0, magia.size()) != magia) {
        motivo = "non è un indice di Selvra";
        return nullptr;
    }
    std::uint32_t v, zeri;
    std::uint64_t dimensione, corpo;
    std::memcpy(&v, b.data() + 8, 4);
    std::memcpy(&zeri, b.data() + 12, 4);
    std::memcpy(&dimensione, b.data() + 16, 8);
    std::memcpy(&corpo, b.data() + 24, 8);
    // The four bytes `dati` leaves at zero must still be zero; anything else is taken for another
    // format.
    if (v != versione || zeri != 0) {
        motivo = "è di un'altra versione di Selvra";
        return nullptr;
    }
    if (dimensione != b.size()) {
        motivo = "è troncato";
        return nullptr;
    }
    // A mapping starts on a page: bytes elsewhere cannot be read in place.
    if (reinterpret_cast<std::uintptr_t>(b.data()) % allineamento != 0) {
        motivo = "non è allineato in memoria";
        return nullptr;
    }
    if (impronta(b.data() + testata, b.size() - testata) != corpo) {
        motivo = "è danneggiato";
        return nullptr;
    }

    // From here a fault does not return at once: the reader remembers it, the loops stop, and the
    // one test near the end reports it.
    Lettore l(b, testata);
    FontiIndice fonti;
    // Every count is bounded by what the rest of the file could hold.
    const std::uint64_t nomi = l.entro(b.size() / 8, "un elenco");
    for (std::uint64_t i = 0; i < nomi && l.buono(); ++i)
        fonti.elenco.push_back(l.testo());
    // An entry takes at least the 8 bytes of one number, so a count above size / 8 is refused
    // before anything is stored.
    const std::uint64_t file = l.entro(b.size() / 8, "un elenco");
    for (std::uint64_t i = 0; i < file && l.buono(); ++i) {
        FontiIndice::Fonte f;
        f.nome = l.testo();
        f.presente = l.entro(1, "un file") == 1;
        f.dimensione = l.numero();
        // The time was stored by its bits, so one before 1970 comes back negative: -1 is written
        // as 2^64 - 1.
        f.modifica = static_cast<std::int64_t>(l.numero());
        f.impronta = l.numero();
        fonti.file.push_back(std::move(f));
    }
    const std::uint64_t slot = l.entro(b.size() / 8, "un elenco");
    for (std::uint64_t i = 0; i < slot && l.buono(); ++i) {
        FontiIndice::Slot k;
        k.nome = l.testo();
        k.impronta = l.numero();
        fonti.slot.push_back(std::move(k));
    }
    std::vector<Avviso> avvisi;
    const std::uint64_t quanti = l.entro(b.size() / 8, "un elenco");
    for (std::uint64_t i = 0; i < quanti && l.buono(); ++i) {
        // `Chi::Radici` is the highest value accepted; an enumerator placed after it would be
        // refused until this bound moves.
        const auto chi = static_cast<Chi>(l.entro(static_cast<std::uint64_t>(Chi::Radici), "un avviso"));
        avvisi.push_back({chi, l.testo()});
    }
    Lessico::Parti p;
    p.sigle = static_cast<int>(l.entro(Lessico::massimeSigle, "le sigle"));
    p.qualita = static_cast<int>(l.entro(Punteggi::massimo, "la qualità"));
    p.ridotto = l.entro(1, "un segno") == 1;
    // If no fault occurs, `parole` has an entry for each length up to the longest, which the lemma
    // check below relies on to index it by length.
    for (int g = 0; g <= Lessico::massimaLunghezza && l.buono(); ++g)
        p.parole.push_back(leggiGruppo(l, g, false));
    const std::uint64_t libere = l.entro(massimeLibere, "le sigle");
    if (l.buono() && libere != static_cast<std::uint64_t>(p.sigle) + 1) l.rifiuta("le sigle non tornano");
    for (int g = 0; g < static_cast<int>(libere) && l.buono(); ++g)
        p.libere.push_back(leggiGruppo(l, g, true));
    p.parentiDa = l.serie<std::uint32_t>();
    p.parenti = l.serie<Lessico::Parente>();
    if (l.buono() && !l.finito()) l.rifiuta("ha byte in più");
    // This waits until everything is read, as lemmas and words refer to each other: a lemma's
    // entry names a word by length and index, and a word's ids name lemmas.
    if (l.buono()) {
        // The lemmas: their words in range, and every word's lemma id among them.
        const auto& da = p.parentiDa;
        bool buono = da.empty() ? p.parenti.empty() : da.front() == 0 && da.back() == p.parenti.size();
        for (std::size_t i = 0; i + 1 < da.size() && buono; ++i)
            buono = da[i] <= da[i + 1];
        for (const Lessico::Parente& w : p.parenti) {
            if (!buono) break;
            // The length is tested first because it then indexes `parole`.
            buono = w.lunghezza >= Lessico::minimaLunghezza && w.lunghezza <= Lessico::massimaLunghezza &&
                    w.parola >= 0 && w.parola < p.parole[static_cast<std::size_t>(w.lunghezza)].quante;
        }
        // The offsets are one more than the lemmas: 4 offsets mean 3 lemmas, with ids 0 to 2.
        const std::size_t radici = da.empty() ? 0 : da.size() - 1;
        for (const Lessico::Gruppo& g : p.parole)
            buono = buono && std::all_of(g.radiciDi.begin(), g.radiciDi.end(),
                                         [&](std::uint32_t id) { return id < radici; });
        // Groups of free runs carry no lemma ids; `leggiGruppo` has made sure that without offsets
        // there are no ids either.
        for (const Lessico::Gruppo& g : p.libere)
            buono = buono && g.radiciDa.empty();
        if (!buono) l.rifiuta("i lemmi non tornano");
    }
    if (!l.buono()) {
        motivo = "è danneggiato (" + l.motivo() + ")";
        return nullptr;
    }
    // The arrays still point into the bytes of `b`, so their owner must live as long as the
    // lexicon. On a failure it is simply let go.
    p.tenuta = std::move(tenuta);
    return std::shared_ptr<const IndiceLessico>(
        new IndiceLessico(std::move(fonti), std::move(avvisi), Lessico(std::move(p))));
}

// Copies the parts, not the words: the arrays are views, and `tenuta` is copied with them, so the
// result stays valid after `lessico` is gone.
Lessico IndiceLessico::ridotto(const Lessico& lessico, int sigle, bool radici) {
    Lessico::Parti p = lessico.parti();
    // Can only narrow: with 5 stored, asking for 10 keeps 5 and asking for -1 gives 0. Asking for
    // 2 keeps the three groups 0, 1 and 2, as `libere` has `sigle` + 1 entries.
    p.sigle = std::clamp(sigle, 0, p.sigle);
    p.libere.resize(static_cast<std::size_t>(p.sigle) + 1);
    if (!radici) {
        // The words' ids and the lemmas' tables go together, as ids left behind would point to
        // lemmas that are no longer there.
        for (Lessico::Gruppo& g : p.parole)
            g.radiciDa = g.radiciDi = {};
        p.parentiDa = {};
        p.parenti = {};
    }
    return Lessico(std::move(p));
}

} // namespace selvra
