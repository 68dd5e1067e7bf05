// The Across Lite files: the checksums, a file built by hand byte by byte, what is refused and
// why, and what is read of files other tools write.
#include "publish/Puz.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvra {
namespace {

using namespace std::string_literals;
using test::griglia;

struct CasoSomma {
    std::string dati;
    std::uint16_t da;
    std::uint16_t attesa;
};

TEST(Puz, ChecksumsOfKnownBytes) {
    // Worked by hand: each step rotates the sum right by one bit, then adds the byte.
    const std::vector<CasoSomma> casi = {
        {"", 0, 0x0000},       {"A", 0, 0x0041},         {"AB", 0, 0x8062},
        {"ACROSS", 0, 0xB8A0}, {"\xff\xff"s, 0, 0x817E}, {"\x01"s, 1, 0x8001},
    };
    for (const auto& c : casi)
        EXPECT_EQ(puz::somma(c.dati, c.da), c.attesa) << c.dati;
}

// A 2 x 2 grid AB / CD with a circle on A, title "Prova", notes "Note": every byte as the
// format lays it out, the checksums worked out apart from the program.
std::string aMano() {
    std::string f;
    f += "\x8c\xa4"s;                         // overall checksum
    f += "ACROSS&DOWN\0"s;                    // magic
    f += "\x00\x4c"s;                         // CIB checksum
    f += "\x49\x3d\x1c\x79"s;                 // low bytes of CIB, solution, grid, texts, masked
    f += "\x0d\x74\x25\x5b"s;                 // high bytes, masked
    f += "1.3\0"s;                            // version
    f += std::string(16, '\0');               // reserved, scrambled checksum, reserved
    f += "\x02\x02\x04\x00\x01\x00\x00\x00"s; // width, height, 4 clues, bitmask 1, not scrambled
    f += "ABCD";                              // solution
    f += "----";                              // the player's grid, still to fill
    f += "Prova\0\0\0"s;                      // title, no author, no copyright
    f += "Uno A\0Uno D\0Due D\0Tre A\0"s;     // 1 across, 1 down, 2 down, 3 across
    f += "Note\0"s;
    f += "GEXT\x04\x00\x10\x00\x80\x00\x00\x00\0"s; // the circle, with its checksum
    return f;
}

Cruciverba piccolo() {
    Cruciverba cv;
    cv.griglia = griglia({"AB", "CD"});
    cv.definizioni.imposta({0, 0, false}, "Uno A");
    cv.definizioni.imposta({0, 0, true}, "Uno D");
    cv.definizioni.imposta({0, 1, true}, "Due D");
    cv.definizioni.imposta({1, 0, false}, "Tre A");
    cv.titolo = "Prova";
    cv.note = "Note";
    cv.segni.imposta(0, 0, Segni::cerchio);
    return cv;
}

TEST(Puz, WritesTheFileBuiltByHand) {
    std::string errore;
    const auto scritto = puz::scrivi(piccolo(), &errore);
    ASSERT_TRUE(scritto) << errore;
    EXPECT_EQ(*scritto, aMano());
}

TEST(Puz, ReadsTheFileBuiltByHand) {
    std::string errore;
    const auto letto = puz::leggi(aMano(), &errore);
    ASSERT_TRUE(letto) << errore;
    const Cruciverba atteso = piccolo();
    EXPECT_EQ(letto->griglia.schema, (std::vector<std::string>{"AB", "CD", ""}));
    EXPECT_EQ(letto->definizioni.tutte(), atteso.definizioni.tutte());
    EXPECT_EQ(letto->titolo, "Prova");
    EXPECT_EQ(letto->autore, "");
    EXPECT_EQ(letto->note, "Note");
    EXPECT_EQ(letto->segni, atteso.segni);
    EXPECT_EQ(letto->conservato, "");
}

// The bytes of `c` as written, which the cases below take apart.
std::string di(const Cruciverba& c) {
    std::string errore;
    const auto t = puz::scrivi(c, &errore);
    EXPECT_TRUE(t) << errore;
    return t.value_or("");
}

TEST(Puz, SavedAndReadBackKeepsEverything) {
    Cruciverba cv;
    cv.griglia = griglia({"CASA#", "O#EMO", "SERA#", "A#RE#"});
    cv.definizioni.imposta({0, 0, false}, "Dimora «accogliente»");
    cv.definizioni.imposta({0, 0, true}, "Che cos’è? Una… — già");
    cv.definizioni.imposta({2, 0, false}, "Città più à la page");
    cv.titolo = "Però è così";
    cv.autore = "Zoë D'Annunzio";
    cv.copyright = "© 2027";
    cv.note = "Due righe\r\ndi note";
    cv.segni.imposta(1, 2, Segni::cerchio);
    cv.segni.imposta(3, 3, Segni::cerchio);
    std::string errore;
    const auto letto = puz::leggi(di(cv), &errore);
    ASSERT_TRUE(letto) << errore;
    std::vector<std::string> righe = cv.griglia.schema;
    righe.back().clear(); // the spare row of a grid read
    EXPECT_EQ(letto->griglia.schema, righe);
    EXPECT_EQ(letto->definizioni.tutte(), cv.definizioni.tutte());
    EXPECT_EQ(letto->titolo, cv.titolo);
    EXPECT_EQ(letto->autore, cv.autore);
    EXPECT_EQ(letto->copyright, cv.copyright);
    EXPECT_EQ(letto->note, cv.note);
    EXPECT_EQ(letto->segni, cv.segni);
}

TEST(Puz, WritesADraftAsNoClue) {
    Cruciverba cv;
    cv.griglia = griglia({"CASA#", "O#EMO", "SERA#", "A#RE#"});
    cv.definizioni.imposta({0, 0, false}, "Dimora");
    cv.definizioni.imposta({0, 0, true}, "bozza del tesauro", true);
    const auto t = puz::scrivi(cv);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->find("bozza del tesauro"), std::string::npos);
    const auto letto = puz::leggi(*t);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->definizioni.testo({0, 0, false}), "Dimora");
    EXPECT_EQ(letto->definizioni.testo({0, 0, true}), "");
}

