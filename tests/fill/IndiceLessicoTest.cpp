// The fill's words stored as an index and read back in place: the same words, lemmas and fills
// as a fresh build, and every damaged file refused with its reason, never read out of bounds.
#include "fill/IndiceLessico.h"
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "fill/Riempitore.h"
#include "sistema/Impronta.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace selvra {
namespace {

// Bytes at an address a mapping would give (a multiple of 8), kept alive as the mapping is.
std::shared_ptr<std::vector<std::uint64_t>> allineati(std::string_view b) {
    // The size is rounded up to whole 8-byte words and one word is added: 31 bytes take 4 + 1
    // words, and an empty string still takes 1, so data() is a real address even with nothing to
    // copy. The words start as zero, so the padding after the copied bytes is zero too.
    auto v = std::make_shared<std::vector<std::uint64_t>>((b.size() + 7) / 8 + 1);
    std::memcpy(v->data(), b.data(), b.size());
    return v;
}

// Reads an index held in a string the way a mapped file would be read. The result is null when the
// bytes are refused, and motivo then holds the reason.
std::shared_ptr<const IndiceLessico> leggi(const std::string& b, std::string& motivo) {
    auto v = allineati(b);
    // The view has b's own length, not the padded one, so a truncated file looks truncated.
    // Passing v as well hands over ownership of the bytes, since the local pointer ends with this
    // call.
    return IndiceLessico::leggi(std::string_view(reinterpret_cast<const char*>(v->data()), b.size()), v,
                                motivo);
}

// The checksum of the body made right again, so that what is checked next is the body itself.
void risigla(std::string& b) {
    // The sum covers the bytes after the header and is stored at offset 24, inside the header. A
    // change to the length at offset 16 therefore leaves it valid. b must be at least as long as
    // the header, or the subtraction wraps.
    const std::uint64_t h = impronta(b.data() + IndiceLessico::testata, b.size() - IndiceLessico::testata);
    std::memcpy(b.data() + 24, &h, 8);
}

// The word lists and the data that goes with them, shared by the tests below. lessico() passes the
// addresses of these members to the build, so a Liste is kept alive beside the lexicons made from
// it.
struct Liste {
    Dizionari d =
        test::dizionari({{"ALA", "ARE", "BELL!", "CAS(", "ERA", "LE", "ORE", "RE", "SALA", "STA", "STO"},
                         {"ORA", "ROSA", "SALE", "STATO", "VOI"}});
    Punteggi punteggi;
    FiltroStile stile;
    Radici radici;
    Liste() {
        punteggi.aggiungiPunteggi("ALA\t90\nROSA\t10\nORE\t70\nSALE\t5\n");
        punteggi.imposta("VOI", Punteggi::escluso);
        // STO, STA and STATO meet in the lemma STARE, and STATO has a second lemma of its own.
        // CASE is in neither word list, so the lemmas also name a word the build does not hold.
        radici.aggiungi("STO\tSTARE\nSTA\tSTARE\nSTATO\tSTATO STARE\nCASE\tCASA\n");
        auto coppie = std::make_shared<Coppie>();
        coppie->aggiungi("LE\nRE\n");
        stile.coppie = coppie;
    }
    // The defaults give the fullest build the tests use. Without lemmi the lemma pointer is null,
    // which is the fresh build that a narrowed index is compared with.
    Lessico lessico(int sigle = 2, bool lemmi = true, int qualita = 0) const {
        return Lessico(
            d, [](int) { return true; }, sigle, Lessico::massimeLettere, &punteggi, qualita, &stile,
            lemmi ? &radici : nullptr);
    }
};

// Compares two groups by value. The arrays of one may lie in the index's bytes and those of the
// other in memory of its own, so their contents are compared and not their addresses.
void eguali(const Lessico::Gruppo& a, const Lessico::Gruppo& b, const std::string& dove) {
    EXPECT_EQ(a.lunghezza, b.lunghezza) << dove;
    EXPECT_EQ(a.libero, b.libero) << dove;
    EXPECT_EQ(a.quante, b.quante) << dove;
    EXPECT_EQ(a.blocchi, b.blocchi) << dove;
    const auto pari = [&](auto x, auto y, const char* cosa) {
        // The form of std::equal with both ends returns false when the lengths differ, so a
        // shorter array is not read past its end.
        EXPECT_TRUE(std::equal(x.begin(), x.end(), y.begin(), y.end())) << dove << " " << cosa;
    };
    pari(a.testo, b.testo, "testo");
    pari(a.lista, b.lista, "lista");
    pari(a.punteggio, b.punteggio, "punteggio");
    pari(a.bit, b.bit, "bit");
    pari(a.usate, b.usate, "usate");
    pari(a.sottoTesto, b.sottoTesto, "sottoTesto");
    pari(a.sottoPunti, b.sottoPunti, "sottoPunti");
    pari(a.radiciDa, b.radiciDa, "radiciDa");
    pari(a.radiciDi, b.radiciDi, "radiciDi");
}

void eguali(const Lessico& a, const Lessico& b) {
    EXPECT_EQ(a.sigle(), b.sigle());
    EXPECT_EQ(a.ridotto(), b.ridotto());
    // The loop runs from 0 to one past the greatest length, so lengths that can hold no words must
    // also give the same answer on both sides.
    for (int l = 0; l <= Lessico::massimaLunghezza + 1; ++l) {
        eguali(a.parole(l), b.parole(l), "parole " + std::to_string(l));
        eguali(a.perSpazio(l), b.perSpazio(l), "spazio " + std::to_string(l));
    }
    // This has to stop the comparison, not just record a failure: the loop below uses a's count to
    // index b.
    ASSERT_EQ(a.radici(), b.radici());
    for (std::uint32_t r = 0; r < a.radici(); ++r) {
        const auto x = a.parenti(r), y = b.parenti(r);
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_TRUE(x[i].lunghezza == y[i].lunghezza && x[i].parola == y[i].parola);
    }
}

TEST(IndiceLessico, ReadBackItIsTheFreshBuildWithTheSameFills) {
    const Liste liste;
    // One full build is stored once, and the narrower options below are all derived from it.
    const Lessico fresco = liste.lessico();
    FontiIndice fonti;
    fonti.elenco = {"base.diz", "d2.dic"};
    fonti.file = {{"base.diz", true, 10, 20, 30}, {"punteggi.txt", false, 0, 0, 0}};
    fonti.slot = FontiIndice::slotDi(liste.d);
    const std::vector<IndiceLessico::Avviso> avvisi{{IndiceLessico::Chi::FuoriSequenza, "CAS("},
                                                    {IndiceLessico::Chi::Radici, "radici.txt: 1 riga"}};
    std::string motivo;
    const auto indice = leggi(IndiceLessico::dati(fresco, fonti, avvisi), motivo);
    ASSERT_TRUE(indice) << motivo;
    EXPECT_EQ(indice->fonti(), fonti);
    EXPECT_EQ(indice->avvisi(), avvisi);
    // Each command's options: what a build with them gives.
    for (const int sigle : {0, 1, 2})
        for (const bool lemmi : {false, true}) {
            SCOPED_TRACE("sigle " + std::to_string(sigle) + (lemmi ? " lemmi" : ""));
            const Lessico mappato = indice->lessico(sigle, lemmi);
            eguali(mappato, liste.lessico(sigle, lemmi));
            eguali(IndiceLessico::ridotto(fresco, sigle, lemmi), liste.lessico(sigle, lemmi));
            for (const auto& righe : std::vector<std::vector<std::string>>{
                     {"???", "#?#", "???"}, {"????", "?###", "????"}, {"?????", "#?###"}}) {
                // A fixed seed and a single thread make the two searches repeatable, so their
                // grids can be compared cell by cell.
                Riempitore::Opzioni o;
                o.seme = 3;
                o.fili = 1;
                o.stesseRadici = !lemmi;
                const auto a = Riempitore::riempi(mappato, test::griglia(righe), o);
                const auto b = Riempitore::riempi(liste.lessico(sigle, lemmi), test::griglia(righe), o);
                EXPECT_EQ(a.esito, b.esito) << righe[0];
                EXPECT_EQ(a.griglia.schema, b.griglia.schema) << righe[0];
            }
        }
    // A copy shares the mapping and outlives the index it came from.
    const Lessico copia = [&] {
        // solo, the only pointer to this index, is gone when the lambda returns. The lexicon must
        // hold its own share of the bytes, or the comparison below would read freed memory.
        auto solo = leggi(IndiceLessico::dati(fresco, fonti, avvisi), motivo);
        return solo->lessico(2, true);
    }();
    eguali(copia, fresco);
    EXPECT_EQ(copia.punteggio("ALA"), 90);
    // VOI was excluded in the scores, and its score reads as 0.
    EXPECT_EQ(copia.punteggio("VOI"), 0);
}

TEST(IndiceLessico, ADamagedFileIsRefusedWithItsReason) {
    const Liste liste;
    const std::string buono = IndiceLessico::dati(liste.lessico(), FontiIndice{{"base.diz"}, {}, {}}, {});
    // Where the words start: after the one name, the empty lists of sources, slots and
    // warnings, the three fields.
    const std::size_t parole = IndiceLessico::testata + 8 + 8 + 8 + 8 + 8 + 8 + 8 + 8 + 8;
    // With risiglato false, the header or the checksum must catch the damage. With it true, length
    // and checksum are put right after the damage, so the refusal has to come from the checks on
    // the body.
    const struct {
        const char* nome;
        std::function<void(std::string&)> guasta;
        bool risiglato;
        const char* motivo;
    } casi[] = {
        {"empty", [](std::string& b) { b.clear(); }, false, "non è un indice di Selvra"},
        {"header cut", [](std::string& b) { b.resize(31); }, false, "non è un indice di Selvra"},
        {"magic", [](std::string& b) { b[0] = 'X'; }, false, "non è un indice di Selvra"},
        {"version", [](std::string& b) { b[8] = 2; }, false, "è di un'altra versione di Selvra"},
        {"truncated", [](std::string& b) { b.resize(b.size() - 8); }, false, "è troncato"},
        {"half", [](std::string& b) { b.resize(b.size() / 2); }, false, "è troncato"},
        {"flipped byte", [](std::string& b) { b[b.size() / 2] ^= 0x20; }, false, "è danneggiato"},
        {"flipped last byte", [](std::string& b) { b.back() ^= 1; }, false, "è danneggiato"},
        // With the checksum made right: the body's own checks.
        {"array past the end",
         [&](std::string& b) {
             const std::uint64_t n = 1ull << 40;
             std::memcpy(b.data() + IndiceLessico::testata + 8, &n, 8);
         },
         true, "è danneggiato (un elenco va oltre la fine del file)"},
        {"count past the end",
         [&](std::string& b) {
             const std::uint64_t n = b.size();
             std::memcpy(b.data() + IndiceLessico::testata, &n, 8);
         },
         true, "è danneggiato (un elenco fuori misura)"},
        {"letter out of range",
         [&](std::string& b) {
             // The first group of words holds two-letter words: LE and RE.
             const std::size_t g = parole + 2 * (4 * 8 + 9 * 8);
             // A group takes four 8-byte fields and nine array sizes, 104 bytes when empty.
             // Lengths 0 and 1 are empty, so length 2 starts 208 bytes after parole. Past its four
             // fields and the first array's size lies the first letter; letters run from 0 to 25,
             // so 26 is the first bad value.
             b[g + 4 * 8 + 8] = 26;
         },
         true, "è danneggiato (un gruppo di parole non torna)"},
        {"word count", [&](std::string& b) { b[parole + 2 * (4 * 8 + 9 * 8) + 16] = 3; }, true,
         "è danneggiato (un gruppo di parole non torna)"},
        {"bytes beyond", [](std::string& b) { b.append(8, '\0'); }, true, "è danneggiato (ha byte in più)"},
    };
    for (const auto& c : casi) {
        std::string b = buono;
        c.guasta(b);
        if (c.risiglato) {
            const std::uint64_t n = b.size();
            // Cases that append bytes need the new length in the header, or the mismatch would be
            // reported before the body is looked at.
            std::memcpy(b.data() + 16, &n, 8);
            risigla(b);
        }
        std::string motivo;
        EXPECT_FALSE(leggi(b, motivo)) << c.nome;
        EXPECT_EQ(motivo, c.motivo) << c.nome;
    }
}

// Any single byte changed, the checksum made right: refused or read, never a fault (the run
// under the sanitizers is the check), and a word read back is one of the lists.
TEST(IndiceLessico, NoByteOfTheBodyCanMakeItReadOutOfBounds) {
    const Liste liste;
    const std::string buono = IndiceLessico::dati(liste.lessico(), FontiIndice{{"base.diz"}, {}, {}}, {});
    // A step of 3 keeps the run short and still reaches each position within the 8-byte fields,
    // since 3 and 8 share no factor: offsets 0, 3, 6, 9 fall on positions 0, 3, 6, 1. The masks
    // flip the lowest bit, the highest bit and the whole byte.
    for (std::size_t i = IndiceLessico::testata; i < buono.size(); i += 3)
        for (const unsigned char x : {0x01, 0x80, 0xFF}) {
            std::string b = buono;
            b[i] = static_cast<char>(static_cast<unsigned char>(b[i]) ^ x);
            risigla(b);
            std::string motivo;
            if (const auto indice = leggi(b, motivo)) {
                const Lessico l = indice->lessico(2, true);
                for (int n = 2; n <= 5; ++n)
                    for (int w = 0; w < l.parole(n).quante; ++w)
                        EXPECT_EQ(l.parole(n).parola(w).size(), static_cast<std::size_t>(n));
                // The fill walks the lexicon's other arrays as well. Its result is ignored because
                // altered words may allow no fill, and the time limit bounds a search that finds
                // none.
                Riempitore::Opzioni o;
                o.fili = 1;
                o.tempo = std::chrono::milliseconds(200);
                Riempitore::riempi(l, test::griglia({"???", "#?#", "???"}), o);
            }
        }
}

} // namespace
} // namespace selvra
