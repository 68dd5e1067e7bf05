// The crittografato: numbers from a filled grid, the count of its solutions over tiny lists
// where the answer is known, and the givens that make it unique.
#include "fill/Crittografato.h"
#include "DizionariProva.h"
#include "SchemaProva.h"
#include "fill/Lessico.h"
#include "fill/Spazio.h"
#include "fill/UnicitaCrittografato.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace selvra {
namespace {

using Esito = UnicitaCrittografato::Esito;

Crittografato puzzle(const std::vector<std::string>& righe) {
    std::string errore;
    const auto k = Crittografato::da(test::griglia(righe), Crittografato::Ordine::Apparizione, 0, &errore);
    EXPECT_TRUE(k) << errore;
    return k.value_or(Crittografato{});
}

TEST(Crittografato, NumbersByFirstAppearanceInReadingOrder) {
    const Crittografato k = puzzle({"ALE", "###", "ELA"});
    EXPECT_EQ(k.numeri, (std::vector<int>{1, 2, 3, 0, 0, 0, 3, 2, 1}));
    EXPECT_EQ(k.quanti(), 3);
    EXPECT_EQ(k.carattere(1), 'A');
    EXPECT_EQ(k.carattere(3), 'E');
    EXPECT_EQ(k.soluzione().schema[2], "ELA");
    EXPECT_TRUE(k.valido(nullptr));
}

TEST(Crittografato, ASeedShufflesTheNumbersTheSameWayEveryTime) {
    const Schema g = test::griglia({"CASALE", "O#ROSA", "NUOTI#"});
    const auto a = Crittografato::da(g, Crittografato::Ordine::Caso, 5, nullptr);
    const auto b = Crittografato::da(g, Crittografato::Ordine::Caso, 5, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_TRUE(a->valido(nullptr));
    // Same letters, same numbers; the solution is the grid.
    EXPECT_EQ(a->soluzione().schema, g.schema);
    std::set<std::vector<int>> diversi;
    for (std::uint64_t seme = 0; seme < 6; ++seme)
        diversi.insert(Crittografato::da(g, Crittografato::Ordine::Caso, seme, nullptr)->numeri);
    EXPECT_GT(diversi.size(), 1u);
}

TEST(Crittografato, AGridNotFilledIsRefusedWithWhy) {
    struct Caso {
        std::vector<std::string> righe;
        std::string messaggio;
    };
    for (const Caso& c : std::vector<Caso>{
             {{"AL?", "###"}, "Lo schema non è riempito: la casella 1,3 è vuota."},
             {{"A1E", "###"}, "Lo schema ha in la casella 1,2 un segno che non è una lettera."},
             {{"##", "##"}, "Lo schema non ha caselle bianche."},
         }) {
        std::string errore;
        EXPECT_FALSE(
            Crittografato::da(test::griglia(c.righe), Crittografato::Ordine::Apparizione, 0, &errore));
        EXPECT_EQ(errore, c.messaggio);
    }
}

TEST(Crittografato, APuzzleReadBackIsChecked) {
    Crittografato k = puzzle({"ALE", "###", "ELA"});
    k.alterna(2);
    EXPECT_EQ(k.date, std::vector<int>{2});
    k.alterna(2);
    EXPECT_TRUE(k.date.empty());
    k.alterna(9); // no such number
    EXPECT_TRUE(k.date.empty());
    for (const auto& guasta : std::vector<std::function<void(Crittografato&)>>{
             [](Crittografato& x) { x.numeri[0] = 7; },
             [](Crittografato& x) { x.lettere[2] = x.lettere[1]; },
             [](Crittografato& x) { x.lettere.push_back(20); },
             [](Crittografato& x) {
                 x.date = {3, 1};
             },
             [](Crittografato& x) { x.numeri.pop_back(); },
             [](Crittografato& x) { x.righe = 30; },
         }) {
        Crittografato rotto = k;
        guasta(rotto);
        std::string errore;
        EXPECT_FALSE(rotto.valido(&errore));
        EXPECT_FALSE(errore.empty());
    }
}

struct Caso {
    const char* nome;
    std::vector<std::string> righe;
    std::vector<std::string> parole;
    std::vector<int> date;
    Esito esito;
    std::size_t soluzioni; // found with a limit of 10
    int sigle = 0;
};

TEST(UnicitaCrittografato, CountsTheSolutionsOverTinyLists) {
    for (const Caso& c : std::vector<Caso>{
             {"one word, in the list", {"ALA", "###"}, {"ALA"}, {}, Esito::Unica, 1},
             {"not in the list: none", {"ALA", "###"}, {"ARE"}, {}, Esito::Nessuna, 0},
             {"repeated numbers take a word of the same pattern",
              {"ALA", "###"},
              {"ALA", "ERE", "ARE"},
              {},
              Esito::Multipla,
              2},
             {"a given letter rules the other out", {"ALA", "###"}, {"ALA", "ERE"}, {1}, Esito::Unica, 1},
             {"different numbers, different letters",
              {"ALE", "###"},
              {"ALE", "AAE", "ELL", "OOO"},
              {},
              Esito::Unica,
              1},
             {"many", {"ALE", "###"}, {"ALE", "ORE", "ERA", "RIO", "OSI"}, {}, Esito::Multipla, 5},
             {"slots apart share their numbers",
              {"ALE", "###", "ELA"},
              {"ALE", "ELA", "ORE", "ERO"},
              {},
              Esito::Multipla,
              4},
             {"shared numbers: one given leaves two",
              {"ALE", "###", "ELA"},
              {"ALE", "ELA", "ORE", "ERO"},
              {2},
              Esito::Multipla,
              2},
             {"shared numbers: one given leaves one",
              {"ALE", "###", "ELA"},
              {"ALE", "ELA", "ORE", "ERO"},
              {1},
              Esito::Unica,
              1},
             {"shared numbers rule out a word that fits alone",
              {"ALE", "###", "ELA"},
              {"ALE", "ELA", "ORE"},
              {},
              Esito::Multipla,
              2},
             {"no word twice", {"ALA", "###", "ALA"}, {"ALA", "ERE"}, {}, Esito::Nessuna, 0},
             {"free runs may repeat", {"AL", "##", "AL"}, {"ALA", "ERE"}, {}, Esito::Multipla, 4, 2},
             {"crossing cells",
              {"ORA", "R#L", "ELA"},
              {"ORA", "ORE", "ELA", "ALA", "ERE", "ARE", "OLE"},
              {},
              Esito::Unica,
              1},
             {"a number in no slot takes any letter", {"AB#", "##C"}, {"AB"}, {}, Esito::Multipla, 10},
             {"a number in no slot, given", {"AB#", "##C"}, {"AB"}, {3}, Esito::Unica, 1},
         }) {
        SCOPED_TRACE(c.nome);
        const Dizionari d = test::dizionari({c.parole});
        const Lessico lessico(
            d, [](int) { return true; }, c.sigle);
        const Crittografato k = puzzle(c.righe);
        const UnicitaCrittografato u(lessico, k);
        const auto conto = u.conta(c.date, 10, {});
        EXPECT_EQ(conto.soluzioni.size(), c.soluzioni);
        const auto v = u.verifica(c.date, {});
        EXPECT_EQ(v.esito, c.esito);
        EXPECT_EQ(v.altra.empty(), c.esito != Esito::Multipla);
        for (const auto& s : conto.soluzioni) {
            // Every solution gives different numbers different letters, and keeps the givens.
            EXPECT_EQ(std::set<int>(s.begin() + 1, s.end()).size(), s.size() - 1);
            for (const int n : c.date)
                EXPECT_EQ(s[static_cast<std::size_t>(n)], k.lettere[static_cast<std::size_t>(n)]);
        }
    }
}

TEST(UnicitaCrittografato, NamesTheWordsTheListsDoNotHold) {
    const Dizionari d = test::dizionari({{"ALA", "ORA"}});
    const Lessico lessico(
        d, [](int) { return true; }, 0);
    const Crittografato k = puzzle({"ALA", "###", "ALA", "###", "ERA"});
    const UnicitaCrittografato u(lessico, k);
    EXPECT_EQ(u.fuori(), (std::vector<std::string>{"2 Orizzontale: ALA (due volte)", "3 Orizzontale: ERA"}));
}

TEST(UnicitaCrittografato, ChoosesTheGivensThatMakeItUnique) {
    struct Scelta {
        const char* nome;
        std::vector<std::string> righe;
        std::vector<std::string> parole;
        std::vector<int> iniziali;
        std::vector<int> date;
    };
    for (const Scelta& c : std::vector<Scelta>{
             {"unique already", {"ALE", "###"}, {"ALE", "AAE"}, {}, {}},
             {"the number that rules out most", {"ALE", "###", "ELA"}, {"ALE", "ELA", "ORE", "ERO"}, {}, {1}},
             {"a given not needed is dropped",
              {"ALE", "###", "ELA"},
              {"ALE", "ELA", "ORE", "ERO"},
              {1, 2},
              {1}},
             {"numbers in no slot are all given", {"AB#", "##C"}, {"AB"}, {}, {3}},
         }) {
        SCOPED_TRACE(c.nome);
        const Dizionari d = test::dizionari({c.parole});
        const Lessico lessico(
            d, [](int) { return true; }, 0);
        const Crittografato k = puzzle(c.righe);
        const UnicitaCrittografato u(lessico, k);
        const auto s = u.scegli({}, c.iniziali);
        EXPECT_EQ(s.esito, Esito::Unica);
        EXPECT_EQ(s.date, c.date);
        EXPECT_EQ(u.verifica(s.date, {}).esito, Esito::Unica);
    }
}

TEST(UnicitaCrittografato, AStoppedCountProvesNothing) {
    const Dizionari d = test::dizionari({{"ALE", "ORE", "ERA"}});
    const Lessico lessico(
        d, [](int) { return true; }, 0);
    const Crittografato k = puzzle({"ALE", "###"});
    const UnicitaCrittografato u(lessico, k);
    UnicitaCrittografato::Limiti fermo;
    fermo.fine = std::chrono::steady_clock::now();
    EXPECT_EQ(u.verifica({}, fermo).esito, Esito::NonProvata);
    EXPECT_EQ(u.scegli(fermo).esito, Esito::NonProvata);
}

// The count against every injective map of the numbers to the lists' letters, on small random
// grids and lists over six letters: any pruning that loses a solution, or a solution that
// breaks a rule, shows here.
TEST(UnicitaCrittografato, CountsAsEveryMapOfTheNumbersWouldSay) {
    std::mt19937 caso(11);
    const std::string alfabeto = "AEIORS";
    int provati = 0, multiple = 0;
    for (int giro = 0; giro < 400 && provati < 60; ++giro) {
        std::set<std::string> parole;
        for (int l = 2; l <= 4; ++l)
            for (int i = 0; i < (l == 2 ? 20 : l == 3 ? 120 : 400); ++i) {
                std::string w;
                for (int x = 0; x < l; ++x)
                    w += alfabeto[caso() % alfabeto.size()];
                parole.insert(w);
            }
        std::vector<std::string> righe(3, std::string(4, 'A'));
        for (auto& r : righe)
            for (char& c : r)
                c = caso() % 5 == 0 ? '#' : "AEIO"[caso() % 4];
        const Schema g = test::griglia(righe);
        const auto k = Crittografato::da(g, Crittografato::Ordine::Apparizione, 0, nullptr);
        if (!k) continue;
        const std::vector<Spazio> spazi = Spazio::di(g);
        // Every white cell in a slot, else the letters of a cell alone make the count huge.
        std::vector<bool> coperta(k->numeri.size(), false);
        for (const Spazio& sp : spazi)
            for (const int cella : sp.caselle)
                coperta[static_cast<std::size_t>(cella)] = true;
        bool tutte = true;
        for (std::size_t i = 0; i < coperta.size(); ++i)
            tutte = tutte && (k->numeri[i] == 0 || coperta[i]);
        if (!tutte) continue;
        for (const int sigle : {0, 2}) {
            const Dizionari d = test::dizionari({std::vector<std::string>(parole.begin(), parole.end())});
            const Lessico lessico(
                d, [](int) { return true; }, sigle);
            std::set<std::string> libere;
            if (sigle >= 2)
                for (const std::string& w : parole)
                    for (std::size_t i = 0; i + 1 < w.size(); ++i)
                        libere.insert(w.substr(i, 2));
            // Every injective map of the numbers to the six letters.
            long attese = 0;
            std::vector<int> mappa(static_cast<std::size_t>(k->quanti() + 1), -1);
            std::function<void(int, unsigned)> prova = [&](int n, unsigned usate) {
                if (n > k->quanti()) {
                    std::set<std::string> viste;
                    for (const Spazio& sp : spazi) {
                        std::string w;
                        for (const int cella : sp.caselle)
                            w += alfabeto[static_cast<std::size_t>(
                                mappa[static_cast<std::size_t>(k->numeri[static_cast<std::size_t>(cella)])])];
                        const bool libera = sp.lunghezza() <= sigle;
                        if (libera ? !libere.count(w) : (!parole.count(w) || !viste.insert(w).second)) return;
                    }
                    ++attese;
                    return;
                }
                for (int l = 0; l < static_cast<int>(alfabeto.size()); ++l)
                    if (!(usate & (1u << l))) {
                        mappa[static_cast<std::size_t>(n)] = l;
                        prova(n + 1, usate | (1u << l));
                    }
            };
            if (k->quanti() > 6) continue;
            prova(1, 0);
            const UnicitaCrittografato u(lessico, *k);
            const auto conto = u.conta({}, 100000, {});
            EXPECT_EQ(static_cast<long>(conto.soluzioni.size()), attese)
                << righe[0] << '/' << righe[1] << '/' << righe[2];
            ++provati;
            multiple += attese > 1;
        }
    }
    EXPECT_GT(provati, 20);
    EXPECT_GT(multiple, 5); // not only grids without a solution
}

} // namespace
} // namespace selvra