struct CasoScrittura {
    const char* nome;
    Cruciverba cruciverba;
    std::string messaggio;
};

Cruciverba con(std::vector<std::string> righe, void (*cambia)(Cruciverba&) = nullptr) {
    Cruciverba c;
    c.griglia = griglia(righe);
    if (cambia) cambia(c);
    return c;
}

TEST(Puz, RefusesWhatTheFormatCannotHold) {
    const std::vector<CasoScrittura> casi = {
        {"empty cells", con({"A?", "??"}),
         "Lo schema ha 3 caselle vuote: un file .puz vuole una lettera in ogni casella bianca. Riempire lo "
         "schema e riprovare."},
        {"one empty cell", con({"AB", "C?"}),
         "Lo schema ha una casella vuota: un file .puz vuole una lettera in ogni casella bianca. Riempire lo "
         "schema e riprovare."},
        {"a dot in a cell", con({"AB", "C."}),
         "La casella 2,2 contiene «.», che in un file .puz non è una lettera."},
        {"a dash in a cell", con({"A-", "CD"}),
         "La casella 1,2 contiene «-», che in un file .puz non è una lettera."},
        {"a letter Latin-1 lacks in a clue",
         con({"AB", "CD"},
             [](Cruciverba& c) {
                 c.definizioni.imposta({0, 1, true}, "Łódź");
             }),
         "La definizione 2 Verticale: \"Ł\" non si può scrivere in un file .puz."},
        {"in the title", con({"AB", "CD"}, [](Cruciverba& c) { c.titolo = "Prova ✓"; }),
         "Il titolo: \"✓\" non si può scrivere in un file .puz."},
        {"in the notes", con({"AB", "CD"}, [](Cruciverba& c) { c.note = "emoji 😀"; }),
         "Le note: \"😀\" non si può scrivere in un file .puz."},
        {"a NUL character", con({"AB", "CD"}, [](Cruciverba& c) { c.autore = "a\0b"s; }),
         "L'autore: il carattere nullo non si può scrivere in un file .puz."},
        {"not UTF-8", con({"AB", "CD"}, [](Cruciverba& c) { c.copyright = "\xff"; }),
         "Il copyright: il testo non è UTF-8 valido."},
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_FALSE(puz::scrivi(c.cruciverba, &errore)) << c.nome;
        EXPECT_EQ(errore, c.messaggio) << c.nome;
    }
}

