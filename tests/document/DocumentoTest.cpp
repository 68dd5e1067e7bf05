// The crossword document: undo and redo group by group, fills as one change, the memory wiped
// when full, unsaved changes, the last fill, and the title taken from the file's name.
#include "document/Documento.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace selvra {
namespace {

using Righe = std::vector<std::string>;
using Celle = std::vector<std::pair<int, int>>;

// The rows of a grid written as `test::griglia` takes them ('#' for a black cell).
Righe righe(const Schema& g) {
    Righe r(g.schema.begin(), g.schema.begin() + g.nRighe);
    for (auto& riga : r)
        std::replace(riga.begin(), riga.end(), Schema::nera, '#');
    return r;
}

Celle celle(const Documento::Toccate& t) {
    Celle v;
    for (const auto& c : t)
        v.emplace_back(c.riga, c.colonna);
    return v;
}

Documento conGriglia(const Righe& r) {
    Documento d;
    d.nuovo(2, 2);
    d.griglia() = test::griglia(r);
    return d;
}

enum class Passo { annulla, silenzioso, ripristina };

// Runs one step with a list that still holds a stale cell, as a caller's would.
bool esegui(Documento& d, Passo p, Documento::Toccate& toccate) {
    toccate.assign(1, {9, 9, 0});
    switch (p) {
    case Passo::annulla:
        return d.annulla(toccate);
    case Passo::silenzioso:
        d.annullaSilenzioso(toccate);
        return true;
    case Passo::ripristina:
        d.ripristina(toccate);
        return true;
    }
    return true;
}

TEST(Documento, UndoAndRedoGoGroupByGroup) {
    const Righe vuota{"????", "????", "????"};
    const Righe dopo1{"CAS?", "????", "????"};
    const Righe dopo2{"CAS?", "ORSO", "##?A"};
    const Righe dopo3{"CASA", "ORSO", "##EA"};
    Documento d = conGriglia(vuota);
    d.iniziaGruppo();
    for (auto [c, ch] : {std::pair{0, 'C'}, {1, 'A'}, {2, 'S'}})
        d.scrivi(0, c, ch);
    // Seven cells: more than a row holds, still one group and one cell in the list.
    EXPECT_EQ(d.scriviBlocco(test::griglia(dopo2)).celle, 7);
    d.scrivi(2, 2, 'E'); // a block closes its group: these start a new one
    d.scrivi(0, 3, 'A');
    ASSERT_EQ(righe(d.griglia()), dopo3);

    const struct {
        Passo passo;
        Righe righe;
        Celle toccate;
        int posizione;
    } passi[] = {
        {Passo::annulla, dopo2, {{0, 3}, {2, 2}}, 12},
        {Passo::annulla, dopo1, {{1, 0}}, 9},
        {Passo::annulla, vuota, {{0, 2}, {0, 1}, {0, 0}}, 0},
        {Passo::annulla, vuota, {}, 0}, // nothing left to undo
        {Passo::silenzioso, vuota, {}, 0},
        {Passo::ripristina, dopo1, {{0, 0}, {0, 1}, {0, 2}}, 9},
        {Passo::ripristina, dopo2, {{1, 0}}, 12},
        {Passo::ripristina, dopo3, {{2, 2}, {0, 3}}, 18},
        {Passo::ripristina, dopo3, {}, 18}, // nothing left to redo
        {Passo::silenzioso, dopo2, {{0, 3}, {2, 2}}, 12},
    };
    int n = 0;
    for (const auto& p : passi) {
        SCOPED_TRACE(n++);
        Documento::Toccate toccate;
        EXPECT_TRUE(esegui(d, p.passo, toccate));
        EXPECT_EQ(righe(d.griglia()), p.righe);
        EXPECT_EQ(celle(toccate), p.toccate);
        EXPECT_EQ(d.posizione(), p.posizione);
        EXPECT_EQ(d.ripristinabile(), p.posizione < 18);
    }
}

TEST(Documento, AWriteAfterAnUndoDropsWhatCouldBeRedone) {
    Documento d = conGriglia({"???", "???"});
    d.iniziaGruppo();
    d.scrivi(0, 0, 'A');
    d.scrivi(0, 1, 'B');
    d.iniziaGruppo();
    d.scrivi(1, 0, 'C');
    Documento::Toccate toccate;
    ASSERT_TRUE(d.annulla(toccate));
    d.iniziaGruppo();
    d.scrivi(1, 2, 'D');
    EXPECT_FALSE(d.ripristinabile());
    esegui(d, Passo::ripristina, toccate);
    EXPECT_TRUE(toccate.empty());
    EXPECT_EQ(righe(d.griglia()), (Righe{"AB?", "??D"}));
    ASSERT_TRUE(d.annulla(toccate));
    EXPECT_EQ(righe(d.griglia()), (Righe{"AB?", "???"}));
    ASSERT_TRUE(d.annulla(toccate));
    EXPECT_EQ(righe(d.griglia()), (Righe{"???", "???"}));
    EXPECT_EQ(d.posizione(), 0);
}

TEST(Documento, AFullMemoryIsWipedBeforeAChangeAndSaysSo) {
    const struct {
        const char* nome;
        int scritture; // single-cell changes before, 100 fill the memory
        bool blocco;
        bool uguale; // the change writes what the cells hold already
        bool azzerata;
        int posizione;
    } casi[] = {
        {"scrivi", 100, false, false, true, 3},
        {"scriviBlocco", 100, true, false, true, 3},
        {"scrivi the same byte", 100, false, true, false, 300},
        {"scriviBlocco the same grid", 100, true, true, false, 300},
        {"scrivi into the last record", 99, false, false, false, 300},
        {"scriviBlocco into the last record", 99, true, false, false, 300},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documento d = conGriglia({"??", "??"});
        for (int k = 0; k < caso.scritture; ++k) {
            d.iniziaGruppo();
            d.scrivi(0, 0, k % 2 == 0 ? 'A' : 'B');
        }
        EXPECT_EQ(d.memoriaPiena(), caso.scritture == 100);
        const char prima = d.griglia().cella(0, 0);
        const char nuovo = caso.uguale ? Schema::vuota : 'Z';
        d.iniziaGruppo();
        bool azzerata = false, cambiata = false;
        if (caso.blocco) {
            Schema nuova = d.griglia();
            nuova.scrivi(1, 0, nuovo);
            nuova.scrivi(1, 1, nuovo);
            const auto b = d.scriviBlocco(nuova);
            azzerata = b.memoriaAzzerata;
            cambiata = b.celle > 0;
            EXPECT_EQ(b.celle, caso.uguale ? 0 : 2);
        } else {
            const auto s = d.scrivi(1, 1, nuovo);
            azzerata = s.memoriaAzzerata;
            cambiata = s.cambiata;
        }
        EXPECT_EQ(azzerata, caso.azzerata);
        EXPECT_EQ(cambiata, !caso.uguale);
        EXPECT_EQ(d.posizione(), caso.posizione);
        if (!caso.azzerata) continue;
        // Only the change itself can be taken back; the first cell keeps its last letter.
        Documento::Toccate toccate;
        EXPECT_TRUE(d.annulla(toccate));
        EXPECT_TRUE(d.annulla(toccate));
        EXPECT_TRUE(toccate.empty());
        EXPECT_EQ(righe(d.griglia()), (Righe{std::string{prima, '?'}, "??"}));
    }
}

TEST(Documento, WritesMarkUnsavedChanges) {
    const struct {
        const char* nome;
        void (*scrivi)(Documento&);
        bool modificato;
        int posizione;
        Righe righe;
    } casi[] = {
        {"a new letter", [](Documento& d) { d.scrivi(0, 1, 'A'); }, true, 3, {"?A", "??"}},
        {"the same byte", [](Documento& d) { d.scrivi(0, 1, '?'); }, false, 0, {"??", "??"}},
        {"outside the grid", [](Documento& d) { d.scrivi(2, 0, 'A'); }, true, 0, {"??", "??"}},
        {"a block",
         [](Documento& d) {
             d.scriviBlocco(test::griglia({"AB", "C?"}));
         },
         true,
         3,
         {"AB", "C?"}},
        {"an unchanged block",
         [](Documento& d) {
             d.scriviBlocco(test::griglia({"??", "??"}));
         },
         false,
         0,
         {"??", "??"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documento d = conGriglia({"??", "??"});
        caso.scrivi(d);
        EXPECT_EQ(d.modificato(), caso.modificato);
        EXPECT_EQ(d.posizione(), caso.posizione);
        EXPECT_EQ(righe(d.griglia()), caso.righe);
    }
}

TEST(Documento, NuovoAndApriStartAfresh) {
    Cruciverba letto{test::griglia({"AB#", "CD?"}), {}, "Il titolo", "L'autore"};
    letto.definizioni.imposta({0, 0, false}, "Prime lettere");
    const struct {
        const char* nome;
        void (*azione)(Documento&, const Cruciverba&);
        Righe righe;
        const char* titolo;
        const char* autore;
        std::size_t definizioni;
        const char* nomeFile;
        bool fileProprio;
    } casi[] = {
        {"nuovo",
         [](Documento& d, const Cruciverba&) { d.nuovo(2, 4); },
         {"????", "????"},
         "",
         "",
         0,
         "", // a new grid proposes no other grid's file
         false},
        {"apri",
         [](Documento& d, const Cruciverba& c) { d.apri(c, "nuovo.ipuz"); },
         {"AB#", "CD?"},
         "Il titolo",
         "L'autore",
         1,
         "nuovo.ipuz",
         true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A document with everything to forget: clues, writes, a fill, an undone group.
        Documento d;
        Cruciverba vecchio{test::griglia({"???", "???"}), {}, "Vecchio", "Qualcuno"};
        vecchio.definizioni.imposta({0, 0, true}, "Vecchia");
        vecchio.definizioni.imposta({1, 0, false}, "Altra");
        d.apri(vecchio, "cartella/vecchio.svr");
        d.iniziaGruppo();
        d.scrivi(0, 0, 'X');
        const Schema prima = d.griglia();
        d.scriviBlocco(test::griglia({"XYZ", "???"}));
        d.segnaRiempimento(prima);
        Documento::Toccate toccate;
        d.annulla(toccate);
        ASSERT_TRUE(d.modificato() && d.ripristinabile() && d.riempimentoFatto());

        caso.azione(d, letto);
        EXPECT_EQ(righe(d.griglia()), caso.righe);
        EXPECT_EQ(d.titolo(), caso.titolo);
        EXPECT_EQ(d.autore(), caso.autore);
        EXPECT_EQ(d.definizioni().tutte().size(), caso.definizioni);
        EXPECT_EQ(d.nomeFile(), caso.nomeFile);
        EXPECT_EQ(d.fileProprio(), caso.fileProprio);
        EXPECT_FALSE(d.modificato());
        EXPECT_EQ(d.posizione(), 0);
        EXPECT_FALSE(d.ripristinabile());
        EXPECT_FALSE(d.riempimentoFatto());
        EXPECT_FALSE(d.riempimentoUltimo());
        esegui(d, Passo::ripristina, toccate);
        EXPECT_TRUE(toccate.empty());
        EXPECT_EQ(righe(d.griglia()), caso.righe);
    }
}

TEST(Documento, TheLastFillIsKnownWhileItIsTheLastChange) {
    const Righe prima{"C??", "??X"};
    const Righe riempita{"CAS", "ORE"};
    const struct {
        const char* nome;
        void (*dopo)(Documento&);
        bool ultimo;
        bool fatto;
    } casi[] = {
        {"right after", [](Documento&) {}, true, true},
        {"another write",
         [](Documento& d) {
             d.iniziaGruppo();
             d.scrivi(0, 0, 'D');
         },
         false, true},
        {"undone",
         [](Documento& d) {
             Documento::Toccate t;
             d.annulla(t);
         },
         false, true},
        {"undone and redone",
         [](Documento& d) {
             Documento::Toccate t;
             d.annulla(t);
             d.ripristina(t);
         },
         true, true},
        {"a row more, the same rows above",
         [](Documento& d) {
             d.griglia() = test::griglia({"CAS", "ORE", "???"});
         },
         false, true},
        {"a cell changed unrecorded", [](Documento& d) { d.griglia().scrivi(1, 1, 'A'); }, false, true},
        {"forgotten", [](Documento& d) { d.dimenticaRiempimento(); }, false, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documento d = conGriglia({"C??", "???"});
        EXPECT_FALSE(d.riempimentoFatto());
        d.iniziaGruppo();
        d.scrivi(1, 2, 'X');
        const Schema partenza = d.griglia();
        d.scriviBlocco(test::griglia(riempita));
        d.segnaRiempimento(partenza);
        EXPECT_EQ(righe(d.primaDelRiempimento()), prima);
        caso.dopo(d);
        EXPECT_EQ(d.riempimentoUltimo(), caso.ultimo);
        EXPECT_EQ(d.riempimentoFatto(), caso.fatto);
    }
}

TEST(Documento, WithoutATitleTheFileNameStandsIn) {
    const struct {
        const char* nomeFile;
        const char* titolo;
        const char* atteso;
    } casi[] = {
        {"a/b.c.svr", "", "b.c"},
        {"x.svr", "", "x"},
        {"noext", "", "noext"},
        {".svr", "", ""},
        {"", "", ""},
        {"cartella.vecchia/schema", "", "schema"},
        {"/casa/io/mio.ipuz", "", "mio"},
        {"x.svr", "Il titolo", "Il titolo"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nomeFile);
        Cruciverba letto{test::griglia({"AB", "#?"}), {}, caso.titolo, "L'autore"};
        letto.definizioni.imposta({0, 0, false}, "Due lettere");
        Documento d;
        d.apri(letto, caso.nomeFile);
        const Cruciverba c = d.cruciverba();
        EXPECT_EQ(c.titolo, caso.atteso);
        EXPECT_EQ(d.titolo(), caso.titolo);
        EXPECT_EQ(c.autore, "L'autore");
        EXPECT_EQ(righe(c.griglia), (Righe{"AB", "#?"}));
        EXPECT_EQ(c.definizioni.tutte(), letto.definizioni.tutte());
    }
}

// Records that name no cell of the grid (it shrank under them), or a group touching more cells
// than a row or a column holds: the walk stops there.
TEST(Documento, RecordsThatCannotBeReadBackStopTheWalk) {
    const struct {
        const char* nome;
        int gruppo; // 0: groups in a 4 x 4 grid that shrinks; else one group of so many cells in 2 x 2
        Passo passo;
        bool riuscito;
        int posizione;
        Celle toccate;
        Righe righe;
    } casi[] = {
        {"annulla after a shrink", 0, Passo::annulla, false, 12, {{1, 1}}, {"AX", "Y?"}},
        {"annullaSilenzioso after a shrink", 0, Passo::silenzioso, true, 9, {{1, 1}}, {"AX", "Y?"}},
        {"ripristina after a shrink", 0, Passo::ripristina, true, 6, {{1, 0}}, {"AX", "BW"}},
        {"annulla of 3 cells", 3, Passo::annulla, true, 0, {{1, 0}, {0, 1}, {0, 0}}, {"??", "??"}},
        {"annulla of 4 cells", 4, Passo::annulla, false, 12, {{1, 1}, {1, 0}, {0, 1}}, {"A?", "??"}},
        {"annullaSilenzioso of 4 cells",
         4,
         Passo::silenzioso,
         true,
         3,
         {{1, 1}, {1, 0}, {0, 1}},
         {"A?", "??"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documento d;
        Documento::Toccate toccate;
        if (caso.gruppo == 0) {
            d = conGriglia({"????", "????", "????", "????"});
            d.iniziaGruppo();
            d.scrivi(0, 0, 'A');
            d.iniziaGruppo();
            d.scrivi(1, 0, 'B');
            d.scrivi(3, 3, 'C');
            d.scrivi(1, 1, 'D');
            if (caso.passo == Passo::ripristina) {
                ASSERT_TRUE(d.annulla(toccate));
            }
            d.griglia() = test::griglia({"AX", "YW"});
        } else {
            d = conGriglia({"??", "??"});
            d.iniziaGruppo();
            for (int k = 0; k < caso.gruppo; ++k)
                d.scrivi(k / 2, k % 2, static_cast<char>('A' + k));
        }
        EXPECT_EQ(esegui(d, caso.passo, toccate), caso.riuscito);
        EXPECT_EQ(d.posizione(), caso.posizione);
        EXPECT_EQ(celle(toccate), caso.toccate);
        EXPECT_EQ(righe(d.griglia()), caso.righe);
    }
}

// The window's caption shows the unsaved-changes mark: it hears every change of the flag,
// once, and nothing when the flag stays as it was.
TEST(Documento, TheModifiedMarkHearsEveryChangeOfTheFlag) {
    Documento d;
    d.nuovo(2, 2);
    std::vector<bool> sentiti;
    d.osservaModificato([&](bool si) { sentiti.push_back(si); });
    d.iniziaGruppo();
    d.scrivi(0, 0, 'A');                                                              // true
    d.scrivi(0, 1, 'B');                                                              // already true: nothing
    d.scrivi(0, 1, 'B');                                                              // no change at all
    d.segnaModificato(false);                                                         // saved: false
    d.scriviBlocco(test::griglia({"AB", "??"}));                                      // nothing changes
    d.scriviBlocco(test::griglia({"AB", "CD"}));                                      // true
    d.apri(Cruciverba{test::griglia({"??", "??"}), {}, "", "", "", "", ""}, "x.svr"); // false
    d.segnaModificato(true);                                                          // a clue typed: true
    d.nuovo(3, 3);                                                                    // false
    EXPECT_EQ(sentiti, (std::vector<bool>{true, false, true, false, true, false}));
}

// The saved state is a position in the change memory, as an undo stack's clean index is.
TEST(Documento, UndoOrRedoBackToTheSavedStateIsUnmodified) {
    enum Azione { scrivi, annulla, ripristina, salva, salvaInParte, clue, riempiMemoria };
    const struct {
        const char* nome;
        std::vector<Azione> azioni;
        bool modificato;
    } casi[] = {
        {"saved, written, undone", {scrivi, salva, scrivi, annulla}, false},
        {"saved, undone, redone", {scrivi, scrivi, salva, annulla, ripristina}, false},
        {"saved after an undo, redone", {scrivi, scrivi, annulla, salva, ripristina}, true},
        {"undone to before the save", {scrivi, salva, annulla}, true},
        {"undone past a fresh start", {scrivi, annulla}, false},
        // The saved position went with the redo it sat on.
        {"a new change after undoing past the save", {scrivi, scrivi, salva, annulla, scrivi, annulla}, true},
        {"a clue typed, then every cell undone", {scrivi, clue, annulla}, true},
        {"a clue left out of the file", {scrivi, salvaInParte, scrivi, annulla}, true},
        {"a wiped memory", {salva, riempiMemoria, annulla}, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Documento d;
        d.nuovo(2, 2);
        Documento::Toccate toccate;
        char lettera = 'A';
        for (Azione a : caso.azioni)
            switch (a) {
            case scrivi:
                d.iniziaGruppo();
                d.scrivi(0, 0, lettera++);
                break;
            case annulla:
                d.annulla(toccate);
                break;
            case ripristina:
                d.ripristina(toccate);
                break;
            case salva:
                d.segnaSalvato(true);
                break;
            case salvaInParte:
                d.segnaSalvato(false);
                break;
            case clue:
                d.segnaModificato(true);
                break;
            case riempiMemoria:
                for (int i = 0; i <= MemoriaModifiche::piena / 3; ++i) {
                    d.iniziaGruppo();
                    d.scrivi(i % 2, 1, static_cast<char>('A' + i % 26));
                }
                break;
            }
        EXPECT_EQ(d.modificato(), caso.modificato);
    }
}

TEST(Documento, AGivenUpStateCanBePutBack) {
    Documento d;
    d.nuovo(2, 2);
    d.iniziaGruppo();
    d.scrivi(0, 0, 'A');
    const Documento::StatoSalvato prima = d.statoSalvato();
    d.segnaModificato(false); // "No" to saving: given up...
    ASSERT_FALSE(d.modificato());
    d.ripristinaStatoSalvato(prima); // ...but the grid stays on screen
    EXPECT_TRUE(d.modificato());
    Documento::Toccate toccate;
    d.annulla(toccate);
    EXPECT_FALSE(d.modificato());
}

} // namespace
} // namespace selvra
