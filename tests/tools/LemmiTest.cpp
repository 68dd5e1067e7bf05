// What the builder tells the clue drafts: the lemma and note of each inflected form
// (lemmi.txt), the kind of names (nomi.txt), and the rules and readers behind them.
#include "Flessione.h"
#include "NomiIso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace selvra::vocabolario {
namespace {

// The lines of a shipped "KEY<TAB>..." file, by key, checked as they are read: comment lines
// first, then byte-sorted keys of A-Z, each once, with `campi` fields in all.
std::map<std::string, std::vector<std::string>> leggiSpedito(const char* nome, std::size_t campi) {
    // Binary mode keeps the bytes as shipped, so a stray carriage return would stay in the last
    // field instead of vanishing on some platforms.
    std::ifstream f(std::string(SELVRA_DIZIONARI_SPEDITI) + "/" + nome, std::ios::binary);
    // EXPECT and not ASSERT, because the fatal macros return without a value and this function
    // returns a map. If the file can't be opened, the failure is recorded and the map comes back
    // empty.
    EXPECT_TRUE(f) << nome;
    std::map<std::string, std::vector<std::string>> r;
    std::string riga, prima;
    bool commenti = true;
    while (std::getline(f, riga)) {
        // Comments are skipped only at the top. The first other line, even an empty one, ends the
        // header, and a later line starting with '#' then goes through the field and key checks.
        if (commenti && !riga.empty() && riga[0] == '#') continue;
        commenti = false;
        std::vector<std::string> c;
        std::istringstream in(riga);
        for (std::string campo; std::getline(in, campo, '\t');)
            c.push_back(campo);
        // getline gives no last empty field: "A<TAB>" yields just "A". This adds the missing one,
        // so a line with an empty note still has its full count.
        if (!riga.empty() && riga.back() == '\t') c.emplace_back();
        EXPECT_EQ(c.size(), campi) << nome << ": " << riga;
        // Must come before any use of c[0], since an empty line has no fields at all.
        if (c.size() != campi) continue;
        EXPECT_TRUE(!c[0].empty() &&
                    std::all_of(c[0].begin(), c[0].end(), [](char x) { return x >= 'A' && x <= 'Z'; }))
            << nome << ": " << riga;
        // The strict comparison catches both disorder and repeated keys. The first key passes
        // because it is compared with an empty string.
        EXPECT_LT(prima, c[0]) << nome;
        prima = c[0];
        // The key is left out of the value, so index 0 is the field right after it: the lemma in
        // lemmi.txt, the kind in nomi.txt.
        r[c[0]] = {c.begin() + 1, c.end()};
    }
    return r;
}

TEST(LemmiSpediti, NameTheLemmaAndNoteOfInflectedForms) {
    const auto lemmi = leggiSpedito("lemmi.txt", 3);
    // Without this, an empty file would let the absence checks and the last loop pass with nothing
    // examined.
    ASSERT_FALSE(lemmi.empty());
    const struct {
        const char *forma, *lemma, *nota;
    } casi[] = {
        {"CASE", "CASA", "plurale"}, // CASA is no entry of hunspell-it: CASO makes CASE
        {"BELLE", "BELLO", "femminile plurale"},
        {"CANTAVO", "CANTARE", "imperfetto"},
        {"CANTAI", "CANTARE", "passato remoto"},
        {"PARLEREI", "PARLARE", "condizionale"},
        {"FINISCONO", "FINIRE", "presente"},
        {"ANDAVO", "ANDARE", "imperfetto"}, // an entry of its own in hunspell-it
        {"AMICI", "AMICO", "plurale"},
        {"LIBRI", "LIBRO", "plurale"}, // not the verb LIBRARE
        {"PORTE", "PORTA", "plurale"}, // not the adjective PORTO
        {"ATTRICE", "ATTORE", "femminile"},
        {"LEONESSA", "LEONE", "femminile"},
        {"BELLISSIMA", "BELLO", "superlativo femminile"},
        {"ESSER", "ESSERE", "forma tronca"},
        {"CAPITAN", "CAPITANO", "forma tronca"},
    };
    for (const auto& c : casi) {
        const auto i = lemmi.find(c.forma);
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(i, lemmi.end()) << c.forma;
        EXPECT_EQ(i->second, (std::vector<std::string>{c.lemma, c.nota})) << c.forma;
    }
    // No line for a word of its own, nor for a lemma the endings only seem to give.
    for (const char* nessuno : {"CASA", "CANTARE", "SONO", "STARESTI", "COSI", "RICOMPILAVI"})
        EXPECT_EQ(lemmi.count(nessuno), 0u) << nessuno;
    // A form listed as its own lemma would tell the reader nothing, so the whole file is searched
    // for one, not just the samples above.
    for (const auto& [forma, resto] : lemmi)
        ASSERT_NE(forma, resto[0]);
}

// Keys are plain capitals, but the kinds are text to show and keep their accents, as in "Città
// metropolitana".
TEST(LemmiSpediti, NameTheKindOfNamesDebianDataGives) {
    const auto nomi = leggiSpedito("nomi.txt", 2);
    const struct {
        const char *nome, *tipo;
    } casi[] = {
        {"FRANCIA", "Stato"},
        {"ITALIA", "Stato"},
        {"GERMANIA", "Stato"},
        {"LOMBARDIA", "Regione italiana"},
        {"SICILIA", "Regione autonoma"},
        {"MILANO", "Città metropolitana"},
        {"COMO", "Provincia italiana"},
        {"ALDO", "Nome di persona"},
        {"RAI", "Sigla"},
    };
    for (const auto& c : casi) {
        const auto i = nomi.find(c.nome);
        ASSERT_NE(i, nomi.end()) << c.nome;
        EXPECT_EQ(i->second[0], c.tipo) << c.nome;
    }
    // A dependent territory is no state; a common word is no name.
    for (const char* nessuno : {"ARUBA", "BERMUDA", "CASA"})
        EXPECT_EQ(nomi.count(nessuno), 0u) << nessuno;
}

TEST(Lemmi, NotesOfFormsByTheirEndings) {
    const struct {
        const char *lemma, *forma;
        std::optional<std::string> nota;
    } casi[] = {
        {"CASA", "CASE", "plurale"},
        {"AMICO", "AMICHE", "femminile plurale"},
        {"BIANCO", "BIANCHI", "plurale"},
        {"OCCHIO", "OCCHI", "plurale"},
        {"ARANCIA", "ARANCE", "plurale"},
        {"CANE", "CANI", "plurale"},
        {"ATTORE", "ATTRICI", "femminile plurale"},
        {"BELLO", "BELLISSIME", "superlativo femminile plurale"},
        {"LENTO", "LENTAMENTE", "avverbio"},
        {"CANTARE", "CANTANDO", "gerundio"},
        {"CREDERE", "CREDUTO", "participio"},
        {"CERCARE", "CERCHEREBBE", "condizionale"},
        {"MANGIARE", "MANGERO", "futuro"},
        {"PORRE", "PORREMO", "futuro"},
        {"FINIRE", "FINISSE", "congiuntivo"},
        {"ESSERE", "ESSER", "forma tronca"},
        {"UOMO", "UOMINI", ""},    // irregular: unsure
        {"DIRE", "DISSE", ""},     // a stem of one letter fits anything
        {"STARE", "STARESTI", ""}, // no prefix before the stem
        {"CASA", "CASA", std::nullopt},
        {"COMPILARE", "RICOMPILAVI", std::nullopt},
        {"BELLO", "STRABELLO", std::nullopt},
        {"CENTO", "CENTODICIASSETTESIMA", std::nullopt},
        {"ESSERE", "ERA", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nota(c.lemma, c.forma), c.nota) << c.lemma << ' ' << c.forma;
    // True only where a masculine in O changes its final vowel, with an H if the sound needs it.
    // ATTRICE replaces a whole suffix, and CASA is already feminine.
    EXPECT_TRUE(femminileDiVocale("CASO", "CASA"));
    EXPECT_TRUE(femminileDiVocale("BIANCO", "BIANCHE"));
    EXPECT_FALSE(femminileDiVocale("ATTORE", "ATTRICE"));
    EXPECT_FALSE(femminileDiVocale("CASA", "CASE"));
}

// A gettext catalogue in little-endian order: magic, revision, count, the two tables, the texts.
std::string catalogo(const std::vector<std::pair<std::string, std::string>>& voci) {
    // The header takes 28 bytes and each entry 16, a length and an offset for both the original
    // and the translation. With three entries the second table starts at 52 and the texts at 76.
    // Fields not written below stay zero.
    std::string t(28 + 16 * voci.size(), '\0');
    // Writes the low byte first by shifting, so the result doesn't depend on the host: 28 becomes
    // 1C 00 00 00. It indexes into t on each call and so keeps working after t has grown.
    const auto scrivi = [&](std::size_t pos, std::uint32_t n) {
        for (int i = 0; i < 4; ++i)
            t[pos + static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    };
    scrivi(0, 0x950412de);
    scrivi(8, static_cast<std::uint32_t>(voci.size()));
    scrivi(12, 28);
    scrivi(16, static_cast<std::uint32_t>(28 + 8 * voci.size()));
    for (std::size_t k = 0; k < voci.size(); ++k)
        for (const auto& [tabella, testo] : {std::pair{12u, voci[k].first}, std::pair{16u, voci[k].second}}) {
            // The numbers 12 and 16 are the header positions of the two table offsets and serve
            // here only to tell the tables apart. For k = 1 of three entries, the original is
            // described at 36 and the translation at 60.
            const std::size_t voce = 28 + (tabella == 12 ? 0 : 8 * voci.size()) + 8 * k;
            scrivi(voce, static_cast<std::uint32_t>(testo.size()));
            // Has to be written before the append: the current size is where the text will begin.
            // The closing NUL is not part of the stored length.
            scrivi(voce + 4, static_cast<std::uint32_t>(t.size()));
            t += testo + '\0';
        }
    return t;
}

TEST(Lemmi, ReadsGettextCataloguesAndIsoCodesAndRefusesWhatIsNot) {
    std::string errore;
    // The entry with an empty original holds the catalogue's own metadata, so it must not appear
    // among the translations.
    std::istringstream mo(catalogo({{"", "Project-Id: iso"}, {"France", "Francia"}, {"Aruba", "Aruba"}}));
    const auto tradotti = leggiCatalogo(mo, errore);
    EXPECT_EQ(errore, "");
    EXPECT_EQ(tradotti, (std::map<std::string, std::string>{{"France", "Francia"}, {"Aruba", "Aruba"}}));
    std::string rotto = catalogo({{"France", "Francia"}});
    // With one entry, byte 36 is the low byte of the translation's length: 28 for the header plus
    // 8 for the original's entry. The length goes from 7 to 127 while the text starts at 51 in a
    // catalogue of 59 bytes.
    rotto[36] = '\x7f'; // an offset past the end
    // Three ways to be refused: too short for a header, long enough but without the magic number,
    // and well-formed up to an entry that runs past the end.
    for (const std::string& t : {std::string("MO"), std::string(40, '\0'), rotto}) {
        std::istringstream in(t);
        // Cleared on each pass, or the message of the previous case would satisfy the check below.
        errore.clear();
        EXPECT_TRUE(leggiCatalogo(in, errore).empty());
        EXPECT_NE(errore, "");
    }

    // France becomes the key FRANCIA through the translation read above. Aruba has a translation
    // too and still gets no entry, so being translated isn't enough to count as a state.
    std::istringstream paesi(
        R"({"3166-1": [{"alpha_2": "FR", "name": "France"}, {"alpha_2": "AW", "name": "Aruba"},
                                 {"alpha_2": "XX", "name": "Nowhere"}]})");
    // Paris is left out as a subdivision outside Italy, and Trentino-Alto Adige because its hyphen
    // and space can't form an A-Z key.
    std::istringstream suddivisioni(R"({"3166-2": [{"code": "FR-75", "name": "Paris", "type": "Department"},
        {"code": "IT-25", "name": "Lombardia", "type": "Region"}, {"code": "IT-32", "name": "Trentino-Alto Adige",
         "type": "Autonomous region"}, {"code": "IT-MI", "name": "Milano", "type": "Metropolitan city"}]})");
    // The loop above left a message behind, and the check after the call expects none.
    errore.clear();
    EXPECT_EQ(tipiIso(paesi, suddivisioni, tradotti, errore),
              (std::map<std::string, std::string>{{"FRANCIA", "Stato"},
                                                  {"LOMBARDIA", "Regione italiana"},
                                                  {"MILANO", "Città metropolitana"}}));
    EXPECT_EQ(errore, "");
    // An unclosed object is a parse error, reported through the message along with an empty
    // result.
    std::istringstream nonJson("{"), vuoto("{}");
    EXPECT_TRUE(tipiIso(nonJson, vuoto, tradotti, errore).empty());
    EXPECT_NE(errore, "");
}

} // namespace
} // namespace selvra::vocabolario