TEST(Puz, LatinOneTextPassesAsItIs) {
    // Accented Italian letters are single bytes; so are Windows' quotes and dashes.
    const Cruciverba c = con({"AB", "CD"}, [](Cruciverba& x) { x.titolo = "àèéìòù’—"; });
    const std::string t = di(c);
    EXPECT_NE(t.find("\xe0\xe8\xe9\xec\xf2\xf9\x92\x97\0"s), std::string::npos);
}

// The hand-built file with its bytes from `da` replaced by `con`.
std::string cambiato(std::size_t da, const std::string& con) {
    std::string f = aMano();
    return f.replace(da, con.size(), con);
}

struct CasoLettura {
    const char* nome;
    std::string byte;
    std::string messaggio;
};

TEST(Puz, RefusesBadFilesWithTheReason) {
    const std::string f = aMano();
    const std::size_t testi = 0x34 + 8, sezioni = f.size() - 13;
    const std::vector<CasoLettura> casi = {
        {"no magic", "just some text", "Il file non è un cruciverba .puz: manca la firma «ACROSS&DOWN»."},
        {"cut in the header", f.substr(0, 0x30), "Il file .puz finisce dentro l'intestazione."},
        {"cut in the grid", f.substr(0, 0x34 + 6), "Il file .puz finisce dentro lo schema."},
        {"cut before the clues", f.substr(0, testi + 6), "Il file .puz finisce prima delle definizioni."},
        {"cut in the clues", f.substr(0, testi + 14), "Il file .puz finisce prima dell'ultima definizione."},
        {"too wide", cambiato(0x2C, "\x24"),
         "Lo schema del file .puz ha 2 x 36 caselle (righe per colonne): uno schema ha da 2 a 25 righe e da "
         "2 "
         "a 35 colonne."},
        {"one row", cambiato(0x2D, "\x01"),
         "Lo schema del file .puz ha 1 x 2 caselle (righe per colonne): uno schema ha da 2 a 25 righe e da 2 "
         "a "
         "35 colonne."},
        {"scrambled", cambiato(0x32, "\x04"),
         "La soluzione del file .puz è cifrata (il file è bloccato con un codice): Selvra non legge le "
         "soluzioni cifrate. Sbloccarla col programma che l'ha scritto e riprovare."},
        {"too many clues", cambiato(0x2E, "\x05"),
         "Il file .puz ha 5 definizioni, ma il suo schema ha 4 parole: ogni parola vuole la sua."},
        {"a blank in the solution", cambiato(0x35, " "),
         "La casella 1,2 della soluzione del file .puz contiene il byte 32, che non è una lettera."},
        {"the grid's own empty marker", cambiato(0x34, "?"),
         "La casella 1,1 della soluzione del file .puz contiene il byte 63, che non è una lettera."},
        {"a rebus", cambiato(sezioni, "GRBS"),
         "Il file .puz ha caselle con più lettere (sezione «GRBS», il rebus): una casella di Selvra tiene "
         "una "
         "sola lettera."},
        {"a rebus table", cambiato(sezioni, "RTBL"),
         "Il file .puz ha caselle con più lettere (sezione «RTBL», il rebus): una casella di Selvra tiene "
         "una "
         "sola lettera."},
        {"a section cut short", f.substr(0, f.size() - 3),
         "La sezione «GEXT» del file .puz finisce prima del file."},
        {"a section with a control byte in its name", cambiato(sezioni, "G\x01XT"),
         "Il file .puz ha dati illeggibili dopo le definizioni."},
        {"too big", std::string(puz::dimensioneMassima + 1, 'A'),
         "Il file è troppo grande per un cruciverba .puz."},
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_FALSE(puz::leggi(c.byte, &errore)) << c.nome;
        EXPECT_EQ(errore, c.messaggio) << c.nome;
    }
}

// A grid with a black cell written ':', as a puzzle without its diagram marks it.
std::string diagramless() {
    std::string f = di(con({"AB#", "CDE", "FGH"}));
    f[0x34 + 2] = ':';
    return f;
}

TEST(Puz, ReadsOtherToolsFiles) {
    struct Caso {
        const char* nome;
        std::string byte;
        std::vector<std::string> righe;
        std::string titolo;
    };
    const std::vector<Caso> casi = {
        {"a preamble before the header", "XYZW" + aMano(), {"AB", "CD", ""}, "Prova"},
        {"a diagramless black", diagramless(), {"AB\x10", "CDE", "FGH", ""}, ""},
        {"a dash for a letter not given", cambiato(0x34, "-"), {"?B", "CD", ""}, "Prova"},
        {"lower case, as it is", cambiato(0x35, "b"), {"Ab", "CD", ""}, "Prova"},
        {"Windows quotes in the text", cambiato(0x3C, "\x93P\x94"), {"AB", "CD", ""}, "“P”va"},
        {"no notes, the file ending there", aMano().substr(0, 0x34 + 8 + 32), {"AB", "CD", ""}, "Prova"},
        {"wrong checksums", cambiato(0, "\0\0"s), {"AB", "CD", ""}, "Prova"},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = puz::leggi(c.byte, &errore);
        ASSERT_TRUE(letto) << c.nome << ": " << errore;
        EXPECT_EQ(letto->griglia.schema, c.righe) << c.nome;
        EXPECT_EQ(letto->titolo, c.titolo) << c.nome;
    }
}

TEST(Puz, GivesBackTheSectionsItDoesNotUse) {
    // A timer and a section of another program after the circles.
    const std::string timer = "LTIM\x04\x00\x00\x00"
                              "12,0\0"s;
    const std::string altra = "ZZZZ\x02\x00\x00\x00\x01\x02\0"s;
    std::string errore;
    const auto letto = puz::leggi(aMano() + timer + altra, &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_FALSE(letto->conservato.empty());
    const std::string scritto = di(*letto);
    const std::string ltim = "LTIM\x04\x00"s + static_cast<char>(puz::somma("12,0") & 0xFF) +
                             static_cast<char>(puz::somma("12,0") >> 8) + "12,0\0"s;
    const std::string zzzz = "ZZZZ\x02\x00"s + static_cast<char>(puz::somma("\x01\x02") & 0xFF) +
                             static_cast<char>(puz::somma("\x01\x02") >> 8) + "\x01\x02\0"s;
    EXPECT_EQ(scritto, aMano() + ltim + zzzz);

    // A grid of another size has nothing to do with them any more.
    Cruciverba altro = *letto;
    altro.griglia = griglia({"ABC", "DEF"});
    EXPECT_EQ(di(altro).find("LTIM"), std::string::npos);
}

TEST(Puz, MarksOnlyCircles) {
    // The other marks of GEXT are the player's; a GEXT of another size is not this grid's;
    // a shade has no mark in the format.
    std::string errore;
    const auto letto = puz::leggi(cambiato(aMano().size() - 5, "\x40\x80\x20\x00"s), &errore);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(letto->segni.tutti().size(), 1u);
    EXPECT_TRUE(letto->segni.cerchiata(0, 1));
    const auto corto =
        puz::leggi(aMano().substr(0, aMano().size() - 13) + "GEXT\x01\x00\x80\x00\x80\0"s, &errore);
    ASSERT_TRUE(corto) << errore;
    EXPECT_TRUE(corto->segni.vuoti());
    Cruciverba ombra = piccolo();
    ombra.segni.azzera();
    ombra.segni.imposta(1, 1, Segni::ombra);
    EXPECT_EQ(di(ombra).find("GEXT"), std::string::npos);
}

} // namespace
} // namespace selvra
